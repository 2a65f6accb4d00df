#include "toolkit/WinControl.h"

#include "platform/win32/SystemError.h"

#include <utility>

namespace {

// Set by the application object's constructor, which may run before this
// file's own initialisation.
constinit TCallbackErrorHandler callbackErrorHandler = nullptr;

} // namespace

TCallbackErrorHandler SetCallbackErrorHandler(TCallbackErrorHandler handler) noexcept
{
    return std::exchange(callbackErrorHandler, handler);
}

void HandleCallbackException() noexcept
{
    if (callbackErrorHandler)
        callbackErrorHandler();
}

// The derived part is gone: the window's last messages go to DefWindowProcW.
TWinControl::~TWinControl()
{
    if (FWindow)
        SetWindowLongPtrW(FWindow.get(), GWLP_USERDATA, 0);
}

// The owner is released at WM_NCDESTROY, however the window went (with its
// parent, say), and is empty by the time reset() is through.
void TWinControl::DestroyHandle() noexcept
{
    FWindow.reset();
}

void TWinControl::CreateHandle(const wchar_t* className, const WNDCLASSEXW& classTemplate, DWORD exStyle,
                               const wchar_t* text, DWORD style, int x, int y, int width, int height,
                               HWND parent, HMENU menuOrId)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExW(instance, className, &existing)) {
        WNDCLASSEXW wc = classTemplate;
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &TWinControl::WindowProc;
        wc.hInstance = instance;
        wc.lpszClassName = className;
        if (!RegisterClassExW(&wc))
            RaiseLastOSError("RegisterClassExW");
    }
    if (!CreateWindowExW(exStyle, className, text, style, x, y, width, height, parent, menuOrId, instance, this))
        RaiseLastOSError("CreateWindowExW");
}

LRESULT CALLBACK TWinControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->FWindow.reset(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY && self) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->FWindow.release();
        self = nullptr;
    }
    if (self) {
        try {
            LRESULT result = 0;
            if (self->HandleMessage(message, wParam, lParam, result))
                return result;
        } catch (...) {
            HandleCallbackException();
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
