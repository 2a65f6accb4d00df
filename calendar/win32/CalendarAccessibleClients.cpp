#include "calendar/win32/CalendarAccessibleClients.h"

#include "calendar/win32/CalendarAccessible.h"
#include "calendar/win32/CalendarUiaEvents.h"

#include <new>
#include <utility>

LRESULT CalendarAccessibleClients::Serve(WPARAM flags) noexcept
{
    if (!FApartment)
        FApartment.emplace();
    try {
        FServed.reserve(FServed.size() + 1);
    } catch (...) {
        return 0;
    }
    CalendarAccessible* const accessible = new (std::nothrow) CalendarAccessible(FHost, *this);
    if (!accessible)
        return 0;
    FServed.push_back(accessible);
    // The client's reference is the marshalled one; the object goes when it lets go.
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(accessible));
    accessible->Release();
    return result;
}

void CalendarAccessibleClients::Disconnect() noexcept
{
    for (CalendarAccessible* const accessible : std::exchange(FServed, {})) {
        // Cutting off its remote clients may release the object's last reference.
        accessible->AddRef();
        accessible->Disconnect();
        accessible->Release();
    }
}

void CalendarAccessibleClients::Forget(const CalendarAccessible* accessible) noexcept
{
    std::erase(FServed, accessible);
}

// Any object served will do as the elements' owner: they all show the same control.
void CalendarAccessibleClients::Changed(const CalendarModel& before, const CalendarModel& after) noexcept
{
    if (FElementsServed && !FServed.empty())
        AnnounceCalendarChangeToUia(*FServed.front(), before, after);
}
