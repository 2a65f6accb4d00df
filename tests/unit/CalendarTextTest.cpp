#include "calendar/CalendarText.h"

#include <gtest/gtest.h>

TEST(CalendarText, YearMonthPictures)
{
    struct Case {
        const char* pattern;
        int year;
        unsigned month;
        const char* era;
        const char* expected;
    };
    const Case cases[] = {
        {"MMMM yyyy", 2026, 10, "", "October 2026"},
        {"MMMM yyyy", 5, 3, "", "March 0005"},
        {"yyyy'年'M'月'", 2026, 10, "", "2026年10月"},
        {"yyyy年M月", 1899, 2, "", "1899年2月"}, // unquoted non-letters pass through
        {"MMM/yy", 2009, 1, "", "Jan/09"},
        {"MM.y", 2026, 3, "", "03.26"},
        {"gg yyyy MMMM", 2026, 7, "AD", "AD 2026 July"},
        {"gg yyyy MMMM", 2026, 7, "", "2026 July"}, // no era name: no gap either
        {"yyyy gg", 2026, 10, "", "2026"},
        {"MMMM yyyy 'г'.", 2026, 12, "", "December 2026 г."},
        {"MMMM 'de' yyyy", 2026, 5, "", "May de 2026"},
        {"''yyyy", 2026, 5, "", "'2026"},
        {"yyyy 'open", 2026, 5, "", "2026 open"}, // an unclosed quote runs to the end
        {"", 2026, 5, "", ""},
    };
    static const char* const names[] = {"January", "February", "March", "April", "May", "June",
                                        "July", "August", "September", "October", "November", "December"};
    for (const Case& c : cases) {
        const std::string name = names[c.month - 1];
        const std::string shortName = name.substr(0, 3);
        const DateNames dateNames{.Month = name, .MonthInDate = {}, .ShortMonth = shortName, .ShortMonthInDate = {},
                                  .Weekday = {}, .ShortWeekday = {}, .Era = c.era};
        EXPECT_EQ(FormatYearMonth(c.pattern, c.year, c.month, dateNames), c.expected) << c.pattern;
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
        {"dddd 'gg' g yyyy", 2026, 10, 6, "Tuesday gg AD 2026"}, // quoted letters are text
        {"gg y'年'M'月'd'日'", 2026, 10, 6, "AD 26年10月6日"},
    };
    const DateNames names{.Month = "October", .MonthInDate = {}, .ShortMonth = "Oct", .ShortMonthInDate = {},
                          .Weekday = "Tuesday", .ShortWeekday = "Tue", .Era = "AD"};
    for (const Case& c : cases)
        EXPECT_EQ(FormatDate(c.pattern, c.year, c.month, c.day, names), c.expected) << c.pattern;
}

// The Gregorian data of locales whose own calendar is another (Thai
// Buddhist, Um al-Qura) or whose month takes another form in a date, as the
// system gives them: the name of one day is whole, Gregorian, and the era
// is said once or not at all.
TEST(CalendarText, GregorianNamesFromTheLocalesData)
{
    struct Case {
        const char* locale;
        const char* pattern;
        DateNames names;
        const char* expected;
    };
    const Case cases[] = {
        {"th-TH", "ddddที่ d MMMM gg yyyy",
         {.Month = "ธันวาคม", .MonthInDate = "ธันวาคม", .ShortMonth = "ธ.ค.", .ShortMonthInDate = {}, .Weekday = "วันพุธ",
          .ShortWeekday = "พ.", .Era = "ค.ศ."},
         "วันพุธที่ 16 ธันวาคม ค.ศ. 2026"},
        {"th-TH, no era name", "ddddที่ d MMMM gg yyyy",
         {.Month = "ธันวาคม", .MonthInDate = {}, .ShortMonth = "ธ.ค.", .ShortMonthInDate = {}, .Weekday = "วันพุธ",
          .ShortWeekday = "พ.", .Era = {}},
         "วันพุธที่ 16 ธันวาคม 2026"},
        {"ar-SA", "dddd، d MMMM yyyy",
         {.Month = "ديسمبر", .MonthInDate = {}, .ShortMonth = "ديسمبر", .ShortMonthInDate = {}, .Weekday = "الأربعاء",
          .ShortWeekday = "الأربعاء", .Era = "م"},
         "الأربعاء، 16 ديسمبر 2026"},
        {"ar-SA, dd/MMMM/yyyy", "dd/MMMM/yyyy g",
         {.Month = "ديسمبر", .MonthInDate = {}, .ShortMonth = {}, .ShortMonthInDate = {}, .Weekday = {},
          .ShortWeekday = {}, .Era = "م"},
         "16/ديسمبر/2026 م"},
        {"ru-RU", "dddd, d MMMM yyyy 'г'.",
         {.Month = "декабрь", .MonthInDate = "декабря", .ShortMonth = "дек.", .ShortMonthInDate = "дек.",
          .Weekday = "среда", .ShortWeekday = "ср", .Era = "н. э."},
         "среда, 16 декабря 2026 г."},
        {"ru-RU, two-digit day", "dd MMMM yyyy",
         {.Month = "декабрь", .MonthInDate = "декабря", .ShortMonth = "дек.", .ShortMonthInDate = "дек.",
          .Weekday = "среда", .ShortWeekday = "ср", .Era = "н. э."},
         "16 декабря 2026"},
        {"pl-PL, short month", "d MMM yyyy",
         {.Month = "grudzień", .MonthInDate = "grudnia", .ShortMonth = "gru", .ShortMonthInDate = "gru.",
          .Weekday = "środa", .ShortWeekday = "śr.", .Era = "n.e."},
         "16 gru. 2026"},
        {"fi-FI", "dddd d. MMMM yyyy",
         {.Month = "joulukuu", .MonthInDate = "joulukuuta", .ShortMonth = "joulu", .ShortMonthInDate = "jouluk.",
          .Weekday = "keskiviikkona", .ShortWeekday = "ke", .Era = "jKr."},
         "keskiviikkona 16. joulukuuta 2026"},
        {"fi-FI, no day's number", "dddd MMMM yyyy",
         {.Month = "joulukuu", .MonthInDate = "joulukuuta", .ShortMonth = "joulu", .ShortMonthInDate = "jouluk.",
          .Weekday = "keskiviikkona", .ShortWeekday = "ke", .Era = "jKr."},
         "keskiviikkona joulukuu 2026"},
        {"ja-JP", "yyyy'年'M'月'd'日'dddd",
         {.Month = "12月", .MonthInDate = "12月", .ShortMonth = "12", .ShortMonthInDate = {}, .Weekday = "水曜日",
          .ShortWeekday = "水", .Era = "西暦"},
         "2026年12月16日水曜日"},
        {"ko-KR", "yyyy'년' M'월' d'일' dddd",
         {.Month = "12월", .MonthInDate = {}, .ShortMonth = "12", .ShortMonthInDate = {}, .Weekday = "수요일",
          .ShortWeekday = "수", .Era = "AD"},
         "2026년 12월 16일 수요일"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDate(c.pattern, 2026, 12, 16, c.names), c.expected) << c.locale;
}
