#include "toolkit/Dialogs.h"

#include "platform/win32/Unicode.h"
#include "toolkit/WinControl.h"

#include <string>

namespace {

// Set by the application object's constructor, which may run before this
// file's own initialisation: constinit guarantees there is none left to run.
constinit std::wstring boxTitle;
// The window, not its handle: the handle is gone once the window is destroyed.
constinit const TWinControl* boxOwner = nullptr;

HWND OwnerWindow() noexcept
{
    return boxOwner ? boxOwner->Handle() : nullptr;
}

// Set while a box is open. A second box would enable the owner again when
// it closes, while the first still waits for an answer.
constinit bool boxOpen = false;

void ShowBox(const wchar_t* text, UINT type) noexcept
{
    if (boxOpen)
        return;
    boxOpen = true;
    MessageBoxW(OwnerWindow(), text, boxTitle.c_str(), type);
    boxOpen = false;
}

} // namespace

void SetBoxTitle(std::string_view title)
{
    boxTitle = WideFromUtf8(title);
}

void SetBoxOwner(const TWinControl* window) noexcept
{
    boxOwner = window;
}

void ShowMessage(std::string_view text)
{
    ShowBox(WideFromUtf8(text).c_str(), MB_OK);
}

void ShowErrorBox(const wchar_t* text) noexcept
{
    ShowBox(text, MB_ICONERROR | MB_OK);
}
