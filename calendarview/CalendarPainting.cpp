#include "calendarview/CalendarPainting.h"

#include "calendarview/CalendarFocusMark.h"
#include "platform/Dpi.h"
#include "toolkit/GdiScope.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

RECT ToRect(const CalendarRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

RECT Deflated(const CalendarRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

void Fill(HDC dc, const RECT& rect, int colour) { FillRect(dc, &rect, GetSysColorBrush(colour)); }

void Frame(HDC dc, RECT rect, int colour, int thickness)
{
    for (int i = 0; i < thickness; ++i) {
        FrameRect(dc, &rect, GetSysColorBrush(colour));
        InflateRect(&rect, -1, -1);
    }
}

// A text in its room at the size fitted for it, cut only when even the
// smallest is too wide.
void Text(HDC dc, const std::wstring& text, const CalendarRect& room, const FontSizes& fonts, TextFit fit, int colour)
{
    const SelectedObject font(dc, fonts[fit.Size].get());
    SetTextColor(dc, GetSysColor(colour));
    RECT rect = ToRect(room);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX | (fit.Ellipsis ? DT_END_ELLIPSIS : 0));
}

// A solid triangle pointing left or right, centred in the button.
void Arrow(HDC dc, const CalendarRect& button, bool left, int size, int colour)
{
    const CalendarPoint c = button.Centre();
    const int half = size / 2;
    const POINT tip{left ? c.X - half : c.X + half, c.Y};
    const POINT points[] = {tip, {left ? c.X + half : c.X - half, c.Y - size}, {left ? c.X + half : c.X - half, c.Y + size}};
    const SelectedObject pen(dc, GetStockObject(DC_PEN));
    const SelectedObject brush(dc, GetStockObject(DC_BRUSH));
    SetDCPenColor(dc, GetSysColor(colour));
    SetDCBrushColor(dc, GetSysColor(colour));
    Polygon(dc, points, 3);
}

// What each cell's drawing reads, worked out once for the whole grid.
struct CellMarks {
    int Selected;
    int Today;
    int Focused;
    CalendarHit Hot;
    TextFit Fit;
};

class Painter {
public:
    Painter(HDC dc, const CalendarPicture& picture) : FDc(dc), FPicture(picture) {}

    void Header() const;
    void Weekdays() const;
    void Cells() const;

private:
    int Scale(int designPixels) const { return ScaleToDpi(designPixels, FPicture.Dpi); }
    int HotFrame() const { return std::max(Scale(2), 1); }
    int Button(CalendarHit part, const CalendarRect& rect, bool enabled) const;
    void Cell(int cell, const std::wstring& text, const CellMarks& marks) const;
    void StrikeThrough(const std::wstring& text, const CalendarRect& room, TextFit fit) const;

    HDC FDc;
    const CalendarPicture& FPicture;
};

// A header button shows its hot and pressed states; returns the colour for its content.
int Painter::Button(CalendarHit part, const CalendarRect& rect, bool enabled) const
{
    const CalendarPointer& pointer = FPicture.Pointer;
    if (pointer.Hot() != part)
        return enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    if (pointer.IsPressed()) {
        Fill(FDc, ToRect(rect), COLOR_HIGHLIGHT);
        return COLOR_HIGHLIGHTTEXT;
    }
    Frame(FDc, ToRect(rect), COLOR_HOTLIGHT, HotFrame());
    return COLOR_WINDOWTEXT;
}

void Painter::Header() const
{
    const CalendarModel& model = FPicture.Model;
    const CalendarLayout& layout = FPicture.Layout;
    const int arrow = std::max(Scale(6), 2);
    Arrow(FDc, layout.Previous, true, arrow,
          Button({CalendarHitPart::Previous}, layout.Previous, model.CanGoPrevious()));
    Arrow(FDc, layout.Next, false, arrow, Button({CalendarHitPart::Next}, layout.Next, model.CanGoNext()));
    const int title = Button({CalendarHitPart::Title}, layout.Title, true);
    const std::wstring text = FPicture.Names.Title(model);
    const CalendarRect room = layout.TextRoom(layout.Title);
    const FontSizes& fonts = FPicture.Fonts.Header;
    Text(FDc, text, room, fonts, FitCalendarText(FDc, {&text, 1}, room.Width(), fonts), title);
}

void Painter::Weekdays() const
{
    const CalendarLayout& layout = FPicture.Layout;
    const int columns = GridOf(CalendarMode::Month).Columns;
    std::vector<std::wstring> names;
    int room = layout.Weekdays.Width();
    for (int column = 0; column < columns; ++column) {
        names.push_back(FPicture.Names.WeekdayHeader(column));
        room = std::min(room, layout.TextRoom(layout.WeekdayCell(column)).Width());
    }
    const FontSizes& fonts = FPicture.Fonts.Weekday;
    const TextFit fit = FitCalendarText(FDc, names, room, fonts);
    for (int column = 0; column < columns; ++column)
        Text(FDc, names[static_cast<std::size_t>(column)], layout.TextRoom(layout.WeekdayCell(column)), fonts, fit,
             COLOR_WINDOWTEXT);
    const CalendarRect row = layout.Weekdays;
    const RECT rule{row.Left, row.Bottom - 1, row.Right, row.Bottom};
    Fill(FDc, rule, COLOR_BTNFACE);
}

void Painter::Cells() const
{
    const CalendarModel& model = FPicture.Model;
    const CalendarMode mode = model.Mode();
    const int cells = GridOf(mode).Cells();
    std::vector<std::wstring> texts(static_cast<std::size_t>(cells));
    int room = FPicture.Layout.Periods.Width();
    for (int cell = 0; cell < cells; ++cell)
        if (model.CellDate(cell) != NoDate) {
            texts[static_cast<std::size_t>(cell)] = FPicture.Names.CellText(model, cell);
            room = std::min(room, FPicture.Layout.TextRoom(FPicture.Layout.Cell(mode, cell)).Width());
        }
    // In the month view a cell is a day; in the others it holds whole months
    // or years, which are marked when they contain today or the selection.
    const CellMarks marks{.Selected = model.CellHolding(model.Selected()), .Today = model.CellHolding(model.Today()),
                          .Focused = model.FocusedCell(), .Hot = FPicture.Pointer.Hot(),
                          .Fit = FitCalendarText(FDc, texts, room, FPicture.Fonts.Day)};
    for (int cell = 0; cell < cells; ++cell)
        if (model.CellDate(cell) != NoDate)
            Cell(cell, texts[static_cast<std::size_t>(cell)], marks);
}

void Painter::Cell(int cell, const std::wstring& text, const CellMarks& marks) const
{
    const CalendarModel& model = FPicture.Model;
    const int gap = std::max(Scale(2), 1);
    const int frame = std::max(Scale(2), 1);
    const CalendarRect area = FPicture.Layout.Cell(model.Mode(), cell);
    const CalendarRect room = FPicture.Layout.TextRoom(area);
    // In the gap round the cell, clear of the marks inside it.
    if (marks.Hot == CalendarHit{CalendarHitPart::Cell, cell})
        Frame(FDc, ToRect(area), COLOR_HOTLIGHT, gap);
    RECT inner = Deflated(area, gap);
    if (model.Mode() != CalendarMode::Month) {
        // Month and year cells are tall; a marked one reads better as a band round its text.
        const int band = std::min<int>(inner.bottom - inner.top, (inner.right - inner.left) * 2 / 3);
        inner.top = (area.Top + area.Bottom - band) / 2;
        inner.bottom = inner.top + band;
    }
    const bool selected = cell == marks.Selected;
    int textColour = model.IsOutsidePeriod(cell) || !model.IsInRange(cell) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
    if (selected) {
        Fill(FDc, inner, COLOR_HIGHLIGHT);
        textColour = COLOR_HIGHLIGHTTEXT;
    }
    if (cell == marks.Today)
        Frame(FDc, inner, selected ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT, frame);
    Text(FDc, text, room, FPicture.Fonts.Day, marks.Fit, textColour);
    // Days before the range are shown dimmed for the shape of the grid, as a
    // neighbouring month's are; being out of reach, they are struck through too.
    if (!model.IsInRange(cell))
        StrikeThrough(text, room, marks.Fit);
    if (FPicture.HasFocus && cell == marks.Focused) {
        RECT focus = inner;
        InflateRect(&focus, -frame - 1, -frame - 1);
        DrawFocusMark(FDc, focus, MarkColourOn(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW,
                                               selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT),
                      FocusBorder(FPicture.Dpi));
    }
}

// A line across a text drawn by Text in its room, through the middle of its
// digits, in a colour that stands out from the window's by MarkContrast.
void Painter::StrikeThrough(const std::wstring& text, const CalendarRect& room, TextFit fit) const
{
    const SelectedObject font(FDc, FPicture.Fonts.Day[fit.Size].get());
    SIZE extent{};
    TEXTMETRICW metrics{};
    if (!GetTextExtentPoint32W(FDc, text.c_str(), static_cast<int>(text.size()), &extent)
        || !GetTextMetricsW(FDc, &metrics))
        return;
    const int reach = std::min<int>(extent.cx / 2 + Scale(3), room.Width() / 2);
    const int top = (room.Top + room.Bottom - metrics.tmHeight) / 2;
    const int middle = top + (metrics.tmInternalLeading + metrics.tmAscent) / 2;
    const int thickness = std::max(Scale(1), 1);
    const int centre = room.Centre().X;
    SetDCBrushColor(FDc, MarkColourOn(COLOR_WINDOW, COLOR_GRAYTEXT));
    const RECT line{centre - reach, middle - thickness / 2, centre + reach, middle - thickness / 2 + thickness};
    FillRect(FDc, &line, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}

void PaintCalendar(HDC dc, const RECT& bounds, const CalendarPicture& picture)
{
    Fill(dc, bounds, COLOR_WINDOW);
    Frame(dc, bounds, COLOR_GRAYTEXT, 1);
    SetBkMode(dc, TRANSPARENT);
    const Painter painter(dc, picture);
    painter.Header();
    if (picture.Model.Mode() == CalendarMode::Month)
        painter.Weekdays();
    painter.Cells();
}
