// The least a program can do to show the picker's window with the controls it
// is made of: the picker's manifest (so the version 6 common controls load),
// the form's styles and size, its five radio buttons and a blank child where
// the calendar sits, with no logic behind them. Measured beside the picker and
// the bare window, it shows how much of the picker's start-up is the price of
// its controls on this platform and how much is its own work.
#include "platform/Dpi.h"
#include "ui/PickerDesign.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <string_view>

namespace {

constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = WS_EX_CONTROLPARENT;

// Null until wWinMain creates it, after the form exists; a WM_GETFONT answered before then reports
// the system font.
HFONT font;

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font);
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A key or click ends the program through the parent: DestroyWindow on the form takes this child
// with it, and the form's WM_DESTROY posts the quit message that stops the loop.
LRESULT CALLBACK BlankProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // IsDialogMessageW asks this before it acts on a key. Without the answer it would keep Enter,
    // Tab and the arrows for itself, and they would not arrive here as WM_KEYDOWN.
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
        DestroyWindow(GetParent(window));
        return 0;
    // The class has no background brush, so this fill is all that colours the child. BeginPaint
    // also validates the update region; without it WM_PAINT would keep coming.
    case WM_PAINT: {
        PAINTSTRUCT paint;
        if (const HDC dc = BeginPaint(window, &paint)) {
            FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_WINDOW));
            EndPaint(window, &paint);
        }
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

ATOM Register(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HBRUSH background)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass);
}

// The first conversion only measures, the second fills. The length is passed explicitly because a
// string_view need not end in a null; empty text measures 0 and gives an empty string.
std::wstring Wide(std::string_view text)
{
    const int length = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

HWND CreateChild(const wchar_t* className, DWORD style, const PickerDesign::Control& design, HWND parent, UINT dpi)
{
    const PickerDesign::Placement& bounds = design.Bounds;
    // For a child window the menu argument carries the control's identifier.
    return CreateWindowExW(0, className, Wide(design.Caption).c_str(), WS_CHILD | WS_VISIBLE | style,
                           ScaleToDpi(bounds.Left, dpi), ScaleToDpi(bounds.Top, dpi), ScaleToDpi(bounds.Width, dpi),
                           ScaleToDpi(bounds.Height, dpi), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.Id)), GetModuleHandleW(nullptr),
                           nullptr);
}

}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (!Register(instance, L"MorvellaFloorForm", FormProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))
        || !Register(instance, L"MorvellaFloorBlank", BlankProc, nullptr))
        return 1;

    // Created hidden and at a default size, since the DPI that sizes it can only be asked of an
    // existing window.
    const HWND form = CreateWindowExW(formExStyle, L"MorvellaFloorForm", Wide(PickerDesign::Caption).c_str(),
                                      formStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                      nullptr, instance, nullptr);
    if (!form)
        return 1;
    const UINT dpi = GetDpiForWindow(form);
    RECT frame{0, 0, ScaleToDpi(PickerDesign::ClientWidth, dpi), ScaleToDpi(PickerDesign::ClientHeight, dpi)};
    // Grows the client rectangle outwards, so left and top turn negative and the size must be
    // taken as a difference: borders of 8 around a client width of 361 run from -8 to 369, which
    // is 377.
    AdjustWindowRectExForDpi(&frame, formStyle, FALSE, formExStyle, dpi);
    SetWindowPos(form, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LOGFONTW logFont{};
    // A negative height asks for the character height, without the internal leading that a
    // positive cell height includes.
    logFont.lfHeight = -ScaleToDpi(PickerDesign::FontHeight, dpi);
    logFont.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(logFont.lfFaceName, L"Segoe UI", LF_FACESIZE);
    font = CreateFontIndirectW(&logFont);

    // Creation order is the tab order, so the blank child precedes the buttons.
    const HWND blank = CreateChild(L"MorvellaFloorBlank", WS_TABSTOP | WS_GROUP, PickerDesign::Calendar, form, dpi);
    for (const PickerDesign::Control& design : PickerDesign::FormatButtons) {
        // Only the first button opens a group and is checked. The others join that group, so the
        // arrow keys move among them and checking one clears the rest.
        const bool first = &design == &PickerDesign::FormatButtons.front();
        const HWND button =
            CreateChild(WC_BUTTONW, BS_AUTORADIOBUTTON | (first ? WS_TABSTOP | WS_GROUP : 0), design, form, dpi);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (first)
            SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
    }
    ShowWindow(form, showCommand);
    // Comes after ShowWindow, because activating the form gives the focus to the form itself,
    // whose procedure ignores keys.
    SetFocus(blank);
    UpdateWindow(form);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message handled here has already been dispatched; passing it on would deliver it
        // twice.
        if (IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
