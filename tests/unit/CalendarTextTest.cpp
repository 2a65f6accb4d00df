#include "CalendarText.h"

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
