#pragma once

#include "tests/e2e/CalendarDay.h"
#include "tests/e2e/PickerBoxes.h"
#include "tests/e2e/PickerInput.h"
#include "tests/e2e/PickerRun.h"
#include "tests/e2e/PickerWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

// Each case gets its own copy of the picker in a fresh directory and drives
// it as a person would, through one part per job: Run() the process and its
// folder, Window() what the window shows, Input() the mouse and keyboard,
// Boxes() its message boxes. Helpers that assert are called through
// ASSERT_NO_FATAL_FAILURE.
class PickerFixture : public testing::Test {
protected:
    void SetUp() override;

    // Starts the picker and waits until its window is shown and idle.
    void Launch(std::wstring_view arguments = {});
    // Starts the picker and waits for nothing.
    void Start(std::wstring_view arguments = {});

    // A case sets it up in its constructor, before SetUp copies the exe.
    PickerRun& Run() { return FRun; }
    const PickerRun& Run() const { return FRun; }
    // What follows needs the window (or, for boxes, the process) of the last
    // start: before it a case ends with an exception.
    const PickerWindow& Window() const { return FWindow.value(); }
    const PickerInput& Input() const { return FInput.value(); }
    const PickerBoxes& Boxes() const { return FBoxes.value(); }

    // Day n of the shown month, or the next one when day n is today.
    CalendarDay DayThisMonth(unsigned n) const;

private:
    PickerRun FRun;
    std::optional<PickerWindow> FWindow;
    std::optional<PickerInput> FInput;
    std::optional<PickerBoxes> FBoxes;
};
