#pragma once

#include <windows.h>

#include <oaidl.h>

#include <atomic>

class CalendarAccessible;

// The calendar's children for one client, from where its own cursor stands:
// each request for IEnumVARIANT and each Clone makes a new one, so no client
// ever moves another's place. It lists the children the calendar shows at
// each call, and fails as the calendar does once the control is gone.
class CalendarChildEnumerator final : public IEnumVARIANT {
public:
    // A new enumerator at cursor, handed out as IEnumVARIANT.
    static HRESULT Make(CalendarAccessible& calendar, ULONG cursor, void** object) noexcept;

    CalendarChildEnumerator(const CalendarChildEnumerator&) = delete;
    CalendarChildEnumerator& operator=(const CalendarChildEnumerator&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

private:
    CalendarChildEnumerator(CalendarAccessible& calendar, ULONG cursor) noexcept;
    ~CalendarChildEnumerator();

    std::atomic<ULONG> FReferences = 1;
    CalendarAccessible& FCalendar;
    ULONG FCursor;
};
