#pragma once

#include "tests/e2e/CalendarDay.h"
#include "calendarview/CalendarProbeMessages.h"
#include "tests/e2e/PickerProcess.h"
#include "ui/PickerDesign.h"

#include <windows.h>

#include <optional>
#include <string>

// The picker's controls by the names its form gives them.
enum ControlId : int {
    CalendarView1 = PickerDesign::Calendar.Id,
    rbDefault = PickerDesign::FormatButtons[0].Id,
    rbFormat2 = PickerDesign::FormatButtons[1].Id,
    rbFormat3 = PickerDesign::FormatButtons[2].Id,
    rbFormat4 = PickerDesign::FormatButtons[3].Id,
    rbFormat5 = PickerDesign::FormatButtons[4].Id,
};

// What the picker's window shows, read through Win32 as assistive tools read
// it, and the calendar's answers to the probe of the test build.
class PickerWindow {
public:
    PickerWindow(const PickerProcess& process, HWND window)
        : FProcess(process), FWindow(window), FCalendar(GetDlgItem(window, CalendarView1))
    {
    }

    HWND Handle() const { return FWindow; }
    HWND Calendar() const { return FCalendar; }
    HWND Control(int id) const { return GetDlgItem(FWindow, id); }
    std::optional<LRESULT> AskCalendar(UINT message, WPARAM wParam = 0) const;

    // Centres on the screen of what the calendar shows; nothing for what it does not show.
    std::optional<POINT> DayOnScreen(CalendarDay day) const;
    std::optional<POINT> PartOnScreen(CalendarHitPart part) const;
    std::optional<POINT> CellOnScreen(int cell) const;

    // The control with the keyboard focus in the picker's thread.
    HWND Focused() const;
    // Where the picker's activation and focus are, and which window is in the
    // foreground, for a failure's message.
    std::string FocusState() const;
    // Waits until the window has handled everything sent to it before.
    void Settle() const;

private:
    std::optional<POINT> OnScreen(std::optional<LRESULT> clientPoint) const;

    const PickerProcess& FProcess;
    HWND FWindow;
    HWND FCalendar;
};
