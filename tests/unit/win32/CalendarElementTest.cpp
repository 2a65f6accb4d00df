#include "calendarview/CalendarView.h"

#include "calendarview/accessibility/UiaEvents.h"
#include "calendarview/accessibility/UiaPatternProviders.h"
#include "tests/support/ComClient.h"
#include "tests/support/MessageQueue.h"
#include "tests/unit/win32/MessageOnlyCalendar.h"
#include "tests/unit/win32/ProbedCalendarView.h"
#include "toolkit/Form.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <oleacc.h>
#include <servprov.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TDateTime D(int y, unsigned m, unsigned d) { return EncodeDate(y, m, d); }

constexpr HRESULT NotAvailable = static_cast<HRESULT>(UIA_E_ELEMENTNOTAVAILABLE);
constexpr HRESULT NotEnabled = static_cast<HRESULT>(UIA_E_ELEMENTNOTENABLED);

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
    // The title's Invoke, carried out: the next wider view.
    void ZoomOut() const
    {
        const Element title = TitleElement();
        ASSERT_EQ(PatternOf<IInvokeProvider>(title, UIA_InvokePatternId)->Invoke(), S_OK);
        RunQueuedMessages();
    }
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
// Selection, its weekday headers as the table's column headers.
TEST_F(CalendarElementTest, TheCalendarIsACalendarWithGridTableAndSelection)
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

    for (const PATTERNID pattern : {UIA_GridPatternId, UIA_TablePatternId, UIA_SelectionPatternId})
        EXPECT_TRUE(HasPattern(root, pattern)) << pattern;
    for (const PATTERNID pattern : {UIA_InvokePatternId, UIA_GridItemPatternId, UIA_TableItemPatternId,
                                    UIA_SelectionItemPatternId, UIA_ValuePatternId})
        EXPECT_FALSE(HasPattern(root, pattern)) << pattern;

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
        EXPECT_FALSE(HasPattern(header, UIA_InvokePatternId));
    }

    const Com<ISelectionProvider> selection = PatternOf<ISelectionProvider>(root, UIA_SelectionPatternId);
    BOOL flag = TRUE;
    ASSERT_EQ(selection->get_CanSelectMultiple(&flag), S_OK);
    EXPECT_FALSE(flag);
    flag = TRUE;
    ASSERT_EQ(selection->get_IsSelectionRequired(&flag), S_OK);
    EXPECT_FALSE(flag);
    ASSERT_EQ(selection->GetSelection(&list), S_OK);
    const std::vector<Element> selected = Elements(list);
    ASSERT_EQ(selected.size(), 1u);
    VARIANT msaa;
    ASSERT_EQ(client.Accessible->get_accSelection(&msaa), S_OK);
    EXPECT_EQ(ChildOf(selected[0]), msaa.lVal) << "the selected day, 14 October";

    // Another service, or a client that asks the other way round, finds nothing.
    Com<IUnknown> other;
    EXPECT_EQ(client.Accessible.As<IServiceProvider>()->QueryService(__uuidof(IAccessible), __uuidof(IUnknown),
                                                                     other.put_void()),
              E_NOINTERFACE);
    EXPECT_FALSE(other);
}

// Every cell of each view at both ends of the range is an item of the grid,
// the cell MSAA finds there, a data item in its row and column; the blank
// cells after 31 December 9999 are none, and a place outside the grid is wrong.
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
                if (hr == NotAvailable) {
                    EXPECT_FALSE(item);
                    ++blanks;
                    EXPECT_GE(row * columns + column, rows * columns - view.blanks) << "blank cells only trail the grid";
                    continue;
                }
                ASSERT_EQ(hr, S_OK) << row << "," << column;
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
                EXPECT_TRUE(HasPattern(item, UIA_InvokePatternId));
                EXPECT_FALSE(HasPattern(item, UIA_SelectionItemPatternId)) << "selecting a day is picking it";
                EXPECT_FALSE(HasPattern(item, UIA_GridPatternId));
            }
        EXPECT_EQ(blanks, view.blanks);
        for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {rows, 0}, {0, columns}, {rows, columns}}) {
            Element item;
            EXPECT_EQ(grid->GetItem(row, column, item.put()), E_INVALIDARG) << row << "," << column;
            EXPECT_FALSE(item);
        }
    }
}

// Invoke is the default action: a day picks, a month or year zooms in, the
// header's buttons navigate, once the control's queue gets to it; what a
// click could not do, Invoke cannot either.
TEST_F(CalendarElementTest, InvokeDoesWhatTheDefaultActionDoes)
{
    const Element day = client.Item(3, 2); // Tuesday 20 October
    ASSERT_EQ(client.Name(ChildOf(day)), client.Name(client.ChildAtCell(23)));
    ASSERT_EQ(PatternOf<IInvokeProvider>(day, UIA_InvokePatternId)->Invoke(), S_OK);
    EXPECT_TRUE(changes.empty()) << "the action waits for the control's queue";
    RunQueuedMessages();
    EXPECT_EQ(changes, std::vector<TDateTime>{D(2026, 10, 20)});

    const std::vector<LONG> children = client.Children();
    Com<IAccessibleEx> next;
    ASSERT_EQ(client.Root().As<IAccessibleEx>()->GetObjectForChild(children.at(2), next.put()), S_OK);
    EXPECT_EQ(ControlType(next.As<IRawElementProviderSimple>()), UIA_ButtonControlTypeId);
    ASSERT_EQ(PatternOf<IInvokeProvider>(next.As<IRawElementProviderSimple>(), UIA_InvokePatternId)->Invoke(), S_OK);
    RunQueuedMessages();
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 11, 1)));

    client.ZoomOut();
    ASSERT_EQ(client.Mode(), CalendarMode::Year);
    ASSERT_EQ(PatternOf<IInvokeProvider>(client.Item(0, 1), UIA_InvokePatternId)->Invoke(), S_OK);
    RunQueuedMessages();
    EXPECT_EQ(client.Mode(), CalendarMode::Month);
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 2, 1)));
    EXPECT_EQ(changes.size(), 1u) << "a zoom picks nothing";

    // What a click cannot do: the dimmed 31 December 1899, Previous in
    // January 1900, the title of the decade view.
    calendar->SetDate(D(1900, 1, 2));
    changes.clear();
    EXPECT_EQ(PatternOf<IInvokeProvider>(client.Item(0, 0), UIA_InvokePatternId)->Invoke(), NotEnabled);
    Com<IAccessibleEx> previous;
    ASSERT_EQ(client.Root().As<IAccessibleEx>()->GetObjectForChild(client.Children().at(0), previous.put()), S_OK);
    EXPECT_EQ(PatternOf<IInvokeProvider>(previous.As<IRawElementProviderSimple>(), UIA_InvokePatternId)->Invoke(),
              NotEnabled);
    client.ZoomOut();
    client.ZoomOut();
    ASSERT_EQ(client.Mode(), CalendarMode::Decade);
    EXPECT_EQ(PatternOf<IInvokeProvider>(client.TitleElement(), UIA_InvokePatternId)->Invoke(), NotEnabled);
    RunQueuedMessages();
    EXPECT_EQ(client.Mode(), CalendarMode::Decade);
    EXPECT_TRUE(changes.empty());
}

// A client keeps April from the year view, and invokes it: the month view
// of April has no such element, so it and the year view's title are no
// longer available; the calendar's own element stays, with the new grid.
TEST_F(CalendarElementTest, AnElementKeptFromAnotherViewIsNotAvailable)
{
    client.ZoomOut();
    const Element root = client.Root();
    const Element april = client.Item(0, 3);
    const Element yearTitle = client.TitleElement();
    ASSERT_EQ(client.Name(ChildOf(april)), client.Name(client.ChildAtCell(3)));
    ASSERT_EQ(PatternOf<IInvokeProvider>(april, UIA_InvokePatternId)->Invoke(), S_OK);
    RunQueuedMessages();
    ASSERT_EQ(client.Mode(), CalendarMode::Month);
    EXPECT_EQ(SendMessageW(calendar->Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 4, 1)));

    for (const Element& kept : {april, yearTitle}) {
        VARIANT value;
        EXPECT_EQ(kept->GetPropertyValue(UIA_ControlTypePropertyId, &value), NotAvailable);
        Com<IUnknown> provider;
        EXPECT_EQ(kept->GetPatternProvider(UIA_InvokePatternId, provider.put()), NotAvailable);
        EXPECT_FALSE(provider);
    }
    const Com<IInvokeProvider> invoke = april.As<IInvokeProvider>();
    ASSERT_TRUE(invoke) << "the interface stays; the element is what has gone";
    EXPECT_EQ(invoke->Invoke(), NotAvailable);
    int at = 0;
    EXPECT_EQ(april.As<IGridItemProvider>()->get_Row(&at), NotAvailable);
    Com<IAccessibleEx> again;
    EXPECT_EQ(root.As<IAccessibleEx>()->GetObjectForChild(ChildOf(april), again.put()), E_INVALIDARG);
    RunQueuedMessages();
    EXPECT_EQ(client.Mode(), CalendarMode::Month);
    EXPECT_TRUE(changes.empty());

    int rows = 0;
    ASSERT_EQ(PatternOf<IGridProvider>(root, UIA_GridPatternId)->get_RowCount(&rows), S_OK);
    EXPECT_EQ(rows, 6) << "the calendar's element kept across the zoom reads the month view";

    // A day's element belongs to the day: gone with its month, back with it.
    const Element twentieth = client.Item(3, 1); // Monday 20 April
    calendar->SetDate(D(2026, 5, 20));
    EXPECT_EQ(twentieth.As<IInvokeProvider>()->Invoke(), NotAvailable);
    calendar->SetDate(D(2026, 4, 14));
    EXPECT_EQ(ControlType(twentieth), UIA_DataItemControlTypeId);
    // A part's element has no children of its own.
    Com<IAccessibleEx> none;
    EXPECT_EQ(twentieth.As<IAccessibleEx>()->GetObjectForChild(CHILDID_SELF, none.put()), S_OK);
    EXPECT_FALSE(none);
}

TEST_F(CalendarElementTest, NoElementOutlivesTheControl)
{
    const Element root = client.Root();
    const Element day = client.Item(2, 3);
    calendar.reset();
    VARIANT value;
    EXPECT_EQ(root->GetPropertyValue(UIA_ControlTypePropertyId, &value), NotAvailable);
    EXPECT_EQ(day.As<IInvokeProvider>()->Invoke(), NotAvailable);
    int rows = 0;
    EXPECT_EQ(root.As<IGridProvider>()->get_RowCount(&rows), NotAvailable);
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

// While a box is open, Invoke is refused as the default action is, and one
// asked for before the box finds the window disabled when it runs.
TEST_F(CalendarElementInAWindowTest, InvokeIsRefusedWhileABoxIsOpen)
{
    const Element day = client.Item(3, 2);
    const Element next = [&] {
        Com<IAccessibleEx> element;
        EXPECT_EQ(client.Root().As<IAccessibleEx>()->GetObjectForChild(client.Children().at(2), element.put()), S_OK);
        return element.As<IRawElementProviderSimple>();
    }();
    ASSERT_EQ(day.As<IInvokeProvider>()->Invoke(), S_OK);
    EnableWindow(form.Handle(), FALSE);
    EXPECT_EQ(day.As<IInvokeProvider>()->Invoke(), NotEnabled);
    EXPECT_EQ(next.As<IInvokeProvider>()->Invoke(), NotEnabled);
    RunQueuedMessages();
    EXPECT_TRUE(changes.empty()) << "the Invoke queued before the box ran behind it";
    EXPECT_EQ(SendMessageW(calendar.Handle(), CVM_GETPERIODSTART, 0, 0), static_cast<LRESULT>(D(2026, 10, 1)));

    EnableWindow(form.Handle(), TRUE);
    ASSERT_EQ(day.As<IInvokeProvider>()->Invoke(), S_OK);
    RunQueuedMessages();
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

// What UI Automation's clients would hear: fakes stand in for the system's
// functions while the recorder lives.
class HeardByUia {
public:
    struct Raised {
        LONG Element;
        int What; // the structure change, or the property
        std::vector<int> RuntimeId;
        LONG Before, After;

        friend bool operator==(const Raised&, const Raised&) = default;
    };

    HeardByUia() : FSaved(UiaEvents())
    {
        Current = this;
        UiaEvents() = {&Listening, &Structure, &Property};
    }
    ~HeardByUia()
    {
        UiaEvents() = FSaved;
        Current = nullptr;
    }
    HeardByUia(const HeardByUia&) = delete;
    HeardByUia& operator=(const HeardByUia&) = delete;

    std::vector<Raised> Take() { return std::exchange(FRaised, {}); }
    bool ClientsListen = true;

private:
    static BOOL WINAPI Listening() { return Current->ClientsListen; }
    static HRESULT WINAPI Structure(IRawElementProviderSimple* provider, enum StructureChangeType type, int* id, int length)
    {
        // A runtime id given with a length of none still counts as one.
        std::vector<int> given = id ? std::vector<int>(id, id + length) : std::vector<int>{};
        if (id && length == 0)
            given.push_back(0);
        Current->FRaised.push_back({ChildOf(Held(provider)), type, std::move(given), 0, 0});
        return S_OK;
    }
    static HRESULT WINAPI Property(IRawElementProviderSimple* provider, PROPERTYID property, VARIANT before, VARIANT after)
    {
        Current->FRaised.push_back({ChildOf(Held(provider)), property, {}, before.lVal, after.lVal});
        return S_OK;
    }
    static Element Held(IRawElementProviderSimple* provider)
    {
        provider->AddRef();
        return Element(provider);
    }

    static inline HeardByUia* Current = nullptr;
    UiaEventFunctions FSaved;
    std::vector<Raised> FRaised;
};

using Raised = HeardByUia::Raised;

}

// The functions are the system's, from its own folder.
TEST(CalendarUiaEvents, TheSystemsFunctionsComeFromItsFolder)
{
    const UiaEventFunctions& uia = UiaEvents();
    ASSERT_NE(uia.RaiseStructureChangedEvent, nullptr);
    ASSERT_NE(uia.RaiseAutomationPropertyChangedEvent, nullptr);
    ASSERT_NE(uia.ClientsAreListening, nullptr);
    wchar_t system[MAX_PATH]{}, loaded[MAX_PATH]{};
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    ASSERT_GT(GetModuleFileNameW(GetModuleHandleW(L"uiautomationcore.dll"), loaded, MAX_PATH), 0u);
    EXPECT_EQ(CompareStringOrdinal(loaded, static_cast<int>(wcslen(system)), system, -1, TRUE), CSTR_EQUAL)
        << "loaded from " << std::string(loaded, loaded + wcslen(loaded));
}

// A new view or period invalidates the calendar's children; a grid of another
// size says so too. Nothing before a client reached the elements, nothing
// while none listens, nothing for a move within the view.
TEST_F(CalendarElementTest, ANewViewOrPeriodIsToldToUiaClients)
{
    HeardByUia heard;
    const auto key = [&](WPARAM key) { SendMessageW(calendar->Handle(), WM_KEYDOWN, key, 1); };
    key(VK_NEXT);
    EXPECT_EQ(heard.Take(), std::vector<Raised>{}) << "no client has asked for the elements yet";

    const Element root = client.Root();
    // No runtime id: the system takes one only with a removed child.
    const Raised invalidated{CHILDID_SELF, StructureChangeType_ChildrenInvalidated, {}, 0, 0};
    key(VK_NEXT);
    EXPECT_EQ(heard.Take(), std::vector<Raised>{invalidated}) << "a new month";
    key(VK_RIGHT);
    EXPECT_EQ(heard.Take(), std::vector<Raised>{}) << "the focus moved within the month";

    client.ZoomOut();
    EXPECT_EQ(heard.Take(), (std::vector<Raised>{invalidated, {CHILDID_SELF, UIA_GridRowCountPropertyId, {}, 6, 3},
                                                 {CHILDID_SELF, UIA_GridColumnCountPropertyId, {}, 7, 4}}));
    client.ZoomOut();
    EXPECT_EQ(heard.Take(), std::vector<Raised>{invalidated}) << "the decade's grid is as large as the year's";
    for (int zoom = 0; zoom < 2; ++zoom) {
        ASSERT_EQ(client.Item(1, 1).As<IInvokeProvider>()->Invoke(), S_OK);
        RunQueuedMessages();
    }
    ASSERT_EQ(client.Mode(), CalendarMode::Month);
    const std::vector<Raised> back = heard.Take();
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[2], (Raised{CHILDID_SELF, UIA_GridRowCountPropertyId, {}, 3, 6}));
    EXPECT_EQ(back[3], (Raised{CHILDID_SELF, UIA_GridColumnCountPropertyId, {}, 4, 7}));

    heard.ClientsListen = false;
    key(VK_NEXT);
    EXPECT_EQ(heard.Take(), std::vector<Raised>{});
}
