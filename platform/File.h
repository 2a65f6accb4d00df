#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text is UTF-8 throughout, so the encoder only decides about the byte-order
// mark.
class TUTF8Encoding {
public:
    explicit TUTF8Encoding(bool emitBom) : FEmitBom(emitBom) {}
    std::string_view GetPreamble() const { return FEmitBom ? "\xEF\xBB\xBF" : ""; }

private:
    bool FEmitBom;
};

struct TFile {
    // True for an existing file; a directory does not count.
    static bool Exists(const std::string& path);

    // Replaces the whole file with the encoder's preamble and the text. The
    // bytes go to a sibling temporary file first, which then takes the file's
    // place in one step: on failure the old content stays, no file is left or
    // created, and EInOutError names the file and the system's reason.
    // Siblings that a killed run left behind are tidied away on the way.
    static void WriteAllText(const std::string& path, std::string_view contents,
                             const TUTF8Encoding& encoding);
};

// The whole file as stored, or nothing when there is no such file;
// EInOutError when it is there but cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The text of the EInOutError for a file that could not be replaced.
std::string CannotCreateFileMessage(const std::string& path, std::string_view reason,
                                    std::string_view lineBreak);
