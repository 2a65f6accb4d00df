#include "tests/e2e/PickerRun.h"

#include "tests/e2e/CalendarDay.h"

#include <gtest/gtest.h>

#include <sstream>

void PickerRun::Install()
{
    FToday = LocalToday();
    std::filesystem::create_directories(ExeDirectory());
    std::filesystem::create_directory(WorkingDirectory());
    const std::filesystem::path built = BuiltFile(FBuiltExe);
    ASSERT_TRUE(CopyFileW(built.c_str(), (ExeDirectory() / L"Morvella.exe").c_str(), TRUE))
        << "cannot copy " << built << ", error " << GetLastError();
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
