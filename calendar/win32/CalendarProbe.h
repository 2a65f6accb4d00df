#pragma once

#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"

#include <windows.h>

#include <optional>

// The answer to one of the messages of CalendarProbeMessages.h, read from the
// model and the layout; nothing for any other message.
std::optional<LRESULT> AnswerProbe(UINT message, WPARAM wParam, const CalendarModel& model,
                                   const CalendarLayout& layout);
