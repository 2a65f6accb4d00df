#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/RegistryOverride.h"
#include "tests/e2e/UserInput.h"
#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"

#include <array>
#include <cstdlib>

using namespace std::chrono;
using Lines = std::vector<std::string>;
using Names = std::vector<std::wstring>;

namespace {

constexpr std::array RadioIds{rbDefault, rbFormat2, rbFormat3, rbFormat4, rbFormat5};

// Text as a file that starts with the UTF-16 big-endian mark holds it.
std::string Utf16BigEndian(std::wstring_view text)
{
    std::string bytes = "\xFE\xFF";
    for (const wchar_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

const std::string BigEndianFormat4 = Utf16BigEndian(L"[FormatConfig]\r\nSelectedFormat=Format4\r\n");

}

class Picker : public PickerFixture {};

TEST_F(Picker, OpensWithTodaySelectedAndShownAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Launch());

    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today()));
    EXPECT_EQ(Window().AskCalendar(CVM_GETVIEWMODE), CalendarMonthView);
    EXPECT_EQ(Window().AskCalendar(CVM_GETPERIODSTART), DayOf(Run().Today().year() / Run().Today().month() / 1));
    EXPECT_TRUE(Run().IsRunning());
    EXPECT_EQ(Boxes().Shown().size(), 0u);
    EXPECT_EQ(Run().CreatedFiles(), Names{});
}

TEST_F(Picker, WindowAndControlsSitWhereTheDesignPutsThem)
{
    struct Expected {
        int Id;
        const wchar_t* Class;
        LONG Left, Top, Width, Height;
        const wchar_t* Caption;
    };
    const Expected design[] = {
        {CalendarView1, L"MorvellaCalendarView", 8, 8, 346, 369, nullptr},
        {rbDefault, L"Button", 16, 392, 113, 17, L"yyyy/mm/dd"},
        {rbFormat2, L"Button", 135, 392, 113, 17, L"yyyymmdd"},
        {rbFormat3, L"Button", 247, 392, 113, 17, L"yyyy-mm-dd"},
        {rbFormat4, L"Button", 16, 415, 113, 17, L"mm/dd/yyyy"},
        {rbFormat5, L"Button", 135, 415, 113, 17, L"dd/mm/yyyy"},
    };
    ASSERT_NO_FATAL_FAILURE(Launch());

    const SIZE client = ClientSize(Window().Handle());
    EXPECT_EQ(client.cx, 361);
    EXPECT_EQ(client.cy, 439);
    const LONG_PTR style = GetWindowLongPtrW(Window().Handle(), GWL_STYLE);
    EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), WS_SYSMENU | WS_MINIMIZEBOX);
    for (const auto& control : design) {
        SCOPED_TRACE(control.Id);
        const HWND window = Window().Control(control.Id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ClassNameOf(window), control.Class);
        const RECT bounds = RectInParent(window);
        EXPECT_EQ(bounds.left, control.Left);
        EXPECT_EQ(bounds.top, control.Top);
        EXPECT_EQ(bounds.right - bounds.left, control.Width);
        EXPECT_EQ(bounds.bottom - bounds.top, control.Height);
        if (control.Caption) {
            EXPECT_EQ(TextOf(window), control.Caption);
            EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
        }
    }
}

struct StoredOption {
    const char* Name;
    std::optional<std::string_view> Settings;
    int Checked;
};

void PrintTo(const StoredOption& option, std::ostream* out)
{
    *out << option.Name;
}

class PickerOpening : public PickerFixture, public testing::WithParamInterface<StoredOption> {};

TEST_P(PickerOpening, ChecksTheStoredOptionAndLeavesTheFile)
{
    if (GetParam().Settings)
        WriteBytes(Run().SettingsFile(), *GetParam().Settings);
    ASSERT_NO_FATAL_FAILURE(Launch());

    for (const int id : RadioIds)
        EXPECT_EQ(Query(Window().Control(id), BM_GETCHECK), id == GetParam().Checked ? BST_CHECKED : BST_UNCHECKED) << id;
    EXPECT_EQ(ReadBytes(Run().SettingsFile()), GetParam().Settings);
    EXPECT_EQ(Run().CreatedFiles().size(), GetParam().Settings ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    , PickerOpening,
    testing::Values(StoredOption{"NoSettingsFile", std::nullopt, rbDefault},
                    StoredOption{"Format5", "[FormatConfig]\r\nSelectedFormat=Format5\r\n", rbFormat5},
                    StoredOption{"LowerCaseFormat5", "[FormatConfig]\r\nSelectedFormat=format5\r\n", rbDefault},
                    StoredOption{"Format2AmongOthers", "[Other]\r\nSelectedFormat=Format4\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n", rbFormat2},
                    StoredOption{"Utf16BigEndianFormat4", BigEndianFormat4, rbFormat4}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Picker, ClickOnADayStoresTheOptionWritesTheDateAndExits)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat3));
    const CalendarDay day = DayThisMonth(6);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "ymd", "-"));
    EXPECT_EQ(Run().SettingsLines(), (Lines{"[FormatConfig]", "SelectedFormat=Format3"}));
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
}

TEST_F(Picker, PickReplacesTheWholeFileAndKeepsOtherSettings)
{
    WriteBytes(Run().PickedFile(), "\xEF\xBB\xBF" "1999/12/31 and a much longer line\r\n");
    WriteBytes(Run().SettingsFile(), "[Other]\r\nKey=Value\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n");
    ASSERT_NO_FATAL_FAILURE(Launch());
    const CalendarDay day = DayThisMonth(20);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "ymd", ""));
    EXPECT_EQ(Run().SettingsLines(), (Lines{"[Other]", "Key=Value", "[FormatConfig]", "SelectedFormat=Format2"}));
}

// A UTF-16 big-endian file, which the profile functions read, takes the
// option in its own encoding; one cut off mid-character is left as it is,
// and the pick goes on without a word.
TEST_F(Picker, PickKeepsABigEndianSettingsFileInItsEncoding)
{
    WriteBytes(Run().SettingsFile(), Utf16BigEndian(L"[Other]\r\nKey=\u5024\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n"));
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(Query(Window().Control(rbFormat2), BM_GETCHECK), BST_CHECKED);
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat4));
    const CalendarDay day = DayThisMonth(20);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "mdy", "/"));
    EXPECT_EQ(ReadBytes(Run().SettingsFile()),
              Utf16BigEndian(L"[Other]\r\nKey=\u5024\r\n[FormatConfig]\r\nSelectedFormat=Format4\r\n"));
}

TEST_F(Picker, PickLeavesASettingsFileCutOffMidCharacterAsItIs)
{
    const std::string cutOff = BigEndianFormat4 + std::string(1, '\0');
    WriteBytes(Run().SettingsFile(), cutOff);
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(Query(Window().Control(rbFormat4), BM_GETCHECK), BST_CHECKED);
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat2));
    const CalendarDay day = DayThisMonth(20);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "ymd", ""));
    EXPECT_EQ(ReadBytes(Run().SettingsFile()), cutOff);
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
}

TEST_F(Picker, EnterOnThePreselectedTodayWritesToday)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_EQ(Window().Focused(), Window().Calendar()) << "the calendar should have the keyboard focus";
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(Run().Today(), "ymd", "/"));
    EXPECT_EQ(Run().SettingsLines(), (Lines{"[FormatConfig]", "SelectedFormat=Default"}));
}

TEST_F(Picker, KeyboardAloneChoosesAFormatAndPicks)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_TAB}));
    ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == Window().Control(rbDefault); }));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RIGHT}));
    ASSERT_TRUE(WaitUntil([&] { return Query(Window().Control(rbFormat2), BM_GETCHECK) == BST_CHECKED; }));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_SHIFT, VK_TAB}));
    ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == Window().Calendar(); }));
    const year_month_day tomorrow{sys_days{Run().Today()} + days{1}};
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RIGHT}));
    ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETFOCUSEDDAY) == DayOf(tomorrow); }));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(tomorrow, "ymd", ""));
}

TEST_F(Picker, ClickOnThePreselectedTodayWritesTodayAndArgumentsAreIgnored)
{
    ASSERT_NO_FATAL_FAILURE(Launch(L"Format2 \"C:\\other place\\pickeddate.txt\" /?"));
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat5));
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(DayOf(Run().Today())));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(Run().Today(), "dmy", "/"));
}

// The automation messages place days only in the month view, so the year and
// decade views are zoomed into with Enter on their focused cell.
TEST_F(Picker, PreviousStopsAtThe1900sAndTheDayPickedThereIsWritten)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    for (const auto view : {CalendarYearView, CalendarDecadeView}) {
        ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(CalendarHitPart::Title));
        ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == view; })) << view;
    }
    const CalendarDay year1900 = DayOf(year{1900} / January / 1);
    while (Window().AskCalendar(CVM_GETPERIODSTART).value_or(year1900) > year1900) {
        const auto before = Window().AskCalendar(CVM_GETPERIODSTART);
        ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(CalendarHitPart::Previous));
        ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETPERIODSTART) != before; }));
    }
    ASSERT_EQ(Window().AskCalendar(CVM_GETPERIODSTART), year1900);
    ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(CalendarHitPart::Previous));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    ASSERT_EQ(Window().AskCalendar(CVM_GETPERIODSTART), year1900) << "the 1900s are as far back as it goes";
    for (const auto view : {CalendarYearView, CalendarMonthView}) {
        ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
        ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == view; })) << view;
    }
    const auto focused = Window().AskCalendar(CVM_GETFOCUSEDDAY);
    ASSERT_TRUE(focused);
    ASSERT_GE(*focused, year1900);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(static_cast<CalendarDay>(*focused)));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(static_cast<CalendarDay>(*focused)), "ymd", "/"));
}

TEST_F(Picker, NavigatingAndChoosingAFormatWriteNothing)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const auto shownPeriod = [&] { return Window().AskCalendar(CVM_GETPERIODSTART); };
    const year_month_day endOfPreviousMonth{sys_days{Run().Today().year() / Run().Today().month() / 1} - days{1}};
    const CalendarDay previousMonth = DayOf(endOfPreviousMonth.year() / endOfPreviousMonth.month() / 1);
    for (const auto part : {CalendarHitPart::Next, CalendarHitPart::Previous}) {
        const auto before = shownPeriod();
        ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(part));
        ASSERT_TRUE(WaitUntil([&] { return shownPeriod() != before; })) << static_cast<int>(part);
    }
    ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(CalendarHitPart::Title));
    ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == CalendarYearView; }));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == CalendarMonthView; }));
    ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(CalendarHitPart::Previous));
    ASSERT_TRUE(WaitUntil([&] { return shownPeriod() == previousMonth; }));
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat4));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());

    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today()));
    EXPECT_TRUE(Run().IsRunning());
    EXPECT_EQ(Boxes().Shown().size(), 0u);
    EXPECT_EQ(Run().CreatedFiles(), Names{});
}

TEST_F(Picker, TitleBarCloseButtonExitsWithZeroAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat2));
    ASSERT_NO_FATAL_FAILURE(Input().CloseWithTitleBarButton());

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(Run().CreatedFiles(), Names{});
}

TEST_F(Picker, LocaleSeparatorReplacesTheSlash)
{
    const wchar_t* international = L"Control Panel\\International";
    const RegistryOverride shortDate(international, L"sShortDate", L"dd.MM.yyyy");
    const RegistryOverride separator(international, L"sDate", L".");
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat4));
    const CalendarDay day = DayThisMonth(6);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "mdy", "."));
}

TEST_F(Picker, WriteFailureShowsOneBoxAndTheNextPickSucceeds)
{
    std::filesystem::create_directory(Run().PickedFile());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat3));
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(DayThisMonth(6)));

    ASSERT_TRUE(WaitUntil([&] { return !Boxes().Shown().empty() || !Run().IsRunning(); }));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    const auto boxes = Boxes().Shown();
    ASSERT_EQ(boxes.size(), 1u);
    const HWND box = boxes.front();
    EXPECT_EQ(GetWindow(box, GW_OWNER), Window().Handle());
    EXPECT_EQ(TextOf(box), L"Morvella");
    const std::wstring message = TextOf(GetDlgItem(box, 0xFFFF));
    EXPECT_TRUE(message.starts_with(FailurePrefix) && message.size() > FailurePrefix.size())
        << "message box text has " << message.size() << " characters";
    EXPECT_EQ(Run().SettingsLines(), (Lines{"[FormatConfig]", "SelectedFormat=Format3"}));
    EXPECT_TRUE(Run().IsRunning());

    ASSERT_TRUE(std::filesystem::remove(Run().PickedFile()));
    const HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ClickAt(CentreOnScreen(ok)));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_EQ(Boxes().Shown().size(), 0u);
    EXPECT_TRUE(Run().IsRunning());
    EXPECT_TRUE(IsWindowVisible(Window().Handle()) && IsWindowEnabled(Window().Handle()));

    const CalendarDay day = DayThisMonth(20);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "ymd", "-"));
}

TEST_F(Picker, At144DpiTheWindowScalesAndClicksStillPick)
{
    const RegistryOverride dpi(L"Control Panel\\Desktop", L"LogPixels", DWORD{144});
    ASSERT_NO_FATAL_FAILURE(Launch());

    const SIZE client = ClientSize(Window().Handle());
    EXPECT_LE(std::abs(client.cx - 542), 1) << client.cx;
    EXPECT_LE(std::abs(client.cy - 659), 1) << client.cy;
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat3));
    const CalendarDay day = DayThisMonth(20);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "ymd", "-"));
}
