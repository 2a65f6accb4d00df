#pragma once

#include "platform/IniText.h"

#include <string>
#include <string_view>

// An INI file's bytes as the text that FindIniValue and SetIniValue work on,
// and that text back in the file's own encoding, as the profile functions
// keep it: a file that starts with a UTF-16 byte-order mark (FF FE or FE FF)
// stays UTF-16 of that byte order, one with the UTF-8 mark stays UTF-8, any
// other is in the system's ANSI code page on Windows (UTF-8 elsewhere) and is
// worked on as it is stored. Elsewhere UTF-16 reads as empty text.
class IniEncoding {
public:
    static IniEncoding Of(std::string_view bytes);

    // What can be read: a lone surrogate reads as U+FFFD, an odd last byte
    // of UTF-16 as nothing.
    std::string Decode(std::string_view bytes) const;
    std::string Encode(std::string_view text) const;

    // Whether Encode gives back every byte of the file that Decode read, so
    // that a write changes nothing but the one line.
    bool Keeps(std::string_view bytes) const;

    // A UTF-8 name or value as the text spells it, and back.
    std::string ToText(std::string_view utf8) const;
    std::string FromText(std::string_view text) const;

    // The bytes of the text that begin a character of two.
    IniLeadBytes LeadBytes() const;

private:
    enum class Kind { Utf8, Utf16Le, Utf16Be, Ansi };
    explicit IniEncoding(Kind kind) : FKind(kind) {}
    Kind FKind;
};
