#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/IniText.h"

#include <fstream>
#include <iterator>

namespace {

std::string ReadAll(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}

TIniFile::~TIniFile() = default; // nothing is cached between calls

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const
{
    return FindIniValue(ReadAll(FFileName), section, ident).value_or(std::string(defaultValue));
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    try {
        // Replacing the file whole keeps a concurrent reader from ever seeing half of it.
        TFile::WriteAllText(FFileName, SetIniValue(ReadAll(FFileName), section, ident, value),
                            TUTF8Encoding(false));
    } catch (const EInOutError&) {
        throw EIniFileException(CannotWriteIniMessage(FFileName));
    }
}
