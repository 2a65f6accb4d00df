#pragma once

#include <windows.h>

#include <string>

// Texts of our own that a person sees or hears live in the program's string
// table, in English and Japanese.

// The table a user interface language reads: Japanese for Japanese, English
// for every other language.
LANGID UiTextLanguage(LANGID userInterfaceLanguage) noexcept;

// The string id of the table of the given language; empty when the program
// carries none.
std::wstring UiText(UINT id, LANGID language);

// The same in the user's interface language.
std::wstring UiText(UINT id);
