#include "calendar/CalendarTyping.h"
#include "tests/unit/CalendarTestDays.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;

namespace {

using calendar_test::D;
using calendar_test::Text;

const char* Text(TypedResult result)
{
    switch (result) {
    case TypedResult::Moved: return "moved";
    case TypedResult::Incomplete: return "incomplete";
    case TypedResult::Refused: return "refused";
    case TypedResult::StillRefused: return "still refused";
    }
    return "?";
}

constexpr auto Interval = 2000ms;
// Quick typing, well within the interval.
constexpr std::uint32_t Keystroke = 150;

const TypingMonthNames English{
    {"january", "february", "march", "april", "may", "june", "july", "august", "september", "october", "november",
     "december"},
    {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"}};

// A person at the keyboard: types each character of keys, where '|' stands
// for a pause longer than the typing interval.
class Typist {
public:
    explicit Typist(TypingMonthNames names = English, std::uint32_t clock = 1000)
        : FTyping(std::move(names)), FClock(clock)
    {
    }

    TypedResult Type(CalendarModel& model, std::string_view keys)
    {
        TypedResult last = TypedResult::Incomplete;
        for (std::size_t i = 0; i < keys.size();) {
            if (keys[i] == '|') {
                FClock += static_cast<std::uint32_t>(Interval.count()) + 1;
                ++i;
                continue;
            }
            // One character, however many bytes of UTF-8 it takes.
            std::size_t end = i + 1;
            while (end < keys.size() && (static_cast<unsigned char>(keys[end]) & 0xC0) == 0x80)
                ++end;
            FClock += Keystroke;
            last = FTyping.Type(model, keys.substr(i, end - i), FClock, Interval);
            i = end;
        }
        return last;
    }
    void Wait(std::uint32_t milliseconds) { FClock += milliseconds; }

private:
    CalendarTyping FTyping;
    std::uint32_t FClock;
};

// A model showing the view with the day focused and selected.
CalendarModel Showing(CalendarMode mode, TDateTime focused)
{
    CalendarModel model(focused);
    model.SetDate(focused);
    while (model.Mode() != mode)
        model.ZoomOut();
    return model;
}

constexpr auto Month = CalendarMode::Month;
constexpr auto Year = CalendarMode::Year;
constexpr auto Decade = CalendarMode::Decade;

}

TEST(CalendarTyping, DigitsAndLettersFocusADayMonthOrYearOfTheView)
{
    struct Case {
        CalendarMode mode;
        TDateTime from;
        std::string_view keys;
        TDateTime to;
        TDateTime period;
        TypedResult last;
    };
    const auto Moved = TypedResult::Moved;
    const auto Incomplete = TypedResult::Incomplete;
    const auto Refused = TypedResult::Refused;
    const auto StillRefused = TypedResult::StillRefused;
    const Case cases[] = {
        // The month view: a day of the month shown, or a year with the day focused before.
        {Month, D(2026, 4, 15), "1965|3", D(1965, 4, 3), D(1965, 4, 1), Moved},
        {Month, D(2026, 4, 15), "1965", D(1965, 4, 15), D(1965, 4, 1), Moved},
        {Month, D(2026, 12, 15), "1965|12", D(1965, 12, 12), D(1965, 12, 1), Moved},
        {Month, D(2026, 4, 15), "30", D(2026, 4, 30), D(2026, 4, 1), Moved},
        {Month, D(2026, 4, 15), "07", D(2026, 4, 7), D(2026, 4, 1), Moved},
        {Month, D(2026, 4, 15), "0", D(2026, 4, 15), D(2026, 4, 1), Incomplete},
        {Month, D(2026, 4, 15), "31", D(2026, 4, 3), D(2026, 4, 1), Incomplete}, // April has 30 days; 31xx is a year to be
        {Month, D(2026, 4, 15), "00", D(2026, 4, 15), D(2026, 4, 1), Refused},
        {Month, D(2026, 4, 15), "19653", D(1965, 4, 15), D(1965, 4, 1), Refused},
        {Month, D(2026, 4, 15), "m", D(2026, 4, 15), D(2026, 4, 1), Refused},
        {Month, D(2024, 2, 29), "2023", D(2023, 2, 28), D(2023, 2, 1), Moved},
        {Month, D(2024, 2, 29), "2028", D(2028, 2, 29), D(2028, 2, 1), Moved},
        {Month, D(2023, 2, 10), "29", D(2023, 2, 2), D(2023, 2, 1), Incomplete},
        // The ends of the range: 1900 and 9999 are years, 1899 and 10000 are not.
        {Month, D(2026, 3, 31), "1900", D(1900, 3, 31), D(1900, 3, 1), Moved},
        {Month, D(1900, 1, 15), "1899", D(1900, 1, 18), D(1900, 1, 1), StillRefused}, // the 18th on the way
        {Month, D(2026, 12, 31), "9999", D(9999, 12, 31), D(9999, 12, 1), Moved},
        {Month, D(2026, 12, 31), "99999", D(9999, 12, 31), D(9999, 12, 1), Refused},
        // The year view: a month by its number or its name, or a year with the month focused before.
        {Year, D(2026, 1, 31), "3", D(2026, 3, 31), D(2026, 1, 1), Moved},
        {Year, D(2026, 1, 31), "2", D(2026, 2, 28), D(2026, 1, 1), Moved},
        {Year, D(2026, 1, 31), "12", D(2026, 12, 31), D(2026, 1, 1), Moved},
        {Year, D(2026, 5, 20), "13", D(2026, 1, 20), D(2026, 1, 1), Refused},
        {Year, D(2026, 5, 20), "1965", D(1965, 5, 20), D(1965, 1, 1), Moved},
        {Year, D(2024, 2, 29), "2023", D(2023, 2, 28), D(2023, 1, 1), Moved},
        {Year, D(1900, 6, 15), "1899", D(1900, 1, 15), D(1900, 1, 1), StillRefused},
        {Year, D(2026, 6, 15), "9999", D(9999, 6, 15), D(9999, 1, 1), Moved},
        {Year, D(2026, 1, 10), "m", D(2026, 3, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 1, 10), "ma", D(2026, 3, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 1, 10), "may", D(2026, 5, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 1, 10), "may|m", D(2026, 3, 10), D(2026, 1, 1), Moved}, // on past December
        {Year, D(2026, 3, 10), "m", D(2026, 5, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 10, 10), "o", D(2026, 10, 10), D(2026, 1, 1), Moved}, // round to itself, the twelfth month on
        {Year, D(2026, 2, 10), "j", D(2026, 6, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 2, 10), "jj", D(2026, 7, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 2, 10), "jjj", D(2026, 1, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 2, 10), "ju", D(2026, 6, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 2, 10), "jul", D(2026, 7, 10), D(2026, 1, 1), Moved},
        {Year, D(2026, 1, 31), "sept", D(2026, 9, 30), D(2026, 1, 1), Moved}, // by the full name only
        {Year, D(2026, 1, 10), "mx", D(2026, 3, 10), D(2026, 1, 1), Refused},
        {Year, D(2026, 1, 10), "x", D(2026, 1, 10), D(2026, 1, 1), Refused},
        {Year, D(2026, 1, 10), "1m", D(2026, 1, 10), D(2026, 1, 1), Refused},
        // The decade view: a year, and its decade.
        {Decade, D(2026, 4, 15), "1965", D(1965, 4, 15), D(1960, 1, 1), Moved},
        {Decade, D(2024, 2, 29), "2100", D(2100, 2, 28), D(2100, 1, 1), Moved},
        {Decade, D(2026, 4, 15), "1900", D(1900, 4, 15), D(1900, 1, 1), Moved},
        {Decade, D(2026, 4, 15), "9999", D(9999, 4, 15), D(9990, 1, 1), Moved},
        {Decade, D(2026, 4, 15), "3", D(2026, 4, 15), D(2020, 1, 1), Incomplete},
        {Decade, D(2026, 4, 15), "0", D(2026, 4, 15), D(2020, 1, 1), Refused},
        {Decade, D(1905, 4, 15), "1899", D(1905, 4, 15), D(1900, 1, 1), StillRefused},
        {Decade, D(2026, 4, 15), "may", D(2026, 4, 15), D(2020, 1, 1), StillRefused},
    };
    for (const Case& c : cases) {
        CalendarModel model = Showing(c.mode, c.from);
        Typist typist;
        const TypedResult last = typist.Type(model, c.keys);
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(c.mode) << ", " << Text(c.from) << ", typed "
                                        << c.keys);
        EXPECT_EQ(Text(model.Focused()), Text(c.to));
        EXPECT_EQ(Text(model.PeriodStart()), Text(c.period));
        EXPECT_STREQ(Text(last), Text(c.last));
        EXPECT_EQ(model.Mode(), c.mode) << "typing never changes the view";
        EXPECT_EQ(model.Selected(), c.from) << "typing never picks";
    }
}

TEST(CalendarTyping, APauseLongerThanTheIntervalStartsANewNumber)
{
    struct Case {
        const char* name;
        std::uint32_t clock;
        std::uint32_t pause;
        TDateTime to; // the 12th while "1" and "2" form one number, the 2nd when the pause began another
    };
    const auto interval = static_cast<std::uint32_t>(Interval.count());
    // The message clock wraps around after 49.7 days: in these pauses, the
    // second key's time is smaller than the first's.
    constexpr std::uint32_t wraps = 0xFFFFFF00u;
    const Case cases[] = {
        {"the interval itself", 1000, interval, D(2026, 4, 12)},
        {"longer", 1000, interval + 1, D(2026, 4, 2)},
        {"the interval itself, across the wrap", wraps, interval, D(2026, 4, 12)},
        {"longer, across the wrap", wraps, interval + 1, D(2026, 4, 2)},
        {"far longer, across the wrap", wraps, 0x80000000u, D(2026, 4, 2)},
    };
    for (const Case& c : cases) {
        CalendarModel model = Showing(Month, D(2026, 4, 15));
        Typist typist(English, c.clock);
        typist.Type(model, "1");
        typist.Wait(c.pause - Keystroke);
        typist.Type(model, "2");
        EXPECT_EQ(Text(model.Focused()), Text(c.to)) << c.name;
    }
}

TEST(CalendarTyping, AnyOtherMoveStartsANewNumber)
{
    CalendarModel model = Showing(Month, D(2026, 4, 15));
    Typist typist;
    typist.Type(model, "1");
    model.PressKey(CalendarKey::Right);
    typist.Type(model, "5");
    EXPECT_EQ(model.Focused(), D(2026, 4, 5)) << "not the 15th";
}

TEST(CalendarTyping, ARefusalIsToldOncePerNumberOrName)
{
    CalendarModel model = Showing(Month, D(2026, 4, 15));
    Typist typist;
    std::vector<TypedResult> results;
    for (const char* keys : {"0", "0", "0", "|0", "|x", "x", "|1"})
        results.push_back(typist.Type(model, keys));
    const std::vector<TypedResult> expected = {TypedResult::Incomplete, TypedResult::Refused,
                                               TypedResult::StillRefused, TypedResult::Incomplete,
                                               TypedResult::Refused, TypedResult::StillRefused, TypedResult::Moved};
    EXPECT_EQ(results, expected);
    EXPECT_EQ(model.Focused(), D(2026, 4, 1));
}

TEST(CalendarTyping, NamesMatchWholeCharactersOfTheLocale)
{
    const TypingMonthNames german{
        {"januar", "februar", "m\u00e4rz", "april", "mai", "juni", "juli", "august", "september", "oktober",
         "november", "dezember"},
        {"jan", "feb", "m\u00e4r", "apr", "mai", "jun", "jul", "aug", "sep", "okt", "nov", "dez"}};
    // A short name that is no prefix of the full one: "mrt" for "maart".
    const TypingMonthNames dutch{
        {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober",
         "november", "december"},
        {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"}};
    struct Case {
        const TypingMonthNames& names;
        std::string_view keys;
        unsigned month;
    };
    // From May, only the short name leads to March.
    const Case cases[] = {{german, "m", 3},       {german, "ma", 5},     {german, "m\u00e4", 3},
                          {german, "m\u00e4|m", 5}, {german, "o", 10},     {german, "dez", 12},
                          {dutch, "m|m", 5},      {dutch, "m|mr", 3},    {dutch, "m|mrt", 3}};
    for (const Case& c : cases) {
        CalendarModel model = Showing(Year, D(2026, 1, 10));
        Typist typist(c.names);
        typist.Type(model, c.keys);
        EXPECT_EQ(model.Month(), c.month) << c.keys;
    }

    // Without the locale's names, letters find nothing.
    CalendarModel model = Showing(Year, D(2026, 1, 10));
    Typist nameless{TypingMonthNames{}};
    EXPECT_EQ(nameless.Type(model, "m"), TypedResult::Refused);
    EXPECT_EQ(model.Focused(), D(2026, 1, 10));
}

TEST(CalendarTyping, TheModelFocusesOnlyDaysOfTheRange)
{
    CalendarModel model = Showing(Decade, D(2026, 4, 15));
    EXPECT_FALSE(model.FocusDay(D(1899, 12, 31)));
    EXPECT_FALSE(model.FocusDay(D(9999, 12, 31) + 1));
    EXPECT_FALSE(model.FocusDay(NoDate));
    EXPECT_EQ(model.Focused(), D(2026, 4, 15));
    EXPECT_TRUE(model.FocusDay(D(1900, 1, 1) + 0.75));
    EXPECT_EQ(model.Focused(), D(1900, 1, 1)) << "a whole day";
    EXPECT_EQ(model.PeriodStart(), D(1900, 1, 1));
    EXPECT_TRUE(model.FocusDay(D(9999, 12, 31)));
    EXPECT_EQ(model.Mode(), Decade);
    EXPECT_EQ(model.Selected(), D(2026, 4, 15));
}
