// The least a program can do to show the picker's window with the controls it
// is made of: the picker's manifest (so the version 6 common controls load),
// the form's styles and size, its five radio buttons and a blank child where
// the calendar sits, with no logic behind them. Measured beside the picker and
// the bare window, it shows how much of the picker's start-up is the price of
// its controls on this platform and how much is its own work.
#include <windows.h>
#include <commctrl.h>

#include <iterator>

namespace {

constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = WS_EX_CONTROLPARENT;
constexpr int clientWidth = 361;
constexpr int clientHeight = 439;
constexpr RECT calendarBounds{8, 8, 354, 377};

struct Option {
    const wchar_t* caption;
    RECT bounds;
};
constexpr Option options[] = {
    {L"yyyy/mm/dd", {16, 392, 129, 409}}, {L"yy/mm/dd", {135, 392, 248, 409}},
    {L"mm/dd/yyyy", {247, 392, 360, 409}}, {L"dd/mm/yyyy", {16, 415, 129, 432}},
    {L"dd/mm/yy", {135, 415, 248, 432}},
};

HFONT font;

int Scale(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); }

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

LRESULT CALLBACK BlankProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
        DestroyWindow(GetParent(window));
        return 0;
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

HWND CreateChild(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& bounds, HWND parent,
                 int id, UINT dpi)
{
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, Scale(bounds.left, dpi),
                           Scale(bounds.top, dpi), Scale(bounds.right - bounds.left, dpi),
                           Scale(bounds.bottom - bounds.top, dpi), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (!Register(instance, L"MorvellaFloorForm", FormProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))
        || !Register(instance, L"MorvellaFloorBlank", BlankProc, nullptr))
        return 1;

    const HWND form = CreateWindowExW(formExStyle, L"MorvellaFloorForm", L"Morvella", formStyle, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                                      nullptr);
    if (!form)
        return 1;
    const UINT dpi = GetDpiForWindow(form);
    RECT frame{0, 0, Scale(clientWidth, dpi), Scale(clientHeight, dpi)};
    AdjustWindowRectExForDpi(&frame, formStyle, FALSE, formExStyle, dpi);
    SetWindowPos(form, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LOGFONTW logFont{};
    logFont.lfHeight = -Scale(12, dpi);
    logFont.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(logFont.lfFaceName, L"Segoe UI", LF_FACESIZE);
    font = CreateFontIndirectW(&logFont);

    const HWND blank = CreateChild(L"MorvellaFloorBlank", L"", WS_TABSTOP | WS_GROUP, calendarBounds, form, 100, dpi);
    for (int i = 0; i < static_cast<int>(std::size(options)); ++i) {
        const HWND button = CreateChild(WC_BUTTONW, options[i].caption,
                                        BS_AUTORADIOBUTTON | (i == 0 ? WS_TABSTOP | WS_GROUP : 0),
                                        options[i].bounds, form, 101 + i, dpi);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (i == 0)
            SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
    }
    ShowWindow(form, showCommand);
    SetFocus(blank);
    UpdateWindow(form);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
