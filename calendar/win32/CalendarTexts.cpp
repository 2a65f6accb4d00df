#include "calendar/win32/CalendarTexts.h"

LANGID UiTextLanguage(LANGID userInterfaceLanguage) noexcept
{
    if (PRIMARYLANGID(userInterfaceLanguage) == LANG_JAPANESE)
        return MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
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
    return UiText(id, UiTextLanguage(GetUserDefaultUILanguage()));
}
