#include "tests/e2e/RegistryOverride.h"

#include <stdexcept>
#include <string>

namespace {

void Check(LSTATUS status, const char* call)
{
    if (status != ERROR_SUCCESS)
        throw std::runtime_error(std::string(call) + " failed with " + std::to_string(status));
}

}

RegistryOverride::RegistryOverride(const wchar_t* subKey, const wchar_t* name, const std::wstring& text)
{
    Open(subKey, name);
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    Set({REG_SZ, {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)}});
}

RegistryOverride::RegistryOverride(const wchar_t* subKey, const wchar_t* name, DWORD number)
{
    Open(subKey, name);
    const auto* bytes = reinterpret_cast<const BYTE*>(&number);
    Set({REG_DWORD, {bytes, bytes + sizeof number}});
}

RegistryOverride::~RegistryOverride()
{
    if (FOld)
        RegSetValueExW(FKey.get(), FName.c_str(), 0, FOld->Type, FOld->Bytes.data(),
                       static_cast<DWORD>(FOld->Bytes.size()));
    else
        RegDeleteValueW(FKey.get(), FName.c_str());
}

void RegistryOverride::Open(const wchar_t* subKey, const wchar_t* name)
{
    FName = name;
    HKEY key = nullptr;
    Check(RegCreateKeyExW(HKEY_CURRENT_USER, subKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key,
                          nullptr),
          "RegCreateKeyExW");
    FKey.reset(key);
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(FKey.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return;
    Value old{type, std::vector<BYTE>(size)};
    if (RegQueryValueExW(FKey.get(), name, nullptr, &type, old.Bytes.data(), &size) == ERROR_SUCCESS) {
        old.Bytes.resize(size);
        FOld = std::move(old);
    }
}

void RegistryOverride::Set(const Value& value)
{
    // A throw from a constructor closes the key through its owner.
    Check(RegSetValueExW(FKey.get(), FName.c_str(), 0, value.Type, value.Bytes.data(),
                         static_cast<DWORD>(value.Bytes.size())),
          "RegSetValueExW");
}
