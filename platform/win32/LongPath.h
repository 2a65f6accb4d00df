#pragma once

#include <string>
#include <string_view>

// The UTF-16 form of a path for the file functions. Full paths of MAX_PATH
// or more get the \\?\ prefix, which lifts the limit without any opt-in.
std::wstring FileSystemPath(std::string_view utf8);
