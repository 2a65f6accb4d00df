#pragma once

#include "calendarview/CalendarPainting.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// The calendar at its design size for a DPI, painted into a bitmap by the
// function WM_PAINT and WM_PRINTCLIENT use, with fonts and layout made as the
// control makes them.
class PaintedCalendar {
public:
    // Nothing under the mouse; today is the model's.
    PaintedCalendar(const CalendarModel& model, const CalendarNames& names, unsigned dpi, bool hasFocus);

    const CalendarLayout& Layout() const noexcept { return FLayout; }
    const CalendarFonts& Fonts() const noexcept { return FFonts; }
    int Width() const noexcept { return FWidth; }
    int Height() const noexcept { return FHeight; }
    COLORREF At(int x, int y) const;

private:
    CalendarFonts FFonts;
    CalendarLayout FLayout;
    int FWidth;
    int FHeight;
    std::vector<std::uint32_t> FPixels; // top-down rows of 0x00RRGGBB
};

// The smallest rectangle holding every pixel of part that differs from
// background, or an empty one when none does.
RECT InkWithin(const PaintedCalendar& picture, const CalendarRect& part, COLORREF background);
