#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/FileLock.h"
#include "platform/IniEncoding.h"
#include "platform/IniText.h"
#include "platform/PausePoint.h"

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const
{
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileBytes(FFileName);
    } catch (const EInOutError&) {
        // The profile functions read a file they cannot open as an empty one.
    }
    if (!bytes)
        return std::string(defaultValue);
    const IniEncoding encoding = IniEncoding::Of(*bytes);
    const auto value = FindIniValue(encoding.Decode(*bytes), encoding.ToText(section), encoding.ToText(ident),
                                    encoding.LeadBytes());
    return value ? encoding.FromText(*value) : std::string(defaultValue);
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    // The profile functions rewrite the file in place, so a full disk or a
    // kill left it cut off mid-line; it is replaced whole instead, as the
    // picked-date file is. The lock keeps two writers from each putting back
    // their own read of it.
    const FileLock lock(FFileName);
    PausePoint(PauseStep::SettingsLocked);
    try {
        const std::string bytes = ReadFileBytes(FFileName).value_or(std::string());
        const IniEncoding encoding = IniEncoding::Of(bytes);
        // Rewritten, such a file would come back changed beyond the one line,
        // or in two encodings; it keeps what it holds instead.
        if (!encoding.Keeps(bytes))
            throw EIniFileException(CannotWriteIniMessage(FFileName));
        const std::string text = SetIniValue(encoding.Decode(bytes), encoding.ToText(section),
                                             encoding.ToText(ident), encoding.ToText(value), encoding.LeadBytes());
        TFile::WriteAllText(FFileName, encoding.Encode(text), TUTF8Encoding(false));
    } catch (const EInOutError& error) {
        throw EIniFileException(CannotWriteIniMessage(FFileName), error.ErrorCode);
    }
}

std::string CannotWriteIniMessage(const std::string& fileName)
{
    return "\"" + fileName + "\" に書き込めません";
}
