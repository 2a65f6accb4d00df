#pragma once

#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"
#include "calendar/win32/CalendarFonts.h"

#include <windows.h>

#include <optional>

// The answer to one of the messages of CalendarProbeMessages.h, read from the
// model, the layout and the fonts; nothing for any other message.
std::optional<LRESULT> AnswerProbe(UINT message, WPARAM wParam, const CalendarModel& model,
                                   const CalendarLayout& layout, const CalendarFonts& fonts);
