#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/RegistryOverride.h"
#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"

#include <oleacc.h>

#include <windowsx.h>

#include <memory>
#include <vector>

using namespace std::chrono;

namespace {

// The calendar's child ids: three header parts, then the days.
constexpr LONG TitleChild = 2;

VARIANT Child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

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

struct ReleaseCom {
    void operator()(IUnknown* object) const { object->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, ReleaseCom>;

// A screen reader's view: COM on this thread, the calendar's accessible
// object from its window, and the WinEvents of the picker's process, which
// arrive out of context through this thread's message queue.
class ScreenReader {
public:
    explicit ScreenReader(HWND calendar) : FCalendar(calendar)
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        Current = this;
        DWORD process = 0;
        GetWindowThreadProcessId(calendar, &process);
        FHook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, &ScreenReader::Hook, process, 0,
                                WINEVENT_OUTOFCONTEXT);
        IAccessible* object = nullptr;
        FResult = AccessibleObjectFromWindow(calendar, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&object));
        FAccessible.reset(object);
    }
    ~ScreenReader()
    {
        FAccessible.reset();
        if (FHook)
            UnhookWinEvent(FHook);
        Current = nullptr;
        CoUninitialize();
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    HRESULT Result() const { return FResult; }
    bool Hooked() const { return FHook != nullptr; }
    IAccessible* operator->() const { return FAccessible.get(); }

    // Runs this thread's messages until the calendar raised the event for the
    // child (any child but the control itself when child is negative).
    bool WaitForEvent(DWORD event, LONG child)
    {
        const auto seen = [&] {
            for (const auto& [e, c] : FEvents)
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
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            return condition();
        });
    }
    LONG LastChildOf(DWORD event) const
    {
        for (auto e = FEvents.rbegin(); e != FEvents.rend(); ++e)
            if (e->first == event)
                return e->second;
        return -1;
    }
    void Forget() { FEvents.clear(); }

    std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), LONG child) const
    {
        BSTR text = nullptr;
        (FAccessible.get()->*get)(Child(child), &text);
        std::wstring result = text ? text : L"";
        SysFreeString(text);
        return result;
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
    static void CALLBACK Hook(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
    {
        if (Current && window == Current->FCalendar && object == OBJID_CLIENT)
            Current->FEvents.emplace_back(event, child);
    }

    // The hook's callback carries no context of its own.
    static inline ScreenReader* Current = nullptr;
    HWND FCalendar;
    HWINEVENTHOOK FHook = nullptr;
    HRESULT FResult = E_FAIL;
    AccessiblePtr FAccessible;
    std::vector<std::pair<DWORD, LONG>> FEvents;
};

constexpr LONG DayStates = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;

COLORREF ScreenPixel(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, client.x, client.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

}

class Accessibility : public PickerFixture {
protected:
    // A point inside a day's cell beside its digits.
    POINT BesideDay(CalendarDay day) const
    {
        const LRESULT point = AskCalendar(CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<LONG_PTR>(day))).value_or(-1);
        return {GET_X_LPARAM(point) - 15, GET_Y_LPARAM(point) - 15};
    }
};

TEST_F(Accessibility, ScreenReaderFollowsTheKeysAndPicksByTheDefaultAction)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_EQ(Focused(), FCalendar);
    ScreenReader reader(FCalendar);
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_TRUE(reader.Hooked());

    const LONG today = reader.FocusedChild();
    EXPECT_EQ(reader.Name(today), SystemDate(FToday, DATE_LONGDATE));
    EXPECT_EQ(reader.State(today), DayStates | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED);
    EXPECT_EQ(reader.Text(&IAccessible::get_accDescription, today), L"Today");
    EXPECT_EQ(reader.Name(CHILDID_SELF), SystemDate(FToday, DATE_YEARMONTH));

    ASSERT_NO_FATAL_FAILURE(Press({VK_RIGHT}));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_FOCUS, -1)) << "no focus event for a day";
    const year_month_day tomorrow{sys_days{FToday} + days{1}};
    const LONG next = reader.LastChildOf(EVENT_OBJECT_FOCUS);
    EXPECT_EQ(reader.FocusedChild(), next);
    EXPECT_EQ(reader.Name(next), SystemDate(tomorrow, DATE_LONGDATE));
    EXPECT_EQ(reader.State(next), DayStates | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(reader.State(today) & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED), STATE_SYSTEM_SELECTED);

    // A month on: the control and its title are renamed, the focus follows.
    reader.Forget();
    ASSERT_NO_FATAL_FAILURE(Press({VK_NEXT}));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_NAMECHANGE, TitleChild));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_FOCUS, -1));
    const auto focusedDay = AskCalendar(CVM_GETFOCUSEDDAY);
    ASSERT_TRUE(focusedDay);
    const year_month_day picked = DateOf(static_cast<CalendarDay>(*focusedDay));
    EXPECT_EQ(reader.Name(CHILDID_SELF), SystemDate(picked, DATE_YEARMONTH));
    const LONG pickedChild = reader.FocusedChild();
    EXPECT_EQ(pickedChild, reader.LastChildOf(EVENT_OBJECT_FOCUS));
    EXPECT_EQ(reader.Name(pickedChild), SystemDate(picked, DATE_LONGDATE));

    ASSERT_EQ(reader->accDoDefaultAction(Child(pickedChild)), S_OK);
    EXPECT_TRUE(reader.WaitForEvent(EVENT_OBJECT_SELECTION, pickedChild));
    EXPECT_EQ(ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(PickedFile()), DateText(picked, "ymd", "/"));
}

TEST_F(Accessibility, ScreenReaderFollowsTypingAsItFollowsTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ScreenReader reader(FCalendar);
    ASSERT_EQ(reader.Result(), S_OK);
    ASSERT_TRUE(reader.Hooked());

    // A year: the month keeps its place, the day too where the month has it.
    year_month_day typed = year{1965} / FToday.month() / FToday.day();
    if (!typed.ok())
        typed = year{1965} / FToday.month() / last;
    ASSERT_NO_FATAL_FAILURE(Type({'1', '9', '6', '5'}));
    ASSERT_TRUE(reader.WaitForEvent(EVENT_OBJECT_NAMECHANGE, TitleChild));
    ASSERT_TRUE(reader.WaitFor([&] { return reader.Name(reader.LastChildOf(EVENT_OBJECT_FOCUS)) == SystemDate(typed, DATE_LONGDATE); }))
        << "the focus event names " << testing::PrintToString(reader.Name(reader.LastChildOf(EVENT_OBJECT_FOCUS)));
    EXPECT_EQ(reader.Name(CHILDID_SELF), SystemDate(typed, DATE_YEARMONTH));
    EXPECT_EQ(reader.FocusedChild(), reader.LastChildOf(EVENT_OBJECT_FOCUS));
    EXPECT_EQ(reader.State(reader.FocusedChild()), DayStates | STATE_SYSTEM_FOCUSED) << "focused, not selected";
    EXPECT_EQ(AskCalendar(CVM_GETSELECTED), DayOf(FToday));
}

TEST_F(Accessibility, FocusMarksShowOnTheRadioButtonsWithoutAMouse)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const auto marksShown = [&](HWND control) {
        return (Query(control, WM_QUERYUISTATE).value_or(UISF_HIDEFOCUS) & UISF_HIDEFOCUS) == 0;
    };
    EXPECT_TRUE(marksShown(FCalendar)) << "before the first key";
    ASSERT_NO_FATAL_FAILURE(Press({VK_TAB}));
    ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(rbDefault); }));
    ASSERT_NO_FATAL_FAILURE(Press({VK_DOWN}));
    ASSERT_TRUE(WaitUntil([&] { return Focused() == Control(rbFormat2); }));
    for (const int id : {rbDefault, rbFormat2, rbFormat5})
        EXPECT_TRUE(marksShown(Control(id))) << id;
    ASSERT_NO_FATAL_FAILURE(Press({VK_SHIFT, VK_TAB}));
    ASSERT_TRUE(WaitUntil([&] { return Focused() == FCalendar; }));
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
        {"selected day", FCalendar, BesideDay(DayOf(FToday)), RGB(0, 255, 255)},
        {"other day", FCalendar, BesideDay(DayThisMonth(FToday.day() < day{15} ? 20 : 6)), RGB(0, 0, 0)},
        {"calendar frame", FCalendar, {0, 0}, RGB(0, 255, 0)},
        {"form", FWindow, {4, 200}, RGB(64, 0, 64)},
        {"radio button beside its caption", Control(rbFormat2), {108, 8}, RGB(64, 0, 64)},
    };
    for (const Expected& e : expected)
        EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(e.Window, e.At) == e.Colour; }))
            << e.What << ": " << std::hex << ScreenPixel(e.Window, e.At);
}
