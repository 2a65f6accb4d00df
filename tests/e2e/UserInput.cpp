#include "tests/e2e/UserInput.h"

#include "tests/e2e/Waiting.h"

#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Absolute mouse coordinates are 0..65535 across the virtual screen; rounding
// up makes the system's scaling back land on the intended pixel.
LONG Normalized(LONG pixel, int origin, int extent)
{
    return static_cast<LONG>(((static_cast<long long>(pixel) - origin) * 65536 + extent - 1) / extent);
}

INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    return input;
}

INPUT KeyInput(WORD virtualKey, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

template <size_t N>
bool Send(std::array<INPUT, N> inputs)
{
    return SendInput(static_cast<UINT>(N), inputs.data(), sizeof(INPUT)) == N;
}

bool Send(std::vector<INPUT> inputs)
{
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}


struct Absolute {
    LONG X;
    LONG Y;
};

constexpr DWORD At = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;

Absolute AbsoluteOf(POINT screen)
{
    return {Normalized(screen.x, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN)),
            Normalized(screen.y, GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN))};
}

}

bool MoveTo(POINT screen)
{
    const Absolute to = AbsoluteOf(screen);
    if (!Send(std::array{MouseInput(At, to.X, to.Y)}))
        return false;
    // Under X a pointer motion from an earlier move may still be on its way;
    // the button events carry the position too, so none can land elsewhere.
    WaitUntil([&] {
        POINT cursor{};
        return GetCursorPos(&cursor) && cursor.x == screen.x && cursor.y == screen.y;
    }, std::chrono::milliseconds(2000));
    return true;
}

bool ClickAt(POINT screen)
{
    if (!MoveTo(screen))
        return false;
    const Absolute to = AbsoluteOf(screen);
    return Send(std::array{MouseInput(At | MOUSEEVENTF_LEFTDOWN, to.X, to.Y), MouseInput(At | MOUSEEVENTF_LEFTUP, to.X, to.Y)});
}

bool PressAt(POINT screen)
{
    if (!MoveTo(screen))
        return false;
    const Absolute to = AbsoluteOf(screen);
    return Send(std::array{MouseInput(At | MOUSEEVENTF_LEFTDOWN, to.X, to.Y)});
}

bool ReleaseAt(POINT screen)
{
    if (!MoveTo(screen))
        return false;
    const Absolute to = AbsoluteOf(screen);
    return Send(std::array{MouseInput(At | MOUSEEVENTF_LEFTUP, to.X, to.Y)});
}

bool DoubleClickAt(POINT screen)
{
    if (!MoveTo(screen))
        return false;
    const Absolute to = AbsoluteOf(screen);
    return Send(std::array{MouseInput(At | MOUSEEVENTF_LEFTDOWN, to.X, to.Y), MouseInput(At | MOUSEEVENTF_LEFTUP, to.X, to.Y),
                           MouseInput(At | MOUSEEVENTF_LEFTDOWN, to.X, to.Y), MouseInput(At | MOUSEEVENTF_LEFTUP, to.X, to.Y)});
}

bool TurnWheelAt(POINT screen, int delta)
{
    if (!MoveTo(screen))
        return false;
    const Absolute to = AbsoluteOf(screen);
    INPUT input = MouseInput(At | MOUSEEVENTF_WHEEL, to.X, to.Y);
    input.mi.mouseData = static_cast<DWORD>(delta);
    return Send(std::array{input});
}

bool PressKeys(std::initializer_list<WORD> virtualKeys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : virtualKeys)
        inputs.push_back(KeyInput(key, 0));
    for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key)
        inputs.push_back(KeyInput(*key, KEYEVENTF_KEYUP));
    return Send(std::move(inputs));
}

bool TypeKeys(std::initializer_list<WORD> virtualKeys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : virtualKeys) {
        inputs.push_back(KeyInput(key, 0));
        inputs.push_back(KeyInput(key, KEYEVENTF_KEYUP));
    }
    return Send(std::move(inputs));
}

bool TypeText(std::wstring_view text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text) {
        for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = character;
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
    }
    return Send(std::move(inputs));
}
