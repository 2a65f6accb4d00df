#pragma once

#include "calendar/CalendarModel.h"

#include <optional>

// One notch of a mouse wheel; finer wheels report parts of it.
inline constexpr int WheelNotch = 120;

// The pointer, as a push button takes it, acting on a model: a press arms the
// part under it, and the release acts only on the part it was pressed on, in
// the view it was pressed in. Moving off disarms, moving back re-arms. The
// second press of a double-click does nothing when the first click acted on
// a cell: a month or year zooms in once, a day is picked once.
class CalendarPointer {
public:
    explicit CalendarPointer(CalendarModel& model) noexcept : FModel(model) {}

    void Down(CalendarHit part);
    void DoubleClick(CalendarHit part);
    void Move(CalendarHit part);
    // True when the release picked a day.
    bool Up(CalendarHit part);
    // The press ends without acting (the control lost the mouse capture).
    void Cancel();
    void Leave();
    // A wheel's movement, positive away from the user: a period back per
    // notch, forward towards the user. Parts of a notch add up.
    void Wheel(int delta);

    // The part under the pointer that would act; while a press is held only
    // the pressed part, and only while the pointer is over it.
    CalendarHit Hot() const noexcept { return FHot; }
    // Whether the hot part is held down.
    bool IsPressed() const noexcept { return FPress.has_value() && FHot == FPress->Part; }

private:
    struct Press {
        CalendarHit Part;
        CalendarMode Mode;
        TDateTime Period;
    };

    void Hover(CalendarHit part);

    CalendarModel& FModel;
    std::optional<Press> FPress;
    CalendarHit FHot;
    CalendarHit FUnderPointer;
    bool FLastClickActedOnCell = false;
    int FWheel = 0;
};
