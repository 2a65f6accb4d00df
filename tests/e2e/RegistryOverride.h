#pragma once

#include "platform/UniqueHandle.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

using UniqueRegistryKey = UniqueHandle<NullHandleTraits<HKEY, &RegCloseKey>>;

// Sets one value under HKEY_CURRENT_USER for the lifetime of the object and
// then puts back what was there before, or removes the value if there was none.
class RegistryOverride {
public:
    RegistryOverride(const wchar_t* subKey, const wchar_t* name, const std::wstring& text);
    RegistryOverride(const wchar_t* subKey, const wchar_t* name, DWORD number);
    ~RegistryOverride();
    RegistryOverride(const RegistryOverride&) = delete;
    RegistryOverride& operator=(const RegistryOverride&) = delete;

private:
    struct Value {
        DWORD Type;
        std::vector<BYTE> Bytes;
    };

    void Open(const wchar_t* subKey, const wchar_t* name);
    void Set(const Value& value);

    UniqueRegistryKey FKey;
    std::wstring FName;
    std::optional<Value> FOld;
};
