#pragma once

#include <oaidl.h>

#include <new>
#include <string_view>
#include <type_traits>

// The frame of a COM method we serve, as WIL's preamble is: a null
// out-parameter is refused before anything runs, the others are cleared so
// that a failure hands back nothing, and no exception ever reaches the client.

inline void ClearOut(VARIANT* out) noexcept { VariantInit(out); }

// A number as COM's VARIANT carries it (VT_I4): a child id, a role, a count.
inline VARIANT NumberVariant(LONG number) noexcept
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = number;
    return value;
}
// A text as COM hands one out: a new BSTR the caller frees.
inline HRESULT ReturnBstr(std::wstring_view text, BSTR* out) noexcept
{
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

template <typename Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
void ClearOut(Number* out) noexcept
{
    *out = Number{};
}
template <typename Pointer>
void ClearOut(Pointer** out) noexcept
{
    *out = nullptr;
}

template <typename Body, typename... Out>
HRESULT ComCall(Body&& body, Out*... out) noexcept
{
    if (((out == nullptr) || ...))
        return E_POINTER;
    (ClearOut(out), ...);
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}
