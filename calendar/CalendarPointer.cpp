#include "calendar/CalendarPointer.h"

void CalendarPointer::Hover(CalendarHit part)
{
    FUnderPointer = part;
    if (!FPress)
        FHot = FModel.CanActivate(part) ? part : CalendarHit{};
    else
        FHot = part == FPress->Part && FModel.Mode() == FPress->Mode && FModel.PeriodStart() == FPress->Period
                   ? part
                   : CalendarHit{};
}

void CalendarPointer::Down(CalendarHit part)
{
    FLastClickActedOnCell = false;
    FPress.reset();
    if (FModel.CanActivate(part))
        FPress = Press{part, FModel.Mode(), FModel.PeriodStart()};
    Hover(part);
}

void CalendarPointer::DoubleClick(CalendarHit part)
{
    if (FLastClickActedOnCell && part.Part == CalendarHitPart::Cell) {
        FLastClickActedOnCell = false;
        FPress.reset();
        Hover(part);
        return;
    }
    Down(part);
}

void CalendarPointer::Move(CalendarHit part)
{
    Hover(part);
}

bool CalendarPointer::Up(CalendarHit part)
{
    Hover(part);
    const bool armed = FPress && FHot == FPress->Part;
    FPress.reset();
    bool picked = false;
    if (armed) {
        picked = FModel.Activate(part);
        FLastClickActedOnCell = part.Part == CalendarHitPart::Cell;
    }
    Hover(part);
    return picked;
}

void CalendarPointer::Cancel()
{
    FPress.reset();
    Hover(FUnderPointer);
}

void CalendarPointer::Leave()
{
    Hover({});
}

void CalendarPointer::Wheel(int delta)
{
    // Turning back starts afresh rather than first undoing the other way's rest.
    if (FWheel != 0 && (delta > 0) != (FWheel > 0))
        FWheel = 0;
    FWheel += delta;
    for (; FWheel >= WheelNotch; FWheel -= WheelNotch)
        FModel.GoPrevious();
    for (; FWheel <= -WheelNotch; FWheel += WheelNotch)
        FModel.GoNext();
}
