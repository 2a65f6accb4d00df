#pragma once

#include <windows.h>

// How the main window first shows, from what the starting program asked for
// (STARTUPINFO's dwFlags and wShowWindow). The picker is useless unseen, so a
// hidden start, or any value Windows does not define, shows it normally; a
// minimised start stays minimised and leaves the focus where it is; the
// window has one size, so a maximised start shows it at that size.
int FirstShowCommand(DWORD startupFlags, WORD showWindow) noexcept;
