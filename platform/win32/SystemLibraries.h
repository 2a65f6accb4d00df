#pragma once

#include <windows.h>

// The function of that name in module; null where either is missing.
template <typename Function>
void LookUpFunction(Function& function, HMODULE module, const char* name) noexcept
{
    // Through void(*)(), the one cast of a function pointer that GCC takes as deliberate.
    function = module ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                      : nullptr;
}

// A DLL of the system directory, loaded from there whatever the search
// order: by LOAD_LIBRARY_SEARCH_SYSTEM32 where searchFlagsKnown (wherever
// SetDefaultDllDirectories exists), else by its full path.
HMODULE LoadFromSystem(const wchar_t* name, bool searchFlagsKnown) noexcept;
