#pragma once

#include "calendarview/CalendarView.h"
#include "core/FormatOptions.h"
#include "toolkit/Form.h"
#include "toolkit/RadioButton.h"

#include <array>

// The picker window: a month calendar and the five format options. A pick
// happens as soon as the calendar's selection changes.
class TForm1 : public TForm {
public:
    TForm1();
    // The window, and its controls' with it, go while every member is whole.
    ~TForm1() override;

    TCalendarView CalendarView1;
    TRadioButton rbDefault;
    TRadioButton rbFormat2;
    TRadioButton rbFormat3;
    TRadioButton rbFormat4;
    TRadioButton rbFormat5;

    void FormShow();
    void CalendarView1Change();
    // Stores the option as a pick would; not bound, so closing stores nothing.
    void FormClose(TCloseAction& Action);

protected:
    void ScaleControls(UINT dpi) override;

private:
    // The format option buttons in the order of the option table.
    std::array<TRadioButton*, FormatOptions.size()> FormatButtons() noexcept;
    CheckStates CheckedOptions() const noexcept;

    // Set while the window selects a date itself, so no pick happens.
    bool FIgnoreChange = false;
};

extern TForm1* Form1;
