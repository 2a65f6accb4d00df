#pragma once

#include "tests/e2e/PickerProcess.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::wstring_view FailurePrefix =
    L"\u30d5\u30a1\u30a4\u30eb\u306e\u4fdd\u5b58\u306b\u5931\u6557\u3057\u307e\u3057\u305f: ";

// The message boxes a run of the picker shows, and a person's answer to one.
class PickerBoxes {
public:
    explicit PickerBoxes(const PickerProcess& process) : FProcess(process) {}

    std::vector<HWND> Shown() const { return FProcess.MessageBoxes(); }
    // Waits until the picker shows a message box and is idle; there must be
    // exactly one, titled as the picker. Asserts.
    void WaitForOne(HWND& box) const;
    static std::wstring Text(HWND box);
    // Clicks the box's OK button and waits until the box is gone. Asserts.
    void PressOk(HWND box) const;

private:
    const PickerProcess& FProcess;
};
