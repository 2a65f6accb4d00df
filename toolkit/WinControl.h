#pragma once

#include "toolkit/UniqueWindow.h"

#include <windows.h>

// Base of every window class of our own. The one window procedure finds the
// object through the pointer stored at WM_NCCREATE, asks HandleMessage, and
// hands everything unhandled to DefWindowProcW. It is also the one place that
// catches: no C++ exception ever crosses into Win32.
class TWinControl {
public:
    TWinControl() = default;
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;
    virtual ~TWinControl();

    HWND Handle() const noexcept { return FWindow.get(); }

protected:
    // Registers the class on first use (with this procedure) and creates the
    // window; raises Exception with the system's text on failure.
    void CreateHandle(const wchar_t* className, const WNDCLASSEXW& classTemplate, DWORD exStyle,
                      const wchar_t* text, DWORD style, int x, int y, int width, int height,
                      HWND parent, HMENU menuOrId);

    // Destroys the window while the object is whole. A class whose messages
    // read its own members calls it from its destructor; the base destroys
    // only a window still left, and no longer asks HandleMessage then.
    void DestroyHandle() noexcept;

    // True when the message was handled; result is then what the procedure returns.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UniqueWindow FWindow;
};

// What a Win32 callback boundary does with the exception in flight; called
// from inside the catch block. The application hands down its default error
// box; before it has, the error goes unreported. Returns the handler before.
using TCallbackErrorHandler = void (*)() noexcept;
TCallbackErrorHandler SetCallbackErrorHandler(TCallbackErrorHandler handler) noexcept;

// Passes the exception in flight to the handler. Called from inside a catch block.
void HandleCallbackException() noexcept;
