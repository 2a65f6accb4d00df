#pragma once

#include "calendar/CalendarFontHeights.h"
#include "calendar/CalendarLayout.h"
#include "calendar/TextFit.h"
#include "toolkit/GdiObjects.h"

#include <span>
#include <string>
#include <vector>

// One kind of text's fonts, largest first, down to the smallest it may take.
using FontSizes = std::vector<UniqueFont>;

struct CalendarFonts {
    FontSizes Day;
    FontSizes Header;
    FontSizes Weekday;
};

// The calendar's fonts at a DPI, each in every size a text may shrink to
// from its full height.
CalendarFonts CreateCalendarFonts(const CalendarFontHeights& heights, unsigned dpi);

// The line heights the layout is made from, at the fonts' full sizes.
CalendarMetrics MeasureCalendarFonts(HDC dc, const CalendarFonts& fonts, unsigned dpi);

// How painting sets texts shown side by side, each in a room of the given
// width, with one kind of fonts: all at one size, so that a row or grid
// reads evenly, the largest at which every one of them fits.
TextFit FitCalendarText(HDC dc, std::span<const std::wstring> texts, int room, const FontSizes& fonts);
