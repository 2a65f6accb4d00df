#include "platform/win32/FileSystemCalls.h"

#include <utility>

namespace {

FileSystemCalls& InForce()
{
    static FileSystemCalls calls = SystemFileCalls();
    return calls;
}

}

FileSystemCalls SystemFileCalls()
{
    return {.CreateFile = &::CreateFileW,
            .GetFileAttributes = &::GetFileAttributesW,
            .GetFileInformationByHandle = &::GetFileInformationByHandle,
            .GetFileInformationByHandleEx = &::GetFileInformationByHandleEx,
            .GetLongPathName = &::GetLongPathNameW,
            .GetFinalPathNameByHandle = &::GetFinalPathNameByHandleW,
            .GetFileSecurity = &::GetFileSecurityW,
            .SetSecurityInfo = &::SetSecurityInfo,
            .ReadFile = &::ReadFile,
            .WriteFile = &::WriteFile,
            .FlushFileBuffers = &::FlushFileBuffers,
            .DeviceIoControl = &::DeviceIoControl,
            .SetFileInformationByHandle = &::SetFileInformationByHandle,
            .FindFirstFileEx = &::FindFirstFileExW,
            .FindNextFile = &::FindNextFileW,
            .DeleteFile = &::DeleteFileW,
            .GetComputerNameEx = &::GetComputerNameExW};
}

const FileSystemCalls& FileCalls()
{
    return InForce();
}

FileSystemCalls ReplaceFileCalls(const FileSystemCalls& calls)
{
    return std::exchange(InForce(), calls);
}
