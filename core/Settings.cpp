#include "core/Settings.h"

#include "platform/File.h"
#include "core/FormatOptions.h"
#include "platform/Path.h"

std::string SettingsPath(const std::string& executableDirectory)
{
    return TPath::Combine(executableDirectory, SettingsFileName);
}

std::optional<std::size_t> ReadStoredOption(const std::string& executableDirectory)
{
    const std::string path = SettingsPath(executableDirectory);
    if (!TFile::Exists(path))
        return std::nullopt;
    const TIniFile settings(path);
    try {
        return OptionFromStoredName(settings.ReadString(SettingsSection, SettingsKey, FormatOptions[0].Name));
    } catch (...) {
        return 0;
    }
}

void StoreOption(TIniFile& settings, std::string_view optionName) noexcept
{
    try {
        settings.WriteString(SettingsSection, SettingsKey, optionName);
    } catch (...) {
    }
}
