#include "calendarview/accessibility/UiaPatternProviders.h"
#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/RegistryOverride.h"
#include "tests/support/AbsentUiaPatterns.h"
#include "tests/e2e/Waiting.h"
#include "tests/support/ComClient.h"
#include "tests/support/HeardEvents.h"

#include <oleacc.h>
#include <servprov.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// COM marshals an interface to another process only through a proxy that
// the system registers; UI Automation's core registers its interfaces' own.
bool SystemMarshals(const wchar_t* iid)
{
    HKEY key = nullptr;
    const std::wstring name = std::wstring(L"Interface\\") + iid;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    const UniqueRegistryKey opened(key);
    return true;
}

LONG ChildOf(IRawElementProviderSimple* element)
{
    Com<IAccessibleEx> ex;
    Com<IAccessible> accessible;
    LONG child = -1;
    if (SUCCEEDED(element->QueryInterface(__uuidof(IAccessibleEx), ex.put_void())))
        ex->GetIAccessiblePair(accessible.put(), &child);
    return child;
}

class ComThread {
public:
    ComThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ComThread(const ComThread&) = delete;
    ComThread& operator=(const ComThread&) = delete;
    ~ComThread() { CoUninitialize(); }
};

}

// A client's hold on the calendar: COM on this thread, the calendar's MSAA
// object from its window, and the services that object offers.
struct CalendarClient {
    ComThread Thread;
    Com<IAccessible> Accessible;
    Com<IServiceProvider> Services;
};

class UiaClient : public PickerFixture {
protected:
    void Reach(CalendarClient& client)
    {
        ASSERT_EQ(AccessibleObjectFromWindow(Window().Calendar(), static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible), client.Accessible.put_void()),
                  S_OK);
        ASSERT_EQ(client.Accessible->QueryInterface(__uuidof(IServiceProvider), client.Services.put_void()), S_OK);
    }
};

// UI Automation asks a window for a root provider of its own first; one
// would switch NVDA from MSAA to UI Automation, so there is none, and the
// MSAA object offers its services to another process instead.
TEST_F(UiaClient, TheWindowServesNoUiaRootProviderButMsaaServices)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(SendMessageW(Window().Calendar(), WM_GETOBJECT, 0, static_cast<LPARAM>(UiaRootObjectId)), 0);
    EXPECT_EQ(SendMessageW(Window().Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(UiaRootObjectId)), 0);
    CalendarClient client;
    Reach(client);
}

// A UI Automation client in another process reaches the calendar as the
// system's MSAA proxy does: its MSAA object, the service IAccessibleEx, the
// Calendar's Grid and Table, and today's cell, which has no Invoke of its
// own: the proxy's Invoke is MSAA's default action, which picks it.
TEST_F(UiaClient, ReadsTheCalendarAndPicksByTheDefaultActionFromAnotherProcess)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    CalendarClient client;
    ASSERT_NO_FATAL_FAILURE(Reach(client));
    Com<IAccessibleEx> root;
    const HRESULT served =
        client.Services->QueryService(__uuidof(IAccessibleEx), __uuidof(IAccessibleEx), root.put_void());
    if (served == E_NOINTERFACE && !SystemMarshals(L"{f8b80ada-2c44-48d0-89be-5ff23c9cd875}"))
        GTEST_SKIP() << "this system registers no proxy for IAccessibleEx (Wine 8 has none), so no element of the "
                        "calendar can reach another process; the unit cases drive the same elements in the picker's "
                        "own process";
    ASSERT_EQ(served, S_OK);

    Com<IRawElementProviderSimple> calendar;
    ASSERT_EQ(root->QueryInterface(__uuidof(IRawElementProviderSimple), calendar.put_void()), S_OK);
    VARIANT type;
    ASSERT_EQ(calendar->GetPropertyValue(UIA_ControlTypePropertyId, &type), S_OK);
    EXPECT_EQ(type.lVal, UIA_CalendarControlTypeId);
    Com<IUnknown> gridPattern;
    ASSERT_EQ(calendar->GetPatternProvider(UIA_GridPatternId, gridPattern.put()), S_OK);
    Com<IGridProvider> grid;
    ASSERT_EQ(gridPattern->QueryInterface(__uuidof(IGridProvider), grid.put_void()), S_OK);
    int rows = 0, columns = 0;
    ASSERT_EQ(grid->get_RowCount(&rows), S_OK);
    ASSERT_EQ(grid->get_ColumnCount(&columns), S_OK);
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(columns, 7);
    Com<IUnknown> tablePattern;
    ASSERT_EQ(calendar->GetPatternProvider(UIA_TablePatternId, tablePattern.put()), S_OK);
    Com<ITableProvider> table;
    ASSERT_EQ(tablePattern->QueryInterface(__uuidof(ITableProvider), table.put_void()), S_OK);
    SAFEARRAY* headers = nullptr;
    ASSERT_EQ(table->GetColumnHeaders(&headers), S_OK);
    LONG last = -1;
    SafeArrayGetUBound(headers, 1, &last);
    SafeArrayDestroy(headers);
    EXPECT_EQ(last, 6) << "seven weekday headers";

    // Today has the focus at the start: its cell is the one MSAA names focused.
    VARIANT focus;
    VariantInit(&focus);
    ASSERT_EQ(client.Accessible->get_accFocus(&focus), S_OK);
    Com<IRawElementProviderSimple> today;
    for (int row = 0; row < rows && !today.get(); ++row)
        for (int column = 0; column < columns && !today.get(); ++column) {
            Com<IRawElementProviderSimple> item;
            if (SUCCEEDED(grid->GetItem(row, column, item.put())) && ChildOf(item.get()) == focus.lVal)
                today = item;
        }
    ASSERT_TRUE(today.get()) << "no item of the grid is the focused day";
    for (const auto& [pattern, iid] : MsaaDoesTheirWork) {
        Com<IUnknown> provider;
        ASSERT_EQ(today->GetPatternProvider(pattern, provider.put()), S_OK);
        EXPECT_FALSE(provider) << pattern;
        EXPECT_EQ(today->QueryInterface(iid, provider.put_void()), E_NOINTERFACE) << pattern;
    }
    ASSERT_EQ(client.Accessible->accDoDefaultAction(Child(focus.lVal)), S_OK);
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(Run().Today(), "ymd", "/"));
}

// A listener in another process hears the calendar's UI Automation property
// changes as WinEvents of the calendar's client object, the properties' ids
// as the events': clicked into the year view, the grid's new row and column
// counts and the new view; into the decade view, as large, the view alone.
TEST_F(UiaClient, AListenerInAnotherProcessHearsTheGridsNewSizeAndTheNewView)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    HeardEvents heard(Window().Calendar(), EVENT_UIA_PROPID_START, EVENT_UIA_PROPID_END);
    ASSERT_TRUE(heard.Hooked());
    using Heard = std::vector<std::pair<DWORD, LONG>>;
    const std::pair<DWORD, LONG> rows{UIA_GridRowCountPropertyId, CHILDID_SELF};
    const std::pair<DWORD, LONG> columns{UIA_GridColumnCountPropertyId, CHILDID_SELF};
    const std::pair<DWORD, LONG> view{UIA_MultipleViewCurrentViewPropertyId, CHILDID_SELF};
    struct Step {
        CalendarViewMode View;
        Heard Told;
    };
    for (const Step& step : {Step{CalendarYearView, {rows, columns, view}}, Step{CalendarDecadeView, {view}}}) {
        SCOPED_TRACE(static_cast<int>(step.View));
        ASSERT_NO_FATAL_FAILURE(Window().Settle());
        heard.Take();
        ASSERT_NO_FATAL_FAILURE(Input().ClickCalendarPart(CalendarHitPart::Title));
        ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETVIEWMODE) == step.View; }));
        EXPECT_TRUE(WaitUntil([&] { return heard.Heard().size() >= step.Told.size(); }));
        ASSERT_NO_FATAL_FAILURE(Window().Settle());
        EXPECT_EQ(heard.Take(), step.Told);
    }
}
