#include "toolkit/Form.h"

#include "platform/win32/SystemError.h"
#include "platform/win32/Unicode.h"
#include "platform/Dpi.h"
#include "toolkit/Font.h"
#include "toolkit/NewerWindows.h"
#include "toolkit/StartupShow.h"
#include "toolkit/WindowInput.h"

#include <optional>
#include <utility>

namespace {

// The icon group the program's resource script defines; a program without
// one gets the system's application icon.
constexpr int ProgramIconId = 1;

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Lets the dialog manager step into and out of the form's controls.
constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT;

// Shared icons stay loaded as long as the module; nobody destroys them.
HICON ProgramIcon(int systemMetric) noexcept
{
    const int size = GetSystemMetrics(systemMetric);
    if (auto icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconId), IMAGE_ICON, size, size,
                               LR_SHARED))
        return static_cast<HICON>(icon);
    return static_cast<HICON>(LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, size, size, LR_SHARED));
}

// Whether the message tells that the window becomes visible or hidden.
// WM_SHOWWINDOW comes before most shows; the move that makes the window
// visible comes with every one, also where WM_SHOWWINDOW does not (a window
// first shown minimised or maximised under Wine).
std::optional<bool> VisibilityIn(UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_SHOWWINDOW)
        return wParam != 0;
    if (message != WM_WINDOWPOSCHANGED)
        return std::nullopt;
    const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
    if (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
        return (flags & SWP_SHOWWINDOW) != 0;
    return std::nullopt;
}

// Static texts and buttons drawn on the form's face, in the system's colours.
HBRUSH ControlColours(HDC dc) noexcept
{
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

} // namespace

TForm::TForm(std::string_view className, std::string_view caption, int designClientWidth, int designClientHeight,
             int designFontHeight)
    : FDesignClientWidth(designClientWidth), FDesignClientHeight(designClientHeight),
      FDesignFontHeight(designFontHeight)
{
    WNDCLASSEXW windowClass{};
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = ProgramIcon(SM_CXICON);
    windowClass.hIconSm = ProgramIcon(SM_CXSMICON);
    CreateHandle(WideFromUtf8(className).c_str(), windowClass, FormExStyle, WideFromUtf8(caption).c_str(), FormStyle,
                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr);

    // The DPI is known only once the window exists on its monitor.
    const UINT dpi = WindowDpi(Handle());
    FFont = CreateUiFont(FDesignFontHeight, dpi);
    SizeToDesign(dpi, std::nullopt);
}

TForm::~TForm() { DestroyHandle(); }

// The frame computed for a DPI may differ from the one the window gets (Wine
// keeps the system's), so the client area is checked and the frame adjusted
// by what is off: the client size is always the design's.
void TForm::SizeToDesign(UINT dpi, std::optional<POINT> topLeft)
{
    const SIZE client{ScaleToDpi(FDesignClientWidth, dpi), ScaleToDpi(FDesignClientHeight, dpi)};
    RECT frame{0, 0, client.cx, client.cy};
    if (!AdjustWindowRectToDpi(frame, FormStyle, FormExStyle, dpi))
        RaiseLastOSError("AdjustWindowRectEx");
    const POINT at = topLeft.value_or(POINT{});
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (topLeft ? 0 : SWP_NOMOVE);
    SetWindowPos(Handle(), nullptr, at.x, at.y, frame.right - frame.left, frame.bottom - frame.top, flags);
    RECT got{};
    GetClientRect(Handle(), &got);
    if (got.right != client.cx || got.bottom != client.cy)
        SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left + client.cx - got.right,
                     frame.bottom - frame.top + client.cy - got.bottom, flags | SWP_NOMOVE);
}

void TForm::Show()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const int command = FirstShowCommand(startup.dwFlags, startup.wShowWindow);
    ShowWindow(Handle(), command);
    // Windows may carry out the start-up info's state in place of the first
    // ShowWindow's command (a hidden start hides); a second call is taken as given.
    const bool minimised = command == SW_SHOWMINNOACTIVE;
    if (!IsWindowVisible(Handle()) || IsZoomed(Handle()) || (IsIconic(Handle()) != FALSE) != minimised)
        ShowWindow(Handle(), command);
    UpdateWindow(Handle());
}

void TForm::ChangeDpi(UINT dpi, const RECT& suggested)
{
    // The controls still use the old font until they take the new one.
    const UniqueFont previous = std::exchange(FFont, CreateUiFont(FDesignFontHeight, dpi));
    // The suggested size scales the whole old window, frame included, and
    // rounds: taken as it is, the client area would drift from the design.
    SizeToDesign(dpi, POINT{suggested.left, suggested.top});
    ScaleControls(dpi);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TForm::ScaleControls(UINT)
{
}

void TForm::Close()
{
    TCloseAction action = TCloseAction::Free;
    if (OnClose)
        OnClose(action);
    if (action == TCloseAction::Free)
        DestroyHandle();
}

// The one place that knows a showing begins, whichever message tells it.
void TForm::VisibilityChanged(bool visible)
{
    if (visible == FShown)
        return;
    FShown = visible;
    if (!visible)
        return;
    // Focus marks show from the start, not only after the first key: a
    // keyboard user must see where the focus is before pressing anything.
    SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    if (OnShow)
        OnShow();
}

// Only top-level windows hear of new system colours and settings (the user's
// locale among them), a clock set anew and a resume; the controls must follow
// them too.
void TForm::PassToControls(UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    TellControls(message, wParam, lParam);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TForm::TellControls(UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, message, wParam, lParam);
}

// Takes the focus back to the control that had it, unless the window is
// minimised; leaving, remembers it.
bool TForm::Activated(WPARAM wParam) noexcept
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        SaveFocus();
        return false;
    }
    if (HIWORD(wParam))
        return false;
    RestoreFocus();
    return true;
}

void TForm::SaveFocus() noexcept
{
    const HWND focused = GetFocus();
    if (focused && IsChild(Handle(), focused))
        FFocused = focused;
}

void TForm::RestoreFocus() noexcept
{
    // The first time, or when the saved control is gone: the first tab stop.
    if (!FFocused || !IsChild(Handle(), FFocused))
        FFocused = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    if (FFocused)
        SetFocus(FFocused);
}

bool TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (const std::optional<bool> visible = VisibilityIn(message, wParam, lParam))
        VisibilityChanged(*visible);
    switch (message) {
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_TIMECHANGE:
    case WM_POWERBROADCAST:
        PassToControls(message, wParam, lParam);
        return false;
    case WM_ENABLE:
        TellControls(TakesInputChangedMessage, 0, 0);
        return false;
    case WM_ACTIVATE:
        return Activated(wParam);
    case WM_SYSCOMMAND:
        // A minimise takes the focus away before the window hears it is
        // inactive: remember it first, as dialogs do.
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            SaveFocus();
        return false;
    case WM_SETFOCUS:
        RestoreFocus();
        return true;
    case WM_GETFONT:
        result = reinterpret_cast<LRESULT>(FFont.get());
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        result = reinterpret_cast<LRESULT>(ControlColours(reinterpret_cast<HDC>(wParam)));
        return true;
    case WM_DPICHANGED:
        ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return true;
    case WM_COMMAND:
        // The dialog manager's Esc, from a control that does not take it
        // itself: the window closes as its title bar's button closes it.
        if (LOWORD(wParam) != IDCANCEL || lParam != 0)
            return false;
        PostMessageW(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case WM_CLOSE:
        Close();
        return true;
    case WM_DESTROY:
        if (OnGone)
            OnGone();
        return false;
    default:
        return false;
    }
}
