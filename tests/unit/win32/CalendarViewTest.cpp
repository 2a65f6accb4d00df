#include "calendarview/CalendarView.h"

#include "tests/support/MessageQueue.h"
#include "tests/unit/CalendarTestDays.h"
#include "tests/unit/win32/ProbedCalendarView.h"
#include "toolkit/Form.h"
#include "toolkit/GdiObjects.h"
#include "toolkit/GdiScope.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using calendar_test::D;

// A message-only parent needs no display, so the control runs headless too.
class CalendarViewTest : public testing::Test {
protected:
    CalendarViewTest()
    {
        calendar.OnChange = [this] { changes.push_back(Send(CVM_GETSELECTED)); };
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageW(calendar.Handle(), message, wParam, lParam);
    }
    LRESULT DayPoint(TDateTime day) { return Send(CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<INT_PTR>(day))); }
    // A click as the system delivers it: the release goes where the press took the mouse.
    void ClickAt(LRESULT point, UINT press = WM_LBUTTONDOWN)
    {
        Send(press, MK_LBUTTON, point);
        Send(WM_LBUTTONUP, 0, point);
    }
    void ClickDay(TDateTime day)
    {
        const LRESULT point = DayPoint(day);
        ASSERT_NE(point, -1) << "day not shown";
        ClickAt(point);
    }
    void ClickPart(CalendarHitPart part) { ClickAt(Send(CVM_GETPARTPOINT, static_cast<WPARAM>(part))); }
    void Key(WPARAM key, LPARAM flags = 1) { Send(WM_KEYDOWN, key, flags); }
    // With Ctrl held, as GetKeyState reports it to the control.
    void ControlKey(WPARAM key)
    {
        BYTE state[256]{};
        GetKeyboardState(state);
        state[VK_CONTROL] = 0x80;
        SetKeyboardState(state);
        Key(key);
        state[VK_CONTROL] = 0;
        SetKeyboardState(state);
    }

    ProbedCalendarView calendar{HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts};
    // The selection the control reports from inside each OnChange.
    std::vector<LRESULT> changes;
};

constexpr LRESULT NoneSelected = -700000;


}

TEST_F(CalendarViewTest, StartsWithNoSelectionInTheMonthView)
{
    EXPECT_EQ(calendar.GetDate(), NoDate);
    EXPECT_EQ(Send(CVM_GETSELECTED), NoneSelected);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarMonthView);
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(Date()));
    EXPECT_EQ(GetDlgCtrlID(calendar.Handle()), 100);
    wchar_t className[64]{};
    GetClassNameW(calendar.Handle(), className, 64);
    EXPECT_STREQ(className, L"MorvellaCalendarView");
    const LONG_PTR style = GetWindowLongPtrW(calendar.Handle(), GWL_STYLE);
    EXPECT_EQ(style & (WS_TABSTOP | WS_GROUP | WS_CHILD), WS_TABSTOP | WS_GROUP | WS_CHILD);
}

TEST_F(CalendarViewTest, SetDateAndAddSelectedDateRaiseOnlyOnChange)
{
    calendar.SetDate(D(2026, 10, 6));
    calendar.AddSelectedDate(D(2026, 10, 6));
    calendar.SetDate(D(2026, 10, 6));
    EXPECT_EQ(changes, (std::vector<LRESULT>{Day(D(2026, 10, 6))}));
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2026, 10, 1)));
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(2026, 10, 6)));

    calendar.AddSelectedDate(D(1950, 7, 4));
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.back(), Day(D(1950, 7, 4)));
    EXPECT_EQ(calendar.GetDate(), D(1950, 7, 4));
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(1950, 7, 1)));

    // A day before 1900 is never selected: the selection goes, the view stays.
    calendar.SetDate(D(1850, 7, 4));
    EXPECT_EQ(changes, (std::vector<LRESULT>{Day(D(2026, 10, 6)), Day(D(1950, 7, 4)), NoneSelected}));
    EXPECT_EQ(calendar.GetDate(), NoDate);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(1950, 7, 1)));
}

// 31 December 1899 is shown in January 1900's first row, dimmed; neither the
// mouse nor a key reaches it or anything earlier.
TEST_F(CalendarViewTest, NothingBefore1900IsShownAsPickableOrReached)
{
    calendar.SetDate(D(1900, 1, 2));
    changes.clear();
    const LRESULT dimmed = DayPoint(D(1899, 12, 31));
    ASSERT_NE(dimmed, -1);
    ClickAt(dimmed);
    ClickAt(dimmed, WM_LBUTTONDBLCLK);
    ClickPart(CalendarHitPart::Previous);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    for (const WPARAM key : {VK_LEFT, VK_LEFT, VK_UP, VK_PRIOR})
        Key(key);
    ControlKey(VK_PRIOR);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(1900, 1, 1)));
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(1900, 1, 1)));
    EXPECT_TRUE(changes.empty());
    Key(VK_RETURN);
    EXPECT_EQ(changes, (std::vector<LRESULT>{Day(D(1900, 1, 1))}));

    ControlKey(VK_UP);
    ControlKey(VK_UP);
    ClickAt(Send(CVM_GETCELLPOINT, 0)); // 1899
    ControlKey(VK_PRIOR);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarDecadeView);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(1900, 1, 1)));
}

TEST_F(CalendarViewTest, ClicksSelectDaysAndTheSelectedDayAgain)
{
    calendar.SetDate(D(2026, 10, 6));
    changes.clear();
    ClickDay(D(2026, 10, 20));
    ClickDay(D(2026, 10, 20)); // a retry after a failed pick gets the same day
    ClickDay(D(2026, 9, 28)); // shown before the 1st, and selectable
    EXPECT_EQ(changes, (std::vector<LRESULT>{Day(D(2026, 10, 20)), Day(D(2026, 10, 20)), Day(D(2026, 9, 28))}));
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2026, 9, 1)));
    EXPECT_EQ(DayPoint(D(2026, 12, 1)), -1);
}

TEST_F(CalendarViewTest, NavigationByTheHeaderRaisesNothing)
{
    calendar.SetDate(D(2026, 10, 6));
    changes.clear();
    ClickPart(CalendarHitPart::Next);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2026, 11, 1)));
    ClickPart(CalendarHitPart::Previous);
    ClickPart(CalendarHitPart::Previous);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2026, 9, 1)));
    ClickPart(CalendarHitPart::Title);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarYearView);
    EXPECT_EQ(DayPoint(D(2026, 10, 6)), -1) << "no days in the year view";
    ClickPart(CalendarHitPart::Title);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarDecadeView);
    ClickPart(CalendarHitPart::Previous);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2010, 1, 1)));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(calendar.GetDate(), D(2026, 10, 6));
}

TEST_F(CalendarViewTest, KeysMoveTheFocusAndEnterOrSpaceSelect)
{
    calendar.SetDate(D(2026, 10, 31));
    changes.clear();
    Key(VK_RIGHT);
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(2026, 11, 1)));
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2026, 11, 1)));
    Key(VK_NEXT);
    Key(VK_END);
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(2026, 12, 31)));
    EXPECT_TRUE(changes.empty());

    Key(VK_RETURN);
    Key(VK_SPACE, 1 | (1 << 30)); // auto-repeat of a held key
    EXPECT_EQ(changes, (std::vector<LRESULT>{Day(D(2026, 12, 31))}));
    Key(VK_SPACE);
    EXPECT_EQ(changes, (std::vector<LRESULT>{Day(D(2026, 12, 31)), Day(D(2026, 12, 31))}));
}

TEST_F(CalendarViewTest, AsksTheDialogManagerForEnterEscAndPagingKeys)
{
    const auto code = [&](UINT message, WPARAM key) {
        MSG msg{calendar.Handle(), message, key, 0, 0, {}};
        return Send(WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg));
    };
    const LRESULT base = DLGC_WANTARROWS | DLGC_WANTCHARS;
    for (const WPARAM key : {VK_RETURN, VK_SPACE, VK_PRIOR, VK_NEXT, VK_HOME, VK_END})
        EXPECT_EQ(code(WM_KEYDOWN, key), base | DLGC_WANTMESSAGE) << key;
    EXPECT_EQ(code(WM_KEYDOWN, VK_TAB), base);
    EXPECT_EQ(Send(WM_GETDLGCODE), base);

    // Esc in the month view is the dialog manager's: its IDCANCEL closes the
    // form. In the year and decade views it zooms in.
    EXPECT_EQ(code(WM_KEYDOWN, VK_ESCAPE), base);
    Key(VK_ESCAPE);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarMonthView);
    ControlKey(VK_UP);
    EXPECT_EQ(code(WM_KEYDOWN, VK_ESCAPE), base | DLGC_WANTMESSAGE);
    ControlKey(VK_UP);
    EXPECT_EQ(code(WM_KEYDOWN, VK_ESCAPE), base | DLGC_WANTMESSAGE);
}

// Renders through WM_PRINTCLIENT and looks where CVM_GETDAYPOINT says a day
// is: the selected day is filled with the highlight, another day is not.
TEST_F(CalendarViewTest, PaintsTheSelectionWhereTheDayIsHit)
{
    calendar.SetDate(D(2026, 10, 14));
    RECT client{};
    GetClientRect(calendar.Handle(), &client);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(dc && bitmap);
    const SelectedObject selected(dc.get(), bitmap.get());
    Send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);

    // Beside the digits but inside the cell.
    const auto colourNear = [&](TDateTime day) {
        const LRESULT point = DayPoint(day);
        return GetPixel(dc.get(), GET_X_LPARAM(point) - 15, GET_Y_LPARAM(point) - 15);
    };
    EXPECT_EQ(colourNear(D(2026, 10, 14)), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(colourNear(D(2026, 10, 21)), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(GetPixel(dc.get(), 0, 0), GetSysColor(COLOR_GRAYTEXT)) << "frame";
}

TEST_F(CalendarViewTest, ChangeDpiScalesTheControlAndItsParts)
{
    calendar.SetDate(D(2026, 10, 14));
    RECT before{};
    GetClientRect(calendar.Handle(), &before);
    const LRESULT pointBefore = DayPoint(D(2026, 10, 14));

    calendar.ChangeDpi(192);
    RECT after{};
    GetClientRect(calendar.Handle(), &after);
    EXPECT_EQ(after.right, 2 * before.right);
    EXPECT_EQ(after.bottom, 2 * before.bottom);
    const LRESULT pointAfter = DayPoint(D(2026, 10, 14));
    EXPECT_NEAR(GET_X_LPARAM(pointAfter), 2 * GET_X_LPARAM(pointBefore), 4);
    EXPECT_NEAR(GET_Y_LPARAM(pointAfter), 2 * GET_Y_LPARAM(pointBefore), 4);
    RECT window{};
    GetWindowRect(calendar.Handle(), &window);
    EXPECT_EQ(window.right - window.left, 2 * 346);

    ClickDay(D(2026, 10, 22));
    EXPECT_EQ(calendar.GetDate(), D(2026, 10, 22)) << "clicks hit the new layout";
}

TEST_F(CalendarViewTest, PicksOnReleaseOverThePressedDayOnly)
{
    calendar.SetDate(D(2026, 10, 6));
    changes.clear();
    const LRESULT day = DayPoint(D(2026, 10, 20));
    const LRESULT other = DayPoint(D(2026, 10, 21));

    Send(WM_LBUTTONDOWN, MK_LBUTTON, day);
    EXPECT_EQ(GetCapture(), calendar.Handle()) << "the release must come here";
    EXPECT_TRUE(changes.empty()) << "nothing on the press";
    Send(WM_MOUSEMOVE, MK_LBUTTON, other);
    Send(WM_LBUTTONUP, 0, other);
    EXPECT_TRUE(changes.empty()) << "dragged off";
    EXPECT_EQ(GetCapture(), nullptr);

    Send(WM_LBUTTONDOWN, MK_LBUTTON, day);
    ReleaseCapture(); // taken away, as by another window
    Send(WM_LBUTTONUP, 0, day);
    EXPECT_TRUE(changes.empty()) << "capture lost";

    Send(WM_LBUTTONDOWN, MK_LBUTTON, day);
    Send(WM_MOUSEMOVE, MK_LBUTTON, other);
    Send(WM_MOUSEMOVE, MK_LBUTTON, day);
    Send(WM_LBUTTONUP, 0, day);
    EXPECT_EQ(changes, (std::vector<LRESULT>{Day(D(2026, 10, 20))}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(CalendarViewTest, DoubleClickOnAMonthZoomsInOnceAndPicksNothing)
{
    calendar.SetDate(D(2026, 10, 6));
    ClickPart(CalendarHitPart::Title);
    changes.clear();
    ASSERT_EQ(Send(CVM_GETVIEWMODE), CalendarYearView);
    const LRESULT march = Send(CVM_GETPARTPOINT, static_cast<WPARAM>(CalendarHitPart::Title)) + MAKELONG(0, 120); // below the header, in the grid
    ClickAt(march);
    // The second press of a double-click, as the system reports it to this window class.
    const bool doubleClicks = (GetClassLongPtrW(calendar.Handle(), GCL_STYLE) & CS_DBLCLKS) != 0;
    ClickAt(march, doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarMonthView);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(calendar.GetDate(), D(2026, 10, 6));
}

TEST_F(CalendarViewTest, ZoomFarPageTodayEscAndWheelNavigateWithoutPicking)
{
    calendar.SetDate(D(2026, 10, 6));
    changes.clear();
    ControlKey(VK_UP);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarYearView);
    ControlKey(VK_UP);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarDecadeView);
    ControlKey(VK_NEXT);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2120, 1, 1))) << "a century on";
    Key(VK_ESCAPE);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarYearView);
    ControlKey(VK_PRIOR);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2116, 1, 1))) << "a decade back";
    ControlKey(VK_DOWN);
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarMonthView);
    ControlKey(VK_PRIOR);
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(2115, 10, 6))) << "a year back";
    Key(VK_PRIOR);
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(2115, 9, 6))) << "without Ctrl a month";

    ControlKey(VK_HOME);
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(Date()));
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarMonthView);

    calendar.SetDate(D(2026, 10, 6));
    changes.clear();
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2026, 9, 1)));
    for (int step = 0; step < 3; ++step)
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA / 3)), 0);
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2026, 10, 1))) << "three small steps make a notch";
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(calendar.GetDate(), D(2026, 10, 6));
}

TEST_F(CalendarViewTest, TypedCharactersMoveTheFocusWithoutPicking)
{
    calendar.SetDate(D(2026, 4, 15));
    changes.clear();
    // Sent at once, so all within the typing interval.
    const auto type = [&](std::wstring_view text) {
        for (const wchar_t character : text)
            EXPECT_EQ(Send(WM_CHAR, character), 0);
    };
    type(L"1965");
    EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(1965, 4, 1)));
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(1965, 4, 15)));
    Key(VK_RIGHT); // a new number
    type(L"\uff12\uff10"); // full-width digits, as an input method gives them
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(1965, 4, 20)));

    ControlKey(VK_UP);
    type(L"MA");
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(1965, 5, 20))) << "names in any case";
    type(L"x");
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(1965, 5, 20)));
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarYearView);

    type(L"\r ");
    EXPECT_EQ(Send(CVM_GETVIEWMODE), CalendarYearView) << "Enter and Space act as keys only";
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(calendar.GetDate(), D(2026, 4, 15));
}

TEST_F(CalendarViewTest, NumpadDigitsTypeAsTheRowDigits)
{
    calendar.SetDate(D(2026, 4, 15));
    // NumLock on: without it the numpad's keys arrive as Home, End and the arrows.
    BYTE state[256]{};
    GetKeyboardState(state);
    const BYTE numLock = state[VK_NUMLOCK];
    state[VK_NUMLOCK] |= 1;
    SetKeyboardState(state);
    for (const WPARAM key : {VK_NUMPAD2, VK_NUMPAD7}) {
        const MSG down{calendar.Handle(), WM_KEYDOWN, key, 1, 0, {}};
        TranslateMessage(&down);
        DispatchMessageW(&down);
        MSG typed{};
        while (PeekMessageW(&typed, calendar.Handle(), 0, 0, PM_REMOVE))
            DispatchMessageW(&typed);
    }
    state[VK_NUMLOCK] = numLock;
    SetKeyboardState(state);
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(2026, 4, 27)));
}

namespace {

// A device context's pixels, read through a top-down 32-bit DIB, without the
// byte GDI leaves undefined.
class Picture {
public:
    Picture(int width, int height) : FWidth(width), FHeight(height)
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        FBitmap.reset(CreateDIBSection(FDc.get(), &info, DIB_RGB_COLORS, &FBits, nullptr, 0));
        if (!FDc || !FBitmap)
            throw std::runtime_error("no bitmap to read into");
        FSelected.emplace(FDc.get(), FBitmap.get());
    }

    HDC Dc() const { return FDc.get(); }

    std::vector<std::uint32_t> Pixels() const
    {
        GdiFlush();
        const auto* bits = static_cast<const std::uint32_t*>(FBits);
        std::vector<std::uint32_t> pixels(bits, bits + static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight));
        for (std::uint32_t& pixel : pixels)
            pixel &= 0xFFFFFF;
        return pixels;
    }

private:
    int FWidth;
    int FHeight;
    void* FBits = nullptr;
    UniqueMemoryDc FDc{CreateCompatibleDC(nullptr)};
    UniqueBitmap FBitmap;
    std::optional<SelectedObject> FSelected;
};

}

// The window shows what painting draws, whole and the right way up: the
// picture that WM_PAINT copies in from its buffer is the one WM_PRINTCLIENT
// draws straight into a bitmap.
TEST(CalendarViewPaintTest, TheWindowShowsThePicturePaintingDraws)
{
    TForm form{"MorvellaPaintForm", "Morvella", 361, 439, PickerDesign::FontHeight};
    ProbedCalendarView calendar{form.Handle(), 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts};
    // A picture that is not the same upside down: the selection in the first week.
    calendar.SetDate(D(2026, 10, 1));
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    RunQueuedMessages();
    RECT client{};
    GetClientRect(calendar.Handle(), &client);

    RedrawWindow(calendar.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const Picture shown(client.right, client.bottom);
    {
        const UniqueHandle<WindowDcTraits> window({calendar.Handle(), GetDC(calendar.Handle())});
        ASSERT_TRUE(BitBlt(shown.Dc(), 0, 0, client.right, client.bottom, window.get(), 0, 0, SRCCOPY));
    }
    const Picture drawn(client.right, client.bottom);
    SendMessageW(calendar.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn.Dc()), PRF_CLIENT);

    const std::vector<std::uint32_t> pixels = drawn.Pixels();
    ASSERT_GT(std::set<std::uint32_t>(pixels.begin(), pixels.end()).size(), 2u) << "nothing but the face and frame";
    const std::vector<std::uint32_t> onScreen = shown.Pixels();
    ASSERT_EQ(onScreen.size(), pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        differing += onScreen[i] != pixels[i];
    EXPECT_EQ(differing, 0u) << "of " << pixels.size() << " pixels";
}
