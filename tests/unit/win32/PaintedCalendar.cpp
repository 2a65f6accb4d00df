#include "tests/unit/win32/PaintedCalendar.h"

#include "platform/Dpi.h"
#include "toolkit/GdiScope.h"
#include "ui/PickerDesign.h"

#include <stdexcept>

PaintedCalendar::PaintedCalendar(const CalendarModel& model, const CalendarNames& names, unsigned dpi, bool hasFocus)
    : FFonts(CreateCalendarFonts(PickerDesign::CalendarFonts, dpi)), FWidth(ScaleToDpi(346, dpi)), FHeight(ScaleToDpi(369, dpi))
{
    const ScreenDc screen;
    FLayout = LayOutCalendar({0, 0, FWidth, FHeight}, MeasureCalendarFonts(screen.get(), FFonts, dpi));

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = FWidth;
    format.bmiHeader.biHeight = -FHeight; // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
    if (!bitmap || !dc)
        throw std::runtime_error("no bitmap to paint into");
    {
        const SelectedObject selected(dc.get(), bitmap.get());
        const RECT bounds{0, 0, FWidth, FHeight};
        CalendarModel pointed = model;
        const CalendarPointer pointer(pointed);
        PaintCalendar(dc.get(), bounds,
                      {.Model = model, .Layout = FLayout, .Names = names, .Fonts = FFonts, .Dpi = dpi,
                       .Pointer = pointer, .HasFocus = hasFocus});
        GdiFlush();
    }
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    FPixels.assign(pixels, pixels + static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight));
}

COLORREF PaintedCalendar::At(int x, int y) const
{
    const std::uint32_t p = FPixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth) + static_cast<std::size_t>(x));
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

RECT InkWithin(const PaintedCalendar& picture, const CalendarRect& part, COLORREF background)
{
    RECT ink{part.Right, part.Bottom, part.Left, part.Top};
    for (int y = part.Top; y < part.Bottom; ++y)
        for (int x = part.Left; x < part.Right; ++x)
            if (picture.At(x, y) != background) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
    if (ink.left >= ink.right)
        return {};
    return ink;
}
