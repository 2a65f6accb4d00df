#include "calendarview/CalendarView.h"

#include "calendar/CalendarGrid.h"
#include "calendarview/accessibility/UiaPatternProviders.h"
#include "calendarview/CalendarTextIds.h"
#include "calendarview/CalendarTexts.h"
#include "tests/support/AbsentUiaPatterns.h"
#include "tests/support/ComClient.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/MessageQueue.h"
#include "tests/unit/CalendarTestDays.h"
#include "tests/unit/win32/MessageOnlyCalendar.h"
#include "tests/unit/win32/ProbedCalendarView.h"
#include "toolkit/Form.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <oleacc.h>
#include <servprov.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using calendar_test::D;

constexpr HRESULT NotAvailable = static_cast<HRESULT>(UIA_E_ELEMENTNOTAVAILABLE);
constexpr HRESULT NotEnabled = static_cast<HRESULT>(UIA_E_ELEMENTNOTENABLED);
constexpr LONG Selected = STATE_SYSTEM_SELECTED;

using Element = Com<IRawElementProviderSimple>;

std::vector<Element> Elements(SAFEARRAY* array)
{
    std::vector<Element> elements;
    if (!array)
        return elements;
    EXPECT_EQ(SafeArrayGetDim(array), 1u);
    LONG low = 0, high = -1;
    SafeArrayGetLBound(array, 1, &low);
    SafeArrayGetUBound(array, 1, &high);
    for (LONG i = low; i <= high; ++i) {
        IUnknown* unknown = nullptr;
        EXPECT_EQ(SafeArrayGetElement(array, &i, &unknown), S_OK);
        elements.push_back(Com<IUnknown>(unknown).As<IRawElementProviderSimple>());
        EXPECT_TRUE(elements.back());
    }
    SafeArrayDestroy(array);
    return elements;
}

// Where an element stands in MSAA: the child id it extends.
LONG ChildOf(const Element& element)
{
    Com<IAccessible> accessible;
    LONG child = -1;
    EXPECT_EQ(element.As<IAccessibleEx>()->GetIAccessiblePair(accessible.put(), &child), S_OK);
    return child;
}

LONG ControlType(const Element& element)
{
    VARIANT value;
    EXPECT_EQ(element->GetPropertyValue(UIA_ControlTypePropertyId, &value), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    return value.lVal;
}

// A pattern as the core asks for it: the provider, then the interface.
template <typename Pattern>
Com<Pattern> PatternOf(const Element& element, PATTERNID pattern)
{
    Com<IUnknown> provider;
    EXPECT_EQ(element->GetPatternProvider(pattern, provider.put()), S_OK);
    return provider.As<Pattern>();
}

bool HasPattern(const Element& element, PATTERNID pattern)
{
    Com<IUnknown> provider;
    EXPECT_EQ(element->GetPatternProvider(pattern, provider.put()), S_OK) << "a missing pattern is no failure";
    return static_cast<bool>(provider);
}

// The element leaves Invoke, Selection, SelectionItem and Value to the MSAA
// proxy: neither the pattern nor its interface is there.
void ExpectNoPatternMsaaServes(const Element& element)
{
    for (const auto& [pattern, iid] : MsaaDoesTheirWork) {
        EXPECT_FALSE(HasPattern(element, pattern)) << pattern;
        Com<IUnknown> provider;
        EXPECT_EQ(element->QueryInterface(iid, provider.put_void()), E_NOINTERFACE) << pattern;
        EXPECT_FALSE(provider);
    }
}

// Every method of every interface the element was found to have, each
// called as a client would, with what it gave handed back.
std::vector<std::pair<std::string, std::function<HRESULT()>>> EveryCall(const Element& element)
{
    std::vector<std::pair<std::string, std::function<HRESULT()>>> calls;
    const auto add = [&](std::string name, std::function<HRESULT()> call) { calls.emplace_back(std::move(name), call); };
    const auto freed = [](SAFEARRAY* array) {
        if (array)
            SafeArrayDestroy(array);
    };
    const Com<IAccessibleEx> ex = element.As<IAccessibleEx>();
    add("GetObjectForChild", [=] { Com<IAccessibleEx> out; return ex->GetObjectForChild(1, out.put()); });
    add("GetIAccessiblePair", [=] { Com<IAccessible> out; LONG child = 0; return ex->GetIAccessiblePair(out.put(), &child); });
    add("GetRuntimeId", [=] { SAFEARRAY* id = nullptr; const HRESULT hr = ex->GetRuntimeId(&id); freed(id); return hr; });
    add("ConvertReturnedElement", [=] { Com<IAccessibleEx> out; return ex->ConvertReturnedElement(element.get(), out.put()); });
    add("get_ProviderOptions", [=] { enum ProviderOptions options{}; return element->get_ProviderOptions(&options); });
    add("GetPatternProvider", [=] { Com<IUnknown> out; return element->GetPatternProvider(UIA_GridPatternId, out.put()); });
    add("GetPropertyValue", [=] { VARIANT v; VariantInit(&v); const HRESULT hr = element->GetPropertyValue(UIA_ControlTypePropertyId, &v); VariantClear(&v); return hr; });
    add("get_HostRawElementProvider", [=] { Element out; return element->get_HostRawElementProvider(out.put()); });
    int number = 0;
    if (const Com<IGridProvider> grid = element.As<IGridProvider>()) {
        add("GetItem", [=] { Element out; return grid->GetItem(0, 0, out.put()); });
        add("get_RowCount", [=]() mutable { return grid->get_RowCount(&number); });
        add("get_ColumnCount", [=]() mutable { return grid->get_ColumnCount(&number); });
    }
    if (const Com<ITableProvider> table = element.As<ITableProvider>()) {
        add("GetRowHeaders", [=] { SAFEARRAY* a = nullptr; const HRESULT hr = table->GetRowHeaders(&a); freed(a); return hr; });
        add("GetColumnHeaders", [=] { SAFEARRAY* a = nullptr; const HRESULT hr = table->GetColumnHeaders(&a); freed(a); return hr; });
        add("get_RowOrColumnMajor", [=] { enum RowOrColumnMajor major{}; return table->get_RowOrColumnMajor(&major); });
    }
    if (const Com<IMultipleViewProvider> views = element.As<IMultipleViewProvider>()) {
        add("GetViewName", [=] { BSTR name = nullptr; const HRESULT hr = views->GetViewName(0, &name); SysFreeString(name); return hr; });
        add("SetCurrentView", [=] { return views->SetCurrentView(1); });
        add("get_CurrentView", [=]() mutable { return views->get_CurrentView(&number); });
        add("GetSupportedViews", [=] { SAFEARRAY* a = nullptr; const HRESULT hr = views->GetSupportedViews(&a); freed(a); return hr; });
    }
    if (const Com<IGridItemProvider> item = element.As<IGridItemProvider>()) {
        add("get_Row", [=]() mutable { return item->get_Row(&number); });
        add("get_Column", [=]() mutable { return item->get_Column(&number); });
        add("get_RowSpan", [=]() mutable { return item->get_RowSpan(&number); });
        add("get_ColumnSpan", [=]() mutable { return item->get_ColumnSpan(&number); });
        add("get_ContainingGrid", [=] { Element out; return item->get_ContainingGrid(out.put()); });
    }
    if (const Com<ITableItemProvider> item = element.As<ITableItemProvider>()) {
        add("GetRowHeaderItems", [=] { SAFEARRAY* a = nullptr; const HRESULT hr = item->GetRowHeaderItems(&a); freed(a); return hr; });
        add("GetColumnHeaderItems", [=] { SAFEARRAY* a = nullptr; const HRESULT hr = item->GetColumnHeaderItems(&a); freed(a); return hr; });
    }
    return calls;
}

// Every call of an element that stands for nothing shown is refused so.
void ExpectNotAvailable(const Element& element, std::size_t atLeast)
{
    const auto calls = EveryCall(element);
    EXPECT_GE(calls.size(), atLeast) << "an interface went missing";
    for (const auto& [name, call] : calls)
        EXPECT_EQ(call(), NotAvailable) << name;
}

// A property as the core reads it; VT_EMPTY leaves it to the MSAA proxy.
VARIANT Property(const Element& element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(element->GetPropertyValue(property, &value), S_OK) << property;
    return value;
}

std::wstring ItemStatus(const Element& element)
{
    VARIANT value = Property(element, UIA_ItemStatusPropertyId);
    EXPECT_EQ(value.vt, VT_BSTR);
    return value.vt == VT_BSTR ? TakeText(value.bstrVal) : L"";
}

std::wstring WeekdayName(int column)
{
    // The locale lists Monday first; the grid starts on Sunday.
    wchar_t name[80]{};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDAYNAME1 + static_cast<LCTYPE>((column + 6) % 7), name, 80);
    return name;
}

// The calendar as the UI Automation core reaches it: WM_GETOBJECT gives the
// MSAA object, whose service IAccessibleEx is the calendar's element.
class UiaClient {
public:
    explicit UiaClient(HWND window) : FWindow(window)
    {
        EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             Accessible.put_void()),
                  S_OK);
    }

    Element Root() const
    {
        Com<IAccessibleEx> root;
        const Com<IServiceProvider> services = Accessible.As<IServiceProvider>();
        EXPECT_TRUE(services);
        if (services) {
            EXPECT_EQ(services->QueryService(__uuidof(IAccessibleEx), __uuidof(IAccessibleEx), root.put_void()), S_OK);
        }
        return root.As<IRawElementProviderSimple>();
    }
    Element Item(int row, int column) const
    {
        Element item;
        EXPECT_EQ(PatternOf<IGridProvider>(Root(), UIA_GridPatternId)->GetItem(row, column, item.put()), S_OK)
            << row << "," << column;
        return item;
    }
    // The MSAA child at the centre of a cell, as a hit test finds it.
    LONG ChildAtCell(int cell) const
    {
        const LRESULT point = SendMessageW(FWindow, CVM_GETCELLPOINT, static_cast<WPARAM>(cell), 0);
        EXPECT_NE(point, -1);
        POINT screen{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
        ClientToScreen(FWindow, &screen);
        VARIANT hit;
        EXPECT_EQ(Accessible->accHitTest(screen.x, screen.y, &hit), S_OK);
        return hit.vt == VT_I4 ? hit.lVal : -1;
    }
    std::wstring Name(LONG child) const
    {
        BSTR name = nullptr;
        Accessible->get_accName(Child(child), &name);
        return TakeText(name);
    }
    std::wstring Description(LONG child) const
    {
        BSTR description = nullptr;
        Accessible->get_accDescription(Child(child), &description);
        return TakeText(description);
    }
    // The element of a child, as the core asks the calendar's for it.
    Element ElementOf(LONG child) const
    {
        Com<IAccessibleEx> element;
        EXPECT_EQ(Root().As<IAccessibleEx>()->GetObjectForChild(child, element.put()), S_OK) << child;
        return element.As<IRawElementProviderSimple>();
    }
    // What the proxy's Invoke does: MSAA's default action, carried out once
    // the control's queue gets to it.
    HRESULT DefaultAction(LONG child) const
    {
        const HRESULT hr = Accessible->accDoDefaultAction(Child(child));
        RunQueuedMessages();
        return hr;
    }
    // The one child MSAA marks selected, and the one accSelection names;
    // CHILDID_SELF where none.
    LONG SelectedChild() const
    {
        LONG marked = CHILDID_SELF;
        for (const LONG child : Children())
            if (Msaa(&IAccessible::get_accState, child) & Selected) {
                EXPECT_EQ(marked, CHILDID_SELF) << "a second child is selected: " << child;
                marked = child;
            }
        return marked;
    }
    LONG SelectionChild() const
    {
        VARIANT selection;
        VariantInit(&selection);
        const HRESULT hr = Accessible->get_accSelection(&selection);
        EXPECT_TRUE(hr == S_OK || hr == S_FALSE) << std::hex << hr;
        EXPECT_EQ(hr == S_OK, selection.vt == VT_I4);
        return selection.vt == VT_I4 ? selection.lVal : CHILDID_SELF;
    }
    LONG Msaa(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), LONG child) const
    {
        VARIANT value;
        VariantInit(&value);
        EXPECT_EQ((Accessible.get()->*get)(Child(child), &value), S_OK) << child;
        return value.vt == VT_I4 ? value.lVal : -1;
    }
    std::vector<LONG> Children() const
    {
        LONG count = 0;
        EXPECT_EQ(Accessible->get_accChildCount(&count), S_OK);
        std::vector<VARIANT> listed(static_cast<std::size_t>(count));
        LONG obtained = 0;
        EXPECT_EQ(AccessibleChildren(Accessible.get(), 0, count, listed.data(), &obtained), S_OK);
        std::vector<LONG> children;
        for (LONG i = 0; i < obtained; ++i)
            children.push_back(listed[static_cast<std::size_t>(i)].lVal);
        return children;
    }
    CalendarMode Mode() const { return static_cast<CalendarMode>(SendMessageW(FWindow, CVM_GETVIEWMODE, 0, 0)); }
    // The title's default action, carried out: the next wider view.
    void ZoomOut() const { ASSERT_EQ(DefaultAction(Children().at(1)), S_OK); }
    Element TitleElement() const
    {
        Com<IAccessibleEx> title;
        EXPECT_EQ(Root().As<IAccessibleEx>()->GetObjectForChild(Children().at(1), title.put()), S_OK);
        return title.As<IRawElementProviderSimple>();
    }

    Com<IAccessible> Accessible;

private:
    HWND FWindow;
};

class CalendarElementTest : public MessageOnlyCalendar {
protected:
    UiaClient client{calendar->Handle()};
};

}

// The calendar reads as Windows' own Calendar control type: Grid, Table and
// MultipleView, its weekday headers as the table's column headers. The
// selection is MSAA's, which the system's proxy serves: no Selection here.
TEST_F(CalendarElementTest, TheCalendarIsACalendarWithGridTableAndMultipleView)
{
    EXPECT_EQ(SendMessageW(calendar->Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(UiaRootObjectId)), 0)
        << "a root provider would switch NVDA from MSAA to UI Automation";
    const Element root = client.Root();
    ASSERT_TRUE(root);
    enum ProviderOptions options{};
    ASSERT_EQ(root->get_ProviderOptions(&options), S_OK);
    EXPECT_EQ(options, ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
    Element host;
    EXPECT_EQ(root->get_HostRawElementProvider(host.put()), S_OK);
    EXPECT_FALSE(host) << "the system's proxy of the window is the host";
    EXPECT_EQ(ChildOf(root), CHILDID_SELF);
    EXPECT_EQ(ControlType(root), UIA_CalendarControlTypeId);
    VARIANT name;
    ASSERT_EQ(root->GetPropertyValue(UIA_NamePropertyId, &name), S_OK);
    EXPECT_EQ(name.vt, VT_EMPTY) << "left to the MSAA proxy";

    for (const PATTERNID pattern : {UIA_GridPatternId, UIA_TablePatternId, UIA_MultipleViewPatternId})
        EXPECT_TRUE(HasPattern(root, pattern)) << pattern;
    for (const PATTERNID pattern : {UIA_GridItemPatternId, UIA_TableItemPatternId})
        EXPECT_FALSE(HasPattern(root, pattern)) << pattern;
    ExpectNoPatternMsaaServes(root);
    EXPECT_EQ(Property(root, UIA_ItemStatusPropertyId).vt, VT_EMPTY) << "only a cell has a status";

    const Com<IGridProvider> grid = PatternOf<IGridProvider>(root, UIA_GridPatternId);
    int rows = 0, columns = 0;
    ASSERT_EQ(grid->get_RowCount(&rows), S_OK);
    ASSERT_EQ(grid->get_ColumnCount(&columns), S_OK);
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(columns, 7);

    const Com<ITableProvider> table = PatternOf<ITableProvider>(root, UIA_TablePatternId);
    enum RowOrColumnMajor major = RowOrColumnMajor_Indeterminate;
    ASSERT_EQ(table->get_RowOrColumnMajor(&major), S_OK);
    EXPECT_EQ(major, RowOrColumnMajor_RowMajor);
    SAFEARRAY* list = nullptr;
    ASSERT_EQ(table->GetRowHeaders(&list), S_OK);
    EXPECT_TRUE(Elements(list).empty());
    ASSERT_EQ(table->GetColumnHeaders(&list), S_OK);
    const std::vector<Element> headers = Elements(list);
    ASSERT_EQ(headers.size(), 7u);
    const std::vector<LONG> children = client.Children();
    for (int column = 0; column < 7; ++column) {
        const Element& header = headers[static_cast<std::size_t>(column)];
        EXPECT_EQ(ChildOf(header), children.at(3 + static_cast<std::size_t>(column)));
        EXPECT_EQ(ControlType(header), UIA_HeaderItemControlTypeId);
        EXPECT_EQ(client.Name(ChildOf(header)), WeekdayName(column));
        ExpectNoPatternMsaaServes(header);
        EXPECT_EQ(Property(header, UIA_ItemStatusPropertyId).vt, VT_EMPTY);
    }
    for (const LONG button : {children.at(0), children.at(1), children.at(2)}) {
        const Element element = client.ElementOf(button);
        EXPECT_EQ(ControlType(element), UIA_ButtonControlTypeId);
        ExpectNoPatternMsaaServes(element);
        EXPECT_FALSE(HasPattern(element, UIA_GridItemPatternId));
    }

    // The selected day, 14 October, as the proxy reads it: MSAA's selection.
    EXPECT_EQ(client.SelectionChild(), client.ChildAtCell(17));
    EXPECT_EQ(client.SelectedChild(), client.ChildAtCell(17));

    // Another service, or a client that asks the other way round, finds nothing.
    Com<IUnknown> other;
    EXPECT_EQ(client.Accessible.As<IServiceProvider>()->QueryService(__uuidof(IAccessible), __uuidof(IUnknown),
                                                                     other.put_void()),
              E_NOINTERFACE);
    EXPECT_FALSE(other);
}

// Every cell of each view at both ends of the range is an item of the grid,
// the cell MSAA finds there, a data item in its row and column; the blank
// cells after 31 December 9999 are empty places of the grid (a null element,
// which IGridProvider::GetItem's page gives an empty cell), and a place
// outside the grid is wrong.
TEST_F(CalendarElementTest, GetItemGivesEveryCellOfEachViewAtBothEnds)
{
    struct View {
        TDateTime day;
        int zooms;
        int rows, columns, blanks;
    };
    const View views[] = {
        {D(1900, 1, 1), 0, 6, 7, 0}, {D(9999, 12, 31), 0, 6, 7, 8}, {D(1900, 1, 1), 1, 3, 4, 0},
        {D(9999, 12, 31), 1, 3, 4, 0}, {D(1900, 1, 1), 2, 3, 4, 0},  {D(9999, 12, 31), 2, 3, 4, 1},
    };
    for (const View& view : views) {
        calendar->SetDate(view.day);
        for (int zoom = 0; zoom < view.zooms; ++zoom)
            client.ZoomOut();
        SCOPED_TRACE(testing::Message() << "day " << view.day << " zoomed out " << view.zooms);
        ASSERT_EQ(static_cast<int>(client.Mode()), view.zooms);
        const Element root = client.Root();
        const Com<IGridProvider> grid = PatternOf<IGridProvider>(root, UIA_GridPatternId);
        int rows = 0, columns = 0;
        grid->get_RowCount(&rows);
        grid->get_ColumnCount(&columns);
        EXPECT_EQ(rows, view.rows);
        EXPECT_EQ(columns, view.columns);
        SAFEARRAY* list = nullptr;
        ASSERT_EQ(PatternOf<ITableProvider>(root, UIA_TablePatternId)->GetColumnHeaders(&list), S_OK);
        const std::vector<Element> headers = Elements(list);
        EXPECT_EQ(headers.size(), view.zooms == 0 ? 7u : 0u);
        int blanks = 0;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                Element item;
                const HRESULT hr = grid->GetItem(row, column, item.put());
                ASSERT_EQ(hr, S_OK) << row << "," << column;
                if (!item) {
                    ++blanks;
                    EXPECT_GE(row * columns + column, rows * columns - view.blanks) << "blank cells only trail the grid";
                    continue;
                }
                EXPECT_EQ(ChildOf(item), client.ChildAtCell(row * columns + column)) << row << "," << column;
                EXPECT_FALSE(client.Name(ChildOf(item)).empty());
                EXPECT_EQ(ControlType(item), UIA_DataItemControlTypeId);
                const Com<IGridItemProvider> place = PatternOf<IGridItemProvider>(item, UIA_GridItemPatternId);
                ASSERT_TRUE(place);
                int at = -1, span = 0;
                EXPECT_EQ((place->get_Row(&at), at), row);
                EXPECT_EQ((place->get_Column(&at), at), column);
                EXPECT_EQ((place->get_RowSpan(&span), span), 1);
                EXPECT_EQ((place->get_ColumnSpan(&span), span), 1);
                Element container;
                ASSERT_EQ(place->get_ContainingGrid(container.put()), S_OK);
                EXPECT_EQ(ChildOf(container), CHILDID_SELF);
                ASSERT_EQ(PatternOf<ITableItemProvider>(item, UIA_TableItemPatternId)->GetColumnHeaderItems(&list), S_OK);
                const std::vector<Element> header = Elements(list);
                if (view.zooms == 0) {
                    ASSERT_EQ(header.size(), 1u);
                    EXPECT_EQ(ChildOf(header[0]), ChildOf(headers[static_cast<std::size_t>(column)]));
                } else {
                    EXPECT_TRUE(header.empty());
                }
                ExpectNoPatternMsaaServes(item);
                EXPECT_FALSE(HasPattern(item, UIA_GridPatternId));
                EXPECT_FALSE(HasPattern(item, UIA_MultipleViewPatternId));
            }
        EXPECT_EQ(blanks, view.blanks);
        for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {rows, 0}, {0, columns}, {rows, columns}}) {
            Element item;
            EXPECT_EQ(grid->GetItem(row, column, item.put()), E_INVALIDARG) << row << "," << column;
            EXPECT_FALSE(item);
        }
    }
}

// No part has an Invoke of its own: the proxy's Invoke is MSAA's default
// action, which does the work. A day picks, a month or year zooms in, the
// header's buttons navigate, once the control's queue gets to it; what a
// click could not do, the default action cannot either.
TEST_F(CalendarElementTest, NoPartInvokesOfItsOwnTheDefaultActionDoesTheWork)
{
    // The element has no Invoke; MSAA names the child's default action, or none.
    const auto act = [&](const Element& element, UINT action) {
        ExpectNoPatternMsaaServes(element);
        const LONG child = ChildOf(element);
        BSTR name = nullptr;
        const HRESULT named = client.Accessible->get_accDefaultAction(Child(child), &name);
        EXPECT_EQ(TakeText(name), action ? UiText(action) : L"") << child;
        EXPECT_EQ(named, action ? S_OK : S_FALSE) << child;
        return client.DefaultAction(child);
    };
    const Element day = client.Item(3, 2); // Tuesday 20 October
    ASSERT_EQ(client.Name(ChildOf(day)), client.Name(client.ChildAtCell(23)));
    ASSERT_EQ(client.Accessible->accDoDefaultAction(Child(ChildOf(day))), S_OK);
    EXPECT_TRUE(changes.empty()) << "the action waits for the control's queue";
    RunQueuedMessages();
    EXPECT_EQ(changes, std::vector<TDateTime>{D(2026, 10, 20)});
    changes.clear();
    EXPECT_EQ(act(client.Item(3, 3), IDS_CALENDAR_CLICK), S_OK);
    EXPECT_EQ(changes, std::vector<TDateTime>{D(2026, 10, 21)});

    const Element next = client.ElementOf(client.Children().at(2));
    EXPECT_EQ(ControlType(next), UIA_ButtonControlTypeId);
    ASSERT_EQ(act(next, IDS_CALENDAR_PRESS), S_OK);
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 11, 1)));

    client.ZoomOut();
    ASSERT_EQ(client.Mode(), CalendarMode::Year);
    ASSERT_EQ(act(client.Item(0, 1), IDS_CALENDAR_CLICK), S_OK);
    EXPECT_EQ(client.Mode(), CalendarMode::Month);
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 2, 1)));
    EXPECT_EQ(changes.size(), 1u) << "a zoom picks nothing";

    // What a click cannot do: the dimmed 31 December 1899, Previous in
    // January 1900, the title of the decade view.
    calendar->SetDate(D(1900, 1, 2));
    changes.clear();
    EXPECT_EQ(act(client.Item(0, 0), 0), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(act(client.ElementOf(client.Children().at(0)), 0), DISP_E_MEMBERNOTFOUND);
    client.ZoomOut();
    client.ZoomOut();
    ASSERT_EQ(client.Mode(), CalendarMode::Decade);
    EXPECT_EQ(act(client.TitleElement(), 0), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(client.Mode(), CalendarMode::Decade);
    EXPECT_TRUE(changes.empty());
}

// A client keeps April from the year view, and zooms into it: the month view
// of April has no such element, so every call of it and of the year view's
// title is refused as not available; the calendar's own element stays, with
// the new grid.
TEST_F(CalendarElementTest, AnElementKeptFromAnotherViewIsNotAvailable)
{
    client.ZoomOut();
    const Element root = client.Root();
    const Element april = client.Item(0, 3);
    const Element yearTitle = client.TitleElement();
    const LONG aprilChild = ChildOf(april);
    ASSERT_EQ(client.Name(aprilChild), client.Name(client.ChildAtCell(3)));
    ASSERT_EQ(client.DefaultAction(aprilChild), S_OK);
    ASSERT_EQ(client.Mode(), CalendarMode::Month);
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 4, 1)));

    for (const Element& kept : {april, yearTitle}) {
        Com<IUnknown> provider;
        EXPECT_EQ(kept->GetPatternProvider(UIA_GridItemPatternId, provider.put()), NotAvailable);
        EXPECT_FALSE(provider);
    }
    ASSERT_TRUE(april.As<IGridItemProvider>()) << "the interfaces stay; the element is what has gone";
    ExpectNotAvailable(april, 8 + 5 + 2);
    ExpectNotAvailable(yearTitle, 8);
    Com<IAccessibleEx> again;
    EXPECT_EQ(root.As<IAccessibleEx>()->GetObjectForChild(aprilChild, again.put()), E_INVALIDARG);
    RunQueuedMessages();
    EXPECT_EQ(client.Mode(), CalendarMode::Month);
    EXPECT_TRUE(changes.empty());

    int rows = 0;
    ASSERT_EQ(PatternOf<IGridProvider>(root, UIA_GridPatternId)->get_RowCount(&rows), S_OK);
    EXPECT_EQ(rows, 6) << "the calendar's element kept across the zoom reads the month view";

    // A day's element belongs to the day: gone with its month, back with it.
    const Element twentieth = client.Item(3, 1); // Monday 20 April
    calendar->SetDate(D(2026, 5, 20));
    int at = 0;
    EXPECT_EQ(twentieth.As<IGridItemProvider>()->get_Row(&at), NotAvailable);
    calendar->SetDate(D(2026, 4, 14));
    EXPECT_EQ(ControlType(twentieth), UIA_DataItemControlTypeId);
    // A part's element has no children of its own; the calendar's own
    // element is no child of itself.
    Com<IAccessibleEx> none;
    EXPECT_EQ(twentieth.As<IAccessibleEx>()->GetObjectForChild(CHILDID_SELF, none.put()), S_OK);
    EXPECT_FALSE(none);
    EXPECT_EQ(root.As<IAccessibleEx>()->GetObjectForChild(CHILDID_SELF, none.put()), E_INVALIDARG);
    EXPECT_FALSE(none);
}

// Once the control is gone every call of every element fails as not available.
TEST_F(CalendarElementTest, NoElementOutlivesTheControl)
{
    const Element root = client.Root();
    const Element day = client.Item(2, 3);
    const Element title = client.TitleElement();
    calendar.reset();
    ExpectNotAvailable(root, 8 + 3 + 3 + 4);
    ExpectNotAvailable(day, 8 + 5 + 2);
    ExpectNotAvailable(title, 8);
    Com<IAccessibleEx> root2;
    const HRESULT hr = client.Accessible.As<IServiceProvider>()->QueryService(
        __uuidof(IAccessibleEx), __uuidof(IAccessibleEx), root2.put_void());
    EXPECT_TRUE(FAILED(hr));
    EXPECT_FALSE(root2);
}

// The runtime id is the child id behind UiaAppendRuntimeId: unique in the
// window, and the same for two elements of one part.
TEST_F(CalendarElementTest, RuntimeIdsNameTheChild)
{
    const auto runtimeId = [](const Element& element) {
        SAFEARRAY* id = nullptr;
        EXPECT_EQ(element.As<IAccessibleEx>()->GetRuntimeId(&id), S_OK);
        std::vector<int> parts;
        LONG high = -1;
        SafeArrayGetUBound(id, 1, &high);
        for (LONG i = 0; i <= high; ++i) {
            int part = 0;
            SafeArrayGetElement(id, &i, &part);
            parts.push_back(part);
        }
        SafeArrayDestroy(id);
        return parts;
    };
    const Element day = client.Item(2, 3);
    EXPECT_EQ(runtimeId(day), (std::vector<int>{UiaAppendRuntimeId, static_cast<int>(ChildOf(day))}));
    EXPECT_EQ(runtimeId(client.Item(2, 3)), runtimeId(day));
    EXPECT_NE(runtimeId(client.Item(2, 4)), runtimeId(day));
    Com<IAccessibleEx> converted;
    ASSERT_EQ(client.Root().As<IAccessibleEx>()->ConvertReturnedElement(day.get(), converted.put()), S_OK);
    EXPECT_EQ(ChildOf(converted.As<IRawElementProviderSimple>()), ChildOf(day));
}

// MultipleView offers the month, year and decade views, named in the user's
// interface language. Choosing one moves as Ctrl+Up and Ctrl+Down do, a
// step at a time from the focused day, and picks nothing; a view it does not
// offer is refused and changes nothing.
TEST_F(CalendarElementTest, MultipleViewMovesBetweenTheViewsAsTheZoomKeysDo)
{
    const Com<IMultipleViewProvider> views = PatternOf<IMultipleViewProvider>(client.Root(), UIA_MultipleViewPatternId);
    ASSERT_TRUE(views);
    SAFEARRAY* list = nullptr;
    ASSERT_EQ(views->GetSupportedViews(&list), S_OK);
    std::vector<int> supported;
    LONG high = -1;
    SafeArrayGetUBound(list, 1, &high);
    for (LONG i = 0; i <= high; ++i) {
        int id = -1;
        EXPECT_EQ(SafeArrayGetElement(list, &i, &id), S_OK);
        supported.push_back(id);
    }
    SafeArrayDestroy(list);
    ASSERT_EQ(supported, (std::vector<int>{0, 1, 2}));
    const std::pair<int, UINT> names[] = {{0, IDS_CALENDAR_MONTH_VIEW}, {1, IDS_CALENDAR_YEAR_VIEW}, {2, IDS_CALENDAR_DECADE_VIEW}};
    for (const auto& [id, text] : names) {
        BSTR name = nullptr;
        ASSERT_EQ(views->GetViewName(id, &name), S_OK);
        EXPECT_EQ(TakeText(name), UiText(text));
        EXPECT_FALSE(UiText(text).empty());
    }

    const auto view = [&] {
        int id = -1;
        EXPECT_EQ(views->get_CurrentView(&id), S_OK);
        EXPECT_EQ(id, static_cast<int>(client.Mode()));
        return id;
    };
    const auto period = [&] { return static_cast<TDateTime>(SendMessageW(calendar->Handle(), CVM_GETPERIODSTART, 0, 0)); };
    const auto focused = [&] { return static_cast<TDateTime>(SendMessageW(calendar->Handle(), CVM_GETFOCUSEDDAY, 0, 0)); };
    SendMessageW(calendar->Handle(), WM_KEYDOWN, VK_RIGHT, 1); // the focus on 15 October, the selection stays
    ASSERT_EQ(focused(), D(2026, 10, 15));
    ASSERT_EQ(view(), 0);
    // A new view is told as the keys' is: the children reordered, once a choice.
    HeardEvents events(calendar->Handle());
    ASSERT_TRUE(events.Hooked());
    struct Step {
        int id;
        int view;
        TDateTime period;
    };
    const Step steps[] = {
        {2, 2, D(2020, 1, 1)}, // Ctrl+Up twice
        {2, 2, D(2020, 1, 1)}, // the view shown: nothing moves
        {1, 1, D(2026, 1, 1)}, // Ctrl+Down into the focused year
        {0, 0, D(2026, 10, 1)}, // and into the focused month
        {1, 1, D(2026, 1, 1)},
        {0, 0, D(2026, 10, 1)},
    };
    int shown = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        ASSERT_EQ(views->SetCurrentView(step.id), S_OK);
        EXPECT_EQ(view(), step.view);
        EXPECT_EQ(period(), step.period);
        EXPECT_EQ(focused(), D(2026, 10, 15));
        EXPECT_EQ(events.Take(EVENT_OBJECT_REORDER),
                  step.view == shown ? std::vector<LONG>{} : std::vector<LONG>{CHILDID_SELF});
        shown = step.view;
    }
    views->SetCurrentView(1);
    events.Take();
    for (const int wrong : {-1, 3, 50001}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(views->SetCurrentView(wrong), E_INVALIDARG);
        BSTR name = nullptr;
        EXPECT_EQ(views->GetViewName(wrong, &name), E_INVALIDARG);
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(view(), 1);
        EXPECT_EQ(period(), D(2026, 1, 1));
        EXPECT_EQ(events.Take(), (std::vector<std::pair<DWORD, LONG>>{}));
    }
    RunQueuedMessages();
    EXPECT_TRUE(changes.empty()) << "choosing a view picks nothing";
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETSELECTED, 0, 0), static_cast<LRESULT>(D(2026, 10, 14)));
}

namespace {

// The calendar on 1 January 2026, the first day of a month, a year and a
// decade's year: the one day a month or year cell could be taken for today.
class CalendarOnNewYearsDayTest : public testing::Test {
protected:
    CalendarOnNewYearsDayTest() { calendar.SetDate(D(2026, 1, 1)); }

    ProbedCalendarView calendar{HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts,
                                [] { return D(2026, 1, 1) + 0.5; }};
    UiaClient client{calendar.Handle()};
};

}

// Each cell's status is what its description says, in the user's interface
// language: "Today" on today's day alone (never on its month or year in the
// wider views), a day or year of a neighbouring month or decade as such;
// nothing for the others.
TEST_F(CalendarOnNewYearsDayTest, EachCellsStatusIsWhatItsDescriptionSays)
{
    ASSERT_EQ(SendMessageW(calendar.Handle(), CVM_GETTODAY, 0, 0), static_cast<LRESULT>(D(2026, 1, 1)));
    struct View {
        CalendarMode mode;
        // The cells of the period shown, and today's among them.
        int first, last, today;
        // What the cells before and after the period are.
        UINT before, after;
    };
    const View views[] = {
        // January 2026 begins on a Thursday: 28 to 31 December before it, 1 to 7 February after.
        {CalendarMode::Month, 4, 34, 4, IDS_CALENDAR_PREVIOUS_MONTH, IDS_CALENDAR_NEXT_MONTH},
        {CalendarMode::Year, 0, 11, -1, 0, 0},
        // 2019 and 2030 around the 2020s.
        {CalendarMode::Decade, 1, 10, -1, IDS_CALENDAR_PREVIOUS_DECADE, IDS_CALENDAR_NEXT_DECADE},
    };
    for (const View& view : views) {
        SCOPED_TRACE(static_cast<int>(view.mode));
        ASSERT_EQ(client.Mode(), view.mode);
        const Element root = client.Root();
        const Com<IGridProvider> grid = PatternOf<IGridProvider>(root, UIA_GridPatternId);
        int rows = 0, columns = 0;
        grid->get_RowCount(&rows);
        grid->get_ColumnCount(&columns);
        for (int cell = 0; cell < rows * columns; ++cell) {
            Element item;
            ASSERT_EQ(grid->GetItem(cell / columns, cell % columns, item.put()), S_OK);
            ASSERT_TRUE(item);
            const std::wstring expected = cell < view.first  ? UiText(view.before)
                                          : cell > view.last ? UiText(view.after)
                                          : cell == view.today ? UiText(IDS_CALENDAR_TODAY)
                                                               : L"";
            const std::wstring status = ItemStatus(item);
            EXPECT_EQ(status, expected) << "cell " << cell;
            EXPECT_EQ(status, client.Description(ChildOf(item))) << "cell " << cell;
            EXPECT_EQ(status.find(UiText(IDS_CALENDAR_TODAY)) != std::wstring::npos, cell == view.today)
                << "cell " << cell;
        }
        for (const LONG part : {client.Children().at(0), client.Children().at(1)})
            EXPECT_EQ(Property(client.ElementOf(part), UIA_ItemStatusPropertyId).vt, VT_EMPTY);
        if (view.mode != CalendarMode::Decade)
            client.ZoomOut();
    }
}

// The proxy takes the selection from accSelection and the selected state:
// in every view they name one and the same cell, the day's in the month
// view, its month's or year's in the wider ones, also in the grid's first
// cell (a month that begins on a Sunday, January, the year before a decade);
// none once the day is no longer selected.
TEST_F(CalendarElementTest, TheSelectionIsOneCellInEveryView)
{
    struct Row {
        TDateTime day;
        int zooms;
        // Presses of "Next" after the zooms.
        int nexts;
        int cell;
    };
    const Row rows[] = {
        {D(2026, 2, 1), 0, 0, 0},  // February 2026 begins on a Sunday
        {D(2026, 2, 28), 0, 0, 27},
        {D(2026, 2, 1), 1, 0, 1},
        {D(2026, 1, 15), 1, 0, 0},
        {D(2026, 2, 1), 2, 0, 7},
        {D(2019, 6, 1), 2, 1, 0},  // the 2020s' decade view leads with 2019
        {D(2019, 6, 1), 2, 0, 10},
        {D(2026, 2, 1), 0, 1, -1}, // March shows no February day
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.day << " zoomed out " << row.zooms << ", " << row.nexts << " on");
        calendar->SetDate(row.day);
        for (int zoom = 0; zoom < row.zooms; ++zoom)
            client.ZoomOut();
        for (int next = 0; next < row.nexts; ++next)
            ASSERT_EQ(client.DefaultAction(client.Children().at(2)), S_OK);
        const LONG expected = row.cell < 0 ? CHILDID_SELF : client.ChildAtCell(row.cell);
        EXPECT_EQ(client.SelectionChild(), expected);
        EXPECT_EQ(client.SelectedChild(), expected);
        ExpectNoPatternMsaaServes(client.Root());
    }
    // A day out of the range selects none: nothing is selected.
    calendar->SetDate(D(2026, 2, 1));
    calendar->SetDate(D(1899, 12, 31));
    ASSERT_EQ(SendMessageW(calendar->Handle(), CVM_GETSELECTED, 0, 0), static_cast<LRESULT>(NoDate));
    EXPECT_EQ(client.SelectionChild(), CHILDID_SELF);
    EXPECT_EQ(client.SelectedChild(), CHILDID_SELF);
}

namespace {

// The picker's window, shown, so that it can be disabled as a box does.
class CalendarElementInAWindowTest : public testing::Test {
protected:
    CalendarElementInAWindowTest()
    {
        ShowWindow(form.Handle(), SW_SHOW);
        calendar.SetDate(D(2026, 10, 14));
        calendar.OnChange = [this] { changes.push_back(calendar.GetDate()); };
    }

    TForm form{"MorvellaElementForm", "Morvella", 361, 439, PickerDesign::FontHeight};
    ProbedCalendarView calendar{form.Handle(), 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts};
    UiaClient client{calendar.Handle()};
    std::vector<TDateTime> changes;
};

}

// While a box is open, the default action that the proxy's Invoke calls is
// refused, one asked for before the box finds the window disabled when it
// runs, and no view can be chosen.
TEST_F(CalendarElementInAWindowTest, NothingActsWhileABoxIsOpen)
{
    const Element day = client.Item(3, 2);
    const LONG next = client.Children().at(2);
    const Com<IMultipleViewProvider> views =
        PatternOf<IMultipleViewProvider>(client.Root(), UIA_MultipleViewPatternId);
    ASSERT_TRUE(views);
    ExpectNoPatternMsaaServes(day);
    ASSERT_EQ(client.Accessible->accDoDefaultAction(Child(ChildOf(day))), S_OK);
    EnableWindow(form.Handle(), FALSE);
    EXPECT_EQ(client.Accessible->accDoDefaultAction(Child(ChildOf(day))), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(client.Accessible->accDoDefaultAction(Child(next)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(views->SetCurrentView(2), NotEnabled);
    RunQueuedMessages();
    EXPECT_TRUE(changes.empty()) << "the action queued before the box ran behind it";
    EXPECT_EQ(SendMessageW(calendar.Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 10, 1)));
    EXPECT_EQ(SendMessageW(calendar.Handle(), CVM_GETVIEWMODE, 0, 0), CalendarMonthView);

    EnableWindow(form.Handle(), TRUE);
    ASSERT_EQ(client.DefaultAction(ChildOf(day)), S_OK);
    EXPECT_EQ(changes, std::vector<TDateTime>{D(2026, 10, 20)});
}

// The weekday headers are MSAA children of the month view: read between the
// header and the first week, named in full, column headers that take no
// focus and do nothing; no other view has them, and their ids are refused there.
TEST_F(CalendarElementTest, WeekdayHeadersAreChildrenOfTheMonthView)
{
    std::vector<LONG> children = client.Children();
    ASSERT_EQ(children.size(), 3u + 7u + 42u);
    const std::vector<LONG> weekdays(children.begin() + 3, children.begin() + 10);
    for (int column = 0; column < 7; ++column) {
        const LONG header = weekdays[static_cast<std::size_t>(column)];
        SCOPED_TRACE(column);
        EXPECT_EQ(client.Name(header), WeekdayName(column));
        EXPECT_EQ(client.Msaa(&IAccessible::get_accRole, header), ROLE_SYSTEM_COLUMNHEADER);
        EXPECT_EQ(client.Msaa(&IAccessible::get_accState, header) & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE), 0);
        BSTR action = nullptr;
        EXPECT_EQ(client.Accessible->get_accDefaultAction(Child(header), &action), S_FALSE);
        EXPECT_EQ(client.Accessible->accDoDefaultAction(Child(header)), DISP_E_MEMBERNOTFOUND);
        EXPECT_EQ(client.Accessible->accSelect(SELFLAG_TAKEFOCUS, Child(header)), DISP_E_MEMBERNOTFOUND);
        LONG x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(client.Accessible->accLocation(&x, &y, &width, &height, Child(header)), S_OK);
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        VARIANT hit;
        ASSERT_EQ(client.Accessible->accHitTest(x + width / 2, y + height / 2, &hit), S_OK);
        EXPECT_EQ(hit.lVal, header);
        // Above its column of days, below the header.
        LONG dayX = 0, dayY = 0, dayWidth = 0, dayHeight = 0;
        client.Accessible->accLocation(&dayX, &dayY, &dayWidth, &dayHeight, Child(client.ChildAtCell(column)));
        EXPECT_EQ(x, dayX);
        EXPECT_EQ(y + height, dayY);
        const auto navigate = [&](LONG from, LONG direction) {
            VARIANT to;
            client.Accessible->accNavigate(direction, Child(from), &to);
            return to.vt == VT_I4 ? to.lVal : -1;
        };
        EXPECT_EQ(navigate(header, NAVDIR_DOWN), client.ChildAtCell(column));
        EXPECT_EQ(navigate(client.ChildAtCell(column), NAVDIR_UP), header);
        EXPECT_EQ(navigate(header, NAVDIR_UP), children[column == 0 ? 0 : column == 6 ? 2 : 1]);
        EXPECT_EQ(navigate(header, NAVDIR_NEXT), column == 6 ? client.ChildAtCell(0) : weekdays[static_cast<std::size_t>(column) + 1]);
        EXPECT_EQ(navigate(header, NAVDIR_PREVIOUS), column == 0 ? children[2] : weekdays[static_cast<std::size_t>(column) - 1]);
    }
    RunQueuedMessages();
    EXPECT_TRUE(changes.empty());

    client.ZoomOut();
    children = client.Children();
    EXPECT_EQ(children.size(), 3u + 12u);
    for (const LONG header : weekdays) {
        EXPECT_EQ(std::count(children.begin(), children.end(), header), 0) << header;
        VARIANT role;
        EXPECT_EQ(client.Accessible->get_accRole(Child(header), &role), E_INVALIDARG) << header;
    }
}

namespace {

using Heard = std::vector<std::pair<DWORD, LONG>>;

// UI Automation's property changes as a listener hears them: WinEvents in
// the range reserved to reflect them, the property's id as the event's.
HeardEvents UiaPropertyEvents(HWND window) { return HeardEvents(window, EVENT_UIA_PROPID_START, EVENT_UIA_PROPID_END); }

constexpr auto RowCount = static_cast<DWORD>(UIA_GridRowCountPropertyId);
constexpr auto ColumnCount = static_cast<DWORD>(UIA_GridColumnCountPropertyId);
constexpr auto CurrentView = static_cast<DWORD>(UIA_MultipleViewCurrentViewPropertyId);
constexpr auto Status = static_cast<DWORD>(UIA_ItemStatusPropertyId);

// The cells' descriptions by child id, which a cell's status repeats.
std::vector<std::pair<LONG, std::wstring>> CellDescriptions(const UiaClient& client)
{
    const std::vector<LONG> children = client.Children();
    std::vector<std::pair<LONG, std::wstring>> cells;
    for (const LONG child : children)
        if (client.Msaa(&IAccessible::get_accRole, child) == ROLE_SYSTEM_CELL)
            cells.emplace_back(child, client.Description(child));
    return cells;
}

// The status events a change owes: one for each cell shown before and after
// (it keeps its id) whose description reads otherwise now, in reading order.
Heard StatusChanges(const std::vector<std::pair<LONG, std::wstring>>& before,
                    const std::vector<std::pair<LONG, std::wstring>>& after)
{
    Heard owed;
    for (const auto& [child, description] : after)
        if (const auto was = std::ranges::find(before, child, &std::pair<LONG, std::wstring>::first);
            was != before.end() && was->second != description)
            owed.emplace_back(Status, child);
    return owed;
}

int CurrentViewOf(const Element& calendar)
{
    int view = -1;
    EXPECT_EQ(PatternOf<IMultipleViewProvider>(calendar, UIA_MultipleViewPatternId)->get_CurrentView(&view), S_OK);
    return view;
}

}

// Each change of the model tells the properties it changed, as WinEvents of
// the calendar's client object: a grid of another size its row and column
// counts, a new view the current view, and every cell that stays shown with
// another status its status. A grid of the same size tells no count, a move
// within the period nothing; what was told reads so at once.
TEST_F(CalendarElementTest, EachChangeTellsTheUiaPropertiesItChanged)
{
    HeardEvents heard = UiaPropertyEvents(calendar->Handle());
    ASSERT_TRUE(heard.Hooked());
    const auto key = [&](WPARAM key) { SendMessageW(calendar->Handle(), WM_KEYDOWN, key, 1); };
    const auto zoomIn = [&] { ASSERT_EQ(client.DefaultAction(client.ChildAtCell(5)), S_OK); };
    const Element root = client.Root();
    const Com<IMultipleViewProvider> views = PatternOf<IMultipleViewProvider>(root, UIA_MultipleViewPatternId);

    struct Step {
        const char* What;
        std::function<void()> Act;
        Heard Calendar; // what the calendar itself tells, before its cells
        bool CellsChangeStatus;
        CalendarMode View;
    };
    const Heard resized{{RowCount, CHILDID_SELF}, {ColumnCount, CHILDID_SELF}, {CurrentView, CHILDID_SELF}};
    const Heard sameSize{{CurrentView, CHILDID_SELF}};
    const Step steps[] = {
        {"the next month, whose first days the last one showed", [&] { key(VK_NEXT); }, {}, true, CalendarMode::Month},
        {"the focus within the month", [&] { key(VK_RIGHT); }, {}, false, CalendarMode::Month},
        {"the year view", [&] { client.ZoomOut(); }, resized, false, CalendarMode::Year},
        {"the next year", [&] { key(VK_NEXT); }, {}, false, CalendarMode::Year},
        {"the decade view, as large as the year's", [&] { client.ZoomOut(); }, sameSize, false, CalendarMode::Decade},
        {"the next decade, whose first years the last one showed", [&] { key(VK_NEXT); }, {}, true, CalendarMode::Decade},
        {"a year of the decade", zoomIn, sameSize, false, CalendarMode::Year},
        {"a month of the year", zoomIn, resized, false, CalendarMode::Month},
        {"the decade view chosen by MultipleView", [&] { ASSERT_EQ(views->SetCurrentView(2), S_OK); }, resized, false,
         CalendarMode::Decade},
        {"the same view chosen again", [&] { ASSERT_EQ(views->SetCurrentView(2), S_OK); }, {}, false, CalendarMode::Decade},
    };
    heard.Take();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        const auto before = CellDescriptions(client);
        step.Act();
        ASSERT_EQ(client.Mode(), step.View);
        const auto after = CellDescriptions(client);
        Heard expected = step.Calendar;
        const Heard statuses = StatusChanges(before, after);
        EXPECT_EQ(!statuses.empty(), step.CellsChangeStatus);
        expected.insert(expected.end(), statuses.begin(), statuses.end());
        EXPECT_EQ(heard.Take(), expected);

        const Com<IGridProvider> grid = PatternOf<IGridProvider>(root, UIA_GridPatternId);
        const CalendarGrid shape = GridOf(step.View);
        int rows = 0, columns = 0;
        EXPECT_EQ(grid->get_RowCount(&rows), S_OK);
        EXPECT_EQ(grid->get_ColumnCount(&columns), S_OK);
        EXPECT_EQ(rows, shape.Rows);
        EXPECT_EQ(columns, shape.Columns);
        EXPECT_EQ(CurrentViewOf(root), static_cast<int>(step.View));
        for (const auto& [event, child] : statuses)
            EXPECT_EQ(ItemStatus(client.ElementOf(child)), std::ranges::find(after, child, &std::pair<LONG, std::wstring>::first)->second)
                << child;
    }
}

namespace {

// The calendar on a clock the test sets, with 6 October 2026 selected.
class CalendarElementOnAClockTest : public testing::Test {
protected:
    CalendarElementOnAClockTest() { calendar.SetDate(D(2026, 10, 6)); }

    // The clock is set anew, as WM_TIMECHANGE tells the control.
    void SetClock(TDateTime to)
    {
        now = to;
        SendMessageW(calendar.Handle(), WM_TIMECHANGE, 0, 0);
    }
    LONG ChildOfDay(TDateTime day)
    {
        const LRESULT point = SendMessageW(calendar.Handle(), CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<INT_PTR>(day)), 0);
        EXPECT_NE(point, -1) << "not shown";
        POINT screen{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
        ClientToScreen(calendar.Handle(), &screen);
        VARIANT hit;
        EXPECT_EQ(client.Accessible->accHitTest(screen.x, screen.y, &hit), S_OK);
        return hit.vt == VT_I4 ? hit.lVal : -1;
    }

    TDateTime now = D(2026, 10, 6) + 0.5;
    ProbedCalendarView calendar{HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts,
                                [this] { return now; }};
    UiaClient client{calendar.Handle()};
};

}

// Today moving on, at midnight or with a clock set anew, changes the status
// of the cell it leaves and of the cell it reaches, where the grid shows
// them; the view, the counts and the other cells stay, and tell nothing. No
// month or year is today, so the other views tell nothing.
TEST_F(CalendarElementOnAClockTest, TodayMovingOnTellsTheStatusOfItsCells)
{
    HeardEvents heard = UiaPropertyEvents(calendar.Handle());
    ASSERT_TRUE(heard.Hooked());
    struct Row {
        const char* What;
        TDateTime From, To;
        std::vector<std::pair<TDateTime, bool>> Cells; // told, and whether each is today then
    };
    const Row rows[] = {
        {"midnight", D(2026, 10, 6) + 0.9, D(2026, 10, 7) + 0.001, {{D(2026, 10, 6), false}, {D(2026, 10, 7), true}}},
        {"onto a day of the next month", D(2026, 10, 31) + 0.9, D(2026, 11, 1) + 0.001,
         {{D(2026, 10, 31), false}, {D(2026, 11, 1), true}}},
        {"from a day not shown", D(2026, 9, 1) + 0.5, D(2026, 10, 20) + 0.5, {{D(2026, 10, 20), true}}},
        {"to a day not shown", D(2026, 10, 20) + 0.5, D(2026, 12, 24) + 0.5, {{D(2026, 10, 20), false}}},
        {"back a day", D(2026, 11, 1) + 0.5, D(2026, 10, 31) + 0.5, {{D(2026, 10, 31), true}, {D(2026, 11, 1), false}}},
        {"a clock set within the same day", D(2026, 10, 8) + 0.2, D(2026, 10, 8) + 0.7, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        SetClock(row.From);
        heard.Take();
        SetClock(row.To);
        Heard expected;
        for (const auto& [day, isToday] : row.Cells) {
            const LONG child = ChildOfDay(day);
            expected.emplace_back(Status, child);
            const std::wstring status = ItemStatus(client.ElementOf(child));
            EXPECT_EQ(status, client.Description(child));
            EXPECT_EQ(status.find(UiText(IDS_CALENDAR_TODAY)) != std::wstring::npos, isToday) << child;
        }
        EXPECT_EQ(heard.Take(), expected) << "in reading order";
        EXPECT_EQ(SendMessageW(calendar.Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 10, 1)));
    }

    for (const CalendarMode view : {CalendarMode::Year, CalendarMode::Decade}) {
        SCOPED_TRACE(static_cast<int>(view));
        client.ZoomOut();
        ASSERT_EQ(client.Mode(), view);
        SetClock(D(2026, 10, 6) + 0.9);
        heard.Take();
        SetClock(D(2026, 10, 7) + 0.001);
        SetClock(D(2027, 1, 1) + 0.001);
        EXPECT_EQ(heard.Take(), Heard{});
    }
}
