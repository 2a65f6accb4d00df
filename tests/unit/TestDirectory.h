#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Tests may use the standard library's paths; the product keeps UTF-8 text.
inline std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// A fresh, empty directory for one test, removed with everything in it at the end.
class TestDirectory {
public:
    explicit TestDirectory(std::string_view nameHint = "morvella");
    ~TestDirectory();
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;

    // UTF-8, as the code under test takes paths.
    const std::string& Path() const { return FPath; }
    std::string File(std::string_view name) const;

    std::vector<std::string> Entries() const; // names, sorted
    std::string Read(std::string_view name) const;
    void Write(std::string_view name, std::string_view bytes) const;

private:
    std::string FPath;
};
