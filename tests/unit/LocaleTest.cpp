/*
 * Checks how a date separator is derived from two kinds of format text, day-month-year patterns
 * and strftime formats, with "/" as the answer where no separator is found.
 */
#include "platform/Locale.h"

#include <gtest/gtest.h>

TEST(Locale, SeparatorFromShortDateFormat)
{
    // Just the first character after a field counts, so "d. M. yyyy" gives "." without the blank,
    // and a character may be several UTF-8 bytes. Quoted text before the first field is skipped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"M/d/yyyy", "/"},    {"dd.MM.yyyy", "."}, {"yyyy-MM-dd", "-"}, {"d. M. yyyy", "."},
        {"yyyyMMdd", "/"},    {"", "/"},           {"ddd", "/"},        {"yyyy'年'M'月'd'日'", "年"},
        {"'Day' d/M/yy", "/"}, {"dd\xE2\x80\x8F/MM", "\xE2\x80\x8F"},
    };
    for (const auto& [format, separator] : cases)
        EXPECT_EQ(SeparatorFromShortDateFormat(format), separator) << format;
}

TEST(Locale, SeparatorFromStrftimeFormat)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"%m/%d/%y", "/"}, {"%d.%m.%Y", "."}, {"%Y-%m-%d", "-"}, {"%Ey/%m", "/"}, {"%F", "/"}, {"", "/"},
        {"%Y年%m月%d日", "年"},
    };
    for (const auto& [format, separator] : cases)
        EXPECT_EQ(SeparatorFromStrftimeFormat(format), separator) << format;
}
