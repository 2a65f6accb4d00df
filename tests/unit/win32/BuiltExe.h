#pragma once

#include "platform/win32/UniqueHandle.h"
#include "tests/support/BuiltFile.h"

#include <windows.h>

#include <string>

// The program's resources, read as Windows reads them, without running it.
inline UniqueModule LoadResourcesOf(const std::wstring& exe)
{
    return UniqueModule(LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}
