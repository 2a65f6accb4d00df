#pragma once

#include <string>
#include <string_view>

// One INI file, read and written a value at a time in the layout of the
// Windows profile functions. No file stays open between calls, nothing is
// cached, and releasing the object does nothing.
class TIniFile {
public:
    explicit TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return FFileName; }

    // The value, or defaultValue when the file cannot be read or the section
    // or the key is absent.
    std::string ReadString(std::string_view section, std::string_view ident,
                           std::string_view defaultValue) const;

    // Creates the file, section or key as needed and replaces the file whole,
    // in its own encoding; EIniFileException when the value cannot be stored,
    // also when the file's bytes are not text of its encoding, and the file
    // is then as it was.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);

private:
    std::string FFileName;
};

// The text of the EIniFileException for a refused write.
std::string CannotWriteIniMessage(const std::string& fileName);
