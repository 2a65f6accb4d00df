#include "platform/win32/LocaleText.h"

namespace {

// A text from one of the system's functions that take a buffer and its size
// in characters and, given none, tell the size the text needs.
template <typename Read>
std::wstring SystemText(Read read)
{
    std::wstring text;
    for (;;) {
        const int size = read(nullptr, 0);
        if (size <= 0)
            return {};
        text.resize(static_cast<std::size_t>(size));
        const int written = read(text.data(), size);
        if (written > 0) {
            text.resize(static_cast<std::size_t>(written - 1));
            return text;
        }
        // The user changed the locale between the two calls.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
    }
}

}

std::wstring LocaleText(const wchar_t* locale, LCTYPE type)
{
    return SystemText([&](wchar_t* text, int size) { return GetLocaleInfoEx(locale, type, text, size); });
}

std::wstring CalendarInfoText(const wchar_t* locale, CALID calendar, CALTYPE type)
{
    return SystemText([&](wchar_t* text, int size) {
        return GetCalendarInfoEx(locale, calendar, nullptr, type, text, size, nullptr);
    });
}
