/*
 * Presents the calendar to accessibility clients as one object whose arrows, title and cells are
 * child ids. Nothing about the parts is stored here: each answer is worked out from the host's
 * model and layout at the time of the call. Calls about a part check their out pointers, then go
 * through OnPart, which checks the host, turns the id into a part and keeps exceptions in. State
 * decides both what is reported and which actions are allowed. After Disconnect the object lives
 * on for the clients still holding it, but has no host to ask. The only state besides the host and
 * the reference count is the enumeration cursor.
 */
#include "calendar/win32/CalendarAccessible.h"

#include "calendar/CalendarNavigation.h"
#include "calendar/win32/CalendarTextIds.h"
#include "calendar/win32/CalendarTexts.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Results for a disconnected object, for a part that has no such property,
// and for calls that would cross a C++ exception into the client.
constexpr HRESULT Disconnected = CO_E_OBJNOTCONNECTED;
constexpr HRESULT NoSuchMember = DISP_E_MEMBERNOTFOUND;

// Runs the body and turns whatever it throws into a result code. As this function is noexcept, an
// exception that got past the handlers would end the process.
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

// An empty text returns S_FALSE and leaves *out as it was, so callers set it to null first.
// Otherwise the client owns the string and frees it.
HRESULT ReturnText(std::wstring_view text, BSTR* out)
{
    if (text.empty())
        return S_FALSE;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Writes only the type and the number, without clearing what was there, so the VARIANT must
// already be initialised. Roles and states are returned this way too, not only child ids.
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

// A value outside the eight known directions gives no direction, which accNavigate reports as an
// invalid argument.
std::optional<CalendarDirection> DirectionOf(LONG direction)
{
    switch (direction) {
    case NAVDIR_LEFT: return CalendarDirection::Left;
    case NAVDIR_RIGHT: return CalendarDirection::Right;
    case NAVDIR_UP: return CalendarDirection::Up;
    case NAVDIR_DOWN: return CalendarDirection::Down;
    case NAVDIR_NEXT: return CalendarDirection::Next;
    case NAVDIR_PREVIOUS: return CalendarDirection::Previous;
    case NAVDIR_FIRSTCHILD: return CalendarDirection::FirstChild;
    case NAVDIR_LASTCHILD: return CalendarDirection::LastChild;
    default: return std::nullopt;
    }
}

// The arrows say by how much they move: a month, a year or a decade.
UINT ArrowText(CalendarMode mode, bool next)
{
    switch (mode) {
    case CalendarMode::Month: return next ? IDS_CALENDAR_NEXT_MONTH : IDS_CALENDAR_PREVIOUS_MONTH;
    case CalendarMode::Year: return next ? IDS_CALENDAR_NEXT_YEAR : IDS_CALENDAR_PREVIOUS_YEAR;
    case CalendarMode::Decade: break;
    }
    // The decade view leaves the switch by its break and gets its text here.
    return next ? IDS_CALENDAR_NEXT_DECADE : IDS_CALENDAR_PREVIOUS_DECADE;
}

// Hands out up to count ids from the cursor on and moves the cursor past them. S_FALSE means fewer
// than asked for: with 5 children, the cursor at 3 and a count of 4, two are given, the cursor
// ends at 5 and fetched is 2.
HRESULT FillChildren(const std::vector<LONG>& children, ULONG& cursor, ULONG count, VARIANT* out, ULONG* fetched)
{
    // Only a request for a single element may leave out fetched, since its result code alone tells
    // whether the element was given.
    if (!out || (count > 1 && !fetched))
        return E_POINTER;
    ULONG given = 0;
    for (; given < count && cursor < children.size(); ++given, ++cursor) {
        VariantInit(&out[given]);
        ReturnChild(children[cursor], &out[given]);
    }
    if (fetched)
        *fetched = given;
    return given == count ? S_OK : S_FALSE;
}

HRESULT SkipChildren(ULONG shown, ULONG& cursor, ULONG count)
{
    // The list may have become shorter since the cursor was last moved. Without this clamp the
    // unsigned subtraction below would wrap: a cursor of 40 with 10 shown becomes 10, leaving 0.
    cursor = std::min(cursor, shown);
    const ULONG left = shown - cursor;
    // Skipping past the end stops at the end and returns S_FALSE, so the cursor never exceeds the
    // number shown.
    cursor += std::min(count, left);
    return count <= left ? S_OK : S_FALSE;
}

// A copy of the list as it stood, for a client that asks to enumerate twice.
class ChildList final : public IEnumVARIANT {
public:
    ChildList(std::vector<LONG> children, ULONG cursor) : FChildren(std::move(children)), FCursor(cursor) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IEnumVARIANT)) {
            *object = static_cast<IEnumVARIANT*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const ULONG left = --FReferences;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override
    {
        return FillChildren(FChildren, FCursor, count, children, fetched);
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        return SkipChildren(static_cast<ULONG>(FChildren.size()), FCursor, count);
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        FCursor = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override
    {
        if (!copy)
            return E_POINTER;
        *copy = new (std::nothrow) ChildList(FChildren, FCursor);
        return *copy ? S_OK : E_OUTOFMEMORY;
    }

private:
    // Private, so that the object can be destroyed only through Release and never lives on the
    // stack.
    ~ChildList() = default;

    // Starts at one: that reference belongs to whoever receives the new object, so Clone does not
    // call AddRef.
    std::atomic<ULONG> FReferences = 1;
    std::vector<LONG> FChildren;
    ULONG FCursor;
};

}

// The common way in for calls that name a child. The body runs only with a host present and an id
// that resolves, so it may use FHost unchecked. A missing host is reported before a bad id, and
// the body's own result is passed through.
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

void CalendarAccessible::Disconnect() noexcept
{
    if (!FHost)
        return;
    // The host is cleared before COM is told, so a call arriving meanwhile already finds the
    // object disconnected, and a second Disconnect does nothing.
    FHost = nullptr;
    // Cuts off clients in other processes. It does not delete the object: references held directly
    // still count and are ended by Release.
    CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT CalendarAccessible::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // IUnknown is answered with the IAccessible pointer, as COM tells objects apart by comparing
    // their IUnknown pointers. The object has two bases with an IUnknown each, so this choice must
    // stay the same on every call.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    // The object enumerates its own children, so a client gets the same object here, and everyone
    // who asks shares the one cursor.
    if (iid == __uuidof(IEnumVARIANT)) {
        *object = static_cast<IEnumVARIANT*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CalendarAccessible::AddRef() { return ++FReferences; }

ULONG CalendarAccessible::Release()
{
    // Read into a local first, because FReferences no longer exists after the delete.
    const ULONG left = --FReferences;
    if (left == 0)
        delete this;
    return left;
}

// Reports no type information, in line with the IDispatch calls below, which are not implemented.
// Clients have to call the IAccessible methods directly.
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

// Needs a host: callers check FHost first, themselves or through OnPart.
bool CalendarAccessible::HasFocus() const noexcept { return GetFocus() == FHost->Handle(); }

// Walks from the first child by Next until no part is left, so the enumeration order is the same
// as the one accNavigate follows. The list is built anew on each call and therefore matches the
// page shown at that moment.
std::vector<LONG> CalendarAccessible::Children() const
{
    const CalendarModel& model = FHost->Model();
    std::vector<LONG> children;
    for (CalendarHit part = NeighbourOf(model.Page(), {}, CalendarDirection::FirstChild);
         part.Part != CalendarHitPart::None; part = NeighbourOf(model.Page(), part, CalendarDirection::Next))
        children.push_back(ChildOf(model, part));
    return children;
}

// An id of a part no longer shown is refused, never taken for what stands there now.
bool CalendarAccessible::Resolve(const VARIANT& child, CalendarHit& part) const noexcept
{
    // Ids are accepted only as VT_I4; an empty VARIANT or one holding an object is refused, which
    // OnPart reports as E_INVALIDARG.
    if (child.vt != VT_I4)
        return false;
    const std::optional<CalendarHit> shown = PartOfChild(FHost->Model(), child.lVal);
    if (!shown)
        return false;
    part = *shown;
    return true;
}

// Like HasFocus, this needs a host. The default action and accSelect test the same state that
// clients are told, so a part reported as unavailable also refuses to act.
LONG CalendarAccessible::State(CalendarHit part) const noexcept
{
    const HWND window = FHost->Handle();
    LONG state = PartState(FHost->Model(), part, HasFocus(), TakesInput(window));
    // The window's visibility is added for the calendar itself only, not for its parts.
    if (part.Part == CalendarHitPart::None && !IsWindowVisible(window))
        state |= STATE_SYSTEM_INVISIBLE;
    return state;
}

HRESULT CalendarAccessible::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    if (!FHost)
        return Disconnected;
    // The parent is the window object of the same window handle, which the system provides; this
    // object stands for the client area inside it.
    return AccessibleObjectFromWindow(FHost->Handle(), static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
}

HRESULT CalendarAccessible::get_accChildCount(LONG* count)
{
    if (!count)
        return E_POINTER;
    if (!FHost)
        return Disconnected;
    return Guarded([&] {
        *count = static_cast<LONG>(Children().size());
        return S_OK;
    });
}

// The children are simple elements, reached through this object and an id.
HRESULT CalendarAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // A valid id gives S_FALSE with a null object, which tells the client to keep using the id
    // with this object. An unknown id is still an error.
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
        case CalendarHitPart::Previous: return ReturnText(UiText(ArrowText(FHost->Model().Mode(), false)), name);
        case CalendarHitPart::Next: return ReturnText(UiText(ArrowText(FHost->Model().Mode(), true)), name);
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
        // With no day selected the value stays null and the result is S_FALSE, so "no value now"
        // differs from a part that has no value at all.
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
        // Only in the month view does a cell stand for a single day. In the other views a cell's
        // first day could happen to be today, and a whole month or year would be called today.
        if (model.Mode() == CalendarMode::Month && first == model.Today())
            text = UiText(IDS_CALENDAR_TODAY);
        // Both descriptions can apply: today may be shown as a day of a neighbouring month. The
        // separator is added only when the today text is already there.
        if (model.IsOutsidePeriod(part.Cell)) {
            const bool month = model.Mode() == CalendarMode::Month;
            // The cell's first day against the start of the period tells the side: earlier is the
            // previous period, anything else outside it the next.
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
    // Initialised before any check that can fail, so the client finds an empty VARIANT on every
    // error from here on.
    VariantInit(role);
    return OnPart(child, [&](const CalendarHit& part) {
        switch (part.Part) {
        case CalendarHitPart::None: return ReturnChild(ROLE_SYSTEM_CLIENT, role);
        case CalendarHitPart::Cell: return ReturnChild(ROLE_SYSTEM_CELL, role);
        // The title and both arrows are buttons.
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
    // The child id is not looked at, as no part has a help text; only the missing host is told
    // apart.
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
    // The model has a focused cell even while the window lacks the keyboard focus. Clients must
    // not hear of it then, so the answer is empty.
    if (!HasFocus())
        return ReturnNothing(child);
    const CalendarModel& model = FHost->Model();
    return ReturnChild(ChildOf(model, {CalendarHitPart::Cell, model.FocusedCell()}), child);
}

HRESULT CalendarAccessible::get_accSelection(VARIANT* children)
{
    if (!children)
        return E_POINTER;
    VariantInit(children);
    if (!FHost)
        return Disconnected;
    const CalendarModel& model = FHost->Model();
    // The selected day may lie outside the page shown, or there may be none; a negative cell then
    // gives an empty answer. At most one cell is ever selected, so a plain id is enough and no
    // enumerator is needed.
    const int cell = model.CellHolding(model.Selected());
    return cell < 0 ? ReturnNothing(children) : ReturnChild(ChildOf(model, {CalendarHitPart::Cell, cell}), children);
}

HRESULT CalendarAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (!action)
        return E_POINTER;
    *action = nullptr;
    return OnPart(child, [&](const CalendarHit& part) {
        // The same condition as in accDoDefaultAction, so an action is named exactly where one can
        // be carried out. Change both together.
        if (part.Part == CalendarHitPart::None || (State(part) & STATE_SYSTEM_UNAVAILABLE))
            return S_FALSE;
        return ReturnText(UiText(part.Part == CalendarHitPart::Cell ? IDS_CALENDAR_CLICK : IDS_CALENDAR_PRESS), action);
    });
}

// Only the focus can be taken: a pick happens by the default action alone, as by a click.
HRESULT CalendarAccessible::accSelect(LONG flags, VARIANT child)
{
    constexpr LONG known =
        SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION | SELFLAG_EXTENDSELECTION | SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION;
    return OnPart(child, [&](const CalendarHit& part) {
        // No flag at all, or a bit outside the known ones, is a malformed request. Known flags
        // this control does not support get NoSuchMember below: SELFLAG_TAKEFOCUS with
        // SELFLAG_TAKESELECTION, 1 | 2 = 3, passes here and is turned down there.
        if (flags == SELFLAG_NONE || (flags & ~known) != 0)
            return E_INVALIDARG;
        const LONG state = State(part);
        // An exact comparison, not a bit test: a request for focus combined with a selection is
        // refused whole instead of being half done.
        if (flags != SELFLAG_TAKEFOCUS || (state & STATE_SYSTEM_UNAVAILABLE) || !(state & STATE_SYSTEM_FOCUSABLE))
            return NoSuchMember;
        FHost->FocusPart(part);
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
        // Clients expect screen coordinates. Exactly two points are passed so that the system
        // treats them as a rectangle and keeps left and right in order for a mirrored window.
        MapWindowPoints(FHost->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
        *left = rect.left;
        *top = rect.top;
        *width = rect.right - rect.left;
        *height = rect.bottom - rect.top;
        return S_OK;
    });
}

// The parts' neighbours as they are laid out; the calendar itself leads only
// to its first and last child, its siblings being the window's business.
HRESULT CalendarAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    VariantInit(end);
    // The starting id is resolved like any other, so navigation from a part that is no longer
    // shown fails instead of starting somewhere else.
    return OnPart(start, [&](const CalendarHit& part) {
        const std::optional<CalendarDirection> way = DirectionOf(direction);
        if (!way)
            return E_INVALIDARG;
        const CalendarModel& model = FHost->Model();
        const CalendarHit to = NeighbourOf(model.Page(), part, *way);
        // No neighbour that way is no error: the result is S_FALSE with an empty VARIANT.
        return to.Part == CalendarHitPart::None ? ReturnNothing(end) : ReturnChild(ChildOf(model, to), end);
    });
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
    // The client passes screen coordinates, while the layout's hit test works in the window's own.
    ScreenToClient(window, &point);
    RECT client{};
    GetClientRect(window, &client);
    // A point outside the client area hits nothing, not even the calendar itself. The right and
    // bottom edges count as outside.
    if (!PtInRect(&client, point))
        return ReturnNothing(child);
    const CalendarModel& model = FHost->Model();
    // A blank cell is no child: there the calendar itself is hit.
    return ReturnChild(ChildOf(model, HitTest(FHost->Layout(), model.Mode(), {point.x, point.y})), child);
}

HRESULT CalendarAccessible::accDoDefaultAction(VARIANT child)
{
    return OnPart(child, [&](const CalendarHit& part) {
        if (part.Part == CalendarHitPart::None || (State(part) & STATE_SYSTEM_UNAVAILABLE))
            return NoSuchMember;
        // The part is handed to the host as a child id. S_OK says only that the press was passed
        // on, not what came of it.
        FHost->PressLater(ChildOf(FHost->Model(), part));
        return S_OK;
    });
}

HRESULT CalendarAccessible::put_accName(VARIANT, BSTR) { return FHost ? E_NOTIMPL : Disconnected; }

HRESULT CalendarAccessible::put_accValue(VARIANT, BSTR) { return FHost ? E_NOTIMPL : Disconnected; }

HRESULT CalendarAccessible::Next(ULONG count, VARIANT* children, ULONG* fetched)
{
    // Set before the host check, so a client that ignores the error still reads that it got
    // nothing.
    if (fetched)
        *fetched = 0;
    if (!FHost)
        return Disconnected;
    // The list is rebuilt for each call while the cursor stays a plain index. If the page changes
    // between two calls, the enumeration goes on at the same position in the new list.
    return Guarded([&] { return FillChildren(Children(), FCursor, count, children, fetched); });
}

HRESULT CalendarAccessible::Skip(ULONG count)
{
    if (!FHost)
        return Disconnected;
    return Guarded([&] { return SkipChildren(static_cast<ULONG>(Children().size()), FCursor, count); });
}

HRESULT CalendarAccessible::Reset()
{
    if (!FHost)
        return Disconnected;
    FCursor = 0;
    return S_OK;
}

HRESULT CalendarAccessible::Clone(IEnumVARIANT** copy)
{
    if (!copy)
        return E_POINTER;
    *copy = nullptr;
    if (!FHost)
        return Disconnected;
    // The copy is a ChildList with the ids of this moment and the same cursor. It moves
    // independently of this object and needs no host, so it can still be read after Disconnect. A
    // failed allocation throws here and Guarded reports it as out of memory.
    return Guarded([&] {
        *copy = new ChildList(Children(), FCursor);
        return S_OK;
    });
}
