#include "calendarview/CalendarView.h"

#include "calendarview/CalendarWords.h"
#include "platform/win32/SystemCalls.h"
#include "toolkit/GdiScope.h"
#include "toolkit/WindowInput.h"

#include <windowsx.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// Posted to itself to carry out an accessible default action: wParam is the child id.
constexpr UINT PressPartMessage = WM_USER + 0x1F0;

// Rings at the next local midnight, when today moves on.
constexpr UINT_PTR MidnightTimer = 1;

// The keys of the platform's own calendars: Ctrl+Up and Ctrl+Down zoom out and
// in, Ctrl+Page Up and Ctrl+Page Down move by the larger period, Ctrl+Home
// returns to today. A key the model takes is the calendar's, and the dialog
// manager leaves it alone (Enter would press the default button, Esc be
// IDCANCEL); one it refuses goes on, so Esc in the month view closes the form.
// Held down, Enter and Space must not pick again and again.
struct KeyBinding {
    WPARAM Key;
    CalendarKey Plain;
    CalendarKey WithControl;
    bool Repeats;
};

constexpr KeyBinding KeyTable[] = {
    // the key, what it does, with Ctrl, and whether it acts again while held
    {VK_LEFT, CalendarKey::Left, CalendarKey::Left, true},
    {VK_RIGHT, CalendarKey::Right, CalendarKey::Right, true},
    {VK_UP, CalendarKey::Up, CalendarKey::ZoomOut, true},
    {VK_DOWN, CalendarKey::Down, CalendarKey::ZoomIn, true},
    {VK_PRIOR, CalendarKey::PageUp, CalendarKey::PageUpFar, true},
    {VK_NEXT, CalendarKey::PageDown, CalendarKey::PageDownFar, true},
    {VK_HOME, CalendarKey::Home, CalendarKey::Today, true},
    {VK_END, CalendarKey::End, CalendarKey::End, true},
    {VK_RETURN, CalendarKey::Enter, CalendarKey::Enter, false},
    {VK_SPACE, CalendarKey::Space, CalendarKey::Space, false},
    {VK_ESCAPE, CalendarKey::Escape, CalendarKey::Escape, true},
};

const KeyBinding* BindingOf(WPARAM key) noexcept
{
    const auto found = std::ranges::find(KeyTable, key, &KeyBinding::Key);
    return found == std::end(KeyTable) ? nullptr : found;
}

// What the key means to the model, with Ctrl as it is now, if the model takes it.
std::optional<CalendarKey> TakenKey(const CalendarModel& model, WPARAM key)
{
    const KeyBinding* binding = BindingOf(key);
    if (!binding)
        return std::nullopt;
    const CalendarKey meant = GetKeyState(VK_CONTROL) < 0 ? binding->WithControl : binding->Plain;
    if (!model.TakesKey(meant))
        return std::nullopt;
    return meant;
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
        FAccessible.Changed(before, FModel);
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
    // Before the window exists nobody can have heard a name.
    std::optional<CalendarSpokenNames> before;
    if (Handle())
        before = FNames.Spoken(FModel);
    FNames.Load();
    FTyping = CalendarTyping(FNames.TypingNames());
    if (before)
        FAccessible.Renamed(*before, FNames.Spoken(FModel));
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

RECT TCalendarView::ClientRect() const noexcept
{
    RECT client{};
    if (Handle())
        GetClientRect(Handle(), &client);
    return client;
}

void TCalendarView::LayOut()
{
    const RECT client = ClientRect();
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

// Drawn off screen and copied in one go, so nothing flickers. The buffer is a
// DIB section: its pixels are virtual memory that goes back to the system
// with it, where Wine keeps a compatible bitmap's in its C heap, about half a
// megabyte at 96 dpi held for as long as the picker waits.
void TCalendarView::PaintWindow() const
{
    const PaintScope paint(Handle());
    const RECT client = ClientRect();
    if (IsRectEmpty(&client))
        return;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = client.right;
    format.bmiHeader.biHeight = -client.bottom; // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    const UniqueMemoryDc buffer(CreateCompatibleDC(paint.get()));
    const UniqueBitmap bitmap(CreateDIBSection(paint.get(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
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
    System().SetTimer(Handle(), MidnightTimer, MillisecondsToMidnight(now), nullptr);
}

// Whether the message moved the clock on, and if so, whether that is all it
// says: a resume is news for DefWindowProcW too.
bool TCalendarView::ClockMessage(UINT message, WPARAM wParam)
{
    const bool resumed =
        message == WM_POWERBROADCAST && (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND);
    const bool moved = resumed || message == WM_TIMECHANGE || (message == WM_TIMER && wParam == MidnightTimer);
    if (moved)
        FollowTheClock();
    return moved && !resumed;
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

// Asks to hear when the mouse leaves, once per visit, so the hover mark goes with it.
void TCalendarView::PointerMoved(LPARAM lParam)
{
    if (!FTrackingLeave) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
        FTrackingLeave = TrackMouseEvent(&track) != FALSE;
    }
    Pointer(&CalendarPointer::Move, lParam);
}

void TCalendarView::PointerLeft()
{
    FTrackingLeave = false;
    FPointer.Leave();
    Refresh();
}

bool TCalendarView::PressKey(WPARAM key, LPARAM flags)
{
    const std::optional<CalendarKey> taken = TakenKey(FModel, key);
    if (!taken)
        return false;
    const bool repeated = (flags & (1 << 30)) != 0;
    if (!repeated || BindingOf(key)->Repeats)
        Change([&] { return FModel.PressKey(*taken); });
    return true;
}

// The arrows and typed characters are always the calendar's, any other key
// of the table while the model takes it.
LRESULT TCalendarView::DialogCode(const MSG* message) const
{
    const LRESULT always = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_KEYUP))
        return always;
    return TakenKey(FModel, message->wParam) ? always | DLGC_WANTMESSAGE : always;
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

std::wstring TCalendarView::AccessibilityHost::Words(const std::vector<CalendarWord>& words) const
{
    return ListedText(words);
}

void TCalendarView::AccessibilityHost::PressLater(LONG child)
{
    PostMessageW(FView.Handle(), PressPartMessage, static_cast<WPARAM>(child), 0);
}

// The view may have moved on since the client asked, or a box may have
// disabled the window; then the action is void.
void TCalendarView::PressPosted(LONG child)
{
    if (const std::optional<CalendarHit> part = FAccessible.PartToPress(child))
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

// Step by step as the zoom keys go, so that the view reached has the focus
// the keys would have left in it.
void TCalendarView::ShowView(CalendarMode mode)
{
    Change([&] {
        while (FModel.Mode() != mode) {
            const CalendarKey step = FModel.Mode() < mode ? CalendarKey::ZoomOut : CalendarKey::ZoomIn;
            if (!FModel.TakesKey(step))
                break;
            FModel.PressKey(step);
        }
        return false;
    });
}

// One row a message: what it does here, and whether that is all (true) or
// DefWindowProcW hears it too.
bool TCalendarView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Input queued before a box disabled the window must not act behind it.
    if (IsInput(message) && !TakesInput(Handle())) {
        if (GetCapture() == Handle())
            ReleaseCapture();
        return true;
    }
    switch (message) {
    case WM_PAINT: PaintWindow(); return true;
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam), ClientRect()); return true;
    case WM_ERASEBKGND: result = 1; return true;
    case WM_SIZE: LayOut(); Refresh(); return true;
    case WM_SYSCOLORCHANGE: Refresh(); return true;
    case WM_SETTINGCHANGE: LoadNames(); Refresh(); return false;

    case WM_LBUTTONDOWN: PointerPressed(&CalendarPointer::Down, lParam); return true;
    case WM_LBUTTONDBLCLK: PointerPressed(&CalendarPointer::DoubleClick, lParam); return true;
    case WM_MOUSEMOVE: PointerMoved(lParam); return true;
    case WM_LBUTTONUP: PointerReleased(lParam); return true;
    case WM_MOUSELEAVE: PointerLeft(); return true;
    case WM_CAPTURECHANGED: FPointer.Cancel(); Refresh(); return true;
    case WM_MOUSEWHEEL: Wheel(GET_WHEEL_DELTA_WPARAM(wParam)); return true;

    case WM_KEYDOWN: return PressKey(wParam, lParam);
    // Numpad digits arrive here as 0 to 9 too, once the system translated them.
    case WM_CHAR: return Type(static_cast<wchar_t>(wParam));
    case WM_GETDLGCODE: result = DialogCode(reinterpret_cast<const MSG*>(lParam)); return true;
    case WM_SETFOCUS: Refresh(); FAccessible.Focused(); return true;
    case WM_KILLFOCUS: Refresh(); return true;
    // A box disabled the form, or closed: every part's availability changed.
    case TakesInputChangedMessage: FAccessible.TakesInputChanged(); return true;

    case WM_TIMER:
    case WM_TIMECHANGE:
    case WM_POWERBROADCAST: return ClockMessage(message, wParam);

    // Only the client area is ours to serve; the system serves the rest.
    case WM_GETOBJECT: return FAccessible.Serve(wParam, lParam, result);
    case PressPartMessage: PressPosted(static_cast<LONG>(wParam)); return true;
    case WM_DESTROY: FAccessible.Disconnect(); return false;
    default: return false;
    }
}
