#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

// What SetFileInformationByHandle takes to move a file to target
// (FileRenameInfo): FILE_RENAME_INFO with the name in place of its last
// member, the whole of it counted in its size.
class RenameRequest {
public:
    RenameRequest(std::wstring_view target, BOOL replaceIfExists, HANDLE rootDirectory = nullptr);

    FILE_RENAME_INFO* Info() noexcept { return reinterpret_cast<FILE_RENAME_INFO*>(FBytes.data()); }
    DWORD Size() const noexcept { return static_cast<DWORD>(FBytes.size()); }

private:
    std::vector<std::byte> FBytes;
};
