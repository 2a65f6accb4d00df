#pragma once

#include "calendarview/accessibility/ComObject.h"
#include "calendarview/accessibility/ComReference.h"

#include <windows.h>

#include <oaidl.h>

#include <vector>

// What the enumerator lists: the children the calendar shows at each call,
// from an object the enumerator keeps alive.
class MsaaChildList {
public:
    // The shown children's ids in reading order; fails once the control is gone.
    virtual HRESULT ReadChildren(std::vector<LONG>& children) const noexcept = 0;
    // The COM object the list belongs to.
    virtual IUnknown* Object() noexcept = 0;

protected:
    ~MsaaChildList() = default;
};

// The calendar's children for one client, from where its own cursor stands:
// each request for IEnumVARIANT and each Clone makes a new one, so no client
// ever moves another's place. It lists the children the calendar shows at
// each call, and fails as the calendar does once the control is gone.
class MsaaChildEnumerator final : public ComObject<MsaaChildEnumerator, IEnumVARIANT> {
public:
    // A new enumerator at cursor, handed out as IEnumVARIANT.
    static HRESULT Make(MsaaChildList& list, ULONG cursor, void** object) noexcept;

    MsaaChildEnumerator(const MsaaChildEnumerator&) = delete;
    MsaaChildEnumerator& operator=(const MsaaChildEnumerator&) = delete;

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

private:
    friend ComObject;

    MsaaChildEnumerator(MsaaChildList& list, ULONG cursor) noexcept;
    ~MsaaChildEnumerator() = default;

    void* Interface(REFIID iid) noexcept;

    MsaaChildList& FList;
    // The calendar stays while a client enumerates its children.
    ComReference<IUnknown> FListObject;
    ULONG FCursor;
};
