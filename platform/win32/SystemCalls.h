#pragma once

#include "platform/PausePoint.h"

#include <windows.h>
#include <aclapi.h>
#include <oleacc.h>

#include <string_view>
#include <type_traits>

// Every answer of the system that a test may need to change, in one table,
// each call once: CALL(name, its type, what the shipped program calls). Shares,
// drop folders, FAT32 sticks, an older Windows or another day differ from
// this machine only in what these calls answer, and Wine answers as none of
// them does. The program calls through the table alone; the shipped one
// fills it with the system's functions, the test build with an
// environment's answers. A function of a newer Windows is looked up at run
// time (a program that imports one does not load on Windows 7): null there
// where the system lacks it. Oleacc's are its delay-load imports: the table
// holds their thunks, so the DLL loads with a screen reader's first request,
// not at start.
#define MORVELLA_SYSTEM_CALLS(CALL)                                                                                    \
    /* Files and the settings file, by name and by handle. */                                                          \
    CALL(CreateFile, decltype(&::CreateFileW), &::CreateFileW)                                                         \
    CALL(GetFileAttributes, decltype(&::GetFileAttributesW), &::GetFileAttributesW)                                    \
    CALL(GetFileInformationByHandle, decltype(&::GetFileInformationByHandle), &::GetFileInformationByHandle)           \
    /* GetFileInformationByHandleEx for the reparse tag (FileAttributeTagInfo) ... */                                  \
    CALL(ReparseTag, decltype(&::GetFileInformationByHandleEx), &::GetFileInformationByHandleEx)                       \
    /* ... and for anything else. */                                                                                   \
    CALL(GetFileInformationByHandleEx, decltype(&::GetFileInformationByHandleEx), &::GetFileInformationByHandleEx)     \
    CALL(GetLongPathName, decltype(&::GetLongPathNameW), &::GetLongPathNameW)                                          \
    CALL(GetFinalPathNameByHandle, decltype(&::GetFinalPathNameByHandleW), &::GetFinalPathNameByHandleW)               \
    CALL(GetFileSecurity, decltype(&::GetFileSecurityW), &::GetFileSecurityW)                                          \
    CALL(SetSecurityInfo, decltype(&::SetSecurityInfo), &::SetSecurityInfo)                                            \
    CALL(ReadFile, decltype(&::ReadFile), &::ReadFile)                                                                 \
    CALL(WriteFile, decltype(&::WriteFile), &::WriteFile)                                                              \
    CALL(FlushFileBuffers, decltype(&::FlushFileBuffers), &::FlushFileBuffers)                                         \
    /* The compression a temporary takes over from the file it replaces. */                                            \
    CALL(DeviceIoControl, decltype(&::DeviceIoControl), &::DeviceIoControl)                                            \
    /* SetFileInformationByHandle for the rename over the target (FileRenameInfo) ... */                               \
    CALL(Rename, decltype(&::SetFileInformationByHandle), &::SetFileInformationByHandle)                               \
    /* ... and for the delete through a handle (FileDispositionInfo). */                                               \
    CALL(Delete, decltype(&::SetFileInformationByHandle), &::SetFileInformationByHandle)                               \
    CALL(FindFirstFileEx, decltype(&::FindFirstFileExW), &::FindFirstFileExW)                                          \
    CALL(FindNextFile, decltype(&::FindNextFileW), &::FindNextFileW)                                                   \
    CALL(DeleteFile, decltype(&::DeleteFileW), &::DeleteFileW)                                                         \
    /* The lock of a file's read-modify-replace. */                                                                    \
    CALL(CreateMutex, decltype(&::CreateMutexW), &::CreateMutexW)                                                      \
    /* The machine a temporary's name gives. */                                                                        \
    CALL(GetComputerNameEx, decltype(&::GetComputerNameExW), &::GetComputerNameExW)                                    \
    /* The clock: today, and when the calendar looks at it again. */                                                   \
    CALL(GetLocalTime, decltype(&::GetLocalTime), &::GetLocalTime)                                                     \
    CALL(SetTimer, decltype(&::SetTimer), &::SetTimer)                                                                 \
    /* Newer Windows: 10 1607, the first three; 8 (or 7 with KB2533623); 8.1, from shcore.dll. */                      \
    CALL(GetDpiForWindow, decltype(&::GetDpiForWindow), nullptr)                                                       \
    CALL(AdjustWindowRectExForDpi, decltype(&::AdjustWindowRectExForDpi), nullptr)                                     \
    CALL(GetSystemMetricsForDpi, decltype(&::GetSystemMetricsForDpi), nullptr)                                         \
    CALL(SetDefaultDllDirectories, decltype(&::SetDefaultDllDirectories), nullptr)                                     \
    CALL(GetDpiForMonitor, HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*), nullptr)                                     \
    /* What the calendar answers a screen reader with, and the window it sits in. */                                   \
    CALL(LresultFromObject, decltype(&::LresultFromObject), &::LresultFromObject)                                      \
    CALL(AccessibleObjectFromWindow, decltype(&::AccessibleObjectFromWindow), &::AccessibleObjectFromWindow)           \
    /* The steps of a pick a test can hold the program at. */                                                          \
    CALL(PausePoint, void (*)(PauseStep) noexcept, &PassPausePoint)

// What the shipped program does at a pause point: nothing.
void PassPausePoint(PauseStep step) noexcept;

struct SystemCalls {
#define MORVELLA_SYSTEM_CALL_MEMBER(name, type, system) std::type_identity_t<type> name;
    MORVELLA_SYSTEM_CALLS(MORVELLA_SYSTEM_CALL_MEMBER)
#undef MORVELLA_SYSTEM_CALL_MEMBER
};

// The calls the layers make: the system's until the test build puts others
// in force.
const SystemCalls& System();

// Puts another table in force and gives back the one it replaces; the test
// build and the tests do, before the calls are made.
SystemCalls ReplaceSystemCalls(const SystemCalls& calls);

// A DLL of the system directory, loaded from there whatever the search order
// (by the search flags where SetDefaultDllDirectories is had). The one way
// the program loads a DLL of its own accord.
HMODULE LoadSystemLibrary(const wchar_t* name) noexcept;

// visit(name, member) for each call of the table, in its order: the names
// the test build knows the calls by.
template <typename Visit>
constexpr void ForEachSystemCall(Visit&& visit)
{
#define MORVELLA_SYSTEM_CALL_VISIT(name, type, system) visit(std::string_view(#name), &SystemCalls::name);
    MORVELLA_SYSTEM_CALLS(MORVELLA_SYSTEM_CALL_VISIT)
#undef MORVELLA_SYSTEM_CALL_VISIT
}
