#include "toolkit/ChildControl.h"

#include "platform/Dpi.h"
#include "toolkit/NewerWindows.h"

namespace {

UINT UsableDpi(UINT dpi) noexcept { return dpi ? dpi : DesignDpi; }

}

TChildControl::TChildControl(HWND parent, const RECT& designBounds) noexcept
    : FDesignBounds(designBounds), FDpi(UsableDpi(parent ? WindowDpi(parent) : 0))
{
}

void TChildControl::ChangeDpi(UINT dpi)
{
    FDpi = UsableDpi(dpi);
    const Placement at = Placed();
    SetWindowPos(Handle(), nullptr, at.X, at.Y, at.Width, at.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    Rescaled();
}

int TChildControl::Scale(int designPixels) const noexcept
{
    return ScaleToDpi(designPixels, FDpi);
}

TChildControl::Placement TChildControl::Placed() const noexcept
{
    return {Scale(FDesignBounds.left), Scale(FDesignBounds.top), Scale(FDesignBounds.right - FDesignBounds.left),
            Scale(FDesignBounds.bottom - FDesignBounds.top)};
}
