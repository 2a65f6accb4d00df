#include "tests/e2e/TestFolder.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

TestFolder::TestFolder()
{
    static std::atomic<unsigned> serial;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        FPath = base / (L"Morvella e2e \u00e9\u65e5 " + std::to_wstring(GetCurrentProcessId()) + L"-"
                        + std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(serial++));
        if (std::filesystem::create_directory(FPath))
            return;
    }
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write a test file");
}

std::vector<std::wstring> EntriesOf(const std::filesystem::path& directory)
{
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().wstring());
    std::ranges::sort(names);
    return names;
}
