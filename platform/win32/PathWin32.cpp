#include "platform/Path.h"

#include <algorithm>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The end of the next component: the first separator at or after pos.
std::size_t ComponentEnd(std::string_view path, std::size_t pos)
{
    while (pos < path.size() && !IsSeparator(path[pos]))
        ++pos;
    return pos;
}

// How much of the path is its root: "C:\", "\\server\share\", the same after
// "\\?\" or "\\?\UNC\", or nothing for a relative path.
std::size_t RootLength(std::string_view path)
{
    std::size_t pos = 0;
    bool unc = false;
    if (path.starts_with("\\\\?\\UNC\\")) {
        pos = 8;
        unc = true;
    } else if (path.starts_with("\\\\?\\")) {
        pos = 4;
    } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        pos = 2;
        unc = true;
    }
    if (unc)
        pos = ComponentEnd(path, ComponentEnd(path, pos) + 1);
    else if (pos + 1 < path.size() && path[pos + 1] == ':')
        pos += 2;
    if (pos < path.size() && IsSeparator(path[pos]))
        ++pos;
    return std::min(pos, path.size());
}

}

std::string TPath::GetDirectoryName(std::string_view path)
{
    const std::size_t root = RootLength(path);
    std::size_t end = path.size();
    while (end > root && !IsSeparator(path[end - 1]))
        --end;
    while (end > root && IsSeparator(path[end - 1]))
        --end;
    return std::string(path.substr(0, end));
}

std::string TPath::Combine(std::string_view directory, std::string_view name)
{
    std::string result(directory);
    if (!result.empty() && !IsSeparator(result.back()))
        result += '\\';
    result += name;
    return result;
}

std::string FileNameOf(std::string_view path)
{
    std::size_t start = path.size();
    while (start > 0 && !IsSeparator(path[start - 1]))
        --start;
    return std::string(path.substr(start));
}
