#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A fresh directory under the user's temporary directory whose name has a
// space and letters outside ASCII; removed with its contents at the end.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

// The file's bytes exactly as stored, or nothing when it cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// Names of the directory's entries, sorted.
std::vector<std::wstring> EntriesOf(const std::filesystem::path& directory);
