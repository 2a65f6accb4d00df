#include "calendarview/accessibility/UiaElement.h"

#include "calendar/CalendarAccessibility.h"
#include "calendar/CalendarNavigation.h"
#include "calendarview/accessibility/AccessibleCalendarHost.h"
#include "calendarview/accessibility/ComCall.h"
#include "calendarview/accessibility/MsaaChildren.h"

#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr HRESULT NotAvailable = static_cast<HRESULT>(UIA_E_ELEMENTNOTAVAILABLE);
constexpr HRESULT NotEnabled = static_cast<HRESULT>(UIA_E_ELEMENTNOTENABLED);

CONTROLTYPEID ControlTypeOf(CalendarHitPart kind)
{
    switch (kind) {
    case CalendarHitPart::None: return UIA_CalendarControlTypeId;
    case CalendarHitPart::Cell: return UIA_DataItemControlTypeId;
    case CalendarHitPart::Weekday: return UIA_HeaderItemControlTypeId;
    case CalendarHitPart::Previous:
    case CalendarHitPart::Title:
    case CalendarHitPart::Next: break;
    }
    return UIA_ButtonControlTypeId;
}

HRESULT ProviderOf(UiaElementOwner& owner, LONG child, IRawElementProviderSimple** provider)
{
    IAccessibleEx* element = nullptr;
    const HRESULT hr = UiaElement::Create(owner, child, &element);
    if (FAILED(hr))
        return hr;
    *provider = static_cast<UiaElement*>(element);
    return S_OK;
}

// A list of elements as UI Automation takes one: their providers in a
// SAFEARRAY of IUnknown, possibly empty.
HRESULT ProviderList(UiaElementOwner& owner, const std::vector<LONG>& children, SAFEARRAY** list)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_UNKNOWN, 0, static_cast<ULONG>(children.size()));
    if (!array)
        return E_OUTOFMEMORY;
    HRESULT hr = S_OK;
    for (LONG i = 0; SUCCEEDED(hr) && i < static_cast<LONG>(children.size()); ++i) {
        ComReference<IRawElementProviderSimple> provider;
        hr = ProviderOf(owner, children[static_cast<std::size_t>(i)], provider.put());
        // The array takes a reference of its own.
        if (SUCCEEDED(hr))
            hr = SafeArrayPutElement(array, &i, static_cast<IUnknown*>(provider.get()));
    }
    if (FAILED(hr)) {
        SafeArrayDestroy(array);
        return hr;
    }
    *list = array;
    return S_OK;
}

// The weekday headers over the month view's columns; the other views have none.
std::vector<LONG> ColumnHeaders(const CalendarModel& model, int from, int count)
{
    std::vector<LONG> headers;
    if (model.Mode() == CalendarMode::Month)
        for (int column = from; column < from + count; ++column)
            headers.push_back(ChildOf(model, {CalendarHitPart::Weekday, column}));
    return headers;
}

template <typename Out>
HRESULT Return(Out* out, Out value)
{
    *out = value;
    return S_OK;
}

// The views MultipleView offers, by their ids: the calendar's modes in the
// order Ctrl+Up widens them.
constexpr CalendarMode Views[] = {CalendarMode::Month, CalendarMode::Year, CalendarMode::Decade};

std::optional<CalendarMode> ViewOf(int id) noexcept
{
    if (id < 0 || id >= static_cast<int>(std::size(Views)))
        return std::nullopt;
    return Views[id];
}

int ViewId(CalendarMode mode) noexcept
{
    for (int id = 0; id < static_cast<int>(std::size(Views)); ++id)
        if (Views[id] == mode)
            return id;
    return 0;
}

}

HRESULT UiaElement::Create(UiaElementOwner& owner, LONG child, IAccessibleEx** element) noexcept
{
    return ComCall(
        [&] {
            const AccessibleCalendarHost* host = owner.Host();
            if (!host)
                return NotAvailable;
            const std::optional<CalendarHit> part = PartOfChild(host->Model(), child);
            if (!part)
                return E_INVALIDARG;
            *element = new UiaElement(owner, child, part->Part);
            return S_OK;
        },
        element);
}

UiaElement::UiaElement(UiaElementOwner& owner, LONG child, CalendarHitPart kind) noexcept
    : FOwner(owner), FAccessible(ComReference<IAccessible>::Share(owner.Accessible())), FChild(child), FKind(kind)
{
}

template <typename Body, typename... Out>
HRESULT UiaElement::OnPart(Body body, Out*... out) const noexcept
{
    return ComCall(
        [&]() -> HRESULT {
            AccessibleCalendarHost* host = FOwner.Host();
            if (!host)
                return NotAvailable;
            const std::optional<CalendarHit> part = PartOfChild(host->Model(), FChild);
            if (!part)
                return NotAvailable;
            return body(*host, *part);
        },
        out...);
}

bool UiaElement::Has(PATTERNID pattern) const noexcept
{
    switch (FKind) {
    case CalendarHitPart::None:
        return pattern == UIA_GridPatternId || pattern == UIA_TablePatternId || pattern == UIA_MultipleViewPatternId;
    case CalendarHitPart::Cell:
        return pattern == UIA_GridItemPatternId || pattern == UIA_TableItemPatternId;
    case CalendarHitPart::Previous:
    case CalendarHitPart::Title:
    case CalendarHitPart::Next:
    case CalendarHitPart::Weekday:
        break;
    }
    return false;
}

void* UiaElement::Interface(REFIID iid) noexcept
{
    // A pattern's interface only where the element's kind has the pattern;
    // no pattern, every element.
    const struct {
        const IID& Iid;
        PATTERNID Pattern;
        void* Served;
    } offered[] = {
        {__uuidof(IUnknown), 0, static_cast<IAccessibleEx*>(this)},
        {__uuidof(IAccessibleEx), 0, static_cast<IAccessibleEx*>(this)},
        {__uuidof(IRawElementProviderSimple), 0, static_cast<IRawElementProviderSimple*>(this)},
        {__uuidof(IGridProvider), UIA_GridPatternId, static_cast<IGridProvider*>(this)},
        {__uuidof(IGridItemProvider), UIA_GridItemPatternId, static_cast<IGridItemProvider*>(this)},
        {__uuidof(ITableProvider), UIA_TablePatternId, static_cast<ITableProvider*>(this)},
        {__uuidof(ITableItemProvider), UIA_TableItemPatternId, static_cast<ITableItemProvider*>(this)},
        {__uuidof(IMultipleViewProvider), UIA_MultipleViewPatternId, static_cast<IMultipleViewProvider*>(this)},
    };
    for (const auto& offer : offered)
        if (iid == offer.Iid && (offer.Pattern == 0 || Has(offer.Pattern)))
            return offer.Served;
    return nullptr;
}

// Only the calendar has children, and it is none of them; a part's element
// stands for itself.
HRESULT UiaElement::GetObjectForChild(LONG child, IAccessibleEx** element)
{
    return OnPart(
        [&](AccessibleCalendarHost&, CalendarHit) {
            if (FKind != CalendarHitPart::None)
                return S_OK;
            return child == CHILDID_SELF ? E_INVALIDARG : Create(FOwner, child, element);
        },
        element);
}

HRESULT UiaElement::GetIAccessiblePair(IAccessible** accessible, LONG* child)
{
    return OnPart(
        [&](AccessibleCalendarHost&, CalendarHit) {
            *child = FChild;
            return FAccessible->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(accessible));
        },
        accessible, child);
}

HRESULT UiaElement::GetRuntimeId(SAFEARRAY** id)
{
    return OnPart(
        [&](AccessibleCalendarHost&, CalendarHit) {
            std::array<int, 2> parts = RuntimeId(FChild);
            *id = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(parts.size()));
            if (!*id)
                return E_OUTOFMEMORY;
            for (LONG i = 0; i < static_cast<LONG>(parts.size()); ++i)
                SafeArrayPutElement(*id, &i, &parts[static_cast<std::size_t>(i)]);
            return S_OK;
        },
        id);
}

HRESULT UiaElement::ConvertReturnedElement(IRawElementProviderSimple* in, IAccessibleEx** out)
{
    return OnPart(
        [&](AccessibleCalendarHost&, CalendarHit) {
            return in ? in->QueryInterface(__uuidof(IAccessibleEx), reinterpret_cast<void**>(out)) : E_POINTER;
        },
        out);
}

HRESULT UiaElement::get_ProviderOptions(enum ProviderOptions* options)
{
    return OnPart(
        [&](AccessibleCalendarHost&, CalendarHit) {
            *options = static_cast<enum ProviderOptions>(ProviderOptions_ServerSideProvider |
                                                         ProviderOptions_UseComThreading);
            return S_OK;
        },
        options);
}

// A pattern the element lacks is no failure: there is simply no provider.
HRESULT UiaElement::GetPatternProvider(PATTERNID pattern, IUnknown** provider)
{
    return OnPart(
        [&](AccessibleCalendarHost&, CalendarHit) {
            if (!Has(pattern))
                return S_OK;
            return const_cast<UiaElement*>(this)->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(provider));
        },
        provider);
}

// Everything but the control type and a cell's status comes from the MSAA
// object through the system's proxy: an empty value leaves a property to it.
// A cell's status is its description's words, which no property of the
// proxy carries: today, a day or year of a neighbouring month or decade.
HRESULT UiaElement::GetPropertyValue(PROPERTYID property, VARIANT* value)
{
    return OnPart(
        [&](AccessibleCalendarHost& host, CalendarHit part) {
            if (property == UIA_ControlTypePropertyId)
                *value = NumberVariant(ControlTypeOf(FKind));
            if (property == UIA_ItemStatusPropertyId && FKind == CalendarHitPart::Cell) {
                if (const HRESULT hr = ReturnBstr(host.Words(DescriptionOf(host.Model(), part)), &value->bstrVal);
                    FAILED(hr))
                    return hr;
                value->vt = VT_BSTR;
            }
            return S_OK;
        },
        value);
}

HRESULT UiaElement::get_HostRawElementProvider(IRawElementProviderSimple** host)
{
    return OnPart([](AccessibleCalendarHost&, CalendarHit) { return S_OK; }, host);
}

HRESULT UiaElement::GetItem(int row, int column, IRawElementProviderSimple** item)
{
    return OnPart(
        [&](AccessibleCalendarHost& host, CalendarHit) {
            const CalendarModel& model = host.Model();
            const CalendarGrid grid = GridOf(model.Mode());
            if (row < 0 || column < 0 || row >= grid.Rows || column >= grid.Columns)
                return E_INVALIDARG;
            const CalendarHit cell{CalendarHitPart::Cell, row * grid.Columns + column};
            // The cells after 31 December 9999 are blank: a null element, as the
            // page of GetItem gives an empty cell. Its remarks would have an
            // element there for ContainingGrid, but a blank cell has no child
            // id, so no MSAA object, for one to extend.
            if (!IsShown(model.Page(), cell))
                return S_OK;
            return ProviderOf(FOwner, ChildOf(model, cell), item);
        },
        item);
}

HRESULT UiaElement::get_RowCount(int* rows)
{
    return OnPart([&](AccessibleCalendarHost& host, CalendarHit) { return Return(rows, GridOf(host.Model().Mode()).Rows); },
                  rows);
}

HRESULT UiaElement::get_ColumnCount(int* columns)
{
    return OnPart(
        [&](AccessibleCalendarHost& host, CalendarHit) { return Return(columns, GridOf(host.Model().Mode()).Columns); },
        columns);
}

HRESULT UiaElement::get_Row(int* row)
{
    return OnPart(
        [&](AccessibleCalendarHost& host, CalendarHit part) {
            return Return(row, part.Cell / GridOf(host.Model().Mode()).Columns);
        },
        row);
}

HRESULT UiaElement::get_Column(int* column)
{
    return OnPart(
        [&](AccessibleCalendarHost& host, CalendarHit part) {
            return Return(column, part.Cell % GridOf(host.Model().Mode()).Columns);
        },
        column);
}

HRESULT UiaElement::get_RowSpan(int* rows)
{
    return OnPart([&](AccessibleCalendarHost&, CalendarHit) { return Return(rows, 1); }, rows);
}

HRESULT UiaElement::get_ColumnSpan(int* columns)
{
    return OnPart([&](AccessibleCalendarHost&, CalendarHit) { return Return(columns, 1); }, columns);
}

HRESULT UiaElement::get_ContainingGrid(IRawElementProviderSimple** grid)
{
    return OnPart([&](AccessibleCalendarHost&, CalendarHit) { return ProviderOf(FOwner, CHILDID_SELF, grid); }, grid);
}

HRESULT UiaElement::GetRowHeaders(SAFEARRAY** headers)
{
    return OnPart([&](AccessibleCalendarHost&, CalendarHit) { return ProviderList(FOwner, {}, headers); }, headers);
}

HRESULT UiaElement::GetColumnHeaders(SAFEARRAY** headers)
{
    return OnPart(
        [&](AccessibleCalendarHost& host, CalendarHit) {
            const CalendarModel& model = host.Model();
            return ProviderList(FOwner, ColumnHeaders(model, 0, GridOf(model.Mode()).Columns), headers);
        },
        headers);
}

HRESULT UiaElement::get_RowOrColumnMajor(enum RowOrColumnMajor* major)
{
    return OnPart([&](AccessibleCalendarHost&, CalendarHit) { return Return(major, RowOrColumnMajor_RowMajor); },
                  major);
}

HRESULT UiaElement::GetRowHeaderItems(SAFEARRAY** headers) { return GetRowHeaders(headers); }

HRESULT UiaElement::GetColumnHeaderItems(SAFEARRAY** headers)
{
    return OnPart(
        [&](AccessibleCalendarHost& host, CalendarHit part) {
            const CalendarModel& model = host.Model();
            return ProviderList(FOwner, ColumnHeaders(model, part.Cell % GridOf(model.Mode()).Columns, 1), headers);
        },
        headers);
}

HRESULT UiaElement::GetViewName(int view, BSTR* name)
{
    return OnPart(
        [&](AccessibleCalendarHost& host, CalendarHit) {
            const std::optional<CalendarMode> mode = ViewOf(view);
            return mode ? ReturnBstr(host.Words({ViewNameOf(*mode)}), name) : E_INVALIDARG;
        },
        name);
}

// As the zoom keys, so only while the control takes input, and never a pick.
HRESULT UiaElement::SetCurrentView(int view)
{
    return OnPart([&](AccessibleCalendarHost& host, CalendarHit) {
        const std::optional<CalendarMode> mode = ViewOf(view);
        if (!mode)
            return E_INVALIDARG;
        if (!WindowStateOf(host.Window()).TakesInput)
            return NotEnabled;
        host.ShowView(*mode);
        return S_OK;
    });
}

HRESULT UiaElement::get_CurrentView(int* view)
{
    return OnPart([&](AccessibleCalendarHost& host, CalendarHit) { return Return(view, ViewId(host.Model().Mode())); },
                  view);
}

HRESULT UiaElement::GetSupportedViews(SAFEARRAY** views)
{
    return OnPart(
        [&](AccessibleCalendarHost&, CalendarHit) {
            SAFEARRAY* const ids = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(std::size(Views)));
            if (!ids)
                return E_OUTOFMEMORY;
            for (LONG id = 0; id < static_cast<LONG>(std::size(Views)); ++id) {
                int value = static_cast<int>(id);
                if (const HRESULT hr = SafeArrayPutElement(ids, &id, &value); FAILED(hr)) {
                    SafeArrayDestroy(ids);
                    return hr;
                }
            }
            *views = ids;
            return S_OK;
        },
        views);
}
