#pragma once

#include "platform/IniFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view SettingsFileName = "settings.ini";
inline constexpr std::string_view SettingsSection = "FormatConfig";
inline constexpr std::string_view SettingsKey = "SelectedFormat";

// The row to check when the window opens, or nothing when there is no
// settings file (the window then keeps its designed choice). A file that
// cannot be read or holds no known name gives row 0.
std::optional<std::size_t> ReadStoredOption(const std::string& executableDirectory);

// Stores the option's name. The settings are a convenience, so every failure
// is swallowed.
void StoreOption(TIniFile& settings, std::string_view optionName) noexcept;

std::string SettingsPath(const std::string& executableDirectory);
