#include "calendarview/CalendarTexts.h"

namespace {

// Chinese sublanguages name a region, and each region writes one script;
// zh-Hant and zh-Hans name the script alone.
LANGID ChineseTable(WORD sublanguage) noexcept
{
    switch (sublanguage) {
    case SUBLANG_CHINESE_TRADITIONAL:
    case SUBLANG_CHINESE_HONGKONG:
    case SUBLANG_CHINESE_MACAU:
    case SUBLANGID(LANG_CHINESE_TRADITIONAL):
        return MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL);
    default:
        return MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
    }
}

}

// Every region of a language reads the table of the region the program
// carries; the language identifiers are those of the .rc file's LANGUAGE lines.
LANGID UiTextLanguage(LANGID userInterfaceLanguage) noexcept
{
    switch (PRIMARYLANGID(userInterfaceLanguage)) {
    case LANG_JAPANESE: return MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    case LANG_GERMAN: return MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
    case LANG_FRENCH: return MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);
    case LANG_SPANISH: return MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN);
    case LANG_ITALIAN: return MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN);
    case LANG_PORTUGUESE: return MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN);
    case LANG_DUTCH: return MAKELANGID(LANG_DUTCH, SUBLANG_DUTCH);
    case LANG_POLISH: return MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT);
    case LANG_RUSSIAN: return MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);
    case LANG_CHINESE: return ChineseTable(SUBLANGID(userInterfaceLanguage));
    case LANG_KOREAN: return MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN);
    default: return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    }
}

// LoadStringW follows the thread's language, not the one asked for, so the
// block of sixteen strings that holds the id is read directly: each string is
// its length in characters followed by the characters.
std::wstring UiText(UINT id, LANGID language)
{
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC block = FindResourceExW(module, RT_STRING, MAKEINTRESOURCEW(id / 16 + 1), language);
    if (!block)
        return {};
    const HGLOBAL loaded = LoadResource(module, block);
    const auto* text = loaded ? static_cast<const wchar_t*>(LockResource(loaded)) : nullptr;
    if (!text)
        return {};
    const wchar_t* const end = text + SizeofResource(module, block) / sizeof(wchar_t);
    for (UINT index = 0; index < id % 16 && text < end; ++index)
        text += 1 + *text;
    if (text >= end || text + 1 + *text > end)
        return {};
    return std::wstring(text + 1, static_cast<std::size_t>(*text));
}

std::wstring UiText(UINT id)
{
    std::wstring text = UiText(id, UiTextLanguage(GetUserDefaultUILanguage()));
    if (text.empty())
        text = UiText(id, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    return text;
}
