#pragma once

#include <windows.h>

#include <string>

// Texts of our own that a person sees or hears live in the program's string
// table, in English, Japanese, German, French, Spanish, Italian, Portuguese
// (Brazil), Dutch, Polish, Russian, Chinese (Simplified and Traditional) and
// Korean.

// The table a user interface language reads: its own, or the one its
// language falls back to (Portuguese of Portugal to that of Brazil, Chinese of
// Hong Kong and Macao to Traditional, of Singapore to Simplified, Austrian
// German to German), and English for a language the program has no table for.
LANGID UiTextLanguage(LANGID userInterfaceLanguage) noexcept;

// The string id of the table of the given language; empty when the program
// carries none.
std::wstring UiText(UINT id, LANGID language);

// The same in the user's interface language, in English where its table
// lacks the text.
std::wstring UiText(UINT id);
