#pragma once

// Character heights of the calendar's fonts, Segoe UI, in 96-dpi pixels.
struct CalendarFontHeights {
    int Day;
    int Header;
    int Weekday;
};
