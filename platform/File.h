#pragma once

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
    // place in one step: on failure the old content stays and EInOutError
    // names the file and the system's reason.
    static void WriteAllText(const std::string& path, std::string_view contents,
                             const TUTF8Encoding& encoding);
};

// The text of the EInOutError for a file that could not be replaced.
std::string CannotCreateFileMessage(const std::string& path, std::string_view reason,
                                    std::string_view lineBreak);
