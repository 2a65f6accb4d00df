#pragma once

#include "calendar/win32/ComObject.h"

#include <windows.h>

#include <oaidl.h>

class CalendarAccessible;

// The calendar's children for one client, from where its own cursor stands:
// each request for IEnumVARIANT and each Clone makes a new one, so no client
// ever moves another's place. It lists the children the calendar shows at
// each call, and fails as the calendar does once the control is gone.
class CalendarChildEnumerator final : public ComObject<CalendarChildEnumerator, IEnumVARIANT> {
public:
    // A new enumerator at cursor, handed out as IEnumVARIANT.
    static HRESULT Make(CalendarAccessible& calendar, ULONG cursor, void** object) noexcept;

    CalendarChildEnumerator(const CalendarChildEnumerator&) = delete;
    CalendarChildEnumerator& operator=(const CalendarChildEnumerator&) = delete;

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

private:
    friend ComObject;

    CalendarChildEnumerator(CalendarAccessible& calendar, ULONG cursor) noexcept;
    ~CalendarChildEnumerator();

    void* Interface(REFIID iid) noexcept;

    CalendarAccessible& FCalendar;
    ULONG FCursor;
};
