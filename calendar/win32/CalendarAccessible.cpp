#include "calendar/win32/CalendarAccessible.h"

#include "calendar/win32/CalendarTextIds.h"
#include "platform/DateTime.h"
#include "calendar/win32/CalendarTexts.h"

#include <new>
#include <string_view>

namespace {

// Results for a disconnected object, for a part that has no such property,
// and for calls that would cross a C++ exception into the client.
constexpr HRESULT Disconnected = CO_E_OBJNOTCONNECTED;
constexpr HRESULT NoSuchMember = DISP_E_MEMBERNOTFOUND;

template <typename Body>
HRESULT Guarded(Body body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT ReturnText(std::wstring_view text, BSTR* out)
{
    if (text.empty())
        return S_FALSE;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT ReturnChild(LONG child, VARIANT* out)
{
    out->vt = VT_I4;
    out->lVal = child;
    return S_OK;
}

HRESULT ReturnNothing(VARIANT* out)
{
    out->vt = VT_EMPTY;
    return S_FALSE;
}


}

template <typename Body>
HRESULT CalendarAccessible::OnPart(const VARIANT& child, Body body) const noexcept
{
    if (!FHost)
        return Disconnected;
    return Guarded([&] {
        CalendarHit part;
        if (!Resolve(child, part))
            return E_INVALIDARG;
        return body(part);
    });
}

CalendarHit PartOf(LONG child) noexcept
{
    if (child >= CalendarFirstCellChild)
        return {CalendarHitPart::Cell, static_cast<int>(child - CalendarFirstCellChild)};
    return {static_cast<CalendarHitPart>(child), -1};
}

void CalendarAccessible::Disconnect() noexcept
{
    if (!FHost)
        return;
    FHost = nullptr;
    CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT CalendarAccessible::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CalendarAccessible::AddRef() { return ++FReferences; }

ULONG CalendarAccessible::Release()
{
    const ULONG left = --FReferences;
    if (left == 0)
        delete this;
    return left;
}

HRESULT CalendarAccessible::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CalendarAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT CalendarAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT CalendarAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

bool CalendarAccessible::HasFocus() const noexcept { return GetFocus() == FHost->Handle(); }

LONG CalendarAccessible::ChildCount() const noexcept
{
    return CalendarFirstCellChild - 1 + GridOf(FHost->Model().Mode()).Cells();
}

bool CalendarAccessible::Resolve(const VARIANT& child, CalendarHit& part) const noexcept
{
    if (child.vt != VT_I4 || child.lVal < CHILDID_SELF || child.lVal > ChildCount())
        return false;
    part = PartOf(child.lVal);
    return true;
}

LONG CalendarAccessible::State(CalendarHit part) const noexcept
{
    const CalendarModel& model = FHost->Model();
    switch (part.Part) {
    case CalendarHitPart::None: {
        const HWND window = FHost->Handle();
        LONG state = STATE_SYSTEM_FOCUSABLE;
        if (HasFocus())
            state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(window))
            state |= STATE_SYSTEM_INVISIBLE;
        if (!IsWindowEnabled(window))
            state |= STATE_SYSTEM_UNAVAILABLE;
        return state;
    }
    case CalendarHitPart::Previous:
        return model.CanGoPrevious() ? 0 : STATE_SYSTEM_UNAVAILABLE;
    case CalendarHitPart::Next:
        return model.CanGoNext() ? 0 : STATE_SYSTEM_UNAVAILABLE;
    case CalendarHitPart::Title:
        return model.Mode() == CalendarMode::Decade ? STATE_SYSTEM_UNAVAILABLE : 0;
    case CalendarHitPart::Cell:
        break;
    }
    if (model.CellDate(part.Cell) == NoDate)
        return STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE;
    // Shown dimmed before the range: read out, but never focused or picked.
    if (!model.IsInRange(part.Cell))
        return STATE_SYSTEM_UNAVAILABLE;
    LONG state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (part.Cell == model.CellHolding(model.Selected()))
        state |= STATE_SYSTEM_SELECTED;
    if (part.Cell == model.FocusedCell() && HasFocus())
        state |= STATE_SYSTEM_FOCUSED;
    return state;
}

HRESULT CalendarAccessible::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    if (!FHost)
        return Disconnected;
    return AccessibleObjectFromWindow(FHost->Handle(), static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
}

HRESULT CalendarAccessible::get_accChildCount(LONG* count)
{
    if (!count)
        return E_POINTER;
    if (!FHost)
        return Disconnected;
    *count = ChildCount();
    return S_OK;
}

// The children are simple elements, reached through this object and an id.
HRESULT CalendarAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return OnPart(child, [](const CalendarHit&) { return S_FALSE; });
}

// The control is named after the period it shows, as its header reads.
HRESULT CalendarAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    return OnPart(child, [&](const CalendarHit& part) {
        switch (part.Part) {
        case CalendarHitPart::None:
        case CalendarHitPart::Title: return ReturnText(FHost->TitleText(), name);
        case CalendarHitPart::Previous: return ReturnText(UiText(IDS_CALENDAR_PREVIOUS), name);
        case CalendarHitPart::Next: return ReturnText(UiText(IDS_CALENDAR_NEXT), name);
        case CalendarHitPart::Cell: break;
        }
        return ReturnText(FHost->CellName(part.Cell), name);
    });
}

// The control's value is the selected day; the parts have none.
HRESULT CalendarAccessible::get_accValue(VARIANT child, BSTR* value)
{
    if (!value)
        return E_POINTER;
    *value = nullptr;
    return OnPart(child, [&](const CalendarHit& part) {
        if (part.Part != CalendarHitPart::None)
            return NoSuchMember;
        const TDateTime selected = FHost->Model().Selected();
        return selected == NoDate ? S_FALSE : ReturnText(FHost->DayName(selected), value);
    });
}

// No state says "today" or "of another month", so the description tells it:
// a day of a neighbouring month, or a year of a neighbouring decade, must not
// sound like one of the period shown.
HRESULT CalendarAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    if (!description)
        return E_POINTER;
    *description = nullptr;
    return OnPart(child, [&](const CalendarHit& part) {
        if (part.Part != CalendarHitPart::Cell)
            return S_FALSE;
        const CalendarModel& model = FHost->Model();
        const TDateTime first = model.CellDate(part.Cell);
        std::wstring text;
        if (model.Mode() == CalendarMode::Month && first == model.Today())
            text = UiText(IDS_CALENDAR_TODAY);
        if (model.IsOutsidePeriod(part.Cell)) {
            const bool month = model.Mode() == CalendarMode::Month;
            const bool before = first < model.PeriodStart();
            const UINT neighbour = month ? (before ? IDS_CALENDAR_PREVIOUS_MONTH : IDS_CALENDAR_NEXT_MONTH)
                                         : (before ? IDS_CALENDAR_PREVIOUS_DECADE : IDS_CALENDAR_NEXT_DECADE);
            if (!text.empty())
                text += UiText(IDS_CALENDAR_LIST_SEPARATOR);
            text += UiText(neighbour);
        }
        return ReturnText(text, description);
    });
}

HRESULT CalendarAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (!role)
        return E_POINTER;
    VariantInit(role);
    return OnPart(child, [&](const CalendarHit& part) {
        switch (part.Part) {
        case CalendarHitPart::None: return ReturnChild(ROLE_SYSTEM_CLIENT, role);
        case CalendarHitPart::Cell: return ReturnChild(ROLE_SYSTEM_CELL, role);
        default: return ReturnChild(ROLE_SYSTEM_PUSHBUTTON, role);
        }
    });
}

HRESULT CalendarAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (!state)
        return E_POINTER;
    VariantInit(state);
    return OnPart(child, [&](const CalendarHit& part) {
        return ReturnChild(State(part), state);
    });
}

HRESULT CalendarAccessible::get_accHelp(VARIANT, BSTR* help)
{
    if (!help)
        return E_POINTER;
    *help = nullptr;
    return FHost ? NoSuchMember : Disconnected;
}

HRESULT CalendarAccessible::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic)
{
    if (!file || !topic)
        return E_POINTER;
    *file = nullptr;
    *topic = 0;
    return FHost ? NoSuchMember : Disconnected;
}

HRESULT CalendarAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut)
{
    if (!shortcut)
        return E_POINTER;
    *shortcut = nullptr;
    return FHost ? NoSuchMember : Disconnected;
}

HRESULT CalendarAccessible::get_accFocus(VARIANT* child)
{
    if (!child)
        return E_POINTER;
    VariantInit(child);
    if (!FHost)
        return Disconnected;
    if (!HasFocus())
        return ReturnNothing(child);
    return ReturnChild(ChildOf({CalendarHitPart::Cell, FHost->Model().FocusedCell()}), child);
}

HRESULT CalendarAccessible::get_accSelection(VARIANT* children)
{
    if (!children)
        return E_POINTER;
    VariantInit(children);
    if (!FHost)
        return Disconnected;
    const CalendarModel& model = FHost->Model();
    const int cell = model.CellHolding(model.Selected());
    return cell < 0 ? ReturnNothing(children) : ReturnChild(ChildOf({CalendarHitPart::Cell, cell}), children);
}

HRESULT CalendarAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (!action)
        return E_POINTER;
    *action = nullptr;
    return OnPart(child, [&](const CalendarHit& part) {
        if (part.Part == CalendarHitPart::None || (State(part) & STATE_SYSTEM_UNAVAILABLE))
            return S_FALSE;
        return ReturnText(UiText(part.Part == CalendarHitPart::Cell ? IDS_CALENDAR_CLICK : IDS_CALENDAR_PRESS), action);
    });
}

HRESULT CalendarAccessible::accSelect(LONG flags, VARIANT child)
{
    return OnPart(child, [&](const CalendarHit& part) {
        if (flags != SELFLAG_TAKEFOCUS || part.Part != CalendarHitPart::None)
            return NoSuchMember;
        SetFocus(FHost->Handle());
        return S_OK;
    });
}

HRESULT CalendarAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    return OnPart(child, [&](const CalendarHit& part) {
        RECT rect{};
        if (part.Part == CalendarHitPart::None) {
            GetClientRect(FHost->Handle(), &rect);
        } else {
            const CalendarRect r = FHost->Layout().PartRect(FHost->Model().Mode(), part);
            rect = {r.Left, r.Top, r.Right, r.Bottom};
        }
        MapWindowPoints(FHost->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
        *left = rect.left;
        *top = rect.top;
        *width = rect.right - rect.left;
        *height = rect.bottom - rect.top;
        return S_OK;
    });
}

// Siblings in id order, children from the control, and the grid's neighbours
// for the spatial directions; the header is one row above the grid.
HRESULT CalendarAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    VariantInit(end);
    if (!FHost)
        return Disconnected;
    CalendarHit part;
    if (!Resolve(start, part))
        return E_INVALIDARG;
    const LONG from = ChildOf(part);
    const LONG last = ChildCount();
    const auto within = [&](LONG to) { return to >= CalendarPreviousChild && to <= last ? ReturnChild(to, end) : ReturnNothing(end); };
    if (from == CHILDID_SELF) {
        switch (direction) {
        case NAVDIR_FIRSTCHILD: return ReturnChild(CalendarPreviousChild, end);
        case NAVDIR_LASTCHILD: return ReturnChild(last, end);
        default: return ReturnNothing(end);
        }
    }
    const LONG columns = GridOf(FHost->Model().Mode()).Columns;
    switch (direction) {
    case NAVDIR_NEXT: return within(from + 1);
    case NAVDIR_PREVIOUS: return within(from - 1);
    case NAVDIR_LEFT:
        return from == CalendarFirstCellChild || (from > CalendarFirstCellChild && (from - CalendarFirstCellChild) % columns == 0)
                   ? ReturnNothing(end)
                   : within(from - 1);
    case NAVDIR_RIGHT:
        return from == CalendarNextChild || (from >= CalendarFirstCellChild && (from - CalendarFirstCellChild) % columns == columns - 1)
                   ? ReturnNothing(end)
                   : within(from + 1);
    case NAVDIR_UP:
        return from < CalendarFirstCellChild ? ReturnNothing(end)
               : from < CalendarFirstCellChild + columns ? ReturnChild(CalendarTitleChild, end)
                                                         : within(from - columns);
    case NAVDIR_DOWN:
        return from < CalendarFirstCellChild ? within(CalendarFirstCellChild) : within(from + columns);
    default:
        return ReturnNothing(end);
    }
}

HRESULT CalendarAccessible::accHitTest(LONG x, LONG y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    VariantInit(child);
    if (!FHost)
        return Disconnected;
    const HWND window = FHost->Handle();
    POINT point{x, y};
    ScreenToClient(window, &point);
    RECT client{};
    GetClientRect(window, &client);
    if (!PtInRect(&client, point))
        return ReturnNothing(child);
    const CalendarModel& model = FHost->Model();
    CalendarHit hit = HitTest(FHost->Layout(), model.Mode(), {point.x, point.y});
    if (hit.Part == CalendarHitPart::Cell && model.CellDate(hit.Cell) == NoDate)
        hit = {};
    return ReturnChild(ChildOf(hit), child);
}

HRESULT CalendarAccessible::accDoDefaultAction(VARIANT child)
{
    return OnPart(child, [&](const CalendarHit& part) {
        if (part.Part == CalendarHitPart::None || (State(part) & STATE_SYSTEM_UNAVAILABLE))
            return NoSuchMember;
        FHost->PressLater(part);
        return S_OK;
    });
}

HRESULT CalendarAccessible::put_accName(VARIANT, BSTR) { return FHost ? E_NOTIMPL : Disconnected; }

HRESULT CalendarAccessible::put_accValue(VARIANT, BSTR) { return FHost ? E_NOTIMPL : Disconnected; }
