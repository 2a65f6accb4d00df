/*
 * Hands a client the calendar's child ids as VARIANTs, one stretch at a time. Next, Skip and Reset
 * first ask the calendar for the children it shows now, so a position is all that is kept between
 * calls, and an error from the calendar goes straight back to the client. Clone starts a new
 * object from the same position through Make.
 */
#include "calendar/win32/CalendarChildEnumerator.h"

#include "calendar/win32/CalendarAccessible.h"
#include "calendar/win32/ComCall.h"

#include <algorithm>
#include <new>
#include <vector>

HRESULT CalendarChildEnumerator::Make(CalendarAccessible& calendar, ULONG cursor, void** object) noexcept
{
    *object = static_cast<IEnumVARIANT*>(new (std::nothrow) CalendarChildEnumerator(calendar, cursor));
    return *object ? S_OK : E_OUTOFMEMORY;
}

// The calendar stays while a client enumerates its children.
CalendarChildEnumerator::CalendarChildEnumerator(CalendarAccessible& calendar, ULONG cursor) noexcept
    : FCalendar(calendar), FCursor(cursor)
{
    FCalendar.AddRef();
}

// Gives back the constructor's reference, which may be the calendar's last.
CalendarChildEnumerator::~CalendarChildEnumerator() { FCalendar.Release(); }

void* CalendarChildEnumerator::Interface(REFIID iid) noexcept
{
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IEnumVARIANT))
        return static_cast<IEnumVARIANT*>(this);
    return nullptr;
}

// fetched may be null when one child is asked for.
HRESULT CalendarChildEnumerator::Next(ULONG count, VARIANT* children, ULONG* fetched)
{
    if (fetched)
        *fetched = 0;
    if (!children || (count > 1 && !fetched))
        return E_POINTER;
    std::vector<LONG> shown;
    if (const HRESULT hr = FCalendar.ReadChildren(shown); FAILED(hr))
        return hr;
    ULONG given = 0;
    // With 45 ids, the cursor at 43 and a count of 5, two ids are given, the cursor ends at 45 and
    // the result is S_FALSE. A cursor beyond a list that has become shorter gives none.
    for (; given < count && FCursor < shown.size(); ++given, ++FCursor)
        children[given] = NumberVariant(shown[FCursor]);
    if (fetched)
        *fetched = given;
    return given == count ? S_OK : S_FALSE;
}

HRESULT CalendarChildEnumerator::Skip(ULONG count)
{
    std::vector<LONG> shown;
    if (const HRESULT hr = FCalendar.ReadChildren(shown); FAILED(hr))
        return hr;
    const ULONG size = static_cast<ULONG>(shown.size());
    // The list may have shrunk since the last call; without this the unsigned subtraction below
    // would wrap round to a huge number.
    FCursor = std::min(FCursor, size);
    const ULONG left = size - FCursor;
    FCursor += std::min(count, left);
    return count <= left ? S_OK : S_FALSE;
}

HRESULT CalendarChildEnumerator::Reset()
{
    // The ids themselves are not used: the read is there for its error, so that Reset fails when
    // the calendar can no longer be read.
    std::vector<LONG> shown;
    if (const HRESULT hr = FCalendar.ReadChildren(shown); FAILED(hr))
        return hr;
    FCursor = 0;
    return S_OK;
}

HRESULT CalendarChildEnumerator::Clone(IEnumVARIANT** copy)
{
    return ComCall([&] { return Make(FCalendar, FCursor, reinterpret_cast<void**>(copy)); }, copy);
}
