#pragma once

#include "platform/DateTime.h"
#include "tests/unit/win32/ProbedCalendarView.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The picker's calendar under a message-only parent, which needs no display,
// with 14 October 2026 selected; each change of the selected day after that
// is kept, as the form would hear it. A client in the same thread reaches it
// through the same WM_GETOBJECT a screen reader sends.
class MessageOnlyCalendar : public testing::Test {
protected:
    MessageOnlyCalendar()
    {
        calendar->OnChange = [this] { changes.push_back(calendar->GetDate()); };
        calendar->SetDate(EncodeDate(2026, 10, 14));
        changes.clear();
    }

    std::unique_ptr<TCalendarView> calendar =
        std::make_unique<ProbedCalendarView>(HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts);
    std::vector<TDateTime> changes;
};
