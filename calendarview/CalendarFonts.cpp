#include "calendarview/CalendarFonts.h"

#include "toolkit/Font.h"
#include "toolkit/GdiScope.h"

#include <algorithm>

namespace {

FontSizes CreateSizes(int designHeight, unsigned dpi, int weight = FW_NORMAL)
{
    FontSizes fonts;
    for (const int height : TextHeights(designHeight))
        fonts.push_back(CreateUiFont(height, dpi, weight));
    return fonts;
}

int LineHeight(HDC dc, HFONT font)
{
    const SelectedObject selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}

}

CalendarFonts CreateCalendarFonts(const CalendarFontHeights& heights, unsigned dpi)
{
    return {.Day = CreateSizes(heights.Day, dpi),
            .Header = CreateSizes(heights.Header, dpi, FW_SEMIBOLD),
            .Weekday = CreateSizes(heights.Weekday, dpi)};
}

CalendarMetrics MeasureCalendarFonts(HDC dc, const CalendarFonts& fonts, unsigned dpi)
{
    return {.HeaderTextHeight = LineHeight(dc, fonts.Header.front().get()),
            .WeekdayTextHeight = LineHeight(dc, fonts.Weekday.front().get()),
            .Dpi = dpi};
}

TextFit FitCalendarText(HDC dc, std::span<const std::wstring> texts, int room, const FontSizes& fonts)
{
    return FitText(room, fonts.size(), [&](std::size_t size) {
        const SelectedObject font(dc, fonts[size].get());
        int widest = 0;
        for (const std::wstring& text : texts) {
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
            widest = std::max<int>(widest, extent.cx);
        }
        return widest;
    });
}
