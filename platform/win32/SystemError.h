#pragma once

#include <windows.h>

#include <string>

// The system's own description of an error code, without the trailing line
// break FormatMessageW appends.
std::string SystemErrorText(DWORD error);

// Throws Exception with the failed call's name and the system's text.
[[noreturn]] void RaiseLastOSError(const char* call);
