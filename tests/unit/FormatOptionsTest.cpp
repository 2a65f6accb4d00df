#include "core/FormatOptions.h"

#include <gtest/gtest.h>

TEST(RenderDate, EveryRowWithSlashAndWithFullStop)
{
    const TDateTime date = EncodeDate(2026, 3, 7);
    const std::array<std::string_view, 5> slash{"2026/03/07", "20260307", "2026-03-07", "03/07/2026", "07/03/2026"};
    const std::array<std::string_view, 5> stop{"2026.03.07", "20260307", "2026-03-07", "03.07.2026", "07.03.2026"};
    for (std::size_t row = 0; row < FormatOptions.size(); ++row) {
        EXPECT_EQ(RenderDate(date, FormatOptions[row].Pattern, "/"), slash[row]) << row;
        EXPECT_EQ(RenderDate(date, FormatOptions[row].Pattern, "."), stop[row]) << row;
    }
}

TEST(RenderDate, Pieces)
{
    struct Case {
        int y;
        unsigned m, d;
        std::string_view pattern, separator, expected;
    };
    const Case cases[] = {
        {1900, 1, 1, "yyyy/mm/dd", "/", "1900/01/01"},
        {987, 6, 5, "yyyy/mm/dd", "/", "0987/06/05"},
        {1, 1, 1, "yyyymmdd", "/", "00010101"},
        {9999, 12, 31, "dd/mm/yyyy", "/", "31/12/9999"},
        {2026, 3, 7, "yy/mm/dd", "/", "26/03/07"},
        {2005, 3, 7, "y-mm", "/", "05-03"},
        {2026, 3, 7, "yyy", "/", "2026"},
        {2026, 3, 7, "YYYY-MM-DD", "/", "2026-03-07"},
        {2026, 3, 7, "m/d", "/", "3/7"},
        {2026, 10, 6, "mm/dd/yyyy", "", "10062026"},         // NUL separator: nothing
        {2026, 10, 6, "yyyy/mm/dd", "年", "2026年10年06"},  // any character, in UTF-8
        {2026, 10, 6, "dd mm yyyy!", "/", "06 10 2026!"},
        {2026, 3, 7, "yyyy//mm", "/", "2026//03"},          // each / is a separator
        {2026, 3, 7, "yyyy//mm", ".", "2026..03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenderDate(EncodeDate(c.y, c.m, c.d), c.pattern, c.separator), c.expected) << c.pattern;
}

TEST(RenderDate, UsesOnlyTheDatePart)
{
    EXPECT_EQ(RenderDate(EncodeDate(2026, 10, 6) + 0.99, "yyyy-mm-dd", "/"), "2026-10-06");
}

TEST(FormatOptions, FromStoredName)
{
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"Format2", 1}, {"Format3", 2}, {"Format4", 3}, {"Format5", 4},
        {"Default", 0}, {"", 0}, {"format3", 0}, {"FORMAT3", 0}, {"Format6", 0},
        {"Format3 ", 0}, {" Format3", 0}, {"Format", 0}, {std::string_view("Format3\0", 8), 0},
    };
    for (const auto& [name, row] : cases)
        EXPECT_EQ(OptionFromStoredName(name), row) << '"' << name << '"';
}

TEST(FormatOptions, FromCheckStates)
{
    const std::pair<CheckStates, std::size_t> cases[] = {
        {{false, false, false, false, false}, 0},
        {{true, false, false, false, false}, 0},
        {{false, true, false, false, false}, 1},
        {{false, false, true, false, false}, 2},
        {{false, false, false, true, false}, 3},
        {{false, false, false, false, true}, 4},
        {{false, true, false, false, true}, 1}, // the first checked wins
        {{true, false, false, true, true}, 3},
    };
    for (const auto& [checked, row] : cases)
        EXPECT_EQ(OptionFromCheckStates(checked), row);
}
