#pragma once

#include "platform/Exceptions.h"

#include <windows.h>

// Scope guards for device contexts, beside the owners of GdiObjects.h:
// what a scope borrows from a device context goes back when it ends.

// Keeps an object selected into a device context for one scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept : FDc(dc), FOld(SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(FDc, FOld); }

private:
    HDC FDc;
    HGDIOBJ FOld;
};

// BeginPaint and EndPaint around one WM_PAINT.
class PaintScope {
public:
    explicit PaintScope(HWND window) noexcept : FWindow(window) { FDc = BeginPaint(window, &FPaint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(FWindow, &FPaint); }

    HDC Dc() const noexcept { return FDc; }

private:
    HWND FWindow;
    PAINTSTRUCT FPaint{};
    HDC FDc;
};

// The screen's device context, for measuring text outside WM_PAINT.
class ScreenDc {
public:
    ScreenDc() : FDc(GetDC(nullptr))
    {
        if (!FDc)
            throw Exception("GetDC failed");
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    ~ScreenDc() { ReleaseDC(nullptr, FDc); }

    HDC Get() const noexcept { return FDc; }

private:
    HDC FDc;
};
