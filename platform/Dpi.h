#pragma once

// Design sizes are pixels at 96 dpi. This is the one rule that turns them
// into device pixels: to the nearest pixel, halves away from zero, as
// MulDiv rounds, so the windows and the calendar's layout agree.
inline constexpr unsigned DesignDpi = 96;

constexpr int ScaleToDpi(int designPixels, unsigned dpi) noexcept
{
    const long long scaled = static_cast<long long>(designPixels) * dpi;
    const long long half = DesignDpi / 2;
    return static_cast<int>((scaled < 0 ? scaled - half : scaled + half) / DesignDpi);
}
