#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/RegistryOverride.h"
#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"
#include "tests/support/ComClient.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/MessageQueue.h"
#include "toolkit/GdiScope.h"

#include <oleacc.h>

#include <windowsx.h>

#include <algorithm>
#include <vector>

using namespace std::chrono;

namespace {

// The system's own formatting of a day, the oracle for the names the picker gives.
std::wstring SystemDate(year_month_day date, DWORD flags)
{
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(static_cast<int>(date.year()));
    time.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    time.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    wchar_t text[256]{};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, flags, &time, nullptr, text, 256, nullptr);
    return text;
}

// A screen reader's view: COM on this thread, the calendar's accessible
// object from its window, and the calendar's WinEvents.
class ScreenReader {
public:
    // Hears the events from a reorder to a name change, or on to lastEvent.
    explicit ScreenReader(HWND calendar, DWORD lastEvent = EVENT_OBJECT_NAMECHANGE)
        : FEvents(calendar, EVENT_OBJECT_REORDER, lastEvent)
    {
        FResult = AccessibleObjectFromWindow(calendar, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             FAccessible.put_void());
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    HRESULT Result() const { return FResult; }
    bool Hooked() const { return FEvents.Hooked(); }
    IAccessible* operator->() const { return FAccessible.get(); }

    // Runs this thread's messages until the calendar raised the event for the
    // child (any child but the control itself when child is negative).
    bool WaitForEvent(DWORD event, LONG child)
    {
        const auto seen = [&] {
            for (const auto& [e, c] : FEvents.Heard())
                if (e == event && (child < 0 ? c != CHILDID_SELF : c == child))
                    return true;
            return false;
        };
        return WaitFor(seen);
    }
    // Runs this thread's messages, and with them the hook, until the condition holds.
    template <typename Condition>
    bool WaitFor(Condition condition)
    {
        return WaitUntil([&] {
            RunQueuedMessages();
            return condition();
        });
    }
    LONG LastChildOf(DWORD event)
    {
        const auto& heard = FEvents.Heard();
        for (auto e = heard.rbegin(); e != heard.rend(); ++e)
            if (e->first == event)
                return e->second;
        return -1;
    }
    void Forget() { FEvents.Take(); }
    const std::vector<std::pair<DWORD, LONG>>& Events() { return FEvents.Heard(); }

    // The children as AccessibleChildren lists them: the header's three, then the cells.
    std::vector<LONG> Children() const
    {
        LONG count = 0;
        FAccessible->get_accChildCount(&count);
        std::vector<VARIANT> listed(static_cast<std::size_t>(count));
        LONG obtained = 0;
        AccessibleChildren(FAccessible.get(), 0, count, listed.data(), &obtained);
        std::vector<LONG> children;
        for (LONG i = 0; i < obtained; ++i)
            children.push_back(listed[static_cast<std::size_t>(i)].vt == VT_I4 ? listed[static_cast<std::size_t>(i)].lVal : -1);
        return children;
    }
    LONG Navigate(LONG from, LONG direction) const
    {
        VARIANT to;
        VariantInit(&to);
        FAccessible->accNavigate(direction, Child(from), &to);
        return to.vt == VT_I4 ? to.lVal : -1;
    }
    // The child hit-testing finds at a point of the screen.
    LONG ChildAt(std::optional<POINT> screen) const
    {
        if (!screen)
            return -1;
        VARIANT hit;
        VariantInit(&hit);
        FAccessible->accHitTest(screen->x, screen->y, &hit);
        return hit.vt == VT_I4 ? hit.lVal : -1;
    }

    std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), LONG child) const
    {
        BSTR text = nullptr;
        (FAccessible.get()->*get)(Child(child), &text);
        return TakeText(text);
    }
    std::wstring Name(LONG child) const { return Text(&IAccessible::get_accName, child); }
    LONG State(LONG child) const
    {
        VARIANT state;
        VariantInit(&state);
        FAccessible->get_accState(Child(child), &state);
        return state.vt == VT_I4 ? state.lVal : -1;
    }
    LONG FocusedChild() const
    {
        VARIANT focus;
        VariantInit(&focus);
        FAccessible->get_accFocus(&focus);
        return focus.vt == VT_I4 ? focus.lVal : -1;
    }

private:
    // Entered first and left last, around everything COM hands out.
    struct Apartment {
        Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
        ~Apartment() { CoUninitialize(); }
        Apartment(const Apartment&) = delete;
        Apartment& operator=(const Apartment&) = delete;
    } FCom;
    HeardEvents FEvents;
    HRESULT FResult = E_FAIL;
    Com<IAccessible> FAccessible;
};

constexpr LONG DayStates = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;

COLORREF ScreenPixel(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    const ScreenDc screen;
    return GetPixel(screen.get(), client.x, client.y);
}

}

class Accessibility : public PickerFixture {
protected:
    // A point inside a day's cell beside its digits.
    POINT BesideDay(CalendarDay day) const
    {
        const LRESULT point = Window().AskCalendar(CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<LONG_PTR>(day))).value_or(-1);
        return {GET_X_LPARAM(point) - 15, GET_Y_LPARAM(point) - 15};
    }
    // The child a screen reader finds where the calendar shows a part or a day.
    LONG PartChild(const ScreenReader& reader, CalendarHitPart part) const
    {
        return reader.ChildAt(Window().PartOnScreen(part));
    }
    LONG DayChild(const ScreenReader& reader, year_month_day date) const
    {
        return reader.ChildAt(Window().DayOnScreen(DayOf(date)));
    }
};

TEST_F(Accessibility, ScreenReaderFollowsTheKeysAndPicksByTheDefaultAction)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_EQ(Window().Focused(), Window().Calendar());
    ScreenReader reader(Window().Calendar());
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_TRUE(reader.Hooked());

    const LONG today = reader.FocusedChild();
    EXPECT_EQ(reader.Name(today), SystemDate(Run().Today(), DATE_LONGDATE));
    EXPECT_EQ(reader.State(today), DayStates | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED);
    EXPECT_EQ(reader.Text(&IAccessible::get_accDescription, today), L"Today");
    EXPECT_EQ(reader.Name(CHILDID_SELF), SystemDate(Run().Today(), DATE_YEARMONTH));

    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RIGHT}));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_FOCUS, -1)) << "no focus event for a day";
    const year_month_day tomorrow{sys_days{Run().Today()} + days{1}};
    const LONG next = reader.LastChildOf(EVENT_OBJECT_FOCUS);
    EXPECT_EQ(reader.FocusedChild(), next);
    EXPECT_EQ(reader.Name(next), SystemDate(tomorrow, DATE_LONGDATE));
    EXPECT_EQ(reader.State(next), DayStates | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(reader.State(today) & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED), STATE_SYSTEM_SELECTED);

    // A month on: the control and its title are renamed, the focus follows.
    const LONG title = PartChild(reader, CalendarHitPart::Title);
    ASSERT_NE(title, -1);
    reader.Forget();
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_NEXT}));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_NAMECHANGE, title));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_FOCUS, -1));
    const auto focusedDay = Window().AskCalendar(CVM_GETFOCUSEDDAY);
    ASSERT_TRUE(focusedDay);
    const year_month_day picked = DateOf(static_cast<CalendarDay>(*focusedDay));
    EXPECT_EQ(reader.Name(CHILDID_SELF), SystemDate(picked, DATE_YEARMONTH));
    const LONG pickedChild = reader.FocusedChild();
    EXPECT_EQ(pickedChild, reader.LastChildOf(EVENT_OBJECT_FOCUS));
    EXPECT_EQ(reader.Name(pickedChild), SystemDate(picked, DATE_LONGDATE));

    ASSERT_EQ(reader->accDoDefaultAction(Child(pickedChild)), S_OK);
    EXPECT_TRUE(reader.WaitForEvent(EVENT_OBJECT_SELECTION, pickedChild));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(picked, "ymd", "/"));
}

TEST_F(Accessibility, ScreenReaderFollowsTypingAsItFollowsTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(Window().Calendar());
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_TRUE(reader.Hooked());

    // A year: the month keeps its place, the day too where the month has it.
    year_month_day typed = year{1965} / Run().Today().month() / Run().Today().day();
    if (!typed.ok())
        typed = year{1965} / Run().Today().month() / last;
    const LONG title = PartChild(reader, CalendarHitPart::Title);
    ASSERT_NE(title, -1);
    ASSERT_NO_FATAL_FAILURE(Input().Type({'1', '9', '6', '5'}));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_NAMECHANGE, title));
    ASSERT_TRUE(reader.WaitFor([&] { return reader.Name(reader.LastChildOf(EVENT_OBJECT_FOCUS)) == SystemDate(typed, DATE_LONGDATE); }))
        << "the focus event names " << testing::PrintToString(reader.Name(reader.LastChildOf(EVENT_OBJECT_FOCUS)));
    EXPECT_EQ(reader.Name(CHILDID_SELF), SystemDate(typed, DATE_YEARMONTH));
    EXPECT_EQ(reader.FocusedChild(), reader.LastChildOf(EVENT_OBJECT_FOCUS));
    EXPECT_EQ(reader.State(reader.FocusedChild()), DayStates | STATE_SYSTEM_FOCUSED) << "focused, not selected";
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today()));
}

TEST_F(Accessibility, FocusMarksShowOnTheRadioButtonsWithoutAMouse)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const auto marksShown = [&](HWND control) {
        return (Query(control, WM_QUERYUISTATE).value_or(UISF_HIDEFOCUS) & UISF_HIDEFOCUS) == 0;
    };
    EXPECT_TRUE(marksShown(Window().Calendar())) << "before the first key";
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_TAB}));
    ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == Window().Control(rbDefault); }));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_DOWN}));
    ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == Window().Control(rbFormat2); }));
    for (const int id : {rbDefault, rbFormat2, rbFormat5})
        EXPECT_TRUE(marksShown(Window().Control(id))) << id;
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_SHIFT, VK_TAB}));
    ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == Window().Calendar(); }));
}

// A high-contrast theme as the user's colours in the registry: the calendar
// and the form draw with it. (A change while the picker runs cannot be shown
// here: Wine keeps each process's colours from its start.)
TEST_F(Accessibility, CalendarFollowsTheSystemColours)
{
    const wchar_t* colours = L"Control Panel\\Colors";
    const RegistryOverride window(colours, L"Window", L"0 0 0");
    const RegistryOverride windowText(colours, L"WindowText", L"255 255 255");
    const RegistryOverride highlight(colours, L"Hilight", L"0 255 255");
    const RegistryOverride highlightText(colours, L"HilightText", L"0 0 0");
    const RegistryOverride grayText(colours, L"GrayText", L"0 255 0");
    const RegistryOverride buttonFace(colours, L"ButtonFace", L"64 0 64");
    ASSERT_NO_FATAL_FAILURE(Launch());

    struct Expected {
        const char* What;
        HWND Window;
        POINT At;
        COLORREF Colour;
    };
    const Expected expected[] = {
        {"selected day", Window().Calendar(), BesideDay(DayOf(Run().Today())), RGB(0, 255, 255)},
        {"other day", Window().Calendar(), BesideDay(DayThisMonth(Run().Today().day() < day{15} ? 20 : 6)), RGB(0, 0, 0)},
        {"calendar frame", Window().Calendar(), {0, 0}, RGB(0, 255, 0)},
        {"form", Window().Handle(), {4, 200}, RGB(64, 0, 64)},
        {"radio button beside its caption", Window().Control(rbFormat2), {108, 8}, RGB(64, 0, 64)},
    };
    for (const Expected& e : expected)
        EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(e.Window, e.At) == e.Colour; }))
            << e.What << ": " << std::hex << ScreenPixel(e.Window, e.At);
}

class ScreenReaderActions : public Accessibility {
protected:
    // Zooms out by the title's default action, as a screen reader's user would.
    void ZoomOut(ScreenReader& reader, LRESULT view)
    {
        const std::vector<LONG> children = reader.Children();
        ASSERT_GE(children.size(), 3u);
        ASSERT_EQ(reader->accDoDefaultAction(Child(children[1])), S_OK);
        ASSERT_TRUE(reader.WaitFor([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == view; }));
    }
};

// The id of April in the year view, acted on twice: the first opens April,
// the second must not pick whatever day now stands at that place.
TEST_F(ScreenReaderActions, AnIdFromAnotherViewNeverActsOnWhatStandsThereNow)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(Window().Calendar());
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_NO_FATAL_FAILURE(ZoomOut(reader, CalendarYearView));
    const std::vector<LONG> children = reader.Children();
    ASSERT_EQ(children.size(), 3u + 12u);
    const LONG april = children[3 + 3];
    const year_month_day firstOfApril = Run().Today().year() / April / 1;
    ASSERT_EQ(reader.Name(april), SystemDate(firstOfApril, DATE_YEARMONTH));

    ASSERT_EQ(reader->accDoDefaultAction(Child(april)), S_OK);
    const HRESULT again = reader->accDoDefaultAction(Child(april));
    EXPECT_TRUE(again == S_OK || again == E_INVALIDARG) << std::hex << again;
    ASSERT_TRUE(reader.WaitFor([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == CalendarMonthView; }));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_EQ(Window().AskCalendar(CVM_GETPERIODSTART), DayOf(firstOfApril));
    EXPECT_EQ(reader->accDoDefaultAction(Child(april)), E_INVALIDARG);
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_TRUE(Run().IsRunning()) << "a day was picked";
    EXPECT_FALSE(std::filesystem::exists(Run().PickedFile()));
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today()));
}

// While the failure box is open the calendar offers nothing: every day is
// unavailable and no action is taken, even once the cause is gone. The box
// stays the only one; after OK the days act again.
TEST_F(ScreenReaderActions, NothingActsBehindTheFailureBox)
{
    std::filesystem::create_directory(Run().PickedFile());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(Window().Calendar());
    ASSERT_EQ(reader.Result(), S_OK);
    const LONG today = reader.FocusedChild();
    ASSERT_EQ(reader->accDoDefaultAction(Child(today)), S_OK);
    HWND box = nullptr;
    ASSERT_NO_FATAL_FAILURE(Boxes().WaitForOne(box));
    ASSERT_FALSE(IsWindowEnabled(Window().Handle()));

    const std::vector<LONG> children = reader.Children();
    ASSERT_EQ(children.size(), 3u + 7u + 42u);
    for (const LONG child : children)
        EXPECT_NE(reader.State(child) & STATE_SYSTEM_UNAVAILABLE, 0) << child;
    EXPECT_EQ(reader.State(today) & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE), 0);
    EXPECT_NE(reader->accDoDefaultAction(Child(today)), S_OK) << "same cause, a second box";
    ASSERT_TRUE(std::filesystem::remove(Run().PickedFile()));
    for (const LONG child : {today, children[10 + 20]})
        EXPECT_NE(reader->accDoDefaultAction(Child(child)), S_OK) << child;
    EXPECT_NE(reader->accSelect(SELFLAG_TAKEFOCUS, Child(today)), S_OK);
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_TRUE(Run().IsRunning()) << "a day was picked behind the box";
    EXPECT_FALSE(std::filesystem::exists(Run().PickedFile()));
    EXPECT_EQ(Boxes().Shown(), std::vector<HWND>{box});

    ASSERT_NO_FATAL_FAILURE(Boxes().PressOk(box));
    EXPECT_TRUE(IsWindowEnabled(Window().Handle()));
    EXPECT_EQ(reader.State(today) & STATE_SYSTEM_UNAVAILABLE, 0);
    ASSERT_EQ(reader->accDoDefaultAction(Child(today)), S_OK);
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(Run().Today(), "ymd", "/"));
}

// The failure box disables the window as it opens and enables it as it
// closes: each time the calendar and its focused day, the one a reader
// stands on, tell that their state changed, and read so.
TEST_F(ScreenReaderActions, TheBoxIsToldAsItOpensAndAsItCloses)
{
    std::filesystem::create_directory(Run().PickedFile());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(Window().Calendar(), EVENT_OBJECT_STATECHANGE);
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_TRUE(reader.Hooked());
    const LONG today = reader.FocusedChild();
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    const auto told = [&] {
        std::vector<LONG> changed;
        for (const auto& [event, child] : reader.Events())
            if (event == EVENT_OBJECT_STATECHANGE)
                changed.push_back(child);
        return changed;
    };
    const std::vector<LONG> calendarAndToday{CHILDID_SELF, today};
    reader.Forget();
    ASSERT_EQ(reader->accDoDefaultAction(Child(today)), S_OK);
    HWND box = nullptr;
    ASSERT_NO_FATAL_FAILURE(Boxes().WaitForOne(box));
    EXPECT_TRUE(reader.WaitFor([&] { return told().size() >= 2; }));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_EQ(told(), calendarAndToday) << "opened";
    EXPECT_NE(reader.State(CHILDID_SELF) & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_NE(reader.State(today) & STATE_SYSTEM_UNAVAILABLE, 0);

    reader.Forget();
    ASSERT_NO_FATAL_FAILURE(Boxes().PressOk(box));
    EXPECT_TRUE(reader.WaitFor([&] { return told().size() >= 2; }));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_EQ(told(), calendarAndToday) << "closed";
    EXPECT_EQ(reader.State(CHILDID_SELF) & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_EQ(reader.State(today) & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_TRUE(Run().IsRunning());
}

// A click on another day whose pick cannot be written still moves the
// selection: the calendar's value reads the new day, and a screen reader is
// told so while the failure box is open.
TEST_F(ScreenReaderActions, AFailedPickThatMovesTheSelectionTellsTheNewValue)
{
    std::filesystem::create_directory(Run().PickedFile());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(Window().Calendar(), EVENT_OBJECT_VALUECHANGE);
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_TRUE(reader.Hooked());
    const CalendarDay other = DayThisMonth(Run().Today().day() < day{15} ? 20 : 6);
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    reader.Forget();
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(other));
    HWND box = nullptr;
    ASSERT_NO_FATAL_FAILURE(Boxes().WaitForOne(box));
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), other);
    EXPECT_EQ(reader.Text(&IAccessible::get_accValue, CHILDID_SELF), SystemDate(DateOf(other), DATE_LONGDATE));
    EXPECT_TRUE(reader.WaitForEvent(EVENT_OBJECT_VALUECHANGE, CHILDID_SELF));
    ASSERT_NO_FATAL_FAILURE(Boxes().PressOk(box));
}

// Where a screen reader steps, up and down as the parts stand on screen, and
// the focus taken by accSelect: the day is focused and heard, nothing picked.
TEST_F(ScreenReaderActions, StepsGoWhereTheEyeWouldAndTakingTheFocusPicksNothing)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(Window().Calendar());
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_TRUE(reader.Hooked());

    // The header's three, the weekday headers, then the days.
    const std::vector<LONG> children = reader.Children();
    ASSERT_EQ(children.size(), 3u + 7u + 42u);
    const LONG previous = children[0];
    const LONG next = children[2];
    const LONG sunday = children[3];
    const LONG saturday = children[3 + 6];
    EXPECT_EQ(reader.Name(previous), L"Previous month");
    EXPECT_EQ(reader.Name(next), L"Next month");
    EXPECT_EQ(reader.Name(sunday), L"Sunday");
    EXPECT_EQ(reader.Name(saturday), L"Saturday");
    // Up from the first row's Sunday and Saturday, through their headers; down from the arrows.
    EXPECT_EQ(reader.Navigate(next, NAVDIR_DOWN), saturday);
    EXPECT_EQ(reader.Navigate(saturday, NAVDIR_DOWN), children[10 + 6]);
    EXPECT_EQ(reader.Navigate(previous, NAVDIR_DOWN), sunday);
    EXPECT_EQ(reader.Navigate(children[10], NAVDIR_UP), sunday);
    EXPECT_EQ(reader.Navigate(sunday, NAVDIR_UP), previous);
    EXPECT_EQ(reader.Navigate(children[10 + 6], NAVDIR_UP), saturday);
    EXPECT_EQ(reader.Navigate(saturday, NAVDIR_UP), next);
    EXPECT_EQ(reader.Navigate(children[3 + 3], NAVDIR_UP), children[1]);

    // "Move the focus here": the day is focused and heard, nothing is picked.
    const LONG today = reader.FocusedChild();
    const LONG target = today == children[10 + 20] ? children[10 + 21] : children[10 + 20];
    reader.Forget();
    ASSERT_EQ(reader->accSelect(SELFLAG_TAKEFOCUS, Child(target)), S_OK);
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_FOCUS, target));
    EXPECT_EQ(reader.FocusedChild(), target);
    EXPECT_EQ(reader->accSelect(SELFLAG_TAKESELECTION, Child(target)), DISP_E_MEMBERNOTFOUND);
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_TRUE(Run().IsRunning());
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today()));

}

// The arrows name their step in each view; a reorder when the children
// change, a state change when Previous becomes available, nothing for a key
// that cannot move.
TEST_F(ScreenReaderActions, EveryChangeIsToldAndABlockedKeyTellsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(Window().Calendar());
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_TRUE(reader.Hooked());

    // December 1900, then the decade view with 1900 focused.
    ASSERT_NO_FATAL_FAILURE(Input().Type(L"1900"));
    ASSERT_TRUE(reader.WaitFor([&] { return DateOf(static_cast<CalendarDay>(Window().AskCalendar(CVM_GETFOCUSEDDAY).value_or(0))).year() == year{1900}; }));
    ASSERT_NO_FATAL_FAILURE(ZoomOut(reader, CalendarYearView));
    EXPECT_EQ(reader.Name(reader.Children().at(0)), L"Previous year");
    EXPECT_EQ(reader.Name(reader.Children().at(2)), L"Next year");
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_END}));
    ASSERT_TRUE(reader.WaitFor([&] { return DateOf(static_cast<CalendarDay>(Window().AskCalendar(CVM_GETFOCUSEDDAY).value_or(0))).month() == December; }));
    reader.Forget();
    ASSERT_NO_FATAL_FAILURE(ZoomOut(reader, CalendarDecadeView));
    EXPECT_TRUE(reader.WaitForEvent(EVENT_OBJECT_REORDER, CHILDID_SELF)) << "the decade view has other children";
    const std::vector<LONG> children = reader.Children();
    ASSERT_EQ(children.size(), 3u + 12u);
    EXPECT_EQ(reader.Name(children[0]), L"Previous decade");
    EXPECT_EQ(reader.Name(children[2]), L"Next decade");
    EXPECT_NE(reader.State(children[0]) & STATE_SYSTEM_UNAVAILABLE, 0);
    const CalendarDay december1900 = Window().AskCalendar(CVM_GETFOCUSEDDAY).value_or(0);
    ASSERT_EQ(DateOf(december1900).year(), year{1900});

    // Left from 1900 leads nowhere: of it nothing is heard before the events
    // of the Right that follows, and the focus stays in December.
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    reader.Forget();
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_LEFT}));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_EQ(Window().AskCalendar(CVM_GETFOCUSEDDAY), december1900);
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RIGHT}));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_FOCUS, -1));
    EXPECT_EQ(std::ranges::count(reader.Events(), static_cast<DWORD>(EVENT_OBJECT_FOCUS), &std::pair<DWORD, LONG>::first), 1)
        << "the blocked Left was heard";
    EXPECT_EQ(reader.Name(reader.LastChildOf(EVENT_OBJECT_FOCUS)).find(L"1901"), 0u);

    // The next decade: new children, and Previous, which stays, is available now.
    reader.Forget();
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_NEXT}));
    EXPECT_TRUE(reader.WaitForEvent(EVENT_OBJECT_REORDER, CHILDID_SELF));
    EXPECT_TRUE(reader.WaitForEvent(EVENT_OBJECT_STATECHANGE, children[0]));
    EXPECT_EQ(reader.State(children[0]) & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_EQ(reader.Navigate(children[2], NAVDIR_DOWN), reader.Children().at(3 + 3));
}

// A German session: the interface language is the session's, which under
// Wine follows LANG (the test command runs this suite with a German one).
class GermanInterface : public Accessibility {
protected:
    void SetUp() override
    {
        if (PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_GERMAN)
            GTEST_SKIP() << "the session's interface language is not German (under Wine: LANG=de_DE.UTF-8)";
        Accessibility::SetUp();
    }
};

TEST_F(GermanInterface, ThePartsAreNamedInGerman)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(Window().Calendar());
    ASSERT_EQ(reader.Result(), S_OK);

    const LONG previous = PartChild(reader, CalendarHitPart::Previous);
    const LONG next = PartChild(reader, CalendarHitPart::Next);
    ASSERT_NE(previous, -1);
    ASSERT_NE(next, -1);
    EXPECT_EQ(reader.Name(previous), L"Vorheriger Monat");
    EXPECT_EQ(reader.Name(next), L"N\u00e4chster Monat");
    EXPECT_EQ(reader.Text(&IAccessible::get_accDefaultAction, next), L"Dr\u00fccken");
    const LONG title = PartChild(reader, CalendarHitPart::Title);
    EXPECT_EQ(reader.Name(title), SystemDate(Run().Today(), DATE_YEARMONTH));

    const LONG today = DayChild(reader, Run().Today());
    ASSERT_NE(today, -1);
    EXPECT_EQ(reader.Name(today), SystemDate(Run().Today(), DATE_LONGDATE));
    EXPECT_EQ(reader.Text(&IAccessible::get_accDescription, today), L"Heute");
    EXPECT_EQ(reader.Text(&IAccessible::get_accDefaultAction, today), L"Klicken");
    // Six weeks always reach into the next month.
    const LONG nextMonth = DayChild(reader, sys_days{Run().Today().year() / Run().Today().month() / last} + days{1});
    ASSERT_NE(nextMonth, -1);
    EXPECT_EQ(reader.Text(&IAccessible::get_accDescription, nextMonth), L"N\u00e4chster Monat");

    ASSERT_EQ(reader->accDoDefaultAction(Child(title)), S_OK);
    ASSERT_TRUE(reader.WaitFor([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == CalendarYearView; }));
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_EQ(reader.Name(PartChild(reader, CalendarHitPart::Previous)), L"Vorheriges Jahr");
    EXPECT_EQ(reader.Name(PartChild(reader, CalendarHitPart::Next)), L"N\u00e4chstes Jahr");
}
