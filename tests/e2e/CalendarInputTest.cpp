#include "tests/e2e/PickerFixture.h"
#include "tests/support/HeardEvents.h"
#include "tests/e2e/UserInput.h"
#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"

#include <algorithm>
#include <cwchar>

using namespace std::chrono;
using Names = std::vector<std::wstring>;

namespace {

year_month_day Plus(year_month_day date, years n)
{
    const year_month_day moved = date + n;
    return moved.ok() ? moved : moved.year() / moved.month() / last;
}

CalendarDay FirstOfMonth(year_month_day date) { return DayOf(date.year() / date.month() / 1); }

// How long typing waits for the next character of a number or name, as list boxes do.
milliseconds TypingInterval() { return milliseconds{4 * static_cast<long long>(GetDoubleClickTime())}; }

std::wstring LocaleText(LCTYPE type)
{
    const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, nullptr, 0);
    std::wstring text(static_cast<size_t>(std::max(size, 1)), L'\0');
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), size);
    text.resize(wcslen(text.c_str()));
    return text;
}

// The shortest start of the month's name, as the system writes it, that no
// other month's full or short name begins with.
std::wstring FirstLettersOnlyItHas(month target)
{
    const unsigned index = static_cast<unsigned>(target) - 1;
    const std::wstring name = LocaleText(LOCALE_SMONTHNAME1 + index);
    const auto shared = [&](int length) {
        for (unsigned other = 0; other < 12; ++other) {
            for (const LCTYPE type : {LOCALE_SMONTHNAME1, LOCALE_SABBREVMONTHNAME1}) {
                const std::wstring otherName = LocaleText(type + other);
                if (other != index && otherName.size() >= static_cast<size_t>(length) &&
                    CompareStringOrdinal(name.data(), length, otherName.data(), length, TRUE) == CSTR_EQUAL)
                    return true;
            }
        }
        return false;
    };
    int length = 1;
    while (length < static_cast<int>(name.size()) && shared(length))
        ++length;
    return name.substr(0, static_cast<size_t>(length));
}

}

// The calendar as a person uses it: the mouse's press and release, double
// clicks, the wheel and the keys, and a pick tried again after a failure.
class CalendarInput : public PickerFixture {
protected:
    static POINT Shown(std::optional<POINT> point)
    {
        EXPECT_TRUE(point) << "not shown";
        return point.value_or(POINT{});
    }
    POINT DayOnScreen(CalendarDay day) const { return Shown(Window().DayOnScreen(day)); }
    POINT CellOnScreen(int cell) const { return Shown(Window().CellOnScreen(cell)); }

    // A failure says where the calendar stands, so a key that went elsewhere
    // or arrived without its Ctrl shows which.
    testing::AssertionResult ShowsView(LRESULT view) const
    {
        if (WaitUntil([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == view; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "view " << testing::PrintToString(Window().AskCalendar(CVM_GETVIEWMODE))
                                           << ", focused day " << testing::PrintToString(Window().AskCalendar(CVM_GETFOCUSEDDAY))
                                           << " (today " << DayOf(Run().Today()) << "); " << Window().FocusState();
    }
    bool ShowsPeriod(CalendarDay start) const
    {
        return WaitUntil([&] { return Window().AskCalendar(CVM_GETPERIODSTART) == start; });
    }
    bool Focuses(CalendarDay day) const
    {
        return WaitUntil([&] { return Window().AskCalendar(CVM_GETFOCUSEDDAY) == day; });
    }
    // Still open, with today selected and nothing written.
    void ExpectNothingPicked() const
    {
        ASSERT_NO_FATAL_FAILURE(Window().Settle());
        EXPECT_TRUE(Run().IsRunning());
        EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today()));
        EXPECT_EQ(Run().CreatedFiles(), Names{});
    }
    // A failed pick's box, closed once the cause is gone.
    void FailOnceThenClearTheCause()
    {
        HWND box = nullptr;
        ASSERT_NO_FATAL_FAILURE(Boxes().WaitForOne(box));
        EXPECT_TRUE(Boxes().Text(box).starts_with(FailurePrefix));
        ASSERT_TRUE(std::filesystem::remove(Run().PickedFile()));
        ASSERT_NO_FATAL_FAILURE(Boxes().PressOk(box));
        ASSERT_NO_FATAL_FAILURE(Window().Settle());
    }
};

TEST_F(CalendarInput, ClickingTheSelectedDayAgainAfterAFailedWriteWritesThatDay)
{
    std::filesystem::create_directory(Run().PickedFile());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat3));
    const CalendarDay day = DayThisMonth(20);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));
    ASSERT_NO_FATAL_FAILURE(FailOnceThenClearTheCause());
    ASSERT_EQ(Window().AskCalendar(CVM_GETSELECTED), day) << "the day stays shown selected";

    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "ymd", "-"));
}

TEST_F(CalendarInput, EnterOnTheSelectedDayAgainAfterAFailedWriteWritesThatDay)
{
    std::filesystem::create_directory(Run().PickedFile());
    ASSERT_NO_FATAL_FAILURE(Launch());
    const year_month_day tomorrow{sys_days{Run().Today()} + days{1}};
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RIGHT}));
    ASSERT_TRUE(Focuses(DayOf(tomorrow)));
    // The focus's return is seen in the focus events, which name the control
    // the picker gave it to when the box closed.
    HeardEvents focusEvents(Window().Calendar(), EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS);
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    ASSERT_NO_FATAL_FAILURE(FailOnceThenClearTheCause());
    ASSERT_TRUE(focusEvents.Hooked() && WaitUntil([&] { return !focusEvents.Heard().empty(); }))
        << "the focus comes back to the calendar; " << Window().FocusState();
    ASSERT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(tomorrow));

    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(tomorrow, "ymd", "/"));
}

TEST_F(CalendarInput, PressDraggedOffBeforeTheReleasePicksNothing)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const POINT day = DayOnScreen(DayThisMonth(6));
    ASSERT_TRUE(PressAt(day));
    ASSERT_TRUE(ReleaseAt(DayOnScreen(DayThisMonth(20))));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());

    RECT window{};
    GetWindowRect(Window().Handle(), &window);
    ASSERT_TRUE(PressAt(day));
    ASSERT_TRUE(ReleaseAt({window.right + 30, window.top + 30}));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());
}

TEST_F(CalendarInput, DoubleClickOnAMonthZoomsInOnceAndPicksNothing)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(CalendarHitPart::Title));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    const int march = 2;
    ASSERT_TRUE(DoubleClickAt(CellOnScreen(march)));

    ASSERT_TRUE(ShowsView(CalendarMonthView));
    ASSERT_TRUE(ShowsPeriod(DayOf(Run().Today().year() / March / 1)));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());
    EXPECT_EQ(Window().AskCalendar(CVM_GETVIEWMODE), CalendarMonthView) << "zoomed in once";
}

TEST_F(CalendarInput, EscZoomsInFromDecadeAndYearAndClosesFromTheMonthView)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarDecadeView));

    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_ESCAPE}));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_ESCAPE}));
    ASSERT_TRUE(ShowsView(CalendarMonthView));
    ASSERT_TRUE(ShowsPeriod(FirstOfMonth(Run().Today())));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());

    // As the title bar's close button: exit code 0, nothing written.
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat2));
    ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(CalendarHitPart::Next));
    ASSERT_TRUE(ShowsPeriod(DayOf(Run().Today().year() / Run().Today().month() / 1 + months{1})));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_ESCAPE}));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(Run().CreatedFiles(), Names{});
}

TEST_F(CalendarInput, EscOnAFormatOptionClosesAsTheCloseButton)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat4));
    ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == Window().Control(rbFormat4); })) << "the option has the focus";
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_ESCAPE}));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(Run().CreatedFiles(), Names{});
}

TEST_F(CalendarInput, WheelMovesAMonthPerNotchAndAddsUpSmallSteps)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const year_month_day month = Run().Today().year() / Run().Today().month() / 1;
    ASSERT_NO_FATAL_FAILURE(Input().Wheel(-WHEEL_DELTA));
    ASSERT_TRUE(ShowsPeriod(DayOf(month + months{1}))) << "towards the user: on; " << Window().FocusState();
    ASSERT_NO_FATAL_FAILURE(Input().Wheel(WHEEL_DELTA));
    ASSERT_TRUE(ShowsPeriod(DayOf(month))) << Window().FocusState();
    for (int step = 0; step < 3; ++step)
        ASSERT_NO_FATAL_FAILURE(Input().Wheel(WHEEL_DELTA / 3));
    ASSERT_TRUE(ShowsPeriod(DayOf(month - months{1}))) << "three thirds of a notch";
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    ASSERT_NO_FATAL_FAILURE(Input().Wheel(-2 * WHEEL_DELTA));
    ASSERT_TRUE(ShowsPeriod(DayOf(((month - months{1}).year() + years{2}) / January / 1))) << "a year per notch";
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());
}

TEST_F(CalendarInput, CtrlPageKeysMoveAYearADecadeAndACentury)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_NEXT}));
    ASSERT_TRUE(Focuses(DayOf(Plus(Run().Today(), years{1}))));
    ASSERT_TRUE(ShowsPeriod(FirstOfMonth(Plus(Run().Today(), years{1}))));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_PRIOR}));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_PRIOR}));
    ASSERT_TRUE(ShowsPeriod(FirstOfMonth(Plus(Run().Today(), years{-1}))));

    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_NEXT}));
    ASSERT_TRUE(ShowsPeriod(DayOf((Run().Today().year() + years{9}) / January / 1))) << "a decade on";
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarDecadeView));
    const year decade{static_cast<int>(Run().Today().year() + years{9}) / 10 * 10};
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_PRIOR}));
    ASSERT_TRUE(ShowsPeriod(DayOf((decade - years{100}) / January / 1))) << "a century back";
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());
}

TEST_F(CalendarInput, CtrlHomeReturnsToTodayFromAnyView)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_NEXT}));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_NEXT}));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_HOME}));
    ASSERT_TRUE(ShowsView(CalendarMonthView));
    ASSERT_TRUE(ShowsPeriod(FirstOfMonth(Run().Today())));
    ASSERT_TRUE(Focuses(DayOf(Run().Today())));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());
}

// Paging back a century a press stops at the 1900s; the day Enter then picks
// is the day shown, written as it is.
TEST_F(CalendarInput, CtrlPageUpStopsAtThe1900sAndEnterWritesTheDayShown)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarDecadeView));
    for (int press = 0; press < 4; ++press)
        ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_PRIOR}));
    const CalendarDay year1900 = DayOf(year{1900} / January / 1);
    ASSERT_TRUE(ShowsPeriod(year1900));

    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    ASSERT_TRUE(ShowsView(CalendarMonthView));
    const auto focused = Window().AskCalendar(CVM_GETFOCUSEDDAY);
    ASSERT_TRUE(focused);
    ASSERT_GE(*focused, year1900);
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(static_cast<CalendarDay>(*focused)), "ymd", "/"));
}

TEST_F(CalendarInput, TypingAYearAPauseAndADayThenEnterPicksThatDay)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const year_month_day target = year{1965} / Run().Today().month() / 3;
    ASSERT_NO_FATAL_FAILURE(Input().Type({'1', '9', '6', '5'}));
    ASSERT_TRUE(ShowsPeriod(DayOf(year{1965} / Run().Today().month() / 1)));
    // The person's pause before the day, counted from when the year's last
    // digit had arrived; a fixed wait, since the pause itself is the input.
    Sleep(static_cast<DWORD>((TypingInterval() + 300ms).count()));
    ASSERT_NO_FATAL_FAILURE(Input().Type({'3'}));
    ASSERT_TRUE(Focuses(DayOf(target)));
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today())) << "typing picks nothing";
    EXPECT_EQ(Run().CreatedFiles(), Names{});

    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(target, "ymd", "/"));
}

TEST_F(CalendarInput, TypingTheFirstLettersOfAMonthsNameFindsItInTheYearView)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_UP}));
    ASSERT_TRUE(ShowsView(CalendarYearView));
    const month target = Run().Today().month() == August ? October : August;
    ASSERT_NO_FATAL_FAILURE(Input().Type(FirstLettersOnlyItHas(target)));
    ASSERT_TRUE(WaitUntil([&] {
        const std::optional<LRESULT> focused = Window().AskCalendar(CVM_GETFOCUSEDDAY);
        return focused && DateOf(static_cast<CalendarDay>(*focused)).month() == target;
    })) << "typed " << testing::PrintToString(FirstLettersOnlyItHas(target));
    EXPECT_EQ(Window().AskCalendar(CVM_GETPERIODSTART), DayOf(Run().Today().year() / January / 1));

    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    ASSERT_TRUE(ShowsView(CalendarMonthView));
    ASSERT_TRUE(ShowsPeriod(DayOf(Run().Today().year() / target / 1)));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingPicked());
}
