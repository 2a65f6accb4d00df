#include "platform/ParamStr.h"

#include <filesystem>
#include <system_error>

std::string ParamStr(int index)
{
    if (index != 0)
        return {};
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}
