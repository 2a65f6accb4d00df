#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths travel as UTF-8 text like every other string; these two convert at
// the edge to the standard library's path, which is UTF-16 on Windows.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

struct TPath {
    // The directory part of a path, without a trailing separator unless it is
    // a root ("C:\", "/").
    static std::string GetDirectoryName(std::string_view path);

    // Joins with the native separator unless the directory is empty or already
    // ends with a separator.
    static std::string Combine(std::string_view directory, std::string_view name);
};
