#pragma once

#include <unknwn.h>

#include <atomic>

// The IUnknown of an object we serve, once for all of them: counted from any
// thread, deleted at its last release, and asked for an interface through
// Derived's Interface(iid), which gives the pointer to hand out or null.
template <typename Derived, typename... Interfaces>
class ComObject : public Interfaces... {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
    {
        if (!object)
            return E_POINTER;
        *object = static_cast<Derived*>(this)->Interface(iid);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++FReferences; }
    ULONG STDMETHODCALLTYPE Release() noexcept override
    {
        const ULONG left = --FReferences;
        if (left == 0)
            delete static_cast<Derived*>(this);
        return left;
    }

protected:
    ComObject() = default;
    ~ComObject() = default;

private:
    std::atomic<ULONG> FReferences = 1;
};
