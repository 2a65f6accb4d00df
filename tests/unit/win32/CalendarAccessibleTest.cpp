#include "calendarview/CalendarView.h"

#include "calendar/CalendarPartIds.h"
#include "calendarview/accessibility/WinEvents.h"
#include "tests/unit/CalendarTestDays.h"
#include "tests/unit/win32/ProbedCalendarView.h"
#include "calendarview/CalendarTextIds.h"
#include "calendarview/CalendarTexts.h"
#include "tests/support/ComClient.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/MessageQueue.h"
#include "tests/unit/win32/LocaleOverride.h"
#include "tests/unit/win32/MessageOnlyCalendar.h"
#include "testbuild/TestEnvironment.h"
#include "toolkit/Form.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using calendar_test::D;

// The system's own long date, the oracle for the names of days it can format.
std::wstring SystemDate(TDateTime day, DWORD flags)
{
    const DecodedDate d = DecodeDate(day);
    // The day of the week stays 0 because GetDateFormatEx works it out from the date itself.
    SYSTEMTIME time{static_cast<WORD>(d.Year), static_cast<WORD>(d.Month), 0, static_cast<WORD>(d.Day), 0, 0, 0, 0};
    // Zeroed, so that a call failing before it writes gives an empty string, which then differs
    // from a real name.
    wchar_t text[256]{};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, flags, &time, nullptr, text, 256, nullptr);
    return text;
}

// A header part's id in a view: one per mode, whatever the period.
LONG HeaderPart(CalendarMode mode, CalendarHitPart part) { return CalendarPartId({mode, CalendarFirstDay}, {part}); }
const LONG PreviousMonth = HeaderPart(CalendarMode::Month, CalendarHitPart::Previous);
const LONG MonthTitle = HeaderPart(CalendarMode::Month, CalendarHitPart::Title);
const LONG NextMonth = HeaderPart(CalendarMode::Month, CalendarHitPart::Next);

Com<IAccessible> AccessibleOf(HWND window)
{
    Com<IAccessible> accessible;
    const HRESULT hr =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), accessible.put_void());
    EXPECT_EQ(hr, S_OK);
    return accessible;
}

// Every call about one child, as a client makes it, each freeing what it was
// handed: a client must meet every method treating an id the same way.
using Call = std::pair<const char*, std::function<HRESULT()>>;

HRESULT FreeingText(const std::function<HRESULT(BSTR*)>& call)
{
    BSTR text = nullptr;
    const HRESULT hr = call(&text);
    SysFreeString(text);
    return hr;
}

std::vector<Call> CallsAbout(IAccessible* accessible, LONG id)
{
    const VARIANT child = Child(id);
    VARIANT out;
    VariantInit(&out);
    LONG number = 0;
    return {
        {"get_accChild",
         [=] {
             Com<IDispatch> object;
             return accessible->get_accChild(child, object.put());
         }},
        {"get_accName", [=] { return FreeingText([&](BSTR* text) { return accessible->get_accName(child, text); }); }},
        {"get_accValue", [=] { return FreeingText([&](BSTR* text) { return accessible->get_accValue(child, text); }); }},
        {"get_accDescription",
         [=] { return FreeingText([&](BSTR* text) { return accessible->get_accDescription(child, text); }); }},
        {"get_accRole", [=]() mutable { return accessible->get_accRole(child, &out); }},
        {"get_accState", [=]() mutable { return accessible->get_accState(child, &out); }},
        {"get_accHelp", [=] { return FreeingText([&](BSTR* text) { return accessible->get_accHelp(child, text); }); }},
        {"get_accHelpTopic",
         [=]() mutable { return FreeingText([&](BSTR* file) { return accessible->get_accHelpTopic(file, child, &number); }); }},
        {"get_accKeyboardShortcut",
         [=] { return FreeingText([&](BSTR* text) { return accessible->get_accKeyboardShortcut(child, text); }); }},
        {"get_accDefaultAction",
         [=] { return FreeingText([&](BSTR* text) { return accessible->get_accDefaultAction(child, text); }); }},
        {"accSelect", [=] { return accessible->accSelect(SELFLAG_TAKEFOCUS, child); }},
        {"accLocation", [=]() mutable { return accessible->accLocation(&number, &number, &number, &number, child); }},
        {"accNavigate", [=]() mutable { return accessible->accNavigate(NAVDIR_RIGHT, child, &out); }},
        {"accDoDefaultAction", [=] { return accessible->accDoDefaultAction(child); }},
        {"put_accName", [=] { return accessible->put_accName(child, nullptr); }},
        {"put_accValue", [=] { return accessible->put_accValue(child, nullptr); }},
    };
}

// A screen reader in a thread and COM apartment of its own, as another
// process is: its calls reach the calendar through COM's marshalling, and the
// calendar's thread answers them while it waits for each step.
class ClientThread {
public:
    ClientThread() = default;
    ClientThread(const ClientThread&) = delete;
    ClientThread& operator=(const ClientThread&) = delete;
    ~ClientThread()
    {
        Run({});
        FThread.join();
    }

    // Runs step on the client's thread; an empty step ends the thread.
    void Run(std::function<void()> step)
    {
        {
            const std::lock_guard lock(FMutex);
            FStep = std::move(step);
            FPending = true;
        }
        FWake.notify_one();
        for (;;) {
            {
                const std::lock_guard lock(FMutex);
                if (!FPending)
                    return;
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
        }
    }

private:
    void Serve()
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        for (bool quit = false; !quit;) {
            std::function<void()> step;
            {
                std::unique_lock lock(FMutex);
                FWake.wait(lock, [this] { return FPending; });
                step = std::move(FStep);
            }
            quit = !step;
            if (step)
                step();
            else
                CoUninitialize();
            const std::lock_guard lock(FMutex);
            FPending = false;
        }
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    std::function<void()> FStep;
    bool FPending = false;
    std::thread FThread{[this] { Serve(); }};
};

using Heard = std::vector<std::pair<DWORD, LONG>>;

// Looks for the exact pair of event and child. Order and repeats do not matter here; tests that
// care about them compare whole lists.
bool HeardAny(const Heard& heard, DWORD event, LONG child)
{
    return std::ranges::find(heard, std::pair{event, child}) != heard.end();
}

class CalendarAccessibleTest : public MessageOnlyCalendar {
protected:
    std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), LONG child)
    {
        BSTR text = nullptr;
        const HRESULT hr = (accessible.get()->*get)(Child(child), &text);
        EXPECT_TRUE(hr == S_OK || hr == S_FALSE) << std::hex << hr;
        return TakeText(text);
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
    // The children as a screen reader lists them: the header's three, then the cells.
    std::vector<LONG> Children()
    {
        LONG count = 0;
        EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
        std::vector<VARIANT> listed(static_cast<std::size_t>(count) + 1);
        LONG obtained = 0;
        EXPECT_EQ(AccessibleChildren(accessible.get(), 0, count, listed.data(), &obtained), S_OK);
        std::vector<LONG> children;
        for (LONG i = 0; i < obtained; ++i) {
            EXPECT_EQ(listed[static_cast<std::size_t>(i)].vt, VT_I4);
            children.push_back(listed[static_cast<std::size_t>(i)].lVal);
        }
        return children;
    }
    // The header's three come first, then the month view's seven weekday headers.
    LONG Cell(int cell) { return Children().at((Mode() == CalendarMode::Month ? 10 : 3) + static_cast<std::size_t>(cell)); }
    LONG Title() { return HeaderPart(Mode(), CalendarHitPart::Title); }
    CalendarMode Mode()
    {
        return static_cast<CalendarMode>(SendMessageW(calendar->Handle(), CVM_GETVIEWMODE, 0, 0));
    }
    void Key(WPARAM key) { SendMessageW(calendar->Handle(), WM_KEYDOWN, key, 1); }

    Com<IAccessible> accessible = AccessibleOf(calendar->Handle());
};

}

TEST_F(CalendarAccessibleTest, TheControlAndItsPartsHaveNamesAndRoles)
{
    ASSERT_TRUE(accessible);
    LONG count = 0;
    ASSERT_EQ(accessible->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3 + 7 + 42);
    EXPECT_EQ(Role(CHILDID_SELF), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(Name(CHILDID_SELF), SystemDate(D(2026, 10, 1), DATE_YEARMONTH));
    EXPECT_EQ(Name(MonthTitle), SystemDate(D(2026, 10, 1), DATE_YEARMONTH));
    EXPECT_EQ(Text(&IAccessible::get_accValue, CHILDID_SELF), SystemDate(D(2026, 10, 14), DATE_LONGDATE));
    const std::vector<LONG> children = Children();
    ASSERT_EQ(children.size(), 3u + 7u + 42u);
    EXPECT_EQ(std::vector<LONG>(children.begin(), children.begin() + 3),
              (std::vector<LONG>{PreviousMonth, MonthTitle, NextMonth}));
    for (const LONG button : {PreviousMonth, MonthTitle, NextMonth}) {
        EXPECT_EQ(Role(button), ROLE_SYSTEM_PUSHBUTTON) << button;
        EXPECT_FALSE(Name(button).empty()) << button;
    }
    // The grid starts on Sunday 27 September and ends on Saturday 7 November.
    for (std::size_t cell = 0; cell < 42; ++cell) {
        const LONG child = children[10 + cell];
        const TDateTime day = D(2026, 9, 27) + static_cast<double>(cell);
        EXPECT_EQ(Role(child), ROLE_SYSTEM_CELL) << child;
        EXPECT_EQ(Name(child), SystemDate(day, DATE_LONGDATE)) << child;
        EXPECT_EQ(ChildOfDay(day), child);
    }
    for (const LONG wrong : {LONG{-1}, LONG{46}, children.back() + 1,
                             HeaderPart(CalendarMode::Year, CalendarHitPart::Title),
                             HeaderPart(CalendarMode::Decade, CalendarHitPart::Next)})
        for (const auto& [method, call] : CallsAbout(accessible.get(), wrong))
            EXPECT_EQ(call(), E_INVALIDARG) << method << " " << wrong;
}

TEST_F(CalendarAccessibleTest, StatesTellSelectedAndToday)
{
    const LONG selected = ChildOfDay(D(2026, 10, 14));
    const LONG other = ChildOfDay(D(2026, 10, 15));
    // Compared whole, not bit by bit, so an unexpected focused or unavailable bit fails as well.
    EXPECT_EQ(State(selected), STATE_SYSTEM_SELECTED | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(State(other), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE);
    VARIANT selection;
    ASSERT_EQ(accessible->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.lVal, selected);

    calendar->SetDate(Date());
    const LONG today = ChildOfDay(Date());
    EXPECT_EQ(Text(&IAccessible::get_accDescription, today), L"Today");
    // A month's grid always ends with days of the next, so tomorrow is shown.
    EXPECT_EQ(Text(&IAccessible::get_accDescription, ChildOfDay(Date() + 1)).find(L"Today"), std::wstring::npos);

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

    for (int zoom = 0; zoom < 2; ++zoom) {
        ASSERT_EQ(accessible->accDoDefaultAction(Child(Title())), S_OK);
        RunQueuedMessages();
    }
    ASSERT_EQ(SendMessageW(calendar->Handle(), CVM_GETVIEWMODE, 0, 0), CalendarDecadeView);
    EXPECT_EQ(Text(&IAccessible::get_accDescription, Cell(0)), UiText(IDS_CALENDAR_PREVIOUS_DECADE));
    EXPECT_EQ(Text(&IAccessible::get_accDescription, Cell(1)), L"");
    EXPECT_EQ(Text(&IAccessible::get_accDescription, Cell(11)), UiText(IDS_CALENDAR_NEXT_DECADE));
}

TEST_F(CalendarAccessibleTest, DefaultActionsPickDaysAndNavigate)
{
    const LONG day = ChildOfDay(D(2026, 10, 20));
    ASSERT_EQ(accessible->accDoDefaultAction(Child(day)), S_OK);
    EXPECT_TRUE(changes.empty()) << "the action waits for the control's queue";
    RunQueuedMessages();
    EXPECT_EQ(changes, std::vector<TDateTime>{D(2026, 10, 20)});

    ASSERT_EQ(accessible->accDoDefaultAction(Child(NextMonth)), S_OK);
    RunQueuedMessages();
    EXPECT_EQ(Name(MonthTitle), SystemDate(D(2026, 11, 1), DATE_YEARMONTH));

    // Asked for in one view, carried out in another: nothing happens.
    ASSERT_EQ(accessible->accDoDefaultAction(Child(ChildOfDay(D(2026, 11, 20)))), S_OK);
    Key(VK_NEXT);
    RunQueuedMessages();
    EXPECT_EQ(changes.size(), 1u);

    ASSERT_EQ(accessible->accDoDefaultAction(Child(MonthTitle)), S_OK);
    RunQueuedMessages();
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETVIEWMODE, 0, 0), CalendarYearView);
    LONG count = 0;
    accessible->get_accChildCount(&count);
    EXPECT_EQ(count, 3 + 12);
    EXPECT_EQ(Name(Cell(11)), SystemDate(D(2026, 12, 1), DATE_YEARMONTH));
    EXPECT_EQ(accessible->accDoDefaultAction(Child(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
}

TEST_F(CalendarAccessibleTest, EveryChildIsWhereItsLocationSays)
{
    for (const LONG child : Children()) {
        LONG x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(accessible->accLocation(&x, &y, &width, &height, Child(child)), S_OK);
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        VARIANT hit;
        // The centre of the reported rectangle is tested, so a shared edge between two cells
        // cannot decide the answer. This ties accLocation to accHitTest for header parts and cells
        // alike.
        ASSERT_EQ(accessible->accHitTest(x + width / 2, y + height / 2, &hit), S_OK);
        EXPECT_EQ(hit.lVal, child);
    }
}

// Before the range a day is shown and read out, but offered for nothing.
TEST_F(CalendarAccessibleTest, DaysBefore1900AreNeitherFocusableNorSelectable)
{
    calendar->SetDate(D(1900, 1, 2));
    const LONG dimmed = ChildOfDay(D(1899, 12, 31));
    ASSERT_EQ(dimmed, Cell(0));
    EXPECT_EQ(State(dimmed), STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(Name(dimmed), SystemDate(D(1899, 12, 31), DATE_LONGDATE));
    EXPECT_EQ(Text(&IAccessible::get_accDefaultAction, dimmed), L"");
    EXPECT_EQ(accessible->accDoDefaultAction(Child(dimmed)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(State(ChildOfDay(D(1900, 1, 1))), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(State(PreviousMonth), STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(accessible->accDoDefaultAction(Child(PreviousMonth)), DISP_E_MEMBERNOTFOUND);
    RunQueuedMessages();
    EXPECT_EQ(changes, std::vector<TDateTime>{D(1900, 1, 2)});
}

// The header's parts are where the probe finds them, and each arrow names
// the step it takes in the view shown.
TEST_F(CalendarAccessibleTest, HeaderPartsAreWhereTheyAreDrawnAndTheArrowsNameTheirStep)
{
    const std::pair<UINT, UINT> steps[] = {{IDS_CALENDAR_PREVIOUS_MONTH, IDS_CALENDAR_NEXT_MONTH},
                                           {IDS_CALENDAR_PREVIOUS_YEAR, IDS_CALENDAR_NEXT_YEAR},
                                           {IDS_CALENDAR_PREVIOUS_DECADE, IDS_CALENDAR_NEXT_DECADE}};
    for (const CalendarMode mode : {CalendarMode::Month, CalendarMode::Year, CalendarMode::Decade}) {
        ASSERT_EQ(Mode(), mode);
        for (const CalendarHitPart part : {CalendarHitPart::Previous, CalendarHitPart::Title, CalendarHitPart::Next}) {
            const LRESULT point = SendMessageW(calendar->Handle(), CVM_GETPARTPOINT, static_cast<WPARAM>(part), 0);
            ASSERT_NE(point, -1);
            POINT screen{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
            ClientToScreen(calendar->Handle(), &screen);
            VARIANT hit;
            ASSERT_EQ(accessible->accHitTest(screen.x, screen.y, &hit), S_OK);
            EXPECT_EQ(hit.lVal, HeaderPart(mode, part));
            EXPECT_EQ(Role(hit.lVal), ROLE_SYSTEM_PUSHBUTTON);
        }
        const auto [previous, next] = steps[static_cast<int>(mode)];
        EXPECT_EQ(Name(HeaderPart(mode, CalendarHitPart::Previous)), UiText(previous));
        EXPECT_EQ(Name(HeaderPart(mode, CalendarHitPart::Next)), UiText(next));
        EXPECT_NE(UiText(previous), UiText(next));
        accessible->accDoDefaultAction(Child(Title()));
        RunQueuedMessages();
    }
}

TEST_F(CalendarAccessibleTest, CallsFailAsDisconnectedOnceTheControlIsGone)
{
    Com<IEnumVARIANT> children;
    ASSERT_EQ(accessible->QueryInterface(__uuidof(IEnumVARIANT), children.put_void()), S_OK);
    calendar.reset();
    BSTR name = nullptr;
    const HRESULT hr = accessible->get_accName(Child(CHILDID_SELF), &name);
    EXPECT_TRUE(hr == CO_E_OBJNOTCONNECTED || hr == RPC_E_DISCONNECTED) << std::hex << hr;
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(accessible->accDoDefaultAction(Child(PreviousMonth)), hr);
    for (const auto& [method, call] : CallsAbout(accessible.get(), PreviousMonth))
        EXPECT_EQ(call(), hr) << method;
    // An enumerator a client still holds fails as its calendar does.
    VARIANT listed;
    ULONG fetched = 1;
    EXPECT_EQ(children->Next(1, &listed, &fetched), hr);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(children->Skip(1), hr);
    EXPECT_EQ(children->Reset(), hr);
}

// Where oleacc cannot hand out the calendar's object, WM_GETOBJECT is left
// to the system, whose proxy a client then gets; where it cannot give the
// window the calendar sits in, the parent fails with its error. Neither
// reaches further, and the calendar serves again once oleacc does.
TEST_F(CalendarAccessibleTest, WhatOleaccCannotDoIsLeftToTheSystemOrFails)
{
    const HWND window = calendar->Handle();
    const auto objectId = static_cast<LPARAM>(static_cast<LONG>(OBJID_CLIENT));
    for (const char* entries : {"LresultFromObject:always=E_OUTOFMEMORY", "LresultFromObject:always=0x80004005"}) {
        SCOPED_TRACE(entries);
        const TestEnvironment environment(ParseEnvironmentEntries(entries));
        EXPECT_EQ(SendMessageW(window, WM_GETOBJECT, 0, objectId), DefWindowProcW(window, WM_GETOBJECT, 0, objectId));
        const Com<IAccessible> proxy = AccessibleOf(window);
        ASSERT_TRUE(proxy);
        LONG count = -1;
        EXPECT_EQ(proxy->get_accChildCount(&count), S_OK);
        EXPECT_EQ(count, 0) << "the system's proxy, which knows no days";
    }
    {
        const TestEnvironment environment(ParseEnvironmentEntries("AccessibleObjectFromWindow:always=E_FAIL"));
        Com<IDispatch> parent;
        EXPECT_EQ(accessible->get_accParent(parent.put()), E_FAIL);
        EXPECT_FALSE(parent);
    }
    Com<IDispatch> parent;
    EXPECT_EQ(accessible->get_accParent(parent.put()), S_OK);
    EXPECT_TRUE(parent);
    const Com<IAccessible> served = AccessibleOf(window);
    ASSERT_TRUE(served);
    LONG count = 0;
    EXPECT_EQ(served->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3 + 7 + 42);
}

// Two screen readers list the children at once, each from an apartment of its
// own as another process would: the first stops at the fourth child, the
// second starts without a Reset, then resets while the first goes on. Each
// cursor is its own, so each hears the whole list in order.
TEST_F(CalendarAccessibleTest, TwoClientsEnumeratingAtOnceEachGetTheWholeListInOrder)
{
    const std::vector<LONG> whole = Children();
    ASSERT_EQ(whole.size(), 3u + 7u + 42u);
    struct Client {
        ClientThread Thread;
        Com<IEnumVARIANT> Children;
        std::vector<LONG> Heard;
    };
    Client clients[2];
    const HWND window = calendar->Handle();
    for (Client& client : clients)
        client.Thread.Run([&] {
            const Com<IAccessible> remote = AccessibleOf(window);
            ASSERT_TRUE(remote);
            EXPECT_EQ(remote->QueryInterface(__uuidof(IEnumVARIANT), client.Children.put_void()), S_OK);
        });
    ASSERT_TRUE(clients[0].Children && clients[1].Children);
    // count 0 resets the client's list.
    const auto step = [](Client& client, ULONG count) {
        client.Thread.Run([&] {
            if (count == 0) {
                EXPECT_EQ(client.Children->Reset(), S_OK);
                client.Heard.clear();
                return;
            }
            std::vector<VARIANT> listed(count);
            ULONG fetched = 0;
            const HRESULT hr = client.Children->Next(count, listed.data(), &fetched);
            EXPECT_EQ(hr, fetched == count ? S_OK : S_FALSE);
            for (ULONG i = 0; i < fetched; ++i)
                client.Heard.push_back(listed[i].lVal);
        });
    };
    auto& [first, second] = clients;
    step(first, 0);
    step(first, 4);
    step(second, 1);
    step(first, 10);
    step(second, 0);
    step(second, 20);
    step(first, 100);
    step(second, 100);
    for (Client& client : clients)
        client.Thread.Run([&] { client.Children = {}; });
    EXPECT_EQ(first.Heard, whole);
    EXPECT_EQ(second.Heard, whole);
}

// A clone starts where its original stood, and from then on each cursor is its own.
TEST_F(CalendarAccessibleTest, AClonedEnumeratorGoesOnFromWhereItsOriginalStood)
{
    const std::vector<LONG> whole = Children();
    Com<IEnumVARIANT> original;
    ASSERT_EQ(accessible->QueryInterface(__uuidof(IEnumVARIANT), original.put_void()), S_OK);
    const auto next = [](const Com<IEnumVARIANT>& children) {
        VARIANT child;
        VariantInit(&child);
        EXPECT_EQ(children->Next(1, &child, nullptr), S_OK);
        return child.lVal;
    };
    ASSERT_EQ(original->Skip(4), S_OK);
    Com<IEnumVARIANT> clone;
    ASSERT_EQ(original->Clone(clone.put()), S_OK);
    EXPECT_EQ(next(clone), whole[4]);
    EXPECT_EQ(next(clone), whole[5]);
    EXPECT_EQ(next(original), whole[4]);
    EXPECT_EQ(clone->Reset(), S_OK);
    EXPECT_EQ(next(clone), whole[0]);
    EXPECT_EQ(next(original), whole[5]);
    EXPECT_EQ(original->Skip(1000), S_FALSE);
    VARIANT past;
    ULONG fetched = 1;
    EXPECT_EQ(original->Next(1, &past, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(original->Clone(nullptr), E_POINTER);
}

// Skip answers S_FALSE only when fewer children are left than it was asked
// to skip; skipping exactly the rest is a whole success, after which Next
// finds nothing.
TEST_F(CalendarAccessibleTest, SkipFailsOnlyWhenFewerChildrenAreLeftThanAsked)
{
    const ULONG count = static_cast<ULONG>(Children().size());
    ASSERT_EQ(count, 3u + 7u + 42u);
    struct Row {
        ULONG from, skip;
        HRESULT answer;
        ULONG at;
    };
    const Row rows[] = {
        {0, 0, S_OK, 0},
        {0, count - 1, S_OK, count - 1},
        {0, count, S_OK, count},
        {4, count - 4, S_OK, count},
        {4, count - 3, S_FALSE, count},
        {count, 0, S_OK, count},
        {count, 1, S_FALSE, count},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "from " << row.from << " skip " << row.skip);
        Com<IEnumVARIANT> children;
        ASSERT_EQ(accessible->QueryInterface(__uuidof(IEnumVARIANT), children.put_void()), S_OK);
        ASSERT_EQ(children->Skip(row.from), S_OK);
        EXPECT_EQ(children->Skip(row.skip), row.answer);
        // The cursor stands where the row says: Next gives the child there, or nothing at the end.
        VARIANT child;
        VariantInit(&child);
        ULONG fetched = 7;
        EXPECT_EQ(children->Next(1, &child, &fetched), row.at < count ? S_OK : S_FALSE);
        EXPECT_EQ(fetched, row.at < count ? 1u : 0u);
        if (row.at < count) {
            EXPECT_EQ(child.lVal, Children()[row.at]);
        }
    }
}

// Whatever input moves the selection, the calendar's value is the new day and
// it says so; what only moves the focus or the period, or picks the day
// already selected, changes no value and says nothing of it.
TEST_F(CalendarAccessibleTest, ANewSelectedDayIsToldAsTheCalendarsNewValue)
{
    const HWND window = calendar->Handle();
    const auto click = [&](TDateTime day) {
        const LPARAM point = SendMessageW(window, CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<INT_PTR>(day)), 0);
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageW(window, WM_LBUTTONUP, 0, point);
    };
    const struct {
        const char* What;
        std::function<void()> Input;
        TDateTime Value;
    } rows[] = {
        {"a click", [&] { click(D(2026, 10, 20)); }, D(2026, 10, 20)},
        {"Enter", [&] { Key(VK_RIGHT); Key(VK_RETURN); }, D(2026, 10, 15)},
        {"Space", [&] { Key(VK_LEFT); Key(VK_SPACE); }, D(2026, 10, 13)},
        {"the default action",
         [&] {
             accessible->accDoDefaultAction(Child(ChildOfDay(D(2026, 10, 31))));
             RunQueuedMessages();
         },
         D(2026, 10, 31)},
        {"SetDate", [&] { calendar->SetDate(D(2027, 1, 5)); }, D(2027, 1, 5)},
        {"a move of the focus", [&] { Key(VK_DOWN); }, D(2026, 10, 14)},
        {"a new month", [&] { Key(VK_NEXT); }, D(2026, 10, 14)},
        {"a click on the selected day", [&] { click(D(2026, 10, 14)); }, D(2026, 10, 14)},
    };
    HeardEvents events(window, EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE);
    ASSERT_TRUE(events.Hooked());
    for (const auto& row : rows) {
        calendar->SetDate(D(2026, 10, 14));
        events.Take();
        row.Input();
        EXPECT_EQ(calendar->GetDate(), row.Value) << row.What;
        const std::vector<LONG> told = row.Value == D(2026, 10, 14) ? std::vector<LONG>{} : std::vector<LONG>{CHILDID_SELF};
        EXPECT_EQ(events.Take(EVENT_OBJECT_VALUECHANGE), told) << row.What;
        EXPECT_EQ(Text(&IAccessible::get_accValue, CHILDID_SELF), SystemDate(row.Value, DATE_LONGDATE)) << row.What;
    }
}

// A client keeps the id of April from the year view and acts on it twice:
// the first opens April, the second finds no April in the month view and
// does nothing, as does every later call with that id.
TEST_F(CalendarAccessibleTest, AnIdKeptFromAnotherViewIsRefusedAndItsActionIsVoid)
{
    ASSERT_EQ(accessible->accDoDefaultAction(Child(MonthTitle)), S_OK);
    RunQueuedMessages();
    ASSERT_EQ(Mode(), CalendarMode::Year);
    const LONG april = Cell(3);
    ASSERT_EQ(Name(april), SystemDate(D(2026, 4, 1), DATE_YEARMONTH));
    ASSERT_EQ(accessible->accDoDefaultAction(Child(april)), S_OK);
    ASSERT_EQ(accessible->accDoDefaultAction(Child(april)), S_OK) << "still shown when asked";
    RunQueuedMessages();
    ASSERT_EQ(Mode(), CalendarMode::Month);
    EXPECT_EQ(Name(MonthTitle), SystemDate(D(2026, 4, 1), DATE_YEARMONTH));
    EXPECT_TRUE(changes.empty()) << "the second action picked " << changes.front();
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETSELECTED, 0, 0), static_cast<LRESULT>(D(2026, 10, 14)));

    // Every method refuses it the same way.
    for (const auto& [method, call] : CallsAbout(accessible.get(), april))
        EXPECT_EQ(call(), E_INVALIDARG) << method;
    const LONG yearTitle = HeaderPart(CalendarMode::Year, CalendarHitPart::Title);
    EXPECT_EQ(accessible->accDoDefaultAction(Child(yearTitle)), E_INVALIDARG) << "the year view's title is gone too";
    RunQueuedMessages();
    EXPECT_EQ(Mode(), CalendarMode::Month);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(std::ranges::count(Children(), april), 0);
}

// Up, down, left and right go where the eye would: the arrows stand above the
// first and last columns. Blank cells after 9999 are no children at all.
TEST_F(CalendarAccessibleTest, NavigationFollowsTheScreenAndSkipsBlankCells)
{
    const auto navigate = [&](LONG from, LONG direction) {
        VARIANT to;
        const HRESULT hr = accessible->accNavigate(direction, Child(from), &to);
        EXPECT_TRUE(hr == S_OK || hr == S_FALSE) << std::hex << hr;
        return to.vt == VT_I4 ? to.lVal : -1;
    };
    // October 2026: Saturday 3 October is cell 6, below Saturday's header, below Next.
    const LONG sunday = Children().at(3);
    const LONG wednesday = Children().at(6);
    const LONG saturday = Children().at(9);
    EXPECT_EQ(navigate(NextMonth, NAVDIR_DOWN), saturday);
    EXPECT_EQ(navigate(saturday, NAVDIR_DOWN), ChildOfDay(D(2026, 10, 3)));
    EXPECT_EQ(navigate(PreviousMonth, NAVDIR_DOWN), sunday);
    EXPECT_EQ(navigate(ChildOfDay(D(2026, 9, 27)), NAVDIR_UP), sunday);
    EXPECT_EQ(navigate(sunday, NAVDIR_UP), PreviousMonth);
    EXPECT_EQ(navigate(ChildOfDay(D(2026, 10, 3)), NAVDIR_UP), saturday);
    EXPECT_EQ(navigate(saturday, NAVDIR_UP), NextMonth);
    EXPECT_EQ(navigate(ChildOfDay(D(2026, 9, 30)), NAVDIR_UP), wednesday);
    EXPECT_EQ(navigate(wednesday, NAVDIR_UP), MonthTitle);
    EXPECT_EQ(navigate(NextMonth, NAVDIR_NEXT), sunday);
    EXPECT_EQ(navigate(saturday, NAVDIR_NEXT), ChildOfDay(D(2026, 9, 27)));
    EXPECT_EQ(navigate(ChildOfDay(D(2026, 10, 14)), NAVDIR_DOWN), ChildOfDay(D(2026, 10, 21)));
    EXPECT_EQ(navigate(ChildOfDay(D(2026, 10, 4)), NAVDIR_LEFT), -1);
    EXPECT_EQ(navigate(CHILDID_SELF, NAVDIR_FIRSTCHILD), PreviousMonth);
    for (const LONG wrong : {LONG{0}, LONG{9}, LONG{-1}}) {
        VARIANT to;
        EXPECT_EQ(accessible->accNavigate(wrong, Child(MonthTitle), &to), E_INVALIDARG) << wrong;
    }

    // The last month: 31 December 9999 is a Friday, the rest of the grid blank.
    calendar->SetDate(D(9999, 12, 30));
    const std::vector<LONG> children = Children();
    EXPECT_EQ(children.size(), 3u + 7u + 34u);
    const LONG last = ChildOfDay(D(9999, 12, 31));
    EXPECT_EQ(children.back(), last);
    EXPECT_EQ(navigate(CHILDID_SELF, NAVDIR_LASTCHILD), last);
    EXPECT_EQ(navigate(last, NAVDIR_RIGHT), -1);
    EXPECT_EQ(navigate(last, NAVDIR_NEXT), -1);
    EXPECT_EQ(navigate(ChildOfDay(D(9999, 12, 25)), NAVDIR_DOWN), -1) << "below Saturday 25 lies a blank cell";
    const LRESULT blank = SendMessageW(calendar->Handle(), CVM_GETCELLPOINT, 41, 0);
    ASSERT_NE(blank, -1);
    POINT screen{static_cast<short>(LOWORD(blank)), static_cast<short>(HIWORD(blank))};
    ClientToScreen(calendar->Handle(), &screen);
    VARIANT hit;
    ASSERT_EQ(accessible->accHitTest(screen.x, screen.y, &hit), S_OK);
    EXPECT_EQ(hit.lVal, CHILDID_SELF) << "a blank cell is the calendar's own ground";

    // The last decade: 9999 is the last child, nothing lies to its right.
    for (int zoom = 0; zoom < 2; ++zoom) {
        ASSERT_EQ(accessible->accDoDefaultAction(Child(Title())), S_OK);
        RunQueuedMessages();
    }
    ASSERT_EQ(Mode(), CalendarMode::Decade);
    EXPECT_EQ(Children().size(), 3u + 11u);
    const LONG year9999 = Cell(10);
    EXPECT_EQ(Name(year9999).find(L"9999"), 0u);
    EXPECT_EQ(Text(&IAccessible::get_accDescription, year9999), L"");
    EXPECT_EQ(navigate(year9999, NAVDIR_RIGHT), -1);
    EXPECT_EQ(navigate(CHILDID_SELF, NAVDIR_LASTCHILD), year9999);
}

// Each change tells what changed: new children by a reorder, a part that
// stays but changes its state by a state change; a key that cannot move
// tells nothing.
TEST_F(CalendarAccessibleTest, EveryChangeIsToldAndABlockedMoveIsSilent)
{
    HeardEvents events(calendar->Handle());
    ASSERT_TRUE(events.Hooked());
    events.Take();

    Key(VK_NEXT);
    Heard heard = events.Take();
    EXPECT_TRUE(HeardAny(heard, EVENT_OBJECT_REORDER, CHILDID_SELF)) << "a new month has new children";
    EXPECT_TRUE(HeardAny(heard, EVENT_OBJECT_NAMECHANGE, CHILDID_SELF));
    EXPECT_TRUE(HeardAny(heard, EVENT_OBJECT_NAMECHANGE, MonthTitle));

    ASSERT_EQ(accessible->accDoDefaultAction(Child(MonthTitle)), S_OK);
    RunQueuedMessages();
    heard = events.Take();
    EXPECT_TRUE(HeardAny(heard, EVENT_OBJECT_REORDER, CHILDID_SELF)) << "the year view has other children";

    // A pick: the old selected day and the new one change their state.
    calendar->SetDate(D(1900, 2, 10));
    events.Take();
    const LONG tenth = ChildOfDay(D(1900, 2, 10));
    const LONG eleventh = ChildOfDay(D(1900, 2, 11));
    ASSERT_EQ(accessible->accDoDefaultAction(Child(eleventh)), S_OK);
    RunQueuedMessages();
    heard = events.Take();
    EXPECT_TRUE(HeardAny(heard, EVENT_OBJECT_STATECHANGE, tenth));
    EXPECT_TRUE(HeardAny(heard, EVENT_OBJECT_STATECHANGE, eleventh));
    EXPECT_TRUE(HeardAny(heard, EVENT_OBJECT_SELECTION, eleventh));
    EXPECT_FALSE(HeardAny(heard, EVENT_OBJECT_REORDER, CHILDID_SELF)) << "the same month";

    // Back to January 1900: Previous becomes unavailable, and says so.
    ASSERT_EQ(State(PreviousMonth), 0);
    Key(VK_PRIOR);
    heard = events.Take();
    EXPECT_EQ(State(PreviousMonth), STATE_SYSTEM_UNAVAILABLE);
    EXPECT_TRUE(HeardAny(heard, EVENT_OBJECT_STATECHANGE, PreviousMonth));

    // December 1900 in the decade view: Left and Up lead nowhere and say nothing.
    calendar->SetDate(D(1900, 12, 15));
    for (int zoom = 0; zoom < 2; ++zoom) {
        ASSERT_EQ(accessible->accDoDefaultAction(Child(Title())), S_OK);
        RunQueuedMessages();
    }
    ASSERT_EQ(Mode(), CalendarMode::Decade);
    events.Take();
    for (const WPARAM key : {VK_LEFT, VK_UP, VK_PRIOR}) {
        Key(key);
        EXPECT_EQ(events.Take(), Heard{}) << key;
        EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETFOCUSEDDAY, 0, 0), static_cast<LRESULT>(D(1900, 12, 15)));
    }
    Key(VK_RETURN);
    Key(VK_RETURN);
    EXPECT_EQ(Mode(), CalendarMode::Month);
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(1900, 12, 1)));
}

// The picker's window with the calendar in it, shown, so that the calendar
// can take the keyboard focus and the window can be disabled as a box does.
class CalendarInAWindowTest : public testing::Test {
protected:
    CalendarInAWindowTest()
    {
        ShowWindow(form.Handle(), SW_SHOW);
        SetForegroundWindow(form.Handle());
        // The date is set before OnChange is installed, so the list starts empty without being
        // cleared.
        calendar.SetDate(D(2026, 10, 14));
        calendar.OnChange = [this] { changes.push_back(calendar.GetDate()); };
    }

    LONG ChildOfDay(TDateTime day)
    {
        const LRESULT point = SendMessageW(calendar.Handle(), CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<INT_PTR>(day)), 0);
        EXPECT_NE(point, -1);
        POINT screen{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
        ClientToScreen(calendar.Handle(), &screen);
        VARIANT hit;
        EXPECT_EQ(accessible->accHitTest(screen.x, screen.y, &hit), S_OK);
        return hit.vt == VT_I4 ? hit.lVal : -1;
    }
    LONG State(LONG child)
    {
        VARIANT state;
        VariantInit(&state);
        EXPECT_EQ(accessible->get_accState(Child(child), &state), S_OK);
        return state.lVal;
    }
    LRESULT FocusedDay() { return SendMessageW(calendar.Handle(), CVM_GETFOCUSEDDAY, 0, 0); }

    TForm form{"MorvellaAccessibleForm", "Morvella", 361, 439, PickerDesign::FontHeight};
    ProbedCalendarView calendar{form.Handle(), 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts};
    Com<IAccessible> accessible = AccessibleOf(calendar.Handle());
    std::vector<TDateTime> changes;
};

// "Move the focus here": the calendar takes the keyboard focus and focuses
// the day, telling it by its focus event; nothing is picked, and the
// selection cannot be taken.
TEST_F(CalendarInAWindowTest, TakingTheFocusMovesItToTheCellAndPicksNothing)
{
    HeardEvents events(calendar.Handle());
    events.Take();
    const LONG day = ChildOfDay(D(2026, 10, 20));
    ASSERT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(day)), S_OK);
    EXPECT_EQ(GetFocus(), calendar.Handle());
    EXPECT_EQ(FocusedDay(), static_cast<LRESULT>(D(2026, 10, 20)));
    EXPECT_EQ(State(day), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    const Heard heard = events.Take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(std::ranges::find(heard, EVENT_OBJECT_FOCUS, &Heard::value_type::first)->second, day)
        << "the first focus event names the day";
    EXPECT_TRUE(changes.empty());

    const LONG other = ChildOfDay(D(2026, 10, 22));
    for (const LONG flags : {LONG{SELFLAG_TAKESELECTION}, LONG{SELFLAG_ADDSELECTION}, LONG{SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION},
                             LONG{SELFLAG_EXTENDSELECTION}, LONG{SELFLAG_REMOVESELECTION}})
        EXPECT_EQ(accessible->accSelect(flags, Child(other)), DISP_E_MEMBERNOTFOUND) << flags;
    for (const LONG flags : {LONG{SELFLAG_NONE}, LONG{0x40}, LONG{-1}})
        EXPECT_EQ(accessible->accSelect(flags, Child(other)), E_INVALIDARG) << flags;
    const LONG previous = HeaderPart(CalendarMode::Month, CalendarHitPart::Previous);
    EXPECT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(previous)), DISP_E_MEMBERNOTFOUND) << "not focusable";
    RunQueuedMessages();
    EXPECT_EQ(FocusedDay(), static_cast<LRESULT>(D(2026, 10, 20)));
    EXPECT_EQ(calendar.GetDate(), D(2026, 10, 14));
    EXPECT_TRUE(changes.empty());
}

// A box disables the window: every part is unavailable, nothing acts, and
// an action asked for before the box finds the window disabled when it runs.
TEST_F(CalendarInAWindowTest, WhileTheWindowIsDisabledNothingActs)
{
    const LONG day = ChildOfDay(D(2026, 10, 20));
    ASSERT_EQ(accessible->accDoDefaultAction(Child(day)), S_OK);
    EnableWindow(form.Handle(), FALSE);

    std::vector<VARIANT> listed(52);
    LONG obtained = 0;
    ASSERT_EQ(AccessibleChildren(accessible.get(), 0, 52, listed.data(), &obtained), S_OK);
    ASSERT_EQ(obtained, 52);
    EXPECT_NE(State(CHILDID_SELF) & STATE_SYSTEM_UNAVAILABLE, 0);
    for (LONG i = 0; i < obtained; ++i) {
        const LONG child = listed[static_cast<std::size_t>(i)].lVal;
        const LONG state = State(child);
        EXPECT_NE(state & STATE_SYSTEM_UNAVAILABLE, 0) << child;
        EXPECT_EQ(state & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE), 0) << child;
        EXPECT_EQ(accessible->accDoDefaultAction(Child(child)), DISP_E_MEMBERNOTFOUND) << child;
        EXPECT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(child)), DISP_E_MEMBERNOTFOUND) << child;
    }
    EXPECT_EQ(State(ChildOfDay(D(2026, 10, 14))) & STATE_SYSTEM_SELECTED, STATE_SYSTEM_SELECTED);
    // Keys and clicks that were queued before the box come to nothing too.
    for (const WPARAM key : {VK_RIGHT, VK_RETURN})
        SendMessageW(calendar.Handle(), WM_KEYDOWN, key, 1);
    SendMessageW(calendar.Handle(), WM_CHAR, L'5', 1);
    const LPARAM point = SendMessageW(calendar.Handle(), CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<INT_PTR>(D(2026, 10, 21))), 0);
    SendMessageW(calendar.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(calendar.Handle(), WM_LBUTTONUP, 0, point);
    EXPECT_EQ(FocusedDay(), static_cast<LRESULT>(D(2026, 10, 14)));
    RunQueuedMessages();
    EXPECT_TRUE(changes.empty()) << "the action queued before the box ran behind it";
    EXPECT_EQ(calendar.GetDate(), D(2026, 10, 14));

    EnableWindow(form.Handle(), TRUE);
    EXPECT_EQ(State(day), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE);
    ASSERT_EQ(accessible->accDoDefaultAction(Child(day)), S_OK);
    RunQueuedMessages();
    EXPECT_EQ(changes, std::vector<TDateTime>{D(2026, 10, 20)});
}

// A box disables the window, and enables it again as it closes: each time
// the calendar and its focused cell, the one a reader stands on, tell that
// their state changed, and read so, whether the calendar has the keyboard
// focus or not. Behind the box the calendar itself takes no focus either.
TEST_F(CalendarInAWindowTest, ABoxOpeningAndClosingIsToldAndNothingTakesTheFocusBehindIt)
{
    SendMessageW(calendar.Handle(), WM_KEYDOWN, VK_DOWN, 1); // the focus a week on, the selection stays
    ASSERT_EQ(FocusedDay(), static_cast<LRESULT>(D(2026, 10, 21)));
    const LONG focused = ChildOfDay(D(2026, 10, 21));
    const Heard told{{EVENT_OBJECT_STATECHANGE, CHILDID_SELF}, {EVENT_OBJECT_STATECHANGE, focused}};
    HeardEvents events(calendar.Handle());
    for (const bool keyboardFocus : {true, false}) {
        SCOPED_TRACE(keyboardFocus ? "the calendar has the keyboard focus" : "nothing has it");
        SetFocus(keyboardFocus ? calendar.Handle() : nullptr);
        ASSERT_EQ(GetFocus() == calendar.Handle(), keyboardFocus);
        events.Take();

        EnableWindow(form.Handle(), FALSE);
        EXPECT_EQ(events.Take(), told) << "opened";
        EXPECT_NE(State(CHILDID_SELF) & STATE_SYSTEM_UNAVAILABLE, 0);
        EXPECT_EQ(State(focused), STATE_SYSTEM_UNAVAILABLE);
        for (const LONG part : {LONG{CHILDID_SELF}, focused})
            EXPECT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(part)), DISP_E_MEMBERNOTFOUND) << part;
        EXPECT_EQ(GetFocus() == calendar.Handle(), keyboardFocus);

        EnableWindow(form.Handle(), TRUE);
        EXPECT_EQ(events.Take(), told) << "closed";
        EXPECT_EQ(State(CHILDID_SELF) & STATE_SYSTEM_UNAVAILABLE, 0);
        EXPECT_EQ(State(focused), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | (keyboardFocus ? STATE_SYSTEM_FOCUSED : 0));
    }
    // With the box gone, "move the focus here" on the calendar itself gives it the keyboard focus.
    ASSERT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(CHILDID_SELF)), S_OK);
    EXPECT_EQ(GetFocus(), calendar.Handle());
    EXPECT_EQ(FocusedDay(), static_cast<LRESULT>(D(2026, 10, 21)));
    RunQueuedMessages();
    EXPECT_TRUE(changes.empty());
}

namespace {

// Runs the thread's message loop when destroyed, as leaving COM's apartment
// does on Windows while a client is still connected.
struct PumpsWhenDestroyed {
    PumpsWhenDestroyed() = default;
    PumpsWhenDestroyed(const PumpsWhenDestroyed&) = delete;
    PumpsWhenDestroyed& operator=(const PumpsWhenDestroyed&) = delete;
    ~PumpsWhenDestroyed() { RunQueuedMessages(); }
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
    const Com<IAccessible> accessible = AccessibleOf(calendar->Handle());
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

namespace {

std::wstring UserLocaleText(LCTYPE type)
{
    wchar_t text[128]{};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 128);
    return text;
}

class CalendarSettingChange : public testing::Test {
protected:
    CalendarSettingChange()
    {
        calendar.SetDate(D(2026, 10, 14));
        events.Take();
    }

    std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), LONG child)
    {
        BSTR text = nullptr;
        EXPECT_EQ((accessible.get()->*get)(Child(child), &text), S_OK);
        return TakeText(text);
    }
    // As the system tells top-level windows only, and the form passes it on.
    void SettingsChanged() { SendMessageW(form.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl")); }

    TForm form{"MorvellaSettingChangeForm", "Morvella", 361, 439, PickerDesign::FontHeight};
    TCalendarView calendar{form.Handle(), 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts};
    Com<IAccessible> accessible = AccessibleOf(calendar.Handle());
    HeardEvents events{calendar.Handle(), EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE};
};

}

// The user changes the year-month pattern while the window is open: the
// title a person sees and hears follows at once, and a screen reader is told.
TEST_F(CalendarSettingChange, TheRenamedTitleIsAnnounced)
{
    ASSERT_TRUE(accessible);
    ASSERT_TRUE(events.Hooked());
    EXPECT_EQ(Text(&IAccessible::get_accName, MonthTitle), SystemDate(D(2026, 10, 1), DATE_YEARMONTH));
    SettingsChanged();
    EXPECT_EQ(events.Take(EVENT_OBJECT_NAMECHANGE), std::vector<LONG>{}) << "nothing changed, nothing is said";

    const LocaleOverride pattern(LOCALE_SYEARMONTH, L"MM.yyyy");
    // Makes sure the new pattern reaches the system's own formatting; otherwise the checks of the
    // calendar below would prove nothing.
    ASSERT_EQ(SystemDate(D(2026, 10, 1), DATE_YEARMONTH), L"10.2026");
    SettingsChanged();
    EXPECT_EQ(Text(&IAccessible::get_accName, MonthTitle), L"10.2026");
    EXPECT_EQ(Text(&IAccessible::get_accName, CHILDID_SELF), L"10.2026");
    // An exact list, so order counts: the control first, then its title, each once.
    EXPECT_EQ(events.Take(EVENT_OBJECT_NAMECHANGE), (std::vector<LONG>{CHILDID_SELF, MonthTitle}))
        << "the control and its title, and no day";
    // The value is the selected day in the long date format, which the year-month pattern does not
    // touch.
    EXPECT_EQ(events.Take(EVENT_OBJECT_VALUECHANGE), std::vector<LONG>{});
}

// A long date with the era and quoted text: every day is renamed, and reads
// whole, its era once.
TEST_F(CalendarSettingChange, RenamedDaysAreAnnouncedAndReadWhole)
{
    ASSERT_TRUE(accessible);
    ASSERT_TRUE(events.Hooked());
    const LocaleOverride pattern(LOCALE_SLONGDATE, L"gg dddd 'de' d MMMM yyyy");
    SettingsChanged();
    const CalendarPage october{CalendarMode::Month, D(2026, 10, 14)};
    // The ids are worked out from the page and cell number, not read from the control, in the
    // order in which the events are expected.
    std::vector<LONG> days;
    for (int cell = 0; cell < 42; ++cell)
        days.push_back(CalendarPartId(october, {CalendarHitPart::Cell, cell}));
    EXPECT_EQ(events.Take(EVENT_OBJECT_NAMECHANGE), days) << "every day, and not the title";
    // The selected day's long date is the control's value, so it changes along with the names of
    // the days.
    EXPECT_EQ(events.Take(EVENT_OBJECT_VALUECHANGE), std::vector<LONG>{CHILDID_SELF});

    wchar_t era[64]{};
    GetCalendarInfoEx(LOCALE_NAME_USER_DEFAULT, CAL_GREGORIAN, nullptr, CAL_SERASTRING, era, 64, nullptr);
    // Built from the locale's own words, so the test does not depend on one language. 14 October
    // 2026 is a Wednesday, the third day counted from Monday, hence LOCALE_SDAYNAME3. The genitive
    // is asked for because some languages inflect a month's name beside a day number.
    const std::wstring expected = std::wstring(era) + L" " + UserLocaleText(LOCALE_SDAYNAME3) + L" de 14 " +
                                  UserLocaleText(LOCALE_SMONTHNAME10 | LOCALE_RETURN_GENITIVE_NAMES) + L" 2026";
    EXPECT_EQ(Text(&IAccessible::get_accValue, CHILDID_SELF), expected);
}

// Another locale renames the weekday headers of the month view, each told;
// the year view has none to rename.
TEST_F(CalendarSettingChange, RenamedWeekdayHeadersAreAnnounced)
{
    ASSERT_TRUE(events.Hooked());
    CalendarNames english(L"en-US"), german(L"de-DE");
    english.Load();
    german.Load();
    ASSERT_NE(english.WeekdayName(0), german.WeekdayName(0));
    CalendarModel model(D(2026, 10, 14));
    AnnounceCalendarRenames(calendar.Handle(), model, english.Spoken(model), german.Spoken(model));
    const CalendarPage october{CalendarMode::Month, D(2026, 10, 14)};
    const std::vector<LONG> renamed = events.Take(EVENT_OBJECT_NAMECHANGE);
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(std::ranges::count(renamed, CalendarPartId(october, {CalendarHitPart::Weekday, column})), 1) << column;
    model.ZoomOut();
    AnnounceCalendarRenames(calendar.Handle(), model, english.Spoken(model), german.Spoken(model));
    const std::vector<LONG> inYearView = events.Take(EVENT_OBJECT_NAMECHANGE);
    EXPECT_FALSE(inYearView.empty());
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(std::ranges::count(inYearView, CalendarPartId(october, {CalendarHitPart::Weekday, column})), 0)
            << "no weekday header in the year view";
}
