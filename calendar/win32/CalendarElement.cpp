/*
 * Presents the calendar and its parts to UI Automation as elements that extend the MSAA object. An
 * element holds just its owner, its child id and its kind; most calls go through OnPart, which
 * looks up the control and the part afresh and then runs the method's own body on them. The kind
 * decides which patterns the element offers, and the grid, table and selection answers are worked
 * out from the model at the time of the call. Elements handed to a client are new objects made by
 * Create, and each holds a reference on the accessible object.
 */
#include "calendar/win32/CalendarElement.h"

#include "calendar/CalendarNavigation.h"
#include "calendar/win32/CalendarAccessibleHost.h"
#include "calendar/win32/CalendarChildren.h"
#include "calendar/win32/ComCall.h"

#include <new>
#include <optional>
#include <vector>

namespace {

// UIA_E_ values are plain unsigned numbers. The cast gives them the type of S_OK, without which a
// lambda returning both would have no single return type to deduce.
constexpr HRESULT NotAvailable = static_cast<HRESULT>(UIA_E_ELEMENTNOTAVAILABLE);
constexpr HRESULT NotEnabled = static_cast<HRESULT>(UIA_E_ELEMENTNOTENABLED);

// The three header parts leave the switch and end at the button type below it.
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

// Create hands back an IAccessibleEx with a reference, and that reference passes to the caller.
// The cast goes through CalendarElement because the two interfaces are separate bases, whose
// pointers may differ.
HRESULT ProviderOf(CalendarElementOwner& owner, LONG child, IRawElementProviderSimple** provider)
{
    IAccessibleEx* element = nullptr;
    const HRESULT hr = CalendarElement::Create(owner, child, &element);
    if (FAILED(hr))
        return hr;
    *provider = static_cast<CalendarElement*>(element);
    return S_OK;
}

// A list of elements as UI Automation takes one: their providers in a
// SAFEARRAY of IUnknown, possibly empty.
HRESULT ProviderList(CalendarElementOwner& owner, const std::vector<LONG>& children, SAFEARRAY** list)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_UNKNOWN, 0, static_cast<ULONG>(children.size()));
    if (!array)
        return E_OUTOFMEMORY;
    HRESULT hr = S_OK;
    for (LONG i = 0; SUCCEEDED(hr) && i < static_cast<LONG>(children.size()); ++i) {
        IRawElementProviderSimple* provider = nullptr;
        hr = ProviderOf(owner, children[static_cast<std::size_t>(i)], &provider);
        // The array takes a reference of its own when it stores the provider, so the one from
        // ProviderOf is released here whether or not storing worked.
        if (SUCCEEDED(hr)) {
            hr = SafeArrayPutElement(array, &i, static_cast<IUnknown*>(provider));
            provider->Release();
        }
    }
    // Destroying the array also releases the providers already put in it; the caller's pointer is
    // written only once the list is complete.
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

// Out is deduced from both arguments, so the value must have exactly the type the pointer points
// to.
template <typename Out>
HRESULT Return(Out* out, Out value)
{
    *out = value;
    return S_OK;
}

}

// Fails in two ways: the element is not available once the control is gone, and the argument is
// invalid when the child id names nothing in the view shown now. The kind is settled here and does
// not change during the element's life.
HRESULT CalendarElement::Create(CalendarElementOwner& owner, LONG child, IAccessibleEx** element) noexcept
{
    return ComCall(
        [&] {
            const CalendarAccessibleHost* host = owner.Host();
            if (!host)
                return NotAvailable;
            const std::optional<CalendarHit> part = PartOfChild(host->Model(), child);
            if (!part)
                return E_INVALIDARG;
            *element = new CalendarElement(owner, child, part->Part);
            return S_OK;
        },
        element);
}

// Holding the accessible object also keeps the owner reference usable for as long as the element
// lives.
CalendarElement::CalendarElement(CalendarElementOwner& owner, LONG child, CalendarHitPart kind) noexcept
    : FOwner(owner), FChild(child), FKind(kind)
{
    FOwner.Accessible()->AddRef();
}

CalendarElement::~CalendarElement() { FOwner.Accessible()->Release(); }

// Looks up the host and the part at each call, because a client may keep an element after the
// control has gone or the view has changed. In both cases the call fails as not available and body
// does not run, so a body can rely on a live host and a shown part.
template <typename Body, typename... Out>
HRESULT CalendarElement::OnPart(Body body, Out*... out) const noexcept
{
    return ComCall(
        [&]() -> HRESULT {
            CalendarAccessibleHost* host = FOwner.Host();
            if (!host)
                return NotAvailable;
            const std::optional<CalendarHit> part = PartOfChild(host->Model(), FChild);
            if (!part)
                return NotAvailable;
            return body(*host, *part);
        },
        out...);
}

// Both Interface and GetPatternProvider ask this, so a pattern reported as supported and the
// interface behind it always agree.
bool CalendarElement::Has(PATTERNID pattern) const noexcept
{
    switch (FKind) {
    case CalendarHitPart::None:
        return pattern == UIA_GridPatternId || pattern == UIA_TablePatternId || pattern == UIA_SelectionPatternId;
    case CalendarHitPart::Cell:
        return pattern == UIA_InvokePatternId || pattern == UIA_GridItemPatternId || pattern == UIA_TableItemPatternId;
    case CalendarHitPart::Previous:
    case CalendarHitPart::Title:
    case CalendarHitPart::Next:
        return pattern == UIA_InvokePatternId;
    case CalendarHitPart::Weekday:
        break;
    }
    return false;
}

// Each interface has its own base pointer, so every entry is cast before it is stored as void.
// IUnknown is always answered with the IAccessibleEx base, since COM compares that pointer to tell
// whether two references mean the same object.
void* CalendarElement::Interface(REFIID iid) noexcept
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
        {__uuidof(IInvokeProvider), UIA_InvokePatternId, static_cast<IInvokeProvider*>(this)},
        {__uuidof(IGridProvider), UIA_GridPatternId, static_cast<IGridProvider*>(this)},
        {__uuidof(IGridItemProvider), UIA_GridItemPatternId, static_cast<IGridItemProvider*>(this)},
        {__uuidof(ITableProvider), UIA_TablePatternId, static_cast<ITableProvider*>(this)},
        {__uuidof(ITableItemProvider), UIA_TableItemPatternId, static_cast<ITableItemProvider*>(this)},
        {__uuidof(ISelectionProvider), UIA_SelectionPatternId, static_cast<ISelectionProvider*>(this)},
    };
    // Zero marks an interface that belongs to no pattern. A weekday header asked for
    // IInvokeProvider finds the entry, but Has refuses it and the answer is null.
    for (const auto& offer : offered)
        if (iid == offer.Iid && (offer.Pattern == 0 || Has(offer.Pattern)))
            return offer.Served;
    return nullptr;
}

// Only the calendar has children; a part's element stands for itself.
HRESULT CalendarElement::GetObjectForChild(LONG child, IAccessibleEx** element)
{
    if (FKind != CalendarHitPart::None)
        return ComCall([] { return S_OK; }, element);
    return Create(FOwner, child, element);
}

// Does not go through OnPart, so the pair can still be read when the control is gone or the part
// is no longer shown. The accessible object is handed out with a reference for the caller.
HRESULT CalendarElement::GetIAccessiblePair(IAccessible** accessible, LONG* child)
{
    return ComCall(
        [&] {
            *accessible = FOwner.Accessible();
            (*accessible)->AddRef();
            *child = FChild;
            return S_OK;
        },
        accessible, child);
}

// The id is built from the child id alone, so two element objects made for the same child report
// the same one; that is how a client recognises them as one element.
HRESULT CalendarElement::GetRuntimeId(SAFEARRAY** id)
{
    return ComCall(
        [&] {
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

HRESULT CalendarElement::ConvertReturnedElement(IRawElementProviderSimple* in, IAccessibleEx** out)
{
    return ComCall(
        [&] { return in ? in->QueryInterface(__uuidof(IAccessibleEx), reinterpret_cast<void**>(out)) : E_POINTER; },
        out);
}

// ProviderOptions_UseComThreading makes UI Automation follow COM's apartment rules when it calls
// the element. The methods here read the model without any lock, so they depend on it.
HRESULT CalendarElement::get_ProviderOptions(enum ProviderOptions* options)
{
    return ComCall(
        [&] {
            *options = static_cast<enum ProviderOptions>(ProviderOptions_ServerSideProvider |
                                                         ProviderOptions_UseComThreading);
            return S_OK;
        },
        options);
}

// A pattern the element lacks is no failure: there is simply no provider.
HRESULT CalendarElement::GetPatternProvider(PATTERNID pattern, IUnknown** provider)
{
    return OnPart(
        [&](CalendarAccessibleHost&, CalendarHit) {
            // The caller gets a plain IUnknown and queries it for the pattern's interface, which
            // Interface grants by the same test.
            if (Has(pattern)) {
                *provider = static_cast<IAccessibleEx*>(this);
                (*provider)->AddRef();
            }
            return S_OK;
        },
        provider);
}

// Everything but the control type comes from the MSAA object through the
// system's proxy: an empty value leaves a property to it.
HRESULT CalendarElement::GetPropertyValue(PROPERTYID property, VARIANT* value)
{
    return OnPart(
        [&](CalendarAccessibleHost&, CalendarHit) {
            if (property == UIA_ControlTypePropertyId)
                *value = NumberVariant(ControlTypeOf(FKind));
            return S_OK;
        },
        value);
}

HRESULT CalendarElement::get_HostRawElementProvider(IRawElementProviderSimple** host)
{
    return ComCall([] { return S_OK; }, host);
}

// Exactly the default action: what a click does, once the control's queue
// gets to it, and refused while the part is unavailable (a box is open).
HRESULT CalendarElement::Invoke()
{
    return OnPart([&](CalendarAccessibleHost& host, CalendarHit) {
        // OnPart has already turned away a part that is not shown, so what fails here is a part
        // without an available action. The client gets that answer at once, while the press itself
        // only runs later.
        if (!ActionablePart(host.Model(), host.Handle(), FChild))
            return NotEnabled;
        host.PressLater(FChild);
        return S_OK;
    });
}

HRESULT CalendarElement::GetItem(int row, int column, IRawElementProviderSimple** item)
{
    return OnPart(
        [&](CalendarAccessibleHost& host, CalendarHit) {
            const CalendarModel& model = host.Model();
            const CalendarGrid grid = GridOf(model.Mode());
            // The column needs its own check: in a grid of seven columns, row 0 and column 7 would
            // otherwise give cell 7, which is row 1, column 0.
            if (row < 0 || column < 0 || row >= grid.Rows || column >= grid.Columns)
                return E_INVALIDARG;
            const CalendarHit cell{CalendarHitPart::Cell, row * grid.Columns + column};
            // The cells after 31 December 9999 are blank: no element stands there.
            if (!IsShown(model.Page(), cell))
                return NotAvailable;
            return ProviderOf(FOwner, ChildOf(model, cell), item);
        },
        item);
}

// The grid's size follows the view, so the count is read from the current mode at each call and
// not kept.
HRESULT CalendarElement::get_RowCount(int* rows)
{
    return OnPart([&](CalendarAccessibleHost& host, CalendarHit) { return Return(rows, GridOf(host.Model().Mode()).Rows); },
                  rows);
}

HRESULT CalendarElement::get_ColumnCount(int* columns)
{
    return OnPart(
        [&](CalendarAccessibleHost& host, CalendarHit) { return Return(columns, GridOf(host.Model().Mode()).Columns); },
        columns);
}

// Cells are numbered along the rows, and this undoes the sum in GetItem: with seven columns, row 2
// and column 3 make cell 17, and 17 / 7 gives row 2 again.
HRESULT CalendarElement::get_Row(int* row)
{
    return OnPart(
        [&](CalendarAccessibleHost& host, CalendarHit part) {
            return Return(row, part.Cell / GridOf(host.Model().Mode()).Columns);
        },
        row);
}

// The remainder is the column: cell 17 of a seven-column grid gives 17 % 7 = 3.
HRESULT CalendarElement::get_Column(int* column)
{
    return OnPart(
        [&](CalendarAccessibleHost& host, CalendarHit part) {
            return Return(column, part.Cell % GridOf(host.Model().Mode()).Columns);
        },
        column);
}

HRESULT CalendarElement::get_RowSpan(int* rows)
{
    return OnPart([&](CalendarAccessibleHost&, CalendarHit) { return Return(rows, 1); }, rows);
}

HRESULT CalendarElement::get_ColumnSpan(int* columns)
{
    return OnPart([&](CalendarAccessibleHost&, CalendarHit) { return Return(columns, 1); }, columns);
}

// Makes a new element for the calendar itself on each call; a client matches it with earlier ones
// by runtime id, not by pointer.
HRESULT CalendarElement::get_ContainingGrid(IRawElementProviderSimple** grid)
{
    return OnPart([&](CalendarAccessibleHost&, CalendarHit) { return ProviderOf(FOwner, CHILDID_SELF, grid); }, grid);
}

// No view has row headers, so a successful call gives an empty array, not a null one.
HRESULT CalendarElement::GetRowHeaders(SAFEARRAY** headers)
{
    return OnPart([&](CalendarAccessibleHost&, CalendarHit) { return ProviderList(FOwner, {}, headers); }, headers);
}

// One header for each column in the month view, and an empty array in the others, where
// ColumnHeaders adds nothing.
HRESULT CalendarElement::GetColumnHeaders(SAFEARRAY** headers)
{
    return OnPart(
        [&](CalendarAccessibleHost& host, CalendarHit) {
            const CalendarModel& model = host.Model();
            return ProviderList(FOwner, ColumnHeaders(model, 0, GridOf(model.Mode()).Columns), headers);
        },
        headers);
}

// Row major, to match cell numbers that run along a row before going down to the next.
HRESULT CalendarElement::get_RowOrColumnMajor(enum RowOrColumnMajor* major)
{
    return OnPart([&](CalendarAccessibleHost&, CalendarHit) { return Return(major, RowOrColumnMajor_RowMajor); },
                  major);
}

HRESULT CalendarElement::GetRowHeaderItems(SAFEARRAY** headers) { return GetRowHeaders(headers); }

// Gives only the header over the cell's own column: cell 17 in the month view is in column 3,
// which is Wednesday when counting from Sunday as 0.
HRESULT CalendarElement::GetColumnHeaderItems(SAFEARRAY** headers)
{
    return OnPart(
        [&](CalendarAccessibleHost& host, CalendarHit part) {
            const CalendarModel& model = host.Model();
            return ProviderList(FOwner, ColumnHeaders(model, part.Cell % GridOf(model.Mode()).Columns, 1), headers);
        },
        headers);
}

// The selected day while the month view shows it; a year or decade view
// shows no day, so nothing there is selected.
HRESULT CalendarElement::GetSelection(SAFEARRAY** selection)
{
    return OnPart(
        [&](CalendarAccessibleHost& host, CalendarHit) {
            const CalendarModel& model = host.Model();
            std::vector<LONG> selected;
            // A negative cell means the selected day is not on the page shown, and the list then
            // stays empty.
            if (const int cell = model.DayCell(model.Selected()); cell >= 0)
                selected.push_back(ChildOf(model, {CalendarHitPart::Cell, cell}));
            return ProviderList(FOwner, selected, selection);
        },
        selection);
}

HRESULT CalendarElement::get_CanSelectMultiple(BOOL* multiple)
{
    return OnPart([&](CalendarAccessibleHost&, CalendarHit) { return Return(multiple, FALSE); }, multiple);
}

// Not required, because GetSelection may give an empty list when the selected day is out of view.
HRESULT CalendarElement::get_IsSelectionRequired(BOOL* required)
{
    return OnPart([&](CalendarAccessibleHost&, CalendarHit) { return Return(required, FALSE); }, required);
}
