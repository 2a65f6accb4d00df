#pragma once

#include <string>
#include <string_view>

// The one place where the UTF-8 of portable code meets the UTF-16 of Win32.
// Windows names may hold unpaired surrogates, which UTF-8 cannot spell, so
// the UTF-8 side is WTF-8: UTF-8 that also spells a lone surrogate as the
// three bytes of its code unit. A name survives the round trip unchanged;
// valid text is plain UTF-8 as before. Bytes that are neither become U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
