#!/bin/sh
# Makes the Wine prefix $WINEPREFIX ready for our programs, once: created,
# Wine drawing its own window frames (Xvfb has no window manager, and without
# this Wine keeps a process alive for seconds after its window closes), at
# 96 dpi. Then starts the prefix's lasting server and its helper processes,
# detached from the caller's streams: they outlive every program, and would
# otherwise hold the pipes of whoever started them (ctest) open.
# Usage: WINEPREFIX=DIR wine-prefix.sh   (DISPLAY set first where windows will show)
# With MORVELLA_WINE_LOG naming a file, each Wine start adds a line to it.
# With MORVELLA_WINE_GRAPHICS=null the prefix's desktop uses Wine's null
# display driver: its programs create windows that no X server shows.
# With MORVELLA_WINE_DESKTOP=WIDTHxHEIGHT its programs show in one Wine
# desktop window of that size, where Wine alone decides which window is
# active, as Windows does. On the bare X server Wine also follows the X
# focus, whose events can arrive late: one read after Wine gave the focus
# back to a window can deactivate it again, and a key sent meanwhile is lost.
set -eu
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine derives the Windows locale from these; pinned so a test's registry
# settings are not replaced by the caller's.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

quiet() { "$@" </dev/null >/dev/null 2>&1; }
started() {
    [ -z "${MORVELLA_WINE_LOG:-}" ] || printf '%s %s: %s\n' "$(date +%T)" "$WINEPREFIX" "$*" 2>/dev/null >>"$MORVELLA_WINE_LOG" || true
    quiet "$@"
}

if [ ! -f "$WINEPREFIX/.morvella-ready" ]; then
    started wineboot -i
    quiet wineserver -w
    started wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    started wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f
    quiet wineserver -w
    touch "$WINEPREFIX/.morvella-ready"
fi
# Its own mark, so that prefixes made before it take it too. The desktop
# chooses its driver once, when the first program of a server starts (reg
# itself), so that server is ended after the change.
if [ -n "${MORVELLA_WINE_GRAPHICS:-}" ] && [ ! -f "$WINEPREFIX/.morvella-graphics-$MORVELLA_WINE_GRAPHICS" ]; then
    started wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$MORVELLA_WINE_GRAPHICS" /f
    quiet wineserver -k
    quiet wineserver -w
    touch "$WINEPREFIX/.morvella-graphics-$MORVELLA_WINE_GRAPHICS"
fi
if [ -n "${MORVELLA_WINE_DESKTOP:-}" ] && [ ! -f "$WINEPREFIX/.morvella-desktop-$MORVELLA_WINE_DESKTOP" ]; then
    started wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    started wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$MORVELLA_WINE_DESKTOP" /f
    quiet wineserver -k
    quiet wineserver -w
    touch "$WINEPREFIX/.morvella-desktop-$MORVELLA_WINE_DESKTOP"
fi
# Declines when a server is running already, which is as good.
if quiet wineserver -p; then
    started wine cmd /c exit
fi
