#include "platform/Path.h"

#include "platform/win32/Unicode.h"

// Converting through our own UTF-16 functions rather than the standard
// library's keeps its locale machinery, most of the executable, out.
std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(WideFromUtf8(utf8));
}

std::string Utf8FromPath(const std::filesystem::path& path)
{
    return Utf8FromWide(path.native());
}
