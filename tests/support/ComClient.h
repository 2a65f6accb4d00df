#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>
#include <utility>

// What a COM client holds and hands over, as a screen reader or a UI
// Automation client does.

// A counted reference, as a client holds one.
template <typename Interface>
class Com {
public:
    Com() = default;
    explicit Com(Interface* held) : FHeld(held) {}
    Com(const Com& other) : FHeld(other.FHeld)
    {
        if (FHeld)
            FHeld->AddRef();
    }
    Com& operator=(Com other)
    {
        std::swap(FHeld, other.FHeld);
        return *this;
    }
    ~Com()
    {
        if (FHeld)
            FHeld->Release();
    }
    Interface* operator->() const { return FHeld; }
    Interface* get() const { return FHeld; }
    explicit operator bool() const { return FHeld != nullptr; }
    // For an out-parameter: what was held goes first.
    Interface** put()
    {
        *this = Com();
        return &FHeld;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }
    template <typename Other>
    Com<Other> As() const
    {
        Com<Other> other;
        if (FHeld)
            FHeld->QueryInterface(__uuidof(Other), other.put_void());
        return other;
    }

private:
    Interface* FHeld = nullptr;
};

// The text a call handed over, which the client frees; none is empty.
inline std::wstring TakeText(BSTR text)
{
    std::wstring taken = text ? text : L"";
    SysFreeString(text);
    return taken;
}

// A child id as MSAA's methods take it.
inline VARIANT Child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}
