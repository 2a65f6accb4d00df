#include "tests/e2e/PickerRun.h"

#include "tests/e2e/CalendarDay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

// The build passes a path of its own platform; under Wine drive Z: is the Unix root.
std::filesystem::path BuiltFile(std::string_view built)
{
    const int length = static_cast<int>(built.size());
    std::wstring path(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, built.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, built.data(), length, path.data(), static_cast<int>(path.size()));
    if (path.starts_with(L'/'))
        path.insert(0, L"Z:");
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

void PickerRun::Install()
{
    FToday = LocalToday();
    std::filesystem::create_directories(ExeDirectory());
    std::filesystem::create_directory(WorkingDirectory());
    ASSERT_TRUE(CopyFileW(BuiltFile(FBuiltExe).c_str(), (ExeDirectory() / L"Morvella.exe").c_str(), TRUE))
        << "cannot copy " << BuiltFile(FBuiltExe) << ", error " << GetLastError();
}

void PickerRun::Start(std::wstring_view arguments)
{
    FProcess.emplace(ExeDirectory() / L"Morvella.exe", WorkingDirectory(), arguments, FShowWindow);
}

std::vector<std::wstring> PickerRun::CreatedFiles() const
{
    auto created = EntriesOf(ExeDirectory());
    std::erase(created, L"Morvella.exe");
    for (auto& name : EntriesOf(WorkingDirectory()))
        created.push_back(L"cwd\\" + name);
    return created;
}

std::vector<std::string> PickerRun::SettingsLines() const
{
    std::vector<std::string> lines;
    std::istringstream text(ReadBytes(SettingsFile()).value_or(""));
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}
