#pragma once

#include <windows.h>
#include <aclapi.h>

// Every call the file and settings layer makes to Windows, in one table.
// Shares, drop folders, FAT32 sticks, cloud folders and scanners differ from
// the local disk only in what these calls answer, and Wine answers as none
// of them does: the test build fills the table with an environment's answers
// (testhooks/TestEnvironment.h), the shipped program with the system's own.
struct FileSystemCalls {
    decltype(&::CreateFileW) CreateFile;
    decltype(&::GetFileAttributesW) GetFileAttributes;
    decltype(&::GetFileInformationByHandle) GetFileInformationByHandle;
    decltype(&::GetFileInformationByHandleEx) GetFileInformationByHandleEx;
    decltype(&::GetLongPathNameW) GetLongPathName;
    decltype(&::GetFinalPathNameByHandleW) GetFinalPathNameByHandle;
    decltype(&::GetFileSecurityW) GetFileSecurity;
    decltype(&::SetSecurityInfo) SetSecurityInfo;
    decltype(&::ReadFile) ReadFile;
    decltype(&::WriteFile) WriteFile;
    decltype(&::FlushFileBuffers) FlushFileBuffers;
    // The compression a temporary takes over from the file it replaces.
    decltype(&::DeviceIoControl) DeviceIoControl;
    // The rename over the target and the delete of a temporary, both by handle.
    decltype(&::SetFileInformationByHandle) SetFileInformationByHandle;
    decltype(&::FindFirstFileExW) FindFirstFileEx;
    decltype(&::FindNextFileW) FindNextFile;
    decltype(&::DeleteFileW) DeleteFile;
    decltype(&::GetComputerNameExW) GetComputerNameEx;
};

// The system's own functions.
FileSystemCalls SystemFileCalls();

// The table the layer calls through.
const FileSystemCalls& FileCalls();

// Puts another table in force and gives back the one it replaces. Only the
// test build and the tests call it, before any file is touched.
FileSystemCalls ReplaceFileCalls(const FileSystemCalls& calls);
