#pragma once

#include "platform/DateTime.h"
#include "core/FormatOptions.h"

#include <string>
#include <string_view>

inline constexpr std::string_view PickedDateFileName = "pickeddate.txt";
inline constexpr std::string_view SaveFailedPrefix = "ファイルの保存に失敗しました: ";

// Everything one pick reads, taken at the moment the calendar changed.
struct PickRequest {
    TDateTime ReportedDate = NoDate;
    CheckStates Checked{};
    std::string ExecutableDirectory;
    TDateTime Today = 0;
    std::string Separator = "/";
};

struct PickOutcome {
    bool Terminate = false; // the date was written: the program should end
    std::string Message;    // otherwise, what to tell the person
};

// Stores the option in force, then writes the date to the picked-date file.
// Only a failure of the write is reported in the outcome; errors outside the
// platform's family propagate.
PickOutcome RunPick(const PickRequest& request);
