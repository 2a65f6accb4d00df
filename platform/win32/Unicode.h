#pragma once

#include <string>
#include <string_view>

// The one place where UTF-8 meets the UTF-16 of Win32.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
