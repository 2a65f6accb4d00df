#include "calendar/win32/CalendarView.h"

#include "calendar/win32/CalendarMessages.h"
#include "calendar/CalendarText.h"
#include "calendar/win32/CalendarWinEvents.h"
#include "platform/Exceptions.h"
#include "platform/win32/Unicode.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr int DesignDayFontHeight = 20;
constexpr int DesignHeaderFontHeight = 20;
constexpr int DesignWeekdayFontHeight = 13;

// Posted to itself to carry out an accessible default action: wParam is the
// child id, lParam the cell's day when the action was asked for.
constexpr UINT PressPartMessage = WM_USER + 0x1F0;

// Keeps an object selected into a device context for one scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept : FDc(dc), FOld(SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(FDc, FOld); }

private:
    HDC FDc;
    HGDIOBJ FOld;
};

class PaintScope {
public:
    explicit PaintScope(HWND window) noexcept : FWindow(window) { FDc = BeginPaint(window, &FPaint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(FWindow, &FPaint); }

    HDC Dc() const noexcept { return FDc; }

private:
    HWND FWindow;
    PAINTSTRUCT FPaint{};
    HDC FDc;
};

// The screen's device context, for measuring text outside WM_PAINT.
class ScreenDc {
public:
    ScreenDc() : FDc(GetDC(nullptr))
    {
        if (!FDc)
            throw Exception("GetDC failed");
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    ~ScreenDc() { ReleaseDC(nullptr, FDc); }

    HDC Get() const noexcept { return FDc; }

private:
    HDC FDc;
};

std::wstring LocaleText(LCTYPE type)
{
    std::wstring text;
    for (;;) {
        const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, nullptr, 0);
        if (size <= 0)
            return {};
        text.resize(static_cast<std::size_t>(size));
        const int written = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), size);
        if (written > 0) {
            text.resize(static_cast<std::size_t>(written - 1));
            return text;
        }
        // The user changed the locale between the two calls.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
    }
}

std::optional<CalendarKey> KeyFor(WPARAM key)
{
    switch (key) {
    case VK_LEFT: return CalendarKey::Left;
    case VK_RIGHT: return CalendarKey::Right;
    case VK_UP: return CalendarKey::Up;
    case VK_DOWN: return CalendarKey::Down;
    case VK_PRIOR: return CalendarKey::PageUp;
    case VK_NEXT: return CalendarKey::PageDown;
    case VK_HOME: return CalendarKey::Home;
    case VK_END: return CalendarKey::End;
    case VK_RETURN: return CalendarKey::Enter;
    case VK_SPACE: return CalendarKey::Space;
    default: return std::nullopt;
    }
}

// Keys the dialog manager would otherwise take for itself (default button,
// and the paging keys some dialogs use).
bool WantsFromDialog(WPARAM key)
{
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        return true;
    default:
        return false;
    }
}

RECT ToRect(const CalendarRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

RECT Deflated(const CalendarRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

void Fill(HDC dc, const RECT& rect, int colour) { FillRect(dc, &rect, GetSysColorBrush(colour)); }

void Frame(HDC dc, RECT rect, int colour, int thickness)
{
    for (int i = 0; i < thickness; ++i) {
        FrameRect(dc, &rect, GetSysColorBrush(colour));
        InflateRect(&rect, -1, -1);
    }
}

void Text(HDC dc, const std::wstring& text, RECT rect, int colour)
{
    SetTextColor(dc, GetSysColor(colour));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

// A solid triangle pointing left or right, centred in the button.
void Arrow(HDC dc, const CalendarRect& button, bool left, int size, int colour)
{
    const CalendarPoint c = button.Centre();
    const int half = size / 2;
    const POINT tip{left ? c.X - half : c.X + half, c.Y};
    const POINT points[] = {tip, {left ? c.X + half : c.X - half, c.Y - size}, {left ? c.X + half : c.X - half, c.Y + size}};
    const SelectedObject pen(dc, GetStockObject(DC_PEN));
    const SelectedObject brush(dc, GetStockObject(DC_BRUSH));
    SetDCPenColor(dc, GetSysColor(colour));
    SetDCBrushColor(dc, GetSysColor(colour));
    Polygon(dc, points, 3);
}

int TextHeight(HDC dc, HFONT font)
{
    const SelectedObject selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}

LRESULT DayResult(TDateTime day) { return static_cast<LRESULT>(day); }

LRESULT PointResult(const CalendarRect& rect)
{
    const CalendarPoint centre = rect.Centre();
    return static_cast<LRESULT>(MAKELONG(centre.X, centre.Y));
}

}

TCalendarView::TCalendarView(HWND parent, int controlId, const RECT& designBounds)
    : FModel(Date()), FDesignBounds(designBounds), FDpi(parent ? GetDpiForWindow(parent) : 0)
{
    if (FDpi == 0)
        FDpi = USER_DEFAULT_SCREEN_DPI;
    LoadLocaleNames();
    CreateFonts();

    WNDCLASSEXW wc{};
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    CreateHandle(L"MorvellaCalendarView", wc, 0, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP,
                 Scale(designBounds.left), Scale(designBounds.top), Scale(designBounds.right - designBounds.left),
                 Scale(designBounds.bottom - designBounds.top), parent,
                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)));
    LayOut();
}

TDateTime TCalendarView::GetDate() const { return FModel.Selected(); }

void TCalendarView::SetDate(TDateTime day)
{
    const CalendarModel before = FModel;
    ReportChange(before, FModel.SetDate(day));
}

void TCalendarView::AddSelectedDate(TDateTime day)
{
    const CalendarModel before = FModel;
    ReportChange(before, FModel.AddSelectedDate(day));
}

void TCalendarView::ChangeDpi(UINT dpi)
{
    FDpi = dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
    CreateFonts();
    SetWindowPos(Handle(), nullptr, Scale(FDesignBounds.left), Scale(FDesignBounds.top),
                 Scale(FDesignBounds.right - FDesignBounds.left), Scale(FDesignBounds.bottom - FDesignBounds.top),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
    Refresh();
}

int TCalendarView::Scale(int designPixels) const
{
    return MulDiv(designPixels, static_cast<int>(FDpi), USER_DEFAULT_SCREEN_DPI);
}

void TCalendarView::LoadLocaleNames()
{
    FYearMonthPattern = LocaleText(LOCALE_SYEARMONTH);
    if (FYearMonthPattern.empty())
        FYearMonthPattern = L"MMMM yyyy";
    FLongDatePattern = LocaleText(LOCALE_SLONGDATE);
    if (FLongDatePattern.empty())
        FLongDatePattern = L"dddd, MMMM d, yyyy";
    for (unsigned i = 0; i < 12; ++i) {
        FMonthNames[i] = LocaleText(LOCALE_SMONTHNAME1 + i);
        FShortMonthNames[i] = LocaleText(LOCALE_SABBREVMONTHNAME1 + i);
        if (FMonthNames[i].empty())
            FMonthNames[i] = std::to_wstring(i + 1);
        if (FShortMonthNames[i].empty())
            FShortMonthNames[i] = FMonthNames[i];
    }
    // The locale's lists start on Monday; the calendar's weeks on Sunday.
    for (unsigned i = 0; i < 7; ++i) {
        const unsigned fromMonday = (i + 6) % 7;
        FWeekdayNames[i] = LocaleText(LOCALE_SDAYNAME1 + fromMonday);
        FShortWeekdayNames[i] = LocaleText(LOCALE_SABBREVDAYNAME1 + fromMonday);
        FDayNames[i] = LocaleText(LOCALE_SSHORTESTDAYNAME1 + fromMonday);
        if (FDayNames[i].empty())
            FDayNames[i] = FShortWeekdayNames[i];
    }
}

void TCalendarView::CreateFonts()
{
    const auto font = [&](int designHeight, int weight) {
        LOGFONTW lf{};
        lf.lfHeight = -Scale(designHeight);
        lf.lfWeight = weight;
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfQuality = CLEARTYPE_QUALITY;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        std::wstring_view(L"Segoe UI").copy(lf.lfFaceName, LF_FACESIZE - 1);
        UniqueFont created(CreateFontIndirectW(&lf));
        if (!created)
            throw Exception("CreateFontIndirectW failed");
        return created;
    };
    FDayFont = font(DesignDayFontHeight, FW_NORMAL);
    FHeaderFont = font(DesignHeaderFontHeight, FW_SEMIBOLD);
    FWeekdayFont = font(DesignWeekdayFontHeight, FW_NORMAL);
}

void TCalendarView::LayOut()
{
    RECT client{};
    if (Handle())
        GetClientRect(Handle(), &client);
    const ScreenDc screen;
    FLayout = LayOutCalendar({client.left, client.top, client.right, client.bottom},
                             {.HeaderTextHeight = TextHeight(screen.Get(), FHeaderFont.get()),
                              .WeekdayTextHeight = TextHeight(screen.Get(), FWeekdayFont.get()),
                              .Dpi = FDpi});
}

void TCalendarView::Refresh() const
{
    if (Handle())
        InvalidateRect(Handle(), nullptr, FALSE);
}

// The view and its listeners are brought up to date before the event, since
// the handler may run a modal loop or read the control.
void TCalendarView::ReportChange(const CalendarModel& before, bool changed)
{
    Refresh();
    if (Handle())
        AnnounceCalendarChange(Handle(), before, FModel);
    if (changed && OnChange)
        OnChange();
}

void TCalendarView::Press(CalendarHit part)
{
    const CalendarModel before = FModel;
    bool changed = false;
    switch (part.Part) {
    case CalendarHitPart::Previous: FModel.GoPrevious(); break;
    case CalendarHitPart::Next: FModel.GoNext(); break;
    case CalendarHitPart::Title: FModel.ZoomOut(); break;
    case CalendarHitPart::Cell: changed = FModel.ClickCell(part.Cell); break;
    case CalendarHitPart::None: return;
    }
    ReportChange(before, changed);
}

void TCalendarView::PressLater(CalendarHit part)
{
    const auto day = static_cast<LPARAM>(FModel.CellDate(part.Cell));
    PostMessageW(Handle(), PressPartMessage, static_cast<WPARAM>(ChildOf(part)), day);
}

LRESULT TCalendarView::ServeAccessible(WPARAM flags)
{
    if (!FComApartment)
        FComApartment.emplace();
    if (!FAccessible)
        FAccessible.reset(new CalendarAccessible(*this));
    return LresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(FAccessible.get()));
}

bool TCalendarView::PressKey(WPARAM key, LPARAM flags)
{
    const std::optional<CalendarKey> calendarKey = KeyFor(key);
    if (!calendarKey)
        return false;
    // Holding Enter or Space down must not toggle the day back and forth.
    const bool repeated = (flags & (1 << 30)) != 0;
    if (repeated && (calendarKey == CalendarKey::Enter || calendarKey == CalendarKey::Space))
        return true;
    const CalendarModel before = FModel;
    ReportChange(before, FModel.PressKey(*calendarKey));
    return true;
}

LRESULT TCalendarView::Automation(UINT message, WPARAM wParam) const
{
    switch (message) {
    case CVM_GETSELECTED:
        return DayResult(FModel.Selected());
    case CVM_GETDAYPOINT: {
        const int cell = FModel.DayCell(static_cast<TDateTime>(static_cast<INT_PTR>(wParam)));
        return cell < 0 ? -1 : PointResult(FLayout.Cell(CalendarMode::Month, cell));
    }
    case CVM_GETPARTPOINT:
        switch (wParam) {
        case CalendarTitle: return PointResult(FLayout.Title);
        case CalendarPrevious: return PointResult(FLayout.Previous);
        case CalendarNext: return PointResult(FLayout.Next);
        default: return -1;
        }
    case CVM_GETVIEWMODE:
        switch (FModel.Mode()) {
        case CalendarMode::Month: return CalendarMonthView;
        case CalendarMode::Year: return CalendarYearView;
        case CalendarMode::Decade: return CalendarDecadeView;
        }
        return CalendarMonthView;
    case CVM_GETPERIODSTART:
        return DayResult(FModel.PeriodStart());
    case CVM_GETFOCUSEDDAY:
        return DayResult(FModel.Focused());
    default:
        return 0;
    }
}

bool TCalendarView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    switch (message) {
    case WM_PAINT: {
        const PaintScope paint(Handle());
        RECT client{};
        GetClientRect(Handle(), &client);
        if (IsRectEmpty(&client))
            return true;
        // Drawn off screen and copied in one go, so nothing flickers.
        const UniqueMemoryDc buffer(CreateCompatibleDC(paint.Dc()));
        const UniqueBitmap bitmap(CreateCompatibleBitmap(paint.Dc(), client.right, client.bottom));
        if (!buffer || !bitmap) {
            Paint(paint.Dc(), client);
            return true;
        }
        const SelectedObject selected(buffer.get(), bitmap.get());
        Paint(buffer.get(), client);
        BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
        return true;
    }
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
    case WM_LBUTTONDOWN:
        SetFocus(Handle());
        Press(HitTest(FLayout, FModel.Mode(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return true;
    case PressPartMessage: {
        // The view may have moved on since the client asked; then the action is void.
        const CalendarHit part = PartOf(static_cast<LONG>(wParam));
        if (part.Part != CalendarHitPart::Cell || static_cast<LPARAM>(FModel.CellDate(part.Cell)) == lParam)
            Press(part);
        return true;
    }
    case WM_GETOBJECT:
        // Compared as a DWORD: the id arrives sign-extended on 64-bit Windows.
        if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT))
            return false;
        result = ServeAccessible(wParam);
        return true;
    case WM_DESTROY:
        FAccessible.reset();
        return false;
    case WM_KEYDOWN:
        return PressKey(wParam, lParam);
    case WM_GETDLGCODE: {
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) && WantsFromDialog(msg->wParam))
            result |= DLGC_WANTMESSAGE;
        return true;
    }
    case WM_SETFOCUS:
        Refresh();
        AnnounceCalendarFocus(Handle(), FModel);
        return true;
    case WM_KILLFOCUS:
    case WM_SYSCOLORCHANGE:
        Refresh();
        return true;
    case WM_SETTINGCHANGE:
        LoadLocaleNames();
        Refresh();
        return false;
    case CVM_GETSELECTED:
    case CVM_GETDAYPOINT:
    case CVM_GETPARTPOINT:
    case CVM_GETVIEWMODE:
    case CVM_GETPERIODSTART:
    case CVM_GETFOCUSEDDAY:
        result = Automation(message, wParam);
        return true;
    default:
        return false;
    }
}

std::wstring TCalendarView::YearMonthText(int year, unsigned month) const
{
    return WideFromUtf8(FormatYearMonth(Utf8FromWide(FYearMonthPattern), year, month,
                                        Utf8FromWide(FMonthNames[month - 1]), Utf8FromWide(FShortMonthNames[month - 1])));
}

std::wstring TCalendarView::DayName(TDateTime day) const
{
    const DecodedDate date = DecodeDate(day);
    const auto weekday = static_cast<std::size_t>(DayOfWeek(day));
    const std::string month = Utf8FromWide(FMonthNames[date.Month - 1]);
    const std::string shortMonth = Utf8FromWide(FShortMonthNames[date.Month - 1]);
    const std::string name = Utf8FromWide(FWeekdayNames[weekday]);
    const std::string shortName = Utf8FromWide(FShortWeekdayNames[weekday]);
    return WideFromUtf8(FormatDate(Utf8FromWide(FLongDatePattern), date.Year, date.Month, date.Day,
                                   {.Month = month, .ShortMonth = shortMonth, .Weekday = name, .ShortWeekday = shortName}));
}

std::wstring TCalendarView::CellName(int cell) const
{
    const TDateTime first = FModel.CellDate(cell);
    if (first == NoDate)
        return {};
    const DecodedDate date = DecodeDate(first);
    switch (FModel.Mode()) {
    case CalendarMode::Month: return DayName(first);
    case CalendarMode::Year: return YearMonthText(date.Year, date.Month);
    case CalendarMode::Decade: break;
    }
    return std::to_wstring(date.Year);
}

std::wstring TCalendarView::TitleText() const
{
    const int year = FModel.Year();
    switch (FModel.Mode()) {
    case CalendarMode::Month:
        return YearMonthText(year, FModel.Month());
    case CalendarMode::Year:
        return std::to_wstring(year);
    case CalendarMode::Decade:
        break;
    }
    const int first = std::max(FModel.DecadeStart(), 1);
    return std::to_wstring(first) + L"\u2013" + std::to_wstring(FModel.DecadeStart() + 9);
}

std::wstring TCalendarView::CellText(int cell) const
{
    const DecodedDate date = DecodeDate(FModel.CellDate(cell));
    switch (FModel.Mode()) {
    case CalendarMode::Month: return std::to_wstring(date.Day);
    case CalendarMode::Year: return FShortMonthNames[date.Month - 1];
    case CalendarMode::Decade: break;
    }
    return std::to_wstring(date.Year);
}

void TCalendarView::Paint(HDC dc, const RECT& bounds) const
{
    Fill(dc, bounds, COLOR_WINDOW);
    Frame(dc, bounds, COLOR_GRAYTEXT, 1);
    SetBkMode(dc, TRANSPARENT);
    PaintHeader(dc);
    if (FModel.Mode() == CalendarMode::Month)
        PaintWeekdays(dc);
    PaintCells(dc);
}

void TCalendarView::PaintHeader(HDC dc) const
{
    const int arrow = std::max(Scale(6), 2);
    Arrow(dc, FLayout.Previous, true, arrow, FModel.CanGoPrevious() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    Arrow(dc, FLayout.Next, false, arrow, FModel.CanGoNext() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    const SelectedObject font(dc, FHeaderFont.get());
    Text(dc, TitleText(), ToRect(FLayout.Title), COLOR_WINDOWTEXT);
}

void TCalendarView::PaintWeekdays(HDC dc) const
{
    const SelectedObject font(dc, FWeekdayFont.get());
    for (int column = 0; column < 7; ++column)
        Text(dc, FDayNames[static_cast<std::size_t>(column)], ToRect(FLayout.WeekdayCell(column)), COLOR_WINDOWTEXT);
    const CalendarRect row = FLayout.Weekdays;
    const RECT rule{row.Left, row.Bottom - 1, row.Right, row.Bottom};
    Fill(dc, rule, COLOR_BTNFACE);
}

void TCalendarView::PaintCells(HDC dc) const
{
    const SelectedObject font(dc, FDayFont.get());
    const CalendarMode mode = FModel.Mode();
    const bool hasFocus = Handle() && GetFocus() == Handle();
    const int gap = std::max(Scale(2), 1);
    const int frame = std::max(Scale(2), 1);

    // In the month view a cell is a day; in the others it holds whole months
    // or years, which are marked when they contain today or the selection.
    const int selectedCell = FModel.CellHolding(FModel.Selected());
    const int todayCell = FModel.CellHolding(Date());
    const int cells = mode == CalendarMode::Month ? MonthCells : PeriodCells;
    const int focused = FModel.FocusedCell();
    for (int cell = 0; cell < cells; ++cell) {
        if (FModel.CellDate(cell) == NoDate)
            continue;
        const CalendarRect area = FLayout.Cell(mode, cell);
        RECT inner = Deflated(area, gap);
        if (mode != CalendarMode::Month) {
            // Month and year cells are tall; a marked one reads better as a band round its text.
            const int band = std::min<int>(inner.bottom - inner.top, (inner.right - inner.left) * 2 / 3);
            inner.top = (area.Top + area.Bottom - band) / 2;
            inner.bottom = inner.top + band;
        }
        const bool selected = cell == selectedCell;
        int textColour = FModel.IsOutsidePeriod(cell) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
        if (selected) {
            Fill(dc, inner, COLOR_HIGHLIGHT);
            textColour = COLOR_HIGHLIGHTTEXT;
        }
        if (cell == todayCell)
            Frame(dc, inner, selected ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT, frame);
        Text(dc, CellText(cell), ToRect(area), textColour);
        if (hasFocus && cell == focused) {
            RECT focus = inner;
            InflateRect(&focus, -frame - 1, -frame - 1);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            DrawFocusRect(dc, &focus);
        }
    }
}
