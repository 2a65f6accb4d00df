#include "platform/Path.h"

std::string TPath::GetDirectoryName(std::string_view path)
{
    return Utf8FromPath(PathFromUtf8(path).parent_path());
}

std::string TPath::Combine(std::string_view directory, std::string_view name)
{
    constexpr char native = static_cast<char>(std::filesystem::path::preferred_separator);
    std::string result(directory);
    if (!result.empty() && result.back() != '/' && result.back() != native)
        result += native;
    result += name;
    return result;
}
