#include "tests/e2e/PickerWindow.h"

#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"

#include <windowsx.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace std::chrono;

std::optional<LRESULT> PickerWindow::AskCalendar(UINT message, WPARAM wParam) const
{
    return Query(FCalendar, message, wParam);
}

std::optional<POINT> PickerWindow::OnScreen(std::optional<LRESULT> clientPoint) const
{
    if (!clientPoint || *clientPoint == -1)
        return std::nullopt;
    POINT screen{GET_X_LPARAM(*clientPoint), GET_Y_LPARAM(*clientPoint)};
    ClientToScreen(FCalendar, &screen);
    return screen;
}

std::optional<POINT> PickerWindow::DayOnScreen(CalendarDay day) const
{
    return OnScreen(AskCalendar(CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<LONG_PTR>(day))));
}

std::optional<POINT> PickerWindow::PartOnScreen(CalendarHitPart part) const
{
    return OnScreen(AskCalendar(CVM_GETPARTPOINT, static_cast<WPARAM>(part)));
}

std::optional<POINT> PickerWindow::CellOnScreen(int cell) const
{
    return OnScreen(AskCalendar(CVM_GETCELLPOINT, static_cast<WPARAM>(cell)));
}

HWND PickerWindow::Focused() const
{
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    return GetGUIThreadInfo(GetWindowThreadProcessId(FWindow, nullptr), &gui) ? gui.hwndFocus : nullptr;
}

std::string PickerWindow::FocusState() const
{
    const auto describe = [this](HWND window) -> std::string {
        if (!window)
            return "none";
        std::ostringstream text;
        text << testing::PrintToString(ClassNameOf(window));
        if (window == FWindow)
            text << " (the picker's window)";
        else if (GetParent(window) == FWindow)
            text << " (control " << GetDlgCtrlID(window) << ")";
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != FProcess.Id())
            text << " of process " << process;
        return text.str();
    };
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetWindowThreadProcessId(FWindow, nullptr), &gui);
    return "active: " + describe(gui.hwndActive) + ", focus: " + describe(gui.hwndFocus) +
           ", foreground: " + describe(GetForegroundWindow()) +
           (IsWindowEnabled(FWindow) ? "" : ", the picker's window is disabled");
}

void PickerWindow::Settle() const
{
    // The whole wait of a cold start, and no verdict of "hung": the system
    // calls a thread hung that has not read its queue for 5 s, which a picker
    // just started on a loaded machine may not have done yet.
    const auto asked = steady_clock::now();
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(FWindow, WM_NULL, 0, 0, SMTO_ERRORONEXIT, static_cast<UINT>(DefaultTimeout.count()), &answer))
        return;
    const DWORD error = GetLastError();
    const auto waited = duration_cast<milliseconds>(steady_clock::now() - asked).count();
    const std::optional<DWORD> exitCode = FProcess.WaitForExit(milliseconds(0));
    FAIL() << "the window does not answer: error " << error << " after " << waited << " ms; the window "
           << (IsWindow(FWindow) ? "exists" : "is gone") << (IsHungAppWindow(FWindow) ? " and hangs" : "")
           << "; the picker " << (exitCode ? "ended with exit code " + std::to_string(*exitCode) : std::string("runs"));
}
