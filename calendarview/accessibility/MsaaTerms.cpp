#include "calendarview/accessibility/MsaaTerms.h"

#include <utility>

LONG MsaaRole(CalendarRole role) noexcept
{
    switch (role) {
    case CalendarRole::Calendar: return ROLE_SYSTEM_CLIENT;
    case CalendarRole::Cell: return ROLE_SYSTEM_CELL;
    case CalendarRole::ColumnHeader: return ROLE_SYSTEM_COLUMNHEADER;
    case CalendarRole::Button: break;
    }
    return ROLE_SYSTEM_PUSHBUTTON;
}

LONG MsaaState(const CalendarPartState& state) noexcept
{
    constexpr std::pair<bool CalendarPartState::*, LONG> bits[] = {
        {&CalendarPartState::Unavailable, STATE_SYSTEM_UNAVAILABLE},
        {&CalendarPartState::Invisible, STATE_SYSTEM_INVISIBLE},
        {&CalendarPartState::Selected, STATE_SYSTEM_SELECTED},
        {&CalendarPartState::Focused, STATE_SYSTEM_FOCUSED},
        {&CalendarPartState::Focusable, STATE_SYSTEM_FOCUSABLE},
        {&CalendarPartState::Selectable, STATE_SYSTEM_SELECTABLE},
    };
    LONG number = 0;
    for (const auto& [bit, flag] : bits)
        if (state.*bit)
            number |= flag;
    return number;
}

std::optional<CalendarDirection> DirectionOf(LONG navigation) noexcept
{
    switch (navigation) {
    case NAVDIR_LEFT: return CalendarDirection::Left;
    case NAVDIR_RIGHT: return CalendarDirection::Right;
    case NAVDIR_UP: return CalendarDirection::Up;
    case NAVDIR_DOWN: return CalendarDirection::Down;
    case NAVDIR_NEXT: return CalendarDirection::Next;
    case NAVDIR_PREVIOUS: return CalendarDirection::Previous;
    case NAVDIR_FIRSTCHILD: return CalendarDirection::FirstChild;
    case NAVDIR_LASTCHILD: return CalendarDirection::LastChild;
    default: return std::nullopt;
    }
}
