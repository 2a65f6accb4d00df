#pragma once

#include "calendar/CalendarLayout.h"
#include "calendar/TextFit.h"
#include "toolkit/GdiObjects.h"

#include <string_view>
#include <vector>

// One kind of text's fonts, largest first, down to the smallest it may take.
using FontSizes = std::vector<UniqueFont>;

struct CalendarFonts {
    FontSizes Day;
    FontSizes Header;
    FontSizes Weekday;
};

// The calendar's fonts at a DPI, each in every size a text may shrink to.
CalendarFonts CreateCalendarFonts(unsigned dpi);

// The line heights the layout is made from, at the fonts' full sizes.
CalendarMetrics MeasureCalendarFonts(HDC dc, const CalendarFonts& fonts, unsigned dpi);

// How painting sets text in a room of the given width with one kind of fonts.
TextFit FitCalendarText(HDC dc, std::wstring_view text, int room, const FontSizes& fonts);
