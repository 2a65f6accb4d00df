#pragma once

// The DLLs bound on first use, for a screen reader (the calendar's
// accessibility servers), as delayload/*.def name them (the build checks that
// they agree). Where the search for a DLL would begin beside the exe, the
// program loads them from the system folder at start instead, before
// anything can ask for one by its bare name (LoadLibrariesFromSystemOnly).
inline constexpr const wchar_t* DelayLoadedLibraries[] = {L"OLEACC.dll", L"ole32.dll", L"OLEAUT32.dll"};
