#include "UserInput.h"

#include <array>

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

}

bool ClickAt(POINT screen)
{
    const LONG dx = Normalized(screen.x, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN));
    const LONG dy = Normalized(screen.y, GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    constexpr DWORD move = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    return Send(std::array{MouseInput(move, dx, dy), MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)});
}

bool PressKey(WORD virtualKey)
{
    return Send(std::array{KeyInput(virtualKey, 0), KeyInput(virtualKey, KEYEVENTF_KEYUP)});
}
