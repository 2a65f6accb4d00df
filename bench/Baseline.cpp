// The least a program can do to show the picker's window: the same caption,
// styles and client size, painted in the button face, gone on a click or key.
// It sets the floor that the picker's start-up and exit are measured against.
#include "ui/PickerDesign.h"

#include <windows.h>

#include <iterator>

namespace {

constexpr wchar_t className[] = L"MorvellaBaseline";
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass))
        return 1;

    RECT bounds{0, 0, PickerDesign::ClientWidth, PickerDesign::ClientHeight};
    AdjustWindowRectEx(&bounds, windowStyle, FALSE, 0);
    wchar_t caption[32]{};
    MultiByteToWideChar(CP_UTF8, 0, PickerDesign::Caption.data(), static_cast<int>(PickerDesign::Caption.size()),
                        caption, static_cast<int>(std::size(caption)) - 1);
    const HWND window = CreateWindowExW(0, className, caption, windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                        bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                        instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
