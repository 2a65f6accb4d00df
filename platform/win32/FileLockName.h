#pragma once

#include <optional>
#include <string>

// The name of the lock of the file at path, or nothing when its directory
// cannot be opened. It comes from the directory's identity (volume serial
// number and file index) and the file's long name in upper case, never from
// the spelling of the path: case, either slash, the \\?\ prefix, "." and
// ".." and short 8.3 names all give the same name. The directory, because the
// file itself is replaced whole, and every replacement has a new identity.
std::optional<std::wstring> FileLockName(const std::string& path);
