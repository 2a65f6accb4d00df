#include "calendarview/accessibility/MsaaChildEnumerator.h"

#include "calendarview/accessibility/ComCall.h"

#include <algorithm>
#include <new>
#include <vector>

HRESULT MsaaChildEnumerator::Make(MsaaChildList& list, ULONG cursor, void** object) noexcept
{
    *object = static_cast<IEnumVARIANT*>(new (std::nothrow) MsaaChildEnumerator(list, cursor));
    return *object ? S_OK : E_OUTOFMEMORY;
}

MsaaChildEnumerator::MsaaChildEnumerator(MsaaChildList& list, ULONG cursor) noexcept
    : FList(list), FListObject(ComReference<IUnknown>::Share(list.Object())), FCursor(cursor)
{
}

void* MsaaChildEnumerator::Interface(REFIID iid) noexcept
{
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IEnumVARIANT))
        return static_cast<IEnumVARIANT*>(this);
    return nullptr;
}

// fetched may be null when one child is asked for.
HRESULT MsaaChildEnumerator::Next(ULONG count, VARIANT* children, ULONG* fetched)
{
    if (fetched)
        *fetched = 0;
    if (!children || (count > 1 && !fetched))
        return E_POINTER;
    std::vector<LONG> shown;
    if (const HRESULT hr = FList.ReadChildren(shown); FAILED(hr))
        return hr;
    ULONG given = 0;
    for (; given < count && FCursor < shown.size(); ++given, ++FCursor)
        children[given] = NumberVariant(shown[FCursor]);
    if (fetched)
        *fetched = given;
    return given == count ? S_OK : S_FALSE;
}

HRESULT MsaaChildEnumerator::Skip(ULONG count)
{
    std::vector<LONG> shown;
    if (const HRESULT hr = FList.ReadChildren(shown); FAILED(hr))
        return hr;
    const ULONG size = static_cast<ULONG>(shown.size());
    FCursor = std::min(FCursor, size);
    const ULONG left = size - FCursor;
    FCursor += std::min(count, left);
    return count <= left ? S_OK : S_FALSE;
}

HRESULT MsaaChildEnumerator::Reset()
{
    std::vector<LONG> shown;
    if (const HRESULT hr = FList.ReadChildren(shown); FAILED(hr))
        return hr;
    FCursor = 0;
    return S_OK;
}

HRESULT MsaaChildEnumerator::Clone(IEnumVARIANT** copy)
{
    return ComCall([&] { return Make(FList, FCursor, reinterpret_cast<void**>(copy)); }, copy);
}
