#pragma once

#include "bench/timer/Process.h"

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

// A point of a window's client area that shows whether the first paint is
// through: by a given colour, or else by any colour but black, which is what
// the X server shows in a freshly mapped window that Wine has not drawn yet
// (the root's background under Xvfb).
struct Probe {
    int X;
    int Y;
    std::optional<unsigned long> Colour;
};

// The X server the programs show their windows on (DISPLAY): what is mapped
// and painted there, where the focus is, and a key pressed as a person would.
class XServer {
public:
    using Clock = std::chrono::steady_clock;

    XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    // The next top-level window of this name to be mapped; fails when the
    // child ends first or the deadline passes.
    Window AwaitMapped(std::string_view name, Child& child, Clock::time_point deadline);

    // Waits until every probe point shows a drawn pixel. Points are in a
    // client area of the given size.
    void AwaitPainted(Window window, int clientWidth, int clientHeight, const std::vector<Probe>& probes, Child& child,
                      Clock::time_point deadline);

    // True once the window (or a window inside it) has the keyboard focus.
    bool Focused(Window window);

    void PressEnter();

    // Lets the X server drop a closed program's windows before the next start,
    // so no stale pixels sit where the next window will appear.
    void AwaitDestroyed(Window window, Clock::time_point deadline);

    void DiscardEvents();

private:
    bool Named(Window window, std::string_view name);
    bool Drawn(Window window, int x, int y, std::optional<unsigned long> colour);

    Display* FDisplay;
    Window FRoot = None;
    KeyCode FEnter = 0;
};
