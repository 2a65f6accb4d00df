/*
 * Watches the X server from outside to learn when a program's window is mapped, drawn, focused and
 * gone, and sends it a key press. The constructor subscribes to events of the root's children, and
 * AwaitMapped and AwaitDestroyed both consume that one queue, dropping events that do not fit. A
 * run therefore calls DiscardEvents before it starts its program, not after, or the map event
 * could be lost. Painting and focus are polled, as the subscription does not report them.
 */
#include "bench/timer/XServer.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// Xlib's default handler would end the whole process on an error; with this one the failed call
// just returns its failure value.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

XServer::XServer()
    : FDisplay(XOpenDisplay(nullptr))
{
    if (!FDisplay)
        Fail("cannot open the X display; DISPLAY is not set or the server is gone");
    int event, error, major, minor;
    if (!XTestQueryExtension(FDisplay, &event, &error, &major, &minor)) {
        // The destructor does not run when the constructor throws, so the connection is closed by
        // hand.
        XCloseDisplay(FDisplay);
        Fail("the X server lacks the XTEST extension");
    }
    // Windows vanish under us between the event and the query.
    XSetErrorHandler(IgnoreXErrors);
    FRoot = DefaultRootWindow(FDisplay);
    // Reports the mapping and destruction of the root's direct children, which is where top-level
    // windows sit without a window manager.
    XSelectInput(FDisplay, FRoot, SubstructureNotifyMask);
    FEnter = XKeysymToKeycode(FDisplay, XK_Return);
    // Waits until the server has handled the subscription, so a program started afterwards cannot
    // map its window unnoticed.
    XSync(FDisplay, True);
}

XServer::~XServer()
{
    XCloseDisplay(FDisplay);
}

Window XServer::AwaitMapped(std::string_view name, Child& child, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        while (XPending(FDisplay)) {
            XEvent event;
            XNextEvent(FDisplay, &event);
            if (event.type == MapNotify && event.xmap.event == FRoot && Named(event.xmap.window, name))
                return event.xmap.window;
        }
        // Doubles as the pause between two looks at the queue.
        if (child.WaitFor(1ms))
            Fail("the program ended before its window appeared");
    }
    Fail("no window named " + std::string(name) + " was mapped in time");
}

void XServer::AwaitPainted(Window window, int clientWidth, int clientHeight, const std::vector<Probe>& probes,
                          Child& child, Clock::time_point deadline)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(FDisplay, window, &attributes))
        Fail("the window went away before it was painted");
    // Wine draws the frame itself into the same X window (no window manager):
    // the client area sits at the bottom, centred between the side borders.
    const int border = std::max(0, (attributes.width - clientWidth) / 2);
    // What is left above the client area is the caption and upper border. A window of 310 by 335
    // around a client area of 300 by 300 has a border of 5 and a top of 30.
    const int top = std::max(0, attributes.height - clientHeight - border);
    const auto painted = [&](const Probe& p) { return Drawn(window, border + p.X, top + p.Y, p.Colour); };
    while (Clock::now() < deadline) {
        if (std::ranges::all_of(probes, painted))
            return;
        if (child.WaitFor(1ms))
            Fail("the program ended before its window was painted");
    }
    // Probes once more for the message, so a point drawn in the meantime is not listed.
    std::ostringstream pending;
    for (const Probe& p : probes)
        if (!painted(p))
            pending << ' ' << p.X << ',' << p.Y;
    Fail("the window was not painted in time; still unpainted at client" + pending.str());
}

bool XServer::Focused(Window window)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(FDisplay, &focus, &revert);
    // The focus may sit on a window inside the wanted one, so this climbs from parent to parent
    // until it meets the window or the root. None and PointerRoot are special values, not windows
    // to query.
    while (focus != None && focus != PointerRoot && focus != FRoot) {
        if (focus == window)
            return true;
        Window rootReturn, parent;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(FDisplay, focus, &rootReturn, &parent, &children, &count))
            return false;
        // Xlib allocates the list even though only the parent is wanted.
        if (children)
            XFree(children);
        focus = parent;
    }
    return false;
}

void XServer::PressEnter()
{
    // Without the release the server would go on treating the key as held down.
    XTestFakeKeyEvent(FDisplay, FEnter, True, CurrentTime);
    XTestFakeKeyEvent(FDisplay, FEnter, False, CurrentTime);
    // Neither request waits for a reply, so they could otherwise linger in the client's buffer
    // while the exit is being timed.
    XFlush(FDisplay);
}

void XServer::AwaitDestroyed(Window window, Clock::time_point deadline)
{
    // Passing the deadline is no failure here: the method returns just as it does when the window
    // is gone.
    while (Clock::now() < deadline) {
        while (XPending(FDisplay)) {
            XEvent event;
            XNextEvent(FDisplay, &event);
            if (event.type == DestroyNotify && event.xdestroywindow.window == window)
                return;
        }
        std::this_thread::sleep_for(1ms);
    }
}

void XServer::DiscardEvents()
{
    XSync(FDisplay, True);
}

bool XServer::Named(Window window, std::string_view name)
{
    char* text = nullptr;
    // A window without a name leaves text null, which must be ruled out before the comparison.
    const bool same = XFetchName(FDisplay, window, &text) && text && name == text;
    if (text)
        XFree(text);
    return same;
}

bool XServer::Drawn(Window window, int x, int y, std::optional<unsigned long> colour)
{
    // Fetches a single pixel. No image, as when the window has gone or the point lies outside it,
    // counts as not drawn, so the caller tries again.
    XImage* image = XGetImage(FDisplay, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Compares only the 24 colour bits, so whatever the upper bits hold, 0xFF000000 still counts
    // as black.
    return colour ? (pixel & 0xFFFFFF) == *colour : (pixel & 0xFFFFFF) != 0;
}
