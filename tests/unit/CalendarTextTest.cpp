#include "calendar/CalendarText.h"

#include <gtest/gtest.h>

TEST(CalendarText, YearMonthPictures)
{
    struct Case {
        const char* pattern;
        int year;
        unsigned month;
        const char* expected;
    };
    const Case cases[] = {
        {"MMMM yyyy", 2026, 10, "October 2026"},
        {"MMMM yyyy", 5, 3, "March 0005"},
        {"yyyy'年'M'月'", 2026, 10, "2026年10月"},
        {"yyyy年M月", 1899, 2, "1899年2月"}, // unquoted non-letters pass through
        {"MMM/yy", 2009, 1, "Jan/09"},
        {"MM.y", 2026, 3, "03.26"},
        {"gg yyyy MMMM", 2026, 7, " 2026 July"},
        {"MMMM 'de' yyyy", 2026, 5, "May de 2026"},
        {"''yyyy", 2026, 5, "'2026"},
        {"yyyy 'open", 2026, 5, "2026 open"}, // an unclosed quote runs to the end
        {"", 2026, 5, ""},
    };
    static const char* const names[] = {"January", "February", "March", "April", "May", "June",
                                        "July", "August", "September", "October", "November", "December"};
    for (const Case& c : cases) {
        const std::string name = names[c.month - 1];
        EXPECT_EQ(FormatYearMonth(c.pattern, c.year, c.month, name, name.substr(0, 3)), c.expected) << c.pattern;
    }
}

TEST(CalendarText, LongDatePicturesNameTheDay)
{
    struct Case {
        const char* pattern;
        int year;
        unsigned month, day;
        const char* expected;
    };
    const Case cases[] = {
        {"dddd, MMMM d, yyyy", 2026, 10, 6, "Tuesday, October 6, 2026"},
        {"dddd, MMMM dd, yyyy", 1066, 10, 6, "Tuesday, October 06, 1066"}, // before the system's own formatting reaches
        {"yyyy'年'M'月'd'日'", 2026, 10, 6, "2026年10月6日"},
        {"ddd d MMM yyyy", 5, 3, 31, "Tue 31 Oct 0005"},
        {"d'd' dddd", 2026, 10, 6, "6d Tuesday"},
    };
    const DateNames names{.Month = "October", .ShortMonth = "Oct", .Weekday = "Tuesday", .ShortWeekday = "Tue"};
    for (const Case& c : cases)
        EXPECT_EQ(FormatDate(c.pattern, c.year, c.month, c.day, names), c.expected) << c.pattern;
}

TEST(CalendarText, LiteralYearReplacesOnlyYearFields)
{
    struct Case {
        const char* pattern;
        int year;
        const char* expected;
    };
    const Case cases[] = {
        {"dddd d. MMMM yyyy", 1500, "dddd d. MMMM 1500"},
        {"dddd, d MMMM yyyy 'y'.", 1066, "dddd, d MMMM 1066 'y'."},
        {"yyyy'年'M'月'd'日'dddd", 26, "0026'年'M'月'd'日'dddd"},
        {"d/M/yy", 1503, "d/M/03"},
        {"'yyyy' yyyy", 700, "'yyyy' 0700"},
        {"yyyy 'open", 5, "0005 'open"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithLiteralYear(c.pattern, c.year), c.expected) << c.pattern;
}
