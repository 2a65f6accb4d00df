#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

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

    HKEY FKey = nullptr;
    std::wstring FName;
    std::optional<Value> FOld;
};
