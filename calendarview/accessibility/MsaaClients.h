#pragma once

#include "calendarview/accessibility/AccessibleCalendarHost.h"
#include "calendarview/accessibility/ComApartment.h"
#include "calendarview/accessibility/MsaaAccessible.h"

#include <windows.h>

#include <optional>
#include <vector>

// The control's side of its accessible objects: a new one for each request,
// so that each client enumerates with a cursor of its own (COM keeps one stub
// per interface of an object, which every remote client would share), and all
// of them cut off together when the control goes.
class MsaaClients final : private MsaaAccessible::Owner {
public:
    explicit MsaaClients(AccessibleCalendarHost& host) noexcept : FHost(host) {}
    MsaaClients(const MsaaClients&) = delete;
    MsaaClients& operator=(const MsaaClients&) = delete;
    ~MsaaClients() { Disconnect(); }

    // The answer to WM_GETOBJECT for the client area; 0 when none can be made
    // (no memory, or LresultFromObject failed).
    LRESULT Serve(WPARAM flags) noexcept;
    // The control is going away: every object served fails from now on.
    void Disconnect() noexcept;

private:
    void Forget(const MsaaAccessible* accessible) noexcept override;

    AccessibleCalendarHost& FHost;
    // COM joins the thread only once a client asks for an object, and leaves
    // after they are disconnected.
    std::optional<ComApartment> FApartment;
    // Not owned: each object leaves the list as it goes.
    std::vector<MsaaAccessible*> FServed;
};
