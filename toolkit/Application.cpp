#include "toolkit/Application.h"

#include "platform/ParamStr.h"
#include "platform/win32/Unicode.h"
#include "toolkit/Dialogs.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// For errors outside our family, and for when the error's own text cannot be built.
constexpr const wchar_t* UnexpectedErrorText = L"予期しないエラーが発生しました。";

// An error that escaped a handler: reported, and the message loop goes on.
void ReportCallbackException() noexcept
{
    try {
        throw;
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        ShowErrorBox(UnexpectedErrorText);
    }
}

} // namespace

// Never destroyed, and neither are its forms: once the message loop has ended
// the picker's work is on disk, and the system takes back the windows, fonts
// and handles at once, where tearing them down one message at a time would
// keep a waiting script waiting.
TApplication* const Application = new TApplication;

std::string ApplicationTitle(std::string_view exePath)
{
    std::wstring name = WideFromUtf8(exePath);
    name.erase(0, name.find_last_of(L"\\/:") + 1);
    name.resize(std::min(name.find(L'.'), name.size()));
    if (name.size() > 1)
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return Utf8FromWide(name);
}

std::wstring ErrorBoxText(std::string_view message)
{
    std::wstring text = WideFromUtf8(message);
    if (!text.empty() && text.back() > L'.')
        text += L'.';
    return text;
}

TApplication::TApplication()
{
    SetCallbackErrorHandler(&ReportCallbackException);
    // A box without a title is better than no program at all.
    try {
        SetBoxTitle(ApplicationTitle(ParamStr(0)));
    } catch (...) {
    }
}

void TApplication::Initialize()
{
    // Loads the common controls the manifest asks for, visual styles and all.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    FForms.reserve(FForms.size() + 1);
    if (!FMainForm) {
        form->OnGone = [this] { Terminate(); };
        SetBoxOwner(form.get());
        FMainForm = form.get();
    }
    FForms.push_back(std::move(form));
}

void TApplication::Run()
{
    if (!FMainForm)
        return;
    if (MainFormOnTaskBar) {
        const HWND main = MainWindow();
        SetWindowLongPtrW(main, GWL_EXSTYLE, GetWindowLongPtrW(main, GWL_EXSTYLE) | WS_EX_APPWINDOW);
    }
    FMainForm->Show();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const HWND main = MainWindow();
        if (main && IsDialogMessageW(main, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TApplication::Terminate() noexcept
{
    PostQuitMessage(0);
}

void TApplication::ShowException(const Exception& error) const noexcept
{
    try {
        ShowErrorBox(ErrorBoxText(error.Message).c_str());
    } catch (...) {
        ShowErrorBox(UnexpectedErrorText);
    }
}
