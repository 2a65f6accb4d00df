#include "calendar/win32/UiaPatternProviders.h"
#include "tests/e2e/PickerFixture.h"

#include <oleacc.h>
#include <servprov.h>

#include <string>

namespace {

template <typename Interface>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (FObject)
            FObject->Release();
    }
    Interface* operator->() const { return FObject; }
    Interface* get() const { return FObject; }
    Interface** put() { return &FObject; }
    void** out() { return reinterpret_cast<void**>(&FObject); }

private:
    Interface* FObject = nullptr;
};

// COM marshals an interface to another process only through a proxy that
// the system registers; UI Automation's core registers its interfaces' own.
bool SystemMarshals(const wchar_t* iid)
{
    HKEY key = nullptr;
    const std::wstring name = std::wstring(L"Interface\\") + iid;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

LONG ChildOf(IRawElementProviderSimple* element)
{
    Held<IAccessibleEx> ex;
    Held<IAccessible> accessible;
    LONG child = -1;
    if (SUCCEEDED(element->QueryInterface(__uuidof(IAccessibleEx), ex.out())))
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

class UiaClient : public PickerFixture {};

// UI Automation asks a window for a root provider of its own first; one
// would switch NVDA from MSAA to UI Automation, so there is none, and the
// MSAA object offers its services to another process instead.
TEST_F(UiaClient, TheWindowServesNoUiaRootProviderButMsaaServices)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(SendMessageW(Window().Calendar(), WM_GETOBJECT, 0, static_cast<LPARAM>(UiaRootObjectId)), 0);
    EXPECT_EQ(SendMessageW(Window().Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(UiaRootObjectId)), 0);
    const ComThread com;
    Held<IAccessible> accessible;
    ASSERT_EQ(AccessibleObjectFromWindow(Window().Calendar(), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         accessible.out()),
              S_OK);
    Held<IServiceProvider> services;
    EXPECT_EQ(accessible->QueryInterface(__uuidof(IServiceProvider), services.out()), S_OK);
}

// A UI Automation client in another process reaches the calendar as the
// system's MSAA proxy does: its MSAA object, the service IAccessibleEx, the
// Calendar's Grid and Table, and today's cell, whose Invoke picks it.
TEST_F(UiaClient, ReadsTheCalendarAndPicksByInvokeFromAnotherProcess)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const ComThread com;
    Held<IAccessible> accessible;
    ASSERT_EQ(AccessibleObjectFromWindow(Window().Calendar(), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         accessible.out()),
              S_OK);
    Held<IServiceProvider> services;
    ASSERT_EQ(accessible->QueryInterface(__uuidof(IServiceProvider), services.out()), S_OK);
    Held<IAccessibleEx> root;
    const HRESULT served = services->QueryService(__uuidof(IAccessibleEx), __uuidof(IAccessibleEx), root.out());
    if (served == E_NOINTERFACE && !SystemMarshals(L"{f8b80ada-2c44-48d0-89be-5ff23c9cd875}"))
        GTEST_SKIP() << "this system registers no proxy for IAccessibleEx (Wine 8 has none), so no element of the "
                        "calendar can reach another process; the unit cases drive the same elements in the picker's "
                        "own process";
    ASSERT_EQ(served, S_OK);

    Held<IRawElementProviderSimple> calendar;
    ASSERT_EQ(root->QueryInterface(__uuidof(IRawElementProviderSimple), calendar.out()), S_OK);
    VARIANT type;
    ASSERT_EQ(calendar->GetPropertyValue(UIA_ControlTypePropertyId, &type), S_OK);
    EXPECT_EQ(type.lVal, UIA_CalendarControlTypeId);
    Held<IUnknown> gridPattern;
    ASSERT_EQ(calendar->GetPatternProvider(UIA_GridPatternId, gridPattern.put()), S_OK);
    Held<IGridProvider> grid;
    ASSERT_EQ(gridPattern->QueryInterface(__uuidof(IGridProvider), grid.out()), S_OK);
    int rows = 0, columns = 0;
    ASSERT_EQ(grid->get_RowCount(&rows), S_OK);
    ASSERT_EQ(grid->get_ColumnCount(&columns), S_OK);
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(columns, 7);
    Held<IUnknown> tablePattern;
    ASSERT_EQ(calendar->GetPatternProvider(UIA_TablePatternId, tablePattern.put()), S_OK);
    Held<ITableProvider> table;
    ASSERT_EQ(tablePattern->QueryInterface(__uuidof(ITableProvider), table.out()), S_OK);
    SAFEARRAY* headers = nullptr;
    ASSERT_EQ(table->GetColumnHeaders(&headers), S_OK);
    LONG last = -1;
    SafeArrayGetUBound(headers, 1, &last);
    SafeArrayDestroy(headers);
    EXPECT_EQ(last, 6) << "seven weekday headers";

    // Today has the focus at the start: its cell is the one MSAA names focused.
    VARIANT focus;
    VariantInit(&focus);
    ASSERT_EQ(accessible->get_accFocus(&focus), S_OK);
    Held<IRawElementProviderSimple> today;
    for (int row = 0; row < rows && !today.get(); ++row)
        for (int column = 0; column < columns && !today.get(); ++column) {
            Held<IRawElementProviderSimple> item;
            if (SUCCEEDED(grid->GetItem(row, column, item.put())) && ChildOf(item.get()) == focus.lVal)
                std::swap(*today.put(), *item.put());
        }
    ASSERT_TRUE(today.get()) << "no item of the grid is the focused day";
    Held<IUnknown> invokePattern;
    ASSERT_EQ(today->GetPatternProvider(UIA_InvokePatternId, invokePattern.put()), S_OK);
    Held<IInvokeProvider> invoke;
    ASSERT_EQ(invokePattern->QueryInterface(__uuidof(IInvokeProvider), invoke.out()), S_OK);
    ASSERT_EQ(invoke->Invoke(), S_OK);
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(Run().Today(), "ymd", "/"));
}
