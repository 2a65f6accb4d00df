#include "toolkit/StartupShow.h"

int FirstShowCommand(DWORD startupFlags, WORD showWindow) noexcept
{
    if (!(startupFlags & STARTF_USESHOWWINDOW))
        return SW_SHOWNORMAL;
    switch (showWindow) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return SW_SHOWMINNOACTIVE;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        return SW_SHOWNOACTIVATE;
    default:
        // SW_HIDE, SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOW, SW_RESTORE,
        // SW_SHOWDEFAULT (which would only ask the same question again) and
        // anything unknown.
        return SW_SHOWNORMAL;
    }
}

bool StationIsSeen(std::optional<DWORD> stationFlags) noexcept
{
    // Flags that cannot be read say nothing: the window shows, as it always did.
    return !stationFlags || (*stationFlags & WSF_VISIBLE);
}

std::optional<DWORD> ProcessStationFlags() noexcept
{
    USEROBJECTFLAGS flags{};
    DWORD needed = 0;
    if (!GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags, &needed))
        return std::nullopt;
    return flags.dwFlags;
}
