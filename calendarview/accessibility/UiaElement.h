#pragma once

#include "calendar/CalendarHit.h"
#include "calendarview/accessibility/ComObject.h"
#include "calendarview/accessibility/ComReference.h"
#include "calendarview/accessibility/UiaElementOwner.h"
#include "calendarview/accessibility/UiaPatternProviders.h"

#include <windows.h>

#include <array>

// One part of the calendar as UI Automation sees it beside MSAA
// (IAccessibleEx): only what MSAA cannot tell, as Microsoft's guidelines for
// IAccessibleEx ask; names, states, the default action (Invoke) and the
// selection come from the MSAA object through the system's proxy. An element
// stands for a child id, as MSAA's clients hold one: once the view no longer
// shows that part, or the control is gone, every call is refused as the
// element not available.
//
// The calendar is a Calendar with the patterns Grid, Table and MultipleView;
// each cell a data item with GridItem and TableItem and its status; the
// header's buttons are buttons, the weekday headers header items.
class UiaElement final : public ComObject<UiaElement, IAccessibleEx, IRawElementProviderSimple, IGridProvider,
                                          IGridItemProvider, ITableProvider, ITableItemProvider,
                                          IMultipleViewProvider> {
public:
    // The element of a child the owner shows now, or E_INVALIDARG.
    static HRESULT Create(UiaElementOwner& owner, LONG child, IAccessibleEx** element) noexcept;
    // The child id behind UiaAppendRuntimeId: unique within the window and
    // never another part's, so the element's identity, also after its view has gone.
    static std::array<int, 2> RuntimeId(LONG child) noexcept { return {UiaAppendRuntimeId, static_cast<int>(child)}; }

    UiaElement(const UiaElement&) = delete;
    UiaElement& operator=(const UiaElement&) = delete;

    HRESULT STDMETHODCALLTYPE GetObjectForChild(LONG child, IAccessibleEx** element) override;
    HRESULT STDMETHODCALLTYPE GetIAccessiblePair(IAccessible** accessible, LONG* child) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override;
    HRESULT STDMETHODCALLTYPE ConvertReturnedElement(IRawElementProviderSimple* in, IAccessibleEx** out) override;

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(enum ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

    HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** item) override;
    HRESULT STDMETHODCALLTYPE get_RowCount(int* rows) override;
    HRESULT STDMETHODCALLTYPE get_ColumnCount(int* columns) override;

    HRESULT STDMETHODCALLTYPE get_Row(int* row) override;
    HRESULT STDMETHODCALLTYPE get_Column(int* column) override;
    HRESULT STDMETHODCALLTYPE get_RowSpan(int* rows) override;
    HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* columns) override;
    HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) override;

    HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY** headers) override;
    HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY** headers) override;
    HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(enum RowOrColumnMajor* major) override;

    HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY** headers) override;
    HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY** headers) override;

    HRESULT STDMETHODCALLTYPE GetViewName(int view, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE SetCurrentView(int view) override;
    HRESULT STDMETHODCALLTYPE get_CurrentView(int* view) override;
    HRESULT STDMETHODCALLTYPE GetSupportedViews(SAFEARRAY** views) override;

private:
    UiaElement(UiaElementOwner& owner, LONG child, CalendarHitPart kind) noexcept;
    friend ComObject;

    ~UiaElement() = default;

    // The interface asked for, where the element's kind has that pattern.
    void* Interface(REFIID iid) noexcept;
    bool Has(PATTERNID pattern) const noexcept;
    // The one frame of every call about the element: out-parameters checked
    // and cleared (ComCall), a control gone or a part no longer shown refused
    // as not available, no exception let out; body gets the host and the part.
    template <typename Body, typename... Out>
    HRESULT OnPart(Body body, Out*... out) const noexcept;

    UiaElementOwner& FOwner;
    // The object the element extends stays while the element does.
    ComReference<IAccessible> FAccessible;
    LONG FChild;
    // What the id names, which never changes: an id is a part of one kind.
    CalendarHitPart FKind;
};
