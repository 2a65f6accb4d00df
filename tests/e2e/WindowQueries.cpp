#include "tests/e2e/WindowQueries.h"

std::wstring ClassNameOf(HWND window)
{
    // Class names are limited to 256 characters.
    wchar_t name[257] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    for (;;) {
        const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
        if (static_cast<size_t>(copied) + 1 < text.size()) {
            text.resize(static_cast<size_t>(copied));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

std::optional<LRESULT> Query(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT, 5000, &result))
        return std::nullopt;
    return static_cast<LRESULT>(result);
}

RECT RectInParent(HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

POINT CentreOnScreen(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId, const std::wstring& className)
{
    struct Search {
        DWORD ProcessId;
        const std::wstring& ClassName;
        std::vector<HWND> Found;
    } search{processId, className, {}};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.ProcessId && IsWindowVisible(window)
                && (search.ClassName.empty() || ClassNameOf(window) == search.ClassName))
                search.Found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

namespace {

bool IsCloseButton(HWND window, POINT screen)
{
    return Query(window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTCLOSE;
}

}

std::optional<POINT> CloseButtonPoint(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT clientOrigin{0, 0};
    ClientToScreen(window, &clientOrigin);

    // Walk the middle of the title bar from the right edge to the first run of
    // close-button pixels, then find the run's vertical extent at its middle.
    const LONG row = (frame.top + clientOrigin.y) / 2;
    LONG right = -1;
    LONG left = -1;
    for (LONG x = frame.right - 1; x > (frame.left + frame.right) / 2; --x) {
        if (IsCloseButton(window, {x, row})) {
            if (right < 0)
                right = x;
            left = x;
        } else if (right >= 0) {
            break;
        }
    }
    if (right < 0)
        return std::nullopt;
    const LONG column = (left + right) / 2;
    LONG top = row;
    while (top > frame.top && IsCloseButton(window, {column, top - 1}))
        --top;
    LONG bottom = row;
    while (bottom + 1 < clientOrigin.y && IsCloseButton(window, {column, bottom + 1}))
        ++bottom;
    return POINT{column, (top + bottom) / 2};
}
