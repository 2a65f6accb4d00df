#pragma once

#include <windows.h>

// A child control placed by design bounds, 96-dpi pixels in its parent's
// client area, which it keeps so that a new DPI scales from the design and
// never from an earlier, rounded size.
class TChildControl {
public:
    TChildControl(const TChildControl&) = delete;
    TChildControl& operator=(const TChildControl&) = delete;

    // The control's window.
    virtual HWND Handle() const noexcept = 0;
    UINT Dpi() const noexcept { return FDpi; }

    // Moves and resizes to the design bounds at dpi, then lets the control
    // rescale what it draws with.
    void ChangeDpi(UINT dpi);

protected:
    // Takes the parent's DPI; a parent without one (message-only) counts as 96.
    TChildControl(HWND parent, const RECT& designBounds) noexcept;
    ~TChildControl() = default;

    // A 96-dpi length at the control's DPI.
    int Scale(int designPixels) const noexcept;
    // The design bounds at the control's DPI: left, top, width and height.
    struct Placement {
        int X, Y, Width, Height;
    };
    Placement Placed() const noexcept;

    // Called by ChangeDpi once the window has its new size.
    virtual void Rescaled() {}

private:
    RECT FDesignBounds;
    UINT FDpi;
};
