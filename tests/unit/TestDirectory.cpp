/*
 * Gives each test a directory of its own under the system's temporary folder and moves raw bytes
 * in and out of it. The constructor creates the directory and keeps its path as UTF-8; the other
 * methods build on that path, and the destructor removes the whole tree.
 */
#include "tests/unit/TestDirectory.h"

#include "platform/Path.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

TestDirectory::TestDirectory(std::string_view nameHint)
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // The random number keeps test programs that run at once apart, and the counter keeps
    // directories within one program apart.
    const std::string name = std::string(nameHint) + "-" + std::to_string(random()) + "-" + std::to_string(++counter);
    const auto path = base / PathFromUtf8(name);
    std::filesystem::create_directories(path);
    FPath = Utf8FromPath(path);
}

TestDirectory::~TestDirectory()
{
    // With an error code remove_all reports failure instead of throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(PathFromUtf8(FPath), ignored);
}

std::string TestDirectory::File(std::string_view name) const
{
    return TPath::Combine(FPath, name);
}

std::vector<std::string> TestDirectory::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(FPath)))
        names.push_back(Utf8FromPath(entry.path().filename()));
    // A directory iterator promises no order, so sorting is what lets tests compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string TestDirectory::Read(std::string_view name) const
{
    // Binary mode keeps \r\n from being translated on Windows. A file that cannot be opened reads
    // as an empty string, the same as an empty file.
    std::ifstream in(PathFromUtf8(File(name)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TestDirectory::Write(std::string_view name, std::string_view bytes) const
{
    // Any earlier content is replaced. The length comes from the view, so NUL bytes are written
    // like others.
    std::ofstream out(PathFromUtf8(File(name)), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
