#include "calendarview/CalendarFocusMark.h"

#include "calendar/Contrast.h"
#include "platform/Dpi.h"
#include "toolkit/NewerWindows.h"

#include <algorithm>

namespace {

int BorderMetric(int metric, unsigned dpi)
{
    return std::max({SystemMetricAtDpi(metric, dpi), ScaleToDpi(SystemMetricAtDpi(metric, DesignDpi), dpi), 1});
}

Colour SystemColour(int index)
{
    const COLORREF c = GetSysColor(index);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

bool HighContrast()
{
    HIGHCONTRASTW settings{sizeof settings, 0, nullptr};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof settings, &settings, 0)
           && (settings.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void Fill(HDC dc, const RECT& rect)
{
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}

SIZE FocusBorder(unsigned dpi)
{
    return {BorderMetric(SM_CXFOCUSBORDER, dpi), BorderMetric(SM_CYFOCUSBORDER, dpi)};
}

COLORREF MarkColourOn(int fill, int text)
{
    const Colour candidates[] = {SystemColour(text), SystemColour(COLOR_WINDOWTEXT), SystemColour(COLOR_HIGHLIGHTTEXT),
                                 SystemColour(COLOR_WINDOW), SystemColour(COLOR_HIGHLIGHT)};
    const Colour mark = FocusMarkColour(SystemColour(fill), candidates, HighContrast());
    return RGB(mark.Red, mark.Green, mark.Blue);
}

void DrawFocusMark(HDC dc, const RECT& rect, COLORREF colour, SIZE border)
{
    const int dot = std::max<int>(border.cx, border.cy);
    SetDCBrushColor(dc, colour);
    for (int x = rect.left; x < rect.right; x += 2 * dot) {
        const int right = std::min<int>(x + dot, rect.right);
        Fill(dc, {x, rect.top, right, std::min<int>(rect.top + border.cy, rect.bottom)});
        Fill(dc, {x, std::max<int>(rect.bottom - border.cy, rect.top), right, rect.bottom});
    }
    for (int y = rect.top; y < rect.bottom; y += 2 * dot) {
        const int bottom = std::min<int>(y + dot, rect.bottom);
        Fill(dc, {rect.left, y, std::min<int>(rect.left + border.cx, rect.right), bottom});
        Fill(dc, {std::max<int>(rect.right - border.cx, rect.left), y, rect.right, bottom});
    }
}
