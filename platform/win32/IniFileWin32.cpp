#include "IniFile.h"

#include "Exceptions.h"
#include "Unicode.h"

#include <windows.h>

TIniFile::~TIniFile()
{
    // Asks the profile layer to write out its cache; it reports nothing.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, WideFromUtf8(FFileName).c_str());
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const
{
    const std::wstring file = WideFromUtf8(FFileName);
    const std::wstring sectionW = WideFromUtf8(section);
    const std::wstring identW = WideFromUtf8(ident);
    const std::wstring defaultW = WideFromUtf8(defaultValue);
    // A value that fills the buffer to size - 1 may have been cut: grow and ask again.
    std::wstring value(256, L'\0');
    for (;;) {
        const DWORD length = GetPrivateProfileStringW(sectionW.c_str(), identW.c_str(), defaultW.c_str(),
                                                      value.data(), static_cast<DWORD>(value.size()),
                                                      file.c_str());
        if (length + 1 < value.size()) {
            value.resize(length);
            return Utf8FromWide(value);
        }
        value.resize(value.size() * 2);
    }
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    if (!WritePrivateProfileStringW(WideFromUtf8(section).c_str(), WideFromUtf8(ident).c_str(),
                                    WideFromUtf8(value).c_str(), WideFromUtf8(FFileName).c_str()))
        throw EIniFileException(CannotWriteIniMessage(FFileName));
}
