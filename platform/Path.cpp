#include "Path.h"

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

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
