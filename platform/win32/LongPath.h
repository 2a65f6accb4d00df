#pragma once

#include <string>
#include <string_view>

// Windows refuses a path from this length on (a directory already 12
// characters earlier) unless it carries the \\?\ prefix.
inline constexpr std::size_t LongPathFrom = 260 - 12;

// The UTF-16 form of a path for the file functions. A full path that reaches
// LongPathFrom is made final (absolute, backslashes, no "." or "..") and
// gets the \\?\ prefix, which lifts the limit without any opt-in. Every name
// handed to a file function goes through here on its own, so a name derived
// from a short one is judged by its own length.
std::wstring FileSystemPath(std::string_view utf8);
