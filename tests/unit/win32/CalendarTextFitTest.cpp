#include "calendarview/CalendarView.h"
#include "tests/unit/win32/PaintedCalendar.h"
#include "toolkit/GdiScope.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Sets the user's year-month pattern, which the calendar's title is written
// in, and puts the old one back: it outlives the process otherwise.
class YearMonthPattern {
public:
    explicit YearMonthPattern(const wchar_t* pattern)
    {
        wchar_t old[256]{};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SYEARMONTH, old, 256);
        FOld = old;
        FSet = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SYEARMONTH, pattern) != FALSE;
    }
    YearMonthPattern(const YearMonthPattern&) = delete;
    YearMonthPattern& operator=(const YearMonthPattern&) = delete;
    ~YearMonthPattern()
    {
        if (FSet)
            SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SYEARMONTH, FOld.c_str());
    }
    bool Set() const noexcept { return FSet; }

private:
    std::wstring FOld;
    bool FSet = false;
};

// Today in no view of September 2026, so that no cell is marked.
CalendarModel ShowingSeptember2026(CalendarMode mode)
{
    CalendarModel model(EncodeDate(1950, 1, 1));
    model.GoTo(EncodeDate(2026, 9, 14));
    if (mode != CalendarMode::Month)
        model.ZoomOut();
    if (mode == CalendarMode::Decade)
        model.ZoomOut();
    return model;
}

constexpr unsigned Dpis[] = {96, 120, 144};

std::string ModeName(CalendarMode mode)
{
    switch (mode) {
    case CalendarMode::Month: return "month";
    case CalendarMode::Year: return "year";
    case CalendarMode::Decade: break;
    }
    return "decade";
}

// Every part that shows a text, with a name for messages.
std::vector<std::pair<std::string, CalendarRect>> TextParts(const CalendarLayout& layout, const CalendarModel& model)
{
    std::vector<std::pair<std::string, CalendarRect>> parts{{"title", layout.Title}};
    const CalendarMode mode = model.Mode();
    if (mode == CalendarMode::Month)
        for (int column = 0; column < GridOf(mode).Columns; ++column) {
            CalendarRect cell = layout.WeekdayCell(column);
            --cell.Bottom; // the rule under the row
            parts.emplace_back("weekday " + std::to_string(column), cell);
        }
    for (int cell = 0; cell < GridOf(mode).Cells(); ++cell)
        if (model.CellDate(cell) != NoDate)
            parts.emplace_back("cell " + std::to_string(cell), layout.Cell(mode, cell));
    return parts;
}

// What is drawn of each text lies inside the text's room, which keeps clear
// of the marks round it; a text cut at the part's edges fails here.
void ExpectEveryTextInItsRoom(const PaintedCalendar& picture, const CalendarModel& model, const std::string& context)
{
    const CalendarLayout& layout = picture.Layout();
    for (const auto& [name, part] : TextParts(layout, model)) {
        const RECT ink = InkWithin(picture, part, GetSysColor(COLOR_WINDOW));
        const CalendarRect room = layout.TextRoom(part);
        EXPECT_FALSE(IsRectEmpty(&ink)) << context << ", " << name << " shows nothing";
        EXPECT_GE(ink.left, room.Left) << context << ", " << name;
        EXPECT_LE(ink.right, room.Right) << context << ", " << name;
    }
}

}

// Arabic month names are long in the year view; Finnish and Tamil ones in the
// title. Every view at every DPI keeps each text inside its room.
TEST(CalendarTextFit, EveryTextStaysInItsRoomInEveryLocaleAndDpi)
{
    for (const wchar_t* locale : {L"en-US", L"fi-FI", L"ar-SA", L"ta-IN", L"ja-JP"}) {
        CalendarNames names(locale);
        names.Load();
        for (const CalendarMode mode : {CalendarMode::Month, CalendarMode::Year, CalendarMode::Decade}) {
            const CalendarModel model = ShowingSeptember2026(mode);
            for (const unsigned dpi : Dpis) {
                const PaintedCalendar picture(model, names, dpi, false);
                std::string context(locale, locale + wcslen(locale));
                context += ", " + ModeName(mode) + " view at " + std::to_string(dpi) + " dpi";
                ExpectEveryTextInItsRoom(picture, model, context);
            }
        }
    }
}

// The title is written in the user's year-month pattern, which may be long:
// it takes a smaller size while one fits, then is cut with an ellipsis.
TEST(CalendarTextFit, LongYearMonthPatternShrinksThenEndsInAnEllipsis)
{
    struct Case {
        const wchar_t* pattern;
        bool shrinks;
        bool cut;
    };
    const Case cases[] = {
        {L"MMMM yyyy", false, false},
        {L"MMMM 'in the year' yyyy 'AD'", true, false},
        {L"dddd MMMM 'in the calendar year of our own making' yyyy", true, true},
    };
    const ScreenDc screen;
    for (const Case& c : cases) {
        const YearMonthPattern pattern(c.pattern);
        ASSERT_TRUE(pattern.Set());
        CalendarNames names;
        names.Load();
        const CalendarModel model = ShowingSeptember2026(CalendarMode::Month);
        const std::wstring title = names.Title(model);
        for (const unsigned dpi : Dpis) {
            const PaintedCalendar picture(model, names, dpi, false);
            const CalendarLayout& layout = picture.Layout();
            const CalendarRect room = layout.TextRoom(layout.Title);
            const TextFit fit = FitCalendarText(screen.get(), {&title, 1}, room.Width(), picture.Fonts().Header);
            const std::string context = std::to_string(dpi) + " dpi, " + std::string(title.begin(), title.end());
            EXPECT_EQ(fit.Size > 0, c.shrinks) << context;
            EXPECT_EQ(fit.Ellipsis, c.cut) << context;
            const RECT ink = InkWithin(picture, layout.Title, GetSysColor(COLOR_WINDOW));
            EXPECT_GE(ink.left, room.Left) << context;
            EXPECT_LE(ink.right, room.Right) << context;
            if (c.shrinks) {
                EXPECT_GT(ink.right - ink.left, room.Width() * 3 / 4) << context << ": the largest size that fits";
            }
        }
    }
}

// A row of weekday names or a grid of cells reads evenly: every text takes
// the size the widest of them needs.
TEST(CalendarTextFit, TextsSideBySideTakeTheSizeTheWidestNeeds)
{
    const ScreenDc screen;
    const CalendarFonts calendarFonts = CreateCalendarFonts(PickerDesign::CalendarFonts, 96);
    const FontSizes& fonts = calendarFonts.Day;
    const auto width = [&](const std::wstring& text, std::size_t size) {
        const SelectedObject font(screen.get(), fonts.at(size).get());
        SIZE extent{};
        GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &extent);
        return static_cast<int>(extent.cx);
    };
    const std::vector<std::wstring> texts{L"May", L"Wednesday the ninth", L"Jun"};
    const int room = width(texts[1], 2);
    ASSERT_GT(width(texts[1], 1), room);
    EXPECT_EQ(FitCalendarText(screen.get(), {texts.data(), 1}, room, fonts), (TextFit{0, false})) << "alone";
    EXPECT_EQ(FitCalendarText(screen.get(), texts, room, fonts), (TextFit{2, false}));
    const std::size_t smallest = fonts.size() - 1;
    EXPECT_EQ(FitCalendarText(screen.get(), texts, width(texts[1], smallest) - 1, fonts), (TextFit{smallest, true}));
}

// The control reads the pattern when it is made, and paints through the same
// fonts and rooms.
TEST(CalendarTextFit, TheControlsTitleFitsAsWell)
{
    const YearMonthPattern pattern(L"dddd MMMM 'in the calendar year of our own making' yyyy");
    ASSERT_TRUE(pattern.Set());
    TCalendarView calendar(HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts);
    RECT client{};
    GetClientRect(calendar.Handle(), &client);
    const ScreenDc screen;
    const CalendarFonts fonts = CreateCalendarFonts(PickerDesign::CalendarFonts, 96);
    const CalendarLayout layout = LayOutCalendar({0, 0, client.right, client.bottom}, MeasureCalendarFonts(screen.get(), fonts, 96));
    const CalendarRect room = layout.TextRoom(layout.Title);

    const UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
    const SelectedObject selected(dc.get(), bitmap.get());
    SendMessageW(calendar.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    int left = client.right, right = 0;
    for (int y = layout.Title.Top; y < layout.Title.Bottom; ++y)
        for (int x = layout.Title.Left; x < layout.Title.Right; ++x)
            if (GetPixel(dc.get(), x, y) != window) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    EXPECT_GE(left, room.Left);
    EXPECT_LE(right, room.Right);
    EXPECT_GT(right - left, room.Width() * 3 / 4);
}
