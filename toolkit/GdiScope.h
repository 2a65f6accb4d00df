#pragma once

#include "platform/Exceptions.h"
#include "platform/UniqueHandle.h"

#include <windows.h>

// Scope guards for device contexts, owned as the GDI objects of GdiObjects.h
// are: what a scope borrows from a device context goes back when its owner
// lets go of it. Each handle converts to the device context or object it
// stands for; that is what the owner compares with Invalid(), and what a
// caller draws with through get().

struct SelectionTraits {
    struct Handle {
        HDC Dc;
        HGDIOBJ Previous;
        operator HGDIOBJ() const noexcept { return Previous; }
    };
    static Handle Invalid() noexcept { return {}; }
    static void Close(Handle h) noexcept { SelectObject(h.Dc, h.Previous); }
};

struct PaintTraits {
    struct Handle {
        HWND Window;
        PAINTSTRUCT Paint;
        operator HDC() const noexcept { return Paint.hdc; }
    };
    static Handle Invalid() noexcept { return {}; }
    static void Close(Handle h) noexcept { EndPaint(h.Window, &h.Paint); }
};

struct WindowDcTraits {
    struct Handle {
        HWND Window;
        HDC Dc;
        operator HDC() const noexcept { return Dc; }
    };
    static Handle Invalid() noexcept { return {}; }
    static void Close(Handle h) noexcept { ReleaseDC(h.Window, h.Dc); }
};

// Keeps an object selected into a device context for as long as it lives.
class SelectedObject : public UniqueHandle<SelectionTraits> {
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept : UniqueHandle({dc, SelectObject(dc, object)}) {}
};

// BeginPaint and EndPaint around one WM_PAINT.
class PaintScope : public UniqueHandle<PaintTraits> {
public:
    explicit PaintScope(HWND window) noexcept : UniqueHandle(Begin(window)) {}

private:
    static Handle Begin(HWND window) noexcept
    {
        Handle painting{window, {}};
        BeginPaint(window, &painting.Paint);
        return painting;
    }
};

// The screen's device context, for measuring text outside WM_PAINT.
class ScreenDc : public UniqueHandle<WindowDcTraits> {
public:
    ScreenDc() : UniqueHandle({nullptr, GetDC(nullptr)})
    {
        if (!*this)
            throw Exception("GetDC failed");
    }
};
