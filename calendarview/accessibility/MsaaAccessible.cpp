#include "calendarview/accessibility/MsaaAccessible.h"

#include "calendar/CalendarAccessibility.h"
#include "calendar/CalendarNavigation.h"
#include "calendarview/accessibility/ComCall.h"
#include "calendarview/accessibility/ComReference.h"
#include "calendarview/accessibility/MsaaChildren.h"
#include "calendarview/accessibility/MsaaTerms.h"
#include "calendarview/accessibility/UiaElement.h"
#include "platform/win32/SystemCalls.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// Results for a disconnected object and for a part that has no such property.
constexpr HRESULT Disconnected = CO_E_OBJNOTCONNECTED;
constexpr HRESULT NoSuchMember = DISP_E_MEMBERNOTFOUND;

HRESULT ReturnText(std::wstring_view text, BSTR* out)
{
    return text.empty() ? S_FALSE : ReturnBstr(text, out);
}

HRESULT ReturnNumber(LONG number, VARIANT* out)
{
    *out = NumberVariant(number);
    return S_OK;
}

HRESULT ReturnChild(const CalendarModel& model, std::optional<CalendarHit> part, VARIANT* out)
{
    return part ? ReturnNumber(ChildOf(model, *part), out) : S_FALSE;
}

CalendarPartState StateNow(const AccessibleCalendarHost& host, CalendarHit part)
{
    return StateOf(host.Model(), part, WindowStateOf(host.Window()));
}

// Where the calendar or one of its parts stands on the screen.
RECT ScreenRect(const AccessibleCalendarHost& host, CalendarHit part)
{
    RECT rect{};
    if (part.Part == CalendarHitPart::None) {
        GetClientRect(host.Window(), &rect);
    } else {
        const CalendarRect r = host.Layout().PartRect(host.Model().Mode(), part);
        rect = {r.Left, r.Top, r.Right, r.Bottom};
    }
    MapWindowPoints(host.Window(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}

template <typename Body, typename... Out>
HRESULT MsaaAccessible::Serve(Body body, Out*... out) const noexcept
{
    return ComCall([&] { return FHost ? body(*FHost) : Disconnected; }, out...);
}

template <typename Body, typename... Out>
HRESULT MsaaAccessible::ServePart(const VARIANT& child, Body body, Out*... out) const noexcept
{
    return Serve(
        [&](AccessibleCalendarHost& host) {
            const std::optional<CalendarHit> part =
                child.vt == VT_I4 ? PartOfChild(host.Model(), child.lVal) : std::nullopt;
            return part ? body(host, *part) : E_INVALIDARG;
        },
        out...);
}

MsaaAccessible::~MsaaAccessible()
{
    if (FOwner)
        FOwner->Forget(this);
}

void MsaaAccessible::Disconnect() noexcept
{
    FHost = nullptr;
    FOwner = nullptr;
    CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT MsaaAccessible::ReadChildren(std::vector<LONG>& children) const noexcept
{
    return Serve([&](const AccessibleCalendarHost& host) {
        const CalendarModel& model = host.Model();
        children.clear();
        for (const CalendarHit part : ReadingOrder(model.Page()))
            children.push_back(ChildOf(model, part));
        return S_OK;
    });
}

HRESULT MsaaAccessible::QueryInterface(REFIID iid, void** object) noexcept
{
    if (object && iid == __uuidof(IEnumVARIANT))
        return MsaaChildEnumerator::Make(*this, 0, object);
    return ComObject::QueryInterface(iid, object);
}

void* MsaaAccessible::Interface(REFIID iid) noexcept
{
    if (iid == __uuidof(IServiceProvider))
        return static_cast<IServiceProvider*>(this);
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
        return static_cast<IAccessible*>(this);
    return nullptr;
}

HRESULT MsaaAccessible::GetTypeInfoCount(UINT* count)
{
    return ComCall([] { return S_OK; }, count);
}

HRESULT MsaaAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT MsaaAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT MsaaAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

HRESULT MsaaAccessible::get_accParent(IDispatch** parent)
{
    return Serve(
        [&](const AccessibleCalendarHost& host) {
            return System().AccessibleObjectFromWindow(host.Window(), static_cast<DWORD>(OBJID_WINDOW),
                                                       __uuidof(IDispatch), reinterpret_cast<void**>(parent));
        },
        parent);
}

HRESULT MsaaAccessible::get_accChildCount(LONG* count)
{
    return Serve(
        [&](const AccessibleCalendarHost& host) {
            *count = static_cast<LONG>(ReadingOrder(host.Model().Page()).size());
            return S_OK;
        },
        count);
}

// The children are simple elements, reached through this object and an id.
HRESULT MsaaAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return ServePart(child, [](const AccessibleCalendarHost&, CalendarHit) { return S_FALSE; }, object);
}

// The control is named after the period it shows, as its header reads.
HRESULT MsaaAccessible::get_accName(VARIANT child, BSTR* name)
{
    return ServePart(
        child,
        [&](const AccessibleCalendarHost& host, CalendarHit part) {
            if (part.Part == CalendarHitPart::Cell)
                return ReturnText(host.CellName(part.Cell), name);
            if (part.Part == CalendarHitPart::Weekday)
                return ReturnText(host.WeekdayName(part.Cell), name);
            if (const std::optional<CalendarWord> word = NameOf(host.Model().Mode(), part.Part))
                return ReturnText(host.Words({*word}), name);
            return ReturnText(host.TitleText(), name);
        },
        name);
}

// The control's value is the selected day; the parts have none.
HRESULT MsaaAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return ServePart(
        child,
        [&](const AccessibleCalendarHost& host, CalendarHit part) {
            if (part.Part != CalendarHitPart::None)
                return NoSuchMember;
            const TDateTime selected = host.Model().Selected();
            return selected == NoDate ? S_FALSE : ReturnText(host.DayName(selected), value);
        },
        value);
}

HRESULT MsaaAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return ServePart(
        child,
        [&](const AccessibleCalendarHost& host, CalendarHit part) {
            return ReturnText(host.Words(DescriptionOf(host.Model(), part)), description);
        },
        description);
}

HRESULT MsaaAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return ServePart(
        child, [&](const AccessibleCalendarHost&, CalendarHit part) { return ReturnNumber(MsaaRole(RoleOf(part)), role); },
        role);
}

HRESULT MsaaAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return ServePart(
        child,
        [&](const AccessibleCalendarHost& host, CalendarHit part) {
            return ReturnNumber(MsaaState(StateNow(host, part)), state);
        },
        state);
}

HRESULT MsaaAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return ServePart(child, [](const AccessibleCalendarHost&, CalendarHit) { return NoSuchMember; }, help);
}

HRESULT MsaaAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic)
{
    return ServePart(child, [](const AccessibleCalendarHost&, CalendarHit) { return NoSuchMember; }, file, topic);
}

HRESULT MsaaAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return ServePart(child, [](const AccessibleCalendarHost&, CalendarHit) { return NoSuchMember; }, shortcut);
}

HRESULT MsaaAccessible::get_accFocus(VARIANT* child)
{
    return Serve(
        [&](const AccessibleCalendarHost& host) {
            const CalendarModel& model = host.Model();
            return ReturnChild(model, FocusedPart(model, WindowStateOf(host.Window()).HasFocus), child);
        },
        child);
}

HRESULT MsaaAccessible::get_accSelection(VARIANT* children)
{
    return Serve(
        [&](const AccessibleCalendarHost& host) {
            return ReturnChild(host.Model(), SelectedPart(host.Model()), children);
        },
        children);
}

HRESULT MsaaAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return ServePart(
        child,
        [&](const AccessibleCalendarHost& host, CalendarHit part) {
            const std::optional<CalendarWord> word = DefaultActionOf(part, StateNow(host, part));
            return word ? ReturnText(host.Words({*word}), action) : S_FALSE;
        },
        action);
}

// Only the focus can be taken: a pick happens by the default action alone, as by a click.
HRESULT MsaaAccessible::accSelect(LONG flags, VARIANT child)
{
    constexpr LONG known =
        SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION | SELFLAG_EXTENDSELECTION | SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION;
    return ServePart(child, [&](AccessibleCalendarHost& host, CalendarHit part) {
        if (flags == SELFLAG_NONE || (flags & ~known) != 0)
            return E_INVALIDARG;
        if (flags != SELFLAG_TAKEFOCUS || !TakesFocus(StateNow(host, part)))
            return NoSuchMember;
        host.FocusPart(part);
        return S_OK;
    });
}

HRESULT MsaaAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    return ServePart(
        child,
        [&](const AccessibleCalendarHost& host, CalendarHit part) {
            const RECT rect = ScreenRect(host, part);
            *left = rect.left;
            *top = rect.top;
            *width = rect.right - rect.left;
            *height = rect.bottom - rect.top;
            return S_OK;
        },
        left, top, width, height);
}

// The parts' neighbours as they are laid out; the calendar itself leads only
// to its first and last child, its siblings being the window's business.
HRESULT MsaaAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    return ServePart(
        start,
        [&](const AccessibleCalendarHost& host, CalendarHit part) {
            const std::optional<CalendarDirection> way = DirectionOf(direction);
            if (!way)
                return E_INVALIDARG;
            const CalendarModel& model = host.Model();
            const CalendarHit to = NeighbourOf(model.Page(), part, *way);
            return ReturnChild(model, to.Part == CalendarHitPart::None ? std::nullopt : std::optional(to), end);
        },
        end);
}

HRESULT MsaaAccessible::accHitTest(LONG x, LONG y, VARIANT* child)
{
    return Serve(
        [&](const AccessibleCalendarHost& host) {
            const HWND window = host.Window();
            POINT point{x, y};
            ScreenToClient(window, &point);
            RECT client{};
            GetClientRect(window, &client);
            if (!PtInRect(&client, point))
                return S_FALSE;
            const CalendarModel& model = host.Model();
            // A blank cell is no child: there the calendar itself is hit.
            return ReturnNumber(ChildOf(model, HitTest(host.Layout(), model.Mode(), {point.x, point.y})), child);
        },
        child);
}

HRESULT MsaaAccessible::accDoDefaultAction(VARIANT child)
{
    return ServePart(child, [&](AccessibleCalendarHost& host, CalendarHit part) {
        if (!DefaultActionOf(part, StateNow(host, part)))
            return NoSuchMember;
        host.PressLater(ChildOf(host.Model(), part));
        return S_OK;
    });
}

HRESULT MsaaAccessible::put_accName(VARIANT child, BSTR)
{
    return ServePart(child, [](const AccessibleCalendarHost&, CalendarHit) { return E_NOTIMPL; });
}

HRESULT MsaaAccessible::put_accValue(VARIANT child, BSTR)
{
    return ServePart(child, [](const AccessibleCalendarHost&, CalendarHit) { return E_NOTIMPL; });
}

// The bridge UI Automation's proxy looks for: the calendar's element, which
// gives those of its children by their ids.
HRESULT MsaaAccessible::QueryService(REFGUID service, REFIID iid, void** object)
{
    return Serve(
        [&](const AccessibleCalendarHost&) {
            if (service != __uuidof(IAccessibleEx))
                return E_NOINTERFACE;
            ComReference<IAccessibleEx> element;
            const HRESULT hr = UiaElement::Create(*this, CHILDID_SELF, element.put());
            return FAILED(hr) ? hr : element->QueryInterface(iid, object);
        },
        object);
}
