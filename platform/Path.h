#pragma once

#include <string>
#include <string_view>

// Paths are UTF-8 text like every other string; the platform's own spelling
// (separators, roots) is known only behind this header.
struct TPath {
    // The directory part of a path, without a trailing separator unless it is
    // a root ("C:\", "\\server\share\", "/").
    static std::string GetDirectoryName(std::string_view path);

    // Joins with the native separator unless the directory is empty or already
    // ends with a separator.
    static std::string Combine(std::string_view directory, std::string_view name);
};

// The last component of a path: what follows its last separator.
std::string FileNameOf(std::string_view path);
