#include "platform/win32/RenameRequest.h"

#include <algorithm>

RenameRequest::RenameRequest(std::wstring_view target, BOOL replaceIfExists, HANDLE rootDirectory)
    : FBytes(offsetof(FILE_RENAME_INFO, FileName) + (target.size() + 1) * sizeof(wchar_t))
{
    FILE_RENAME_INFO& rename = *Info();
    rename.ReplaceIfExists = replaceIfExists;
    rename.RootDirectory = rootDirectory;
    rename.FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::copy(target.begin(), target.end(), rename.FileName);
}
