#pragma once

#include <windows.h>

#include <optional>

// How the main window first shows, from what the starting program asked for
// (STARTUPINFO's dwFlags and wShowWindow). The picker is useless unseen, so a
// hidden start, or any value Windows does not define, shows it normally; a
// minimised start stays minimised and leaves the focus where it is; the
// window has one size, so a maximised start shows it at that size.
int FirstShowCommand(DWORD startupFlags, WORD showWindow) noexcept;

// Whether anyone can see a window of a window station with these flags
// (GetUserObjectInformationW's UOI_FLAGS), or of one whose flags could not be
// read (nothing). Only the interactive station is visible: a scheduled task
// run whether the user is logged on or not, or a service, shows its window
// to nobody, and nobody would ever close it.
bool StationIsSeen(std::optional<DWORD> stationFlags) noexcept;

// The flags of this process's window station, or nothing when they cannot be read.
std::optional<DWORD> ProcessStationFlags() noexcept;
