#pragma once

// The kernel's handles, each with the call that releases it.

#include "platform/UniqueHandle.h"

#include <windows.h>

// The file functions' handles, which are INVALID_HANDLE_VALUE when there is none.
template <auto Release>
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { Release(h); }
};
using UniqueFile = UniqueHandle<FileHandleTraits<&CloseHandle>>;
using UniqueFind = UniqueHandle<FileHandleTraits<&FindClose>>;

using UniqueKernelHandle = UniqueHandle<NullHandleTraits<HANDLE, &CloseHandle>>;
using UniqueModule = UniqueHandle<NullHandleTraits<HMODULE, &FreeLibrary>>;
