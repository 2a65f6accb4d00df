#include "calendarview/CalendarView.h"

#include "calendar/Contrast.h"
#include "calendarview/CalendarFocusMark.h"
#include "toolkit/GdiObjects.h"
#include "toolkit/GdiScope.h"
#include "tests/unit/win32/ProbedCalendarView.h"
#include "tests/unit/win32/PaintedCalendar.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <set>

namespace {

constexpr std::array<int, 7> DisplayElements{COLOR_WINDOW,   COLOR_WINDOWTEXT, COLOR_HIGHLIGHT,    COLOR_HIGHLIGHTTEXT,
                                             COLOR_GRAYTEXT, COLOR_BTNFACE,    COLOR_HOTLIGHT};

// Sets the system's colours as a high-contrast theme would, and puts the
// old ones back: the change outlives the process otherwise.
class SystemColours {
public:
    explicit SystemColours(const std::array<COLORREF, DisplayElements.size()>& colours)
    {
        for (std::size_t i = 0; i < DisplayElements.size(); ++i)
            FOld[i] = GetSysColor(DisplayElements[i]);
        FChanged =
            SetSysColors(static_cast<int>(DisplayElements.size()), DisplayElements.data(), colours.data()) != FALSE;
    }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;
    ~SystemColours()
    {
        if (FChanged)
            SetSysColors(static_cast<int>(DisplayElements.size()), DisplayElements.data(), FOld.data());
    }
    bool Changed() const noexcept { return FChanged; }

private:
    std::array<COLORREF, DisplayElements.size()> FOld{};
    bool FChanged = false;
};

RECT ClientOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// The control rendered into a bitmap, as WM_PRINTCLIENT draws it.
class Rendering {
public:
    explicit Rendering(HWND window)
        : FBitmap(CreateCompatibleBitmap(FScreen.get(), ClientOf(window).right, ClientOf(window).bottom)),
          FSelected(FDc.get(), FBitmap.get())
    {
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(FDc.get()), PRF_CLIENT);
    }
    COLORREF At(int x, int y) const { return GetPixel(FDc.get(), x, y); }

private:
    ScreenDc FScreen;
    UniqueMemoryDc FDc{CreateCompatibleDC(FScreen.get())};
    UniqueBitmap FBitmap;
    SelectedObject FSelected;
};

Colour ColourOf(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// What painting with the focus adds to the same picture without it.
struct FocusMark {
    RECT Bounds{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    std::set<COLORREF> Colours;
    double LeastContrast = 21;
    bool OutsideCell = false;
    // Runs of mark pixels across the left side and down the top side.
    std::set<int> SideWidths;
    std::set<int> SideHeights;
};

FocusMark FocusMarkOf(const CalendarModel& model, unsigned dpi)
{
    CalendarNames names(L"en-US");
    names.Load();
    const PaintedCalendar with(model, names, dpi, true);
    const PaintedCalendar without(model, names, dpi, false);
    const CalendarRect cell = with.Layout().Cell(CalendarMode::Month, model.FocusedCell());
    const auto marked = [&](int x, int y) { return with.At(x, y) != without.At(x, y); };
    FocusMark mark;
    for (int y = 0; y < with.Height(); ++y)
        for (int x = 0; x < with.Width(); ++x)
            if (marked(x, y)) {
                mark.OutsideCell |= !cell.Contains({x, y});
                mark.Bounds = {std::min<LONG>(mark.Bounds.left, x), std::min<LONG>(mark.Bounds.top, y),
                               std::max<LONG>(mark.Bounds.right, x + 1), std::max<LONG>(mark.Bounds.bottom, y + 1)};
                mark.Colours.insert(with.At(x, y));
                mark.LeastContrast = std::min(mark.LeastContrast, ContrastRatio(ColourOf(with.At(x, y)), ColourOf(without.At(x, y))));
            }
    if (mark.Colours.empty())
        return mark;
    // Clear of the corners, where the sides meet.
    const RECT& b = mark.Bounds;
    for (int y = b.top + (b.bottom - b.top) / 4; y < b.bottom - (b.bottom - b.top) / 4; ++y)
        if (marked(b.left, y)) {
            int run = 0;
            while (marked(b.left + run, y))
                ++run;
            mark.SideWidths.insert(run);
        }
    for (int x = b.left + (b.right - b.left) / 4; x < b.right - (b.right - b.left) / 4; ++x)
        if (marked(x, b.top)) {
            int run = 0;
            while (marked(x, b.top + run))
                ++run;
            mark.SideHeights.insert(run);
        }
    return mark;
}

// Today in no view of 2026, so that no cell is marked.
CalendarModel FocusOn(bool selectedDay)
{
    CalendarModel model(EncodeDate(1950, 1, 1));
    model.SetDate(EncodeDate(2026, 9, 14));
    if (!selectedDay)
        model.PressKey(CalendarKey::Right); // the focus moves on, the selection stays
    return model;
}

}

TEST(CalendarColours, DrawsWithTheSystemsColoursOnly)
{
    ProbedCalendarView calendar(HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts);
    calendar.SetDate(EncodeDate(2026, 10, 14));
    const SystemColours theme({RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 255, 255), RGB(0, 0, 128), RGB(0, 255, 0),
                               RGB(64, 0, 64), RGB(255, 0, 255)});
    ASSERT_TRUE(theme.Changed());
    const auto dayPoint = [&](TDateTime day) {
        return SendMessageW(calendar.Handle(), CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<INT_PTR>(day)), 0);
    };
    // The mouse over a day: its cell is hot, and the selection and focus stay.
    SendMessageW(calendar.Handle(), WM_MOUSEMOVE, 0, dayPoint(EncodeDate(2026, 10, 21)));
    const Rendering picture(calendar.Handle());

    const auto beside = [&](TDateTime day, int dx, int dy) {
        const LRESULT point = dayPoint(day);
        return picture.At(GET_X_LPARAM(point) + dx, GET_Y_LPARAM(point) + dy);
    };
    EXPECT_EQ(beside(EncodeDate(2026, 10, 14), -15, -15), RGB(0, 255, 255)) << "selection";
    EXPECT_EQ(beside(EncodeDate(2026, 10, 22), -15, -15), RGB(0, 0, 0)) << "window";
    EXPECT_EQ(picture.At(0, 0), RGB(0, 255, 0)) << "frame";
    // The hot frame lies in the gap round the cell, beyond the marks inside
    // it: leftwards from beside the digits, the first colour that is not the
    // window's.
    int dx = -15;
    while (dx > -60 && beside(EncodeDate(2026, 10, 21), dx, -15) == RGB(0, 0, 0))
        --dx;
    EXPECT_EQ(beside(EncodeDate(2026, 10, 21), dx, -15), RGB(255, 0, 255)) << "hot day, " << dx;
    EXPECT_EQ(beside(EncodeDate(2026, 10, 21), -15, -15), RGB(0, 0, 0)) << "inside the hot day";
    EXPECT_EQ(SendMessageW(calendar.Handle(), CVM_GETSELECTED, 0, 0), static_cast<LRESULT>(EncodeDate(2026, 10, 14)));
    EXPECT_EQ(SendMessageW(calendar.Handle(), CVM_GETFOCUSEDDAY, 0, 0), static_cast<LRESULT>(EncodeDate(2026, 10, 14)));

    // Every pixel is one of the theme's colours, or a blend of text on its background.
    int themed = 0, total = 0;
    RECT client{};
    GetClientRect(calendar.Handle(), &client);
    for (int y = 0; y < client.bottom; y += 3)
        for (int x = 0; x < client.right; x += 3, ++total) {
            const COLORREF c = picture.At(x, y);
            themed += c == RGB(0, 0, 0) || c == RGB(255, 255, 0) || c == RGB(0, 255, 255) || c == RGB(0, 0, 128)
                      || c == RGB(0, 255, 0) || c == RGB(64, 0, 64) || c == RGB(255, 0, 255);
        }
    EXPECT_GT(themed, total * 9 / 10);
}

// The table holds for the system's own border, one pixel at 96 dpi; a
// border drawn one pixel wide at 144 dpi is the faint mark this replaces.
TEST(CalendarColours, FocusBorderGrowsWithTheDpi)
{
    ASSERT_EQ(GetSystemMetricsForDpi(SM_CXFOCUSBORDER, 96), 1) << "a user-set focus border";
    ASSERT_EQ(GetSystemMetricsForDpi(SM_CYFOCUSBORDER, 96), 1) << "a user-set focus border";
    struct Case {
        unsigned dpi;
        LONG thickness;
    };
    for (const Case& c : {Case{96, 1}, Case{120, 1}, Case{144, 2}, Case{192, 2}}) {
        const SIZE border = FocusBorder(c.dpi);
        EXPECT_EQ(border.cx, c.thickness) << c.dpi;
        EXPECT_EQ(border.cy, c.thickness) << c.dpi;
        EXPECT_GE(border.cx, GetSystemMetricsForDpi(SM_CXFOCUSBORDER, c.dpi)) << "never thinner than the system's";
        EXPECT_GE(border.cy, GetSystemMetricsForDpi(SM_CYFOCUSBORDER, c.dpi)) << "never thinner than the system's";
    }
}

// On the selected day the mark lies on the selection colour, elsewhere on the
// window's; either way it stands out and is as thick as the focus border.
TEST(CalendarColours, FocusMarkStandsOutOnSelectedAndOtherDays)
{
    for (const bool selectedDay : {true, false})
        for (const unsigned dpi : {96u, 120u, 144u}) {
            const FocusMark mark = FocusMarkOf(FocusOn(selectedDay), dpi);
            const std::string context = (selectedDay ? "selected day at " : "other day at ") + std::to_string(dpi);
            ASSERT_FALSE(mark.Colours.empty()) << context;
            EXPECT_FALSE(mark.OutsideCell) << context;
            EXPECT_EQ(mark.Colours.size(), 1u) << context << ": one colour";
            EXPECT_GE(mark.LeastContrast, MarkContrast) << context;
            const SIZE border = FocusBorder(dpi);
            EXPECT_EQ(mark.SideWidths, std::set<int>{border.cx}) << context;
            EXPECT_EQ(mark.SideHeights, std::set<int>{border.cy}) << context;
        }
}

// A theme whose selection text does not stand out from its selection: the
// mark takes another of the theme's colours, never one of its own.
TEST(CalendarColours, FocusMarkKeepsToTheThemesColours)
{
    const SystemColours theme({RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(255, 255, 255), RGB(0, 255, 255),
                               RGB(0, 0, 0), RGB(255, 0, 255)});
    ASSERT_TRUE(theme.Changed());
    for (const bool selectedDay : {true, false}) {
        const FocusMark mark = FocusMarkOf(FocusOn(selectedDay), 96);
        const std::set<COLORREF> expected{selectedDay ? RGB(0, 0, 0) : RGB(255, 255, 0)};
        EXPECT_EQ(mark.Colours, expected) << selectedDay;
        EXPECT_GE(mark.LeastContrast, MarkContrast) << selectedDay;
    }
}

// 31 December 1899 opens January 1900's grid, before the range: drawn in the
// dimmed text's colour, and the mouse over it marks nothing.
TEST(CalendarColours, DaysBefore1900AreDrawnDimmedAndNeverHot)
{
    ProbedCalendarView calendar(HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts);
    calendar.SetDate(EncodeDate(1900, 1, 2));
    const SystemColours theme({RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 255, 255), RGB(0, 0, 128), RGB(0, 255, 0),
                               RGB(64, 0, 64), RGB(255, 0, 255)});
    ASSERT_TRUE(theme.Changed());
    const LRESULT dimmed = SendMessageW(calendar.Handle(), CVM_GETDAYPOINT,
                                        static_cast<WPARAM>(static_cast<INT_PTR>(EncodeDate(1899, 12, 31))), 0);
    ASSERT_NE(dimmed, -1);
    SendMessageW(calendar.Handle(), WM_MOUSEMOVE, 0, dimmed);
    const Rendering picture(calendar.Handle());

    // The cell, about 48 pixels square at 96 dpi, with the gap round it.
    int grey = 0, text = 0, hot = 0;
    for (int dy = -24; dy <= 24; ++dy)
        for (int dx = -24; dx <= 24; ++dx) {
            const COLORREF c = picture.At(GET_X_LPARAM(dimmed) + dx, GET_Y_LPARAM(dimmed) + dy);
            grey += c == RGB(0, 255, 0);
            text += c == RGB(255, 255, 0);
            hot += c == RGB(255, 0, 255);
        }
    EXPECT_GT(grey, 0);
    EXPECT_EQ(text, 0);
    EXPECT_EQ(hot, 0);
}

// A day, or the year 1899, before the range is struck through, so that it
// reads unlike a neighbouring month's or decade's, which can be picked though
// dimmed alike: the line runs across the whole text in a colour that stands
// out from the window by MarkContrast, in every theme, also where the dimmed
// text itself does not.
TEST(CalendarColours, APartOutOfReachIsStruckThroughAndOneInReachIsNot)
{
    struct Theme {
        const char* name;
        std::optional<std::array<COLORREF, DisplayElements.size()>> colours;
    };
    const Theme themes[] = {
        {"the system's own", std::nullopt},
        {"high contrast", std::array{RGB(0, 0, 0), RGB(255, 255, 255), RGB(26, 235, 255), RGB(0, 0, 0), RGB(63, 242, 63),
                           RGB(0, 0, 0), RGB(255, 255, 0)}},
        {"faint dimmed text", std::array{RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 120, 215), RGB(255, 255, 255),
                               RGB(200, 200, 200), RGB(240, 240, 240), RGB(0, 102, 204)}},
    };
    struct Part {
        const char* name;
        CalendarMode mode;
        TDateTime focused;
        bool struck;
    };
    // Cell 0 of each: 31 December 1899, 27 September 2026, 1899, 2019.
    const Part parts[] = {
        {"31 December 1899", CalendarMode::Month, EncodeDate(1900, 1, 10), true},
        {"27 September 2026", CalendarMode::Month, EncodeDate(2026, 10, 14), false},
        {"1899", CalendarMode::Decade, EncodeDate(1905, 6, 1), true},
        {"2019", CalendarMode::Decade, EncodeDate(2026, 6, 1), false},
    };
    CalendarNames names(L"en-US");
    names.Load();
    for (const Theme& theme : themes) {
        std::optional<SystemColours> colours;
        if (theme.colours) {
            colours.emplace(*theme.colours);
            ASSERT_TRUE(colours->Changed());
        }
        const Colour window = ColourOf(GetSysColor(COLOR_WINDOW));
        for (const Part& part : parts) {
            CalendarModel model(EncodeDate(1950, 1, 1));
            model.GoTo(part.focused);
            while (model.Mode() != part.mode)
                model.ZoomOut();
            const PaintedCalendar picture(model, names, 96, false);
            const CalendarRect cell = picture.Layout().Cell(part.mode, 0);
            const RECT ink = InkWithin(picture, cell, GetSysColor(COLOR_WINDOW));
            ASSERT_LT(ink.left, ink.right) << theme.name << ", " << part.name;
            // The longest run along a row of pixels that stand out from the window.
            int longest = 0;
            for (int y = ink.top; y < ink.bottom; ++y)
                for (int x = ink.left, run = 0; x < ink.right; ++x) {
                    run = ContrastRatio(ColourOf(picture.At(x, y)), window) >= MarkContrast ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
            if (part.struck)
                EXPECT_EQ(longest, ink.right - ink.left) << theme.name << ", " << part.name;
            else
                EXPECT_LT(longest, (ink.right - ink.left) * 3 / 4) << theme.name << ", " << part.name;
        }
    }
}
