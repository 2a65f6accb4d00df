#include "calendar/win32/CalendarView.h"

#include "calendar/win32/CalendarChildren.h"
#include "calendar/win32/CalendarWinEvents.h"
#include "toolkit/GdiScope.h"

#include <windowsx.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// Posted to itself to carry out an accessible default action: wParam is the child id.
constexpr UINT PressPartMessage = WM_USER + 0x1F0;

// Rings at the next local midnight, when today moves on.
constexpr UINT_PTR MidnightTimer = 1;

// The keys of the platform's own calendars: Ctrl+Up and Ctrl+Down zoom out and
// in, Ctrl+Page Up and Ctrl+Page Down move by the larger period, Ctrl+Home
// returns to today.
std::optional<CalendarKey> KeyFor(WPARAM key, bool control)
{
    switch (key) {
    case VK_LEFT: return CalendarKey::Left;
    case VK_RIGHT: return CalendarKey::Right;
    case VK_UP: return control ? CalendarKey::ZoomOut : CalendarKey::Up;
    case VK_DOWN: return control ? CalendarKey::ZoomIn : CalendarKey::Down;
    case VK_PRIOR: return control ? CalendarKey::PageUpFar : CalendarKey::PageUp;
    case VK_NEXT: return control ? CalendarKey::PageDownFar : CalendarKey::PageDown;
    case VK_HOME: return control ? CalendarKey::Today : CalendarKey::Home;
    case VK_END: return CalendarKey::End;
    case VK_RETURN: return CalendarKey::Enter;
    case VK_SPACE: return CalendarKey::Space;
    case VK_ESCAPE: return CalendarKey::Escape;
    default: return std::nullopt;
    }
}

// Keys the dialog manager would otherwise take for itself: Enter for the
// default button, Esc for IDCANCEL, and the paging keys some dialogs use.
bool DialogTakes(WPARAM key)
{
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        return true;
    default:
        return false;
    }
}

CalendarPoint PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

bool IsInput(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}

}

TCalendarView::TCalendarView(HWND parent, int controlId, const RECT& designBounds,
                             const CalendarFontHeights& fontHeights, LocalClock clock)
    : TChildControl(parent, designBounds), FClock(std::move(clock)), FModel(std::floor(FClock())),
      FFontHeights(fontHeights)
{
    LoadNames();
    CreateFonts();

    WNDCLASSEXW wc{};
    wc.style = CS_DBLCLKS;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    const Placement at = Placed();
    CreateHandle(L"MorvellaCalendarView", wc, 0, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP, at.X, at.Y,
                 at.Width, at.Height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)));
    LayOut();
    FollowTheClock();
}

TCalendarView::~TCalendarView() { DestroyHandle(); }

// Every change of the model comes through here, whatever its input: step
// changes the model and says whether that was a pick. The view and a screen
// reader are brought up to date before OnChange, since its handler may run a
// modal loop or read the control.
template <typename Step>
void TCalendarView::Change(Step step)
{
    const CalendarModel before = FModel;
    const bool picked = step();
    Refresh();
    if (Handle())
        AnnounceCalendarChange(Handle(), before, FModel);
    if (picked && OnChange)
        OnChange();
}

TDateTime TCalendarView::GetDate() const { return FModel.Selected(); }

void TCalendarView::SetDate(TDateTime day)
{
    Change([&] { return FModel.SetDate(day); });
}

void TCalendarView::AddSelectedDate(TDateTime day)
{
    Change([&] { return FModel.AddSelectedDate(day); });
}

void TCalendarView::LoadNames()
{
    const CalendarNames before = FNames;
    FNames.Load();
    FTyping = CalendarTyping(FNames.TypingNames());
    if (Handle())
        AnnounceCalendarRenames(Handle(), FModel, before, FNames);
}

void TCalendarView::Rescaled()
{
    CreateFonts();
    LayOut();
    Refresh();
}

void TCalendarView::CreateFonts()
{
    FFonts = CreateCalendarFonts(FFontHeights, Dpi());
}

void TCalendarView::LayOut()
{
    RECT client{};
    if (Handle())
        GetClientRect(Handle(), &client);
    const ScreenDc screen;
    FLayout = LayOutCalendar({client.left, client.top, client.right, client.bottom},
                             MeasureCalendarFonts(screen.get(), FFonts, Dpi()));
}

void TCalendarView::Refresh() const
{
    if (Handle())
        InvalidateRect(Handle(), nullptr, FALSE);
}

void TCalendarView::Paint(HDC dc, const RECT& bounds) const
{
    PaintCalendar(dc, bounds,
                  {.Model = FModel, .Layout = FLayout, .Names = FNames, .Fonts = FFonts, .Dpi = Dpi(),
                   .Pointer = FPointer, .HasFocus = Handle() && GetFocus() == Handle()});
}

// Drawn off screen and copied in one go, so nothing flickers.
void TCalendarView::PaintWindow() const
{
    const PaintScope paint(Handle());
    RECT client{};
    GetClientRect(Handle(), &client);
    if (IsRectEmpty(&client))
        return;
    const UniqueMemoryDc buffer(CreateCompatibleDC(paint.get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(paint.get(), client.right, client.bottom));
    if (!buffer || !bitmap) {
        Paint(paint.get(), client);
        return;
    }
    const SelectedObject selected(buffer.get(), bitmap.get());
    Paint(buffer.get(), client);
    BitBlt(paint.get(), 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
}

// Today follows the clock: read again at local midnight, after the clock was
// set and after a resume, since a timer sleeps through a suspend. A timer that
// rings a little early finds the same day and is set again.
void TCalendarView::FollowTheClock()
{
    const TDateTime now = FClock();
    Change([&] {
        FModel.SetToday(std::floor(now));
        return false;
    });
    SetTimer(Handle(), MidnightTimer, MillisecondsToMidnight(now), nullptr);
}

CalendarHit TCalendarView::HitAt(LPARAM lParam) const
{
    return HitTest(FLayout, FModel.Mode(), PointOf(lParam));
}

void TCalendarView::Pointer(void (CalendarPointer::*step)(CalendarHit), LPARAM lParam)
{
    const CalendarHit hot = FPointer.Hot();
    const bool pressed = FPointer.IsPressed();
    (FPointer.*step)(HitAt(lParam));
    if (FPointer.Hot() != hot || FPointer.IsPressed() != pressed)
        Refresh();
}

// A press takes the mouse, so that its release comes here wherever it
// happens, and never falls through to a window beneath once a pick ends
// the program.
void TCalendarView::PointerPressed(void (CalendarPointer::*step)(CalendarHit), LPARAM lParam)
{
    SetFocus(Handle());
    SetCapture(Handle());
    Pointer(step, lParam);
}

void TCalendarView::PointerReleased(LPARAM lParam)
{
    if (GetCapture() != Handle())
        return;
    Change([&] {
        const bool picked = FPointer.Up(HitAt(lParam));
        // Before the pick: it may show a modal box, which must get the mouse.
        ReleaseCapture();
        return picked;
    });
}

void TCalendarView::Wheel(int delta)
{
    Change([&] {
        FPointer.Wheel(delta);
        return false;
    });
}

void TCalendarView::TrackLeave()
{
    if (FTrackingLeave)
        return;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
    FTrackingLeave = TrackMouseEvent(&track) != FALSE;
}

bool TCalendarView::PressKey(WPARAM key, LPARAM flags)
{
    const std::optional<CalendarKey> calendarKey = KeyFor(key, GetKeyState(VK_CONTROL) < 0);
    if (!calendarKey || !FModel.TakesKey(*calendarKey))
        return false;
    // Holding Enter or Space down must not pick again and again.
    const bool repeated = (flags & (1 << 30)) != 0;
    if (repeated && (calendarKey == CalendarKey::Enter || calendarKey == CalendarKey::Space))
        return true;
    Change([&] { return FModel.PressKey(*calendarKey); });
    return true;
}

// A key the model leaves alone goes on to the dialog manager: Esc in the
// month view becomes its IDCANCEL, which closes the form.
bool TCalendarView::TakesFromDialog(const MSG* message) const
{
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_KEYUP) || !DialogTakes(message->wParam))
        return false;
    const std::optional<CalendarKey> key = KeyFor(message->wParam, GetKeyState(VK_CONTROL) < 0);
    return key && FModel.TakesKey(*key);
}

// Typed digits and letters move the focus as the arrow keys do. A number or
// name that can lead nowhere sounds once, not at every further key.
bool TCalendarView::Type(wchar_t character)
{
    // Enter, Space, Esc and Backspace act as keys or not at all; no month's
    // name begins outside the basic plane.
    if (character <= L' ' || character == L'\x7f' || IS_HIGH_SURROGATE(character) || IS_LOW_SURROGATE(character))
        return false;
    // List boxes end a search after four double-click times; read each time,
    // since the user may change it while the picker runs.
    const std::chrono::milliseconds pause(4 * static_cast<long long>(GetDoubleClickTime()));
    Change([&] {
        const TypedResult result = FTyping.Type(FModel, FNames.TypingText({&character, 1}),
                                                static_cast<std::uint32_t>(GetMessageTime()), pause);
        if (result == TypedResult::Refused)
            MessageBeep(MB_OK);
        return false;
    });
    return true;
}

LRESULT TCalendarView::ServeAccessible(WPARAM flags)
{
    return FAccessible.Serve(flags);
}

void TCalendarView::PressLater(LONG child)
{
    PostMessageW(Handle(), PressPartMessage, static_cast<WPARAM>(child), 0);
}

// The view may have moved on since the client asked, or a box may have
// disabled the window; then the action is void.
void TCalendarView::PressPosted(LONG child)
{
    if (const std::optional<CalendarHit> part = ActionablePart(FModel, Handle(), child))
        Change([&] { return FModel.Activate(*part); });
}

void TCalendarView::FocusPart(CalendarHit part)
{
    if (part.Part == CalendarHitPart::Cell)
        Change([&] {
            FModel.FocusCell(part.Cell);
            return false;
        });
    // Once the focused cell is where it goes, so that the control's focus event names it.
    if (GetFocus() != Handle())
        SetFocus(Handle());
}

bool TCalendarView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    // Input queued before a box disabled the window must not act behind it.
    if (IsInput(message) && !TakesInput(Handle())) {
        if (GetCapture() == Handle())
            ReleaseCapture();
        return true;
    }
    switch (message) {
    case WM_PAINT:
        PaintWindow();
        return true;
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(Handle(), &client);
        Paint(reinterpret_cast<HDC>(wParam), client);
        return true;
    }
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_SIZE:
        LayOut();
        Refresh();
        return true;
    case WM_SYSCOLORCHANGE:
        Refresh();
        return true;
    case WM_SETTINGCHANGE:
        LoadNames();
        Refresh();
        return false;

    case WM_LBUTTONDOWN:
        PointerPressed(&CalendarPointer::Down, lParam);
        return true;
    case WM_LBUTTONDBLCLK:
        PointerPressed(&CalendarPointer::DoubleClick, lParam);
        return true;
    case WM_MOUSEMOVE:
        TrackLeave();
        Pointer(&CalendarPointer::Move, lParam);
        return true;
    case WM_LBUTTONUP:
        PointerReleased(lParam);
        return true;
    case WM_MOUSELEAVE:
        FTrackingLeave = false;
        FPointer.Leave();
        Refresh();
        return true;
    case WM_CAPTURECHANGED:
        FPointer.Cancel();
        Refresh();
        return true;
    case WM_MOUSEWHEEL:
        Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return true;
    case WM_KEYDOWN:
        return PressKey(wParam, lParam);
    case WM_CHAR:
        // Numpad digits arrive here as 0 to 9 too, once the system translated them.
        return Type(static_cast<wchar_t>(wParam));
    case WM_GETDLGCODE:
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        if (TakesFromDialog(reinterpret_cast<const MSG*>(lParam)))
            result |= DLGC_WANTMESSAGE;
        return true;
    case WM_SETFOCUS:
        Refresh();
        AnnounceCalendarFocus(Handle(), FModel);
        return true;
    case WM_KILLFOCUS:
        Refresh();
        return true;

    case WM_TIMER:
        if (wParam != MidnightTimer)
            return false;
        FollowTheClock();
        return true;
    case WM_TIMECHANGE:
        FollowTheClock();
        return true;
    case WM_POWERBROADCAST:
        if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND)
            FollowTheClock();
        return false;

    case WM_GETOBJECT:
        // Compared as a DWORD: the id arrives sign-extended on 64-bit Windows.
        if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT))
            return false;
        result = ServeAccessible(wParam);
        return true;
    case PressPartMessage:
        PressPosted(static_cast<LONG>(wParam));
        return true;
    case WM_DESTROY:
        FAccessible.Disconnect();
        return false;
    default:
        return false;
    }
}
