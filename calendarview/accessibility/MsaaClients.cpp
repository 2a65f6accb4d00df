#include "calendarview/accessibility/MsaaClients.h"

#include "calendarview/accessibility/ComReference.h"
#include "platform/win32/SystemCalls.h"

#include <new>
#include <utility>

LRESULT MsaaClients::Serve(WPARAM flags) noexcept
{
    if (!FApartment)
        FApartment.emplace();
    try {
        FServed.reserve(FServed.size() + 1);
    } catch (...) {
        return 0;
    }
    const ComReference<MsaaAccessible> accessible(new (std::nothrow) MsaaAccessible(FHost, *this));
    if (!accessible)
        return 0;
    FServed.push_back(accessible.get());
    // The client's reference is the marshalled one; the object goes when it lets go.
    const LRESULT reference =
        System().LresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(accessible.get()));
    // A failure comes as an HRESULT, which a client reads from the low 32 bits.
    return FAILED(static_cast<HRESULT>(reference)) ? 0 : reference;
}

void MsaaClients::Disconnect() noexcept
{
    for (MsaaAccessible* const accessible : std::exchange(FServed, {})) {
        // Cutting off its remote clients may release the object's last reference.
        const ComReference<MsaaAccessible> held = ComReference<MsaaAccessible>::Share(accessible);
        held->Disconnect();
    }
}

void MsaaClients::Forget(const MsaaAccessible* accessible) noexcept
{
    std::erase(FServed, accessible);
}
