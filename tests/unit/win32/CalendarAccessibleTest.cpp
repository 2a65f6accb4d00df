#include "calendar/win32/CalendarView.h"

#include "tests/unit/win32/ProbedCalendarView.h"
#include "calendar/win32/CalendarTextIds.h"
#include "calendar/win32/CalendarTexts.h"
#include "tests/unit/win32/LocaleOverride.h"
#include "toolkit/Form.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TDateTime D(int y, unsigned m, unsigned d) { return EncodeDate(y, m, d); }

VARIANT Child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// The system's own long date, the oracle for the names of days it can format.
std::wstring SystemDate(TDateTime day, DWORD flags)
{
    const DecodedDate d = DecodeDate(day);
    SYSTEMTIME time{static_cast<WORD>(d.Year), static_cast<WORD>(d.Month), 0, static_cast<WORD>(d.Day), 0, 0, 0, 0};
    wchar_t text[256]{};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, flags, &time, nullptr, text, 256, nullptr);
    return text;
}

void ReleaseAccessible(IAccessible* accessible)
{
    if (accessible)
        accessible->Release();
}
using AccessiblePtr = std::unique_ptr<IAccessible, decltype(&ReleaseAccessible)>;

AccessiblePtr AccessibleOf(HWND window)
{
    IAccessible* accessible = nullptr;
    const HRESULT hr = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(&accessible));
    EXPECT_EQ(hr, S_OK);
    return {accessible, &ReleaseAccessible};
}

// A message-only parent needs no display; the client runs in the same thread
// and reaches the object through the same WM_GETOBJECT a screen reader sends.
class CalendarAccessibleTest : public testing::Test {
protected:
    CalendarAccessibleTest()
    {
        calendar->OnChange = [this] { changes.push_back(calendar->GetDate()); };
        calendar->SetDate(D(2026, 10, 14));
        changes.clear();
    }

    std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), LONG child)
    {
        BSTR text = nullptr;
        const HRESULT hr = (accessible.get()->*get)(Child(child), &text);
        EXPECT_TRUE(hr == S_OK || hr == S_FALSE) << std::hex << hr;
        std::wstring result = text ? text : L"";
        SysFreeString(text);
        return result;
    }
    std::wstring Name(LONG child) { return Text(&IAccessible::get_accName, child); }
    LONG Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), LONG child)
    {
        VARIANT value;
        VariantInit(&value);
        EXPECT_EQ((accessible.get()->*get)(Child(child), &value), S_OK);
        EXPECT_EQ(value.vt, VT_I4);
        return value.lVal;
    }
    LONG Role(LONG child) { return Number(&IAccessible::get_accRole, child); }
    LONG State(LONG child) { return Number(&IAccessible::get_accState, child); }
    LONG ChildOfDay(TDateTime day)
    {
        const LRESULT point = SendMessageW(calendar->Handle(), CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<INT_PTR>(day)), 0);
        EXPECT_NE(point, -1);
        POINT screen{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
        ClientToScreen(calendar->Handle(), &screen);
        VARIANT hit;
        EXPECT_EQ(accessible->accHitTest(screen.x, screen.y, &hit), S_OK);
        return hit.vt == VT_I4 ? hit.lVal : -1;
    }
    void Key(WPARAM key) { SendMessageW(calendar->Handle(), WM_KEYDOWN, key, 1); }
    // Runs what the control posted to itself.
    static void Pump()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    std::unique_ptr<TCalendarView> calendar = std::make_unique<ProbedCalendarView>(HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts);
    AccessiblePtr accessible = AccessibleOf(calendar->Handle());
    std::vector<TDateTime> changes;
};

}

TEST_F(CalendarAccessibleTest, TheControlAndItsPartsHaveNamesAndRoles)
{
    ASSERT_TRUE(accessible);
    LONG count = 0;
    ASSERT_EQ(accessible->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3 + 42);
    EXPECT_EQ(Role(CHILDID_SELF), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(Name(CHILDID_SELF), SystemDate(D(2026, 10, 1), DATE_YEARMONTH));
    EXPECT_EQ(Name(CalendarTitleChild), SystemDate(D(2026, 10, 1), DATE_YEARMONTH));
    EXPECT_EQ(Text(&IAccessible::get_accValue, CHILDID_SELF), SystemDate(D(2026, 10, 14), DATE_LONGDATE));
    for (const LONG button : {CalendarPreviousChild, CalendarTitleChild, CalendarNextChild}) {
        EXPECT_EQ(Role(button), ROLE_SYSTEM_PUSHBUTTON) << button;
        EXPECT_FALSE(Name(button).empty()) << button;
    }
    // The grid starts on Sunday 27 September and ends on Saturday 7 November.
    for (LONG child = CalendarFirstCellChild; child <= count; ++child) {
        const TDateTime day = D(2026, 9, 27) + (child - CalendarFirstCellChild);
        EXPECT_EQ(Role(child), ROLE_SYSTEM_CELL) << child;
        EXPECT_EQ(Name(child), SystemDate(day, DATE_LONGDATE)) << child;
        EXPECT_EQ(ChildOfDay(day), child);
    }
    VARIANT none;
    EXPECT_EQ(accessible->get_accRole(Child(count + 1), &none), E_INVALIDARG);
}

TEST_F(CalendarAccessibleTest, StatesTellSelectedAndToday)
{
    const LONG selected = ChildOfDay(D(2026, 10, 14));
    const LONG other = ChildOfDay(D(2026, 10, 15));
    EXPECT_EQ(State(selected), STATE_SYSTEM_SELECTED | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(State(other), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE);
    VARIANT selection;
    ASSERT_EQ(accessible->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.lVal, selected);

    calendar->SetDate(Date());
    const LONG today = ChildOfDay(Date());
    EXPECT_EQ(Text(&IAccessible::get_accDescription, today), L"Today");
    EXPECT_EQ(Text(&IAccessible::get_accDescription, today == selected ? other : selected), L"");

    // Without the keyboard focus no day is focused; the end-to-end cases have it.
    VARIANT focus;
    EXPECT_EQ(accessible->get_accFocus(&focus), S_FALSE);
    EXPECT_EQ(focus.vt, VT_EMPTY);
    EXPECT_EQ(State(CHILDID_SELF) & STATE_SYSTEM_FOCUSED, 0);
}

// Days of the neighbouring months must not sound like this month's.
TEST_F(CalendarAccessibleTest, DescriptionsTellDaysAndYearsOfNeighbouringPeriods)
{
    const std::wstring previousMonth = UiText(IDS_CALENDAR_PREVIOUS_MONTH);
    const std::wstring nextMonth = UiText(IDS_CALENDAR_NEXT_MONTH);
    ASSERT_FALSE(previousMonth.empty());
    ASSERT_NE(previousMonth, nextMonth);
    EXPECT_EQ(Text(&IAccessible::get_accDescription, ChildOfDay(D(2026, 9, 27))), previousMonth);
    EXPECT_EQ(Text(&IAccessible::get_accDescription, ChildOfDay(D(2026, 9, 30))), previousMonth);
    EXPECT_EQ(Text(&IAccessible::get_accDescription, ChildOfDay(D(2026, 10, 1))), L"");
    EXPECT_EQ(Text(&IAccessible::get_accDescription, ChildOfDay(D(2026, 10, 31))), L"");
    EXPECT_EQ(Text(&IAccessible::get_accDescription, ChildOfDay(D(2026, 11, 7))), nextMonth);
    EXPECT_EQ(Name(CalendarPreviousChild), UiText(IDS_CALENDAR_PREVIOUS));
    EXPECT_EQ(Name(CalendarNextChild), UiText(IDS_CALENDAR_NEXT));

    for (int zoom = 0; zoom < 2; ++zoom) {
        accessible->accDoDefaultAction(Child(CalendarTitleChild));
        Pump();
    }
    ASSERT_EQ(SendMessageW(calendar->Handle(), CVM_GETVIEWMODE, 0, 0), CalendarDecadeView);
    EXPECT_EQ(Text(&IAccessible::get_accDescription, CalendarFirstCellChild), UiText(IDS_CALENDAR_PREVIOUS_DECADE));
    EXPECT_EQ(Text(&IAccessible::get_accDescription, CalendarFirstCellChild + 1), L"");
    EXPECT_EQ(Text(&IAccessible::get_accDescription, CalendarFirstCellChild + 11), UiText(IDS_CALENDAR_NEXT_DECADE));
}

TEST_F(CalendarAccessibleTest, DefaultActionsPickDaysAndNavigate)
{
    const LONG day = ChildOfDay(D(2026, 10, 20));
    ASSERT_EQ(accessible->accDoDefaultAction(Child(day)), S_OK);
    EXPECT_TRUE(changes.empty()) << "the action waits for the control's queue";
    Pump();
    EXPECT_EQ(changes, std::vector<TDateTime>{D(2026, 10, 20)});

    ASSERT_EQ(accessible->accDoDefaultAction(Child(CalendarNextChild)), S_OK);
    Pump();
    EXPECT_EQ(Name(CalendarTitleChild), SystemDate(D(2026, 11, 1), DATE_YEARMONTH));

    // Asked for in one view, carried out in another: nothing happens.
    ASSERT_EQ(accessible->accDoDefaultAction(Child(day)), S_OK);
    Key(VK_NEXT);
    Pump();
    EXPECT_EQ(changes.size(), 1u);

    ASSERT_EQ(accessible->accDoDefaultAction(Child(CalendarTitleChild)), S_OK);
    Pump();
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETVIEWMODE, 0, 0), CalendarYearView);
    LONG count = 0;
    accessible->get_accChildCount(&count);
    EXPECT_EQ(count, 3 + 12);
    EXPECT_EQ(Name(CalendarFirstCellChild + 11), SystemDate(D(2026, 12, 1), DATE_YEARMONTH));
    EXPECT_EQ(accessible->accDoDefaultAction(Child(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
}

TEST_F(CalendarAccessibleTest, EveryChildIsWhereItsLocationSays)
{
    LONG count = 0;
    accessible->get_accChildCount(&count);
    for (LONG child = CHILDID_SELF + 1; child <= count; ++child) {
        LONG x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(accessible->accLocation(&x, &y, &width, &height, Child(child)), S_OK);
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        VARIANT hit;
        ASSERT_EQ(accessible->accHitTest(x + width / 2, y + height / 2, &hit), S_OK);
        EXPECT_EQ(hit.lVal, child);
    }
}

// Before the range a day is shown and read out, but offered for nothing.
TEST_F(CalendarAccessibleTest, DaysBefore1900AreNeitherFocusableNorSelectable)
{
    calendar->SetDate(D(1900, 1, 2));
    const LONG dimmed = ChildOfDay(D(1899, 12, 31));
    ASSERT_EQ(dimmed, CalendarFirstCellChild);
    EXPECT_EQ(State(dimmed), STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(Name(dimmed), SystemDate(D(1899, 12, 31), DATE_LONGDATE));
    EXPECT_EQ(Text(&IAccessible::get_accDefaultAction, dimmed), L"");
    EXPECT_EQ(accessible->accDoDefaultAction(Child(dimmed)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(State(ChildOfDay(D(1900, 1, 1))), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(State(CalendarPreviousChild), STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(accessible->accDoDefaultAction(Child(CalendarPreviousChild)), DISP_E_MEMBERNOTFOUND);
    Pump();
    EXPECT_EQ(changes, std::vector<TDateTime>{D(1900, 1, 2)});
}

// The test probe and the accessible object number the parts alike.
TEST_F(CalendarAccessibleTest, TheProbesPartsAreTheAccessibleChildrenOfTheSameNumber)
{
    for (const CalendarHitPart part : {CalendarHitPart::Previous, CalendarHitPart::Title, CalendarHitPart::Next}) {
        const LRESULT point = SendMessageW(calendar->Handle(), CVM_GETPARTPOINT, static_cast<WPARAM>(part), 0);
        ASSERT_NE(point, -1);
        POINT screen{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
        ClientToScreen(calendar->Handle(), &screen);
        VARIANT hit;
        ASSERT_EQ(accessible->accHitTest(screen.x, screen.y, &hit), S_OK);
        EXPECT_EQ(hit.lVal, static_cast<LONG>(part));
        EXPECT_EQ(Role(hit.lVal), ROLE_SYSTEM_PUSHBUTTON);
    }
    EXPECT_EQ(Name(static_cast<LONG>(CalendarHitPart::Previous)), UiText(IDS_CALENDAR_PREVIOUS));
    EXPECT_EQ(Name(static_cast<LONG>(CalendarHitPart::Next)), UiText(IDS_CALENDAR_NEXT));
    for (const CalendarHitPart other : {CalendarHitPart::None, CalendarHitPart::Cell})
        EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETPARTPOINT, static_cast<WPARAM>(other), 0), -1);
}

TEST_F(CalendarAccessibleTest, CallsFailAsDisconnectedOnceTheControlIsGone)
{
    calendar.reset();
    BSTR name = nullptr;
    const HRESULT hr = accessible->get_accName(Child(CHILDID_SELF), &name);
    EXPECT_TRUE(hr == CO_E_OBJNOTCONNECTED || hr == RPC_E_DISCONNECTED) << std::hex << hr;
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(accessible->accDoDefaultAction(Child(CalendarFirstCellChild)), hr);
}

namespace {

// Runs the thread's message loop when destroyed, as leaving COM's apartment
// does on Windows while a client is still connected.
struct PumpsWhenDestroyed {
    PumpsWhenDestroyed() = default;
    PumpsWhenDestroyed(const PumpsWhenDestroyed&) = delete;
    PumpsWhenDestroyed& operator=(const PumpsWhenDestroyed&) = delete;
    ~PumpsWhenDestroyed()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
};

}

// A client asked for a pick, which waits in the queue, and the view goes.
// Its members go with it, one of them running the message loop: the action
// must find the window gone, never reach a view already half destroyed.
TEST(CalendarTeardown, AnActionLeftPendingNeverReachesAViewBeingDestroyed)
{
    auto calendar = std::make_unique<TCalendarView>(
        HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts,
        [pumps = std::make_shared<PumpsWhenDestroyed>()] { return Now(); });
    calendar->SetDate(D(2026, 10, 14));
    bool destroying = false;
    int changesWhileDestroying = 0;
    calendar->OnChange = [&] { changesWhileDestroying += destroying ? 1 : 0; };
    const AccessiblePtr accessible = AccessibleOf(calendar->Handle());
    ASSERT_TRUE(accessible);
    VARIANT selected;
    VariantInit(&selected);
    ASSERT_EQ(accessible->get_accSelection(&selected), S_OK);
    ASSERT_EQ(selected.vt, VT_I4);
    ASSERT_EQ(accessible->accDoDefaultAction(selected), S_OK);
    MSG pending;
    ASSERT_TRUE(PeekMessageW(&pending, calendar->Handle(), 0, 0, PM_NOREMOVE)) << "the action waits in the queue";

    destroying = true;
    calendar.reset();

    EXPECT_EQ(changesWhileDestroying, 0) << "a pick reached the view while it was destroyed";
    BSTR name = nullptr;
    const HRESULT hr = accessible->get_accName(Child(CHILDID_SELF), &name);
    EXPECT_TRUE(hr == CO_E_OBJNOTCONNECTED || hr == RPC_E_DISCONNECTED) << std::hex << hr;
}

// The user changes the year-month pattern while the window is open. The
// system tells top-level windows only; the form passes it on, so the title
// a person sees and hears follows at once.
TEST(CalendarSettingChange, TitleFollowsTheUsersPatternThroughTheForm)
{
    TForm form("MorvellaSettingChangeForm", "Morvella", 361, 439, PickerDesign::FontHeight);
    TCalendarView calendar(form.Handle(), 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts);
    calendar.SetDate(D(2026, 10, 14));
    const AccessiblePtr accessible = AccessibleOf(calendar.Handle());
    ASSERT_TRUE(accessible);
    const auto title = [&] {
        BSTR text = nullptr;
        EXPECT_EQ(accessible->get_accName(Child(CalendarTitleChild), &text), S_OK);
        std::wstring result = text ? text : L"";
        SysFreeString(text);
        return result;
    };
    EXPECT_EQ(title(), SystemDate(D(2026, 10, 1), DATE_YEARMONTH));

    const LocaleOverride pattern(LOCALE_SYEARMONTH, L"MM.yyyy");
    ASSERT_EQ(SystemDate(D(2026, 10, 1), DATE_YEARMONTH), L"10.2026");
    SendMessageW(form.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(title(), L"10.2026");
}
