#include "platform/Path.h"

std::string TPath::GetDirectoryName(std::string_view path)
{
    const std::size_t root = path.starts_with('/') ? 1 : 0;
    std::size_t end = path.size();
    while (end > root && path[end - 1] != '/')
        --end;
    while (end > root && path[end - 1] == '/')
        --end;
    return std::string(path.substr(0, end));
}

std::string TPath::Combine(std::string_view directory, std::string_view name)
{
    std::string result(directory);
    if (!result.empty() && result.back() != '/')
        result += '/';
    result += name;
    return result;
}

std::string FileNameOf(std::string_view path)
{
    const std::size_t separator = path.rfind('/');
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}
