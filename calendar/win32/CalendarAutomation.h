#pragma once

#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"

#include <windows.h>

#include <optional>

// The answer to one of the messages of CalendarMessages.h, read from the
// model and the layout; nothing for any other message.
std::optional<LRESULT> AnswerAutomation(UINT message, WPARAM wParam, const CalendarModel& model,
                                        const CalendarLayout& layout);
