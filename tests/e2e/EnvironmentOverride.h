#pragma once

#include <windows.h>

// Sets an environment variable for the pickers started while the object lives.
class EnvironmentOverride {
public:
    EnvironmentOverride(const wchar_t* name, const wchar_t* value) : FName(name) { SetEnvironmentVariableW(name, value); }
    ~EnvironmentOverride() { SetEnvironmentVariableW(FName, nullptr); }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const wchar_t* FName;
};
