// Times Morvella.exe against the bare baseline window under Wine, the way a
// calling script waits for them: from the process start until the window is
// mapped and painted on the X server, and from an Enter key until the process
// has ended (and, for the picker, pickeddate.txt holds today's date). Runs the
// two in interleaved pairs and prints medians and per-pair ratios as a table.
//
// Expects DISPLAY, WINEPREFIX and a running wineserver from bench/run.sh.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr int clientWidth = 361;
constexpr int clientHeight = 439;
constexpr auto startTimeout = 60s;
constexpr auto exitTimeout = 30s;

// A client-area point that shows whether the first paint is through: by a
// given colour, or else by any colour but black, which is what the X server
// shows in a freshly mapped window that Wine has not drawn yet (the root's
// background under Xvfb).
struct Probe {
    int x;
    int y;
    std::optional<unsigned long> colour;
};

struct Options {
    fs::path wine;
    fs::path picker;
    fs::path baseline;
    // The picker's window and controls with no logic: what the controls alone cost.
    fs::path controlsAlone;
    int pairs = 15;
    int warmups = 2;
    std::chrono::milliseconds settle{300};
    std::vector<Probe> probes;
    // Points only the picker draws, such as the calendar's face; the parent's
    // background would pass for "not black" before the controls have painted.
    std::vector<Probe> pickerProbes;
};

struct Sample {
    double windowMs;
    double exitMs;
    long peakKiB;
};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string readWhole(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// VmHWM of a live process in KiB, or nothing once it has gone.
std::optional<long> residentPeakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return std::nullopt;
}

// The Wine process that runs the program: the child itself, as the wine
// script and loader exec in place; searched for in case a Wine version starts
// the program elsewhere.
pid_t findProgramProcess(pid_t child, const std::string& exePath)
{
    const auto runs = [&](pid_t pid) {
        std::string commandLine = readWhole("/proc/" + std::to_string(pid) + "/cmdline");
        std::ranges::replace(commandLine, '\\', '/');
        return commandLine.find(exePath) != std::string::npos
               || commandLine.find(fs::path(exePath).filename().string()) != std::string::npos;
    };
    if (runs(child))
        return child;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        pid_t pid = 0;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), pid).ec == std::errc{} && runs(pid))
            return pid;
    }
    return child;
}

// Today's date as the picker may write it: only the digits in one of its orders.
bool holdsToday(const std::string& text)
{
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto as = [&](const char* format) {
        char text[16];
        return std::string(text, std::strftime(text, sizeof text, format, &local));
    };
    return digits.size() == 8 && (digits == as("%Y%m%d") || digits == as("%m%d%Y") || digits == as("%d%m%Y"));
}

// A scratch folder per run, so every start sees a fresh copy and no old file.
class ScratchCopy {
public:
    explicit ScratchCopy(const fs::path& exe)
    {
        std::string pattern = (fs::temp_directory_path() / "morvella-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            fail("mkdtemp: " + std::string(std::strerror(errno)));
        folder_ = pattern;
        exe_ = folder_ / exe.filename();
        fs::copy_file(exe, exe_);
    }
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;
    ~ScratchCopy()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const fs::path& folder() const { return folder_; }
    const fs::path& exe() const { return exe_; }

private:
    fs::path folder_;
    fs::path exe_;
};

// The started program; killed if a run is abandoned half-way.
class Child {
public:
    Child(const fs::path& wine, const ScratchCopy& copy)
    {
        pid_ = fork();
        if (pid_ < 0)
            fail("fork: " + std::string(std::strerror(errno)));
        if (pid_ == 0) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            if (chdir(copy.folder().c_str()) == 0)
                execl(wine.c_str(), "wine", copy.exe().c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        if (pidfd_ < 0)
            fail("pidfd_open: " + std::string(std::strerror(errno)));
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (pidfd_ >= 0)
            close(pidfd_);
    }

    pid_t pid() const { return pid_; }

    // Waits up to the given time for the end; true when it has ended.
    bool waitFor(std::chrono::milliseconds timeout)
    {
        pollfd ready{pidfd_, POLLIN, 0};
        return poll(&ready, 1, static_cast<int>(timeout.count())) > 0;
    }

    // Reaps the ended process; its exit code and its peak resident size.
    std::pair<int, long> reap()
    {
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        pid_ = 0;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), usage.ru_maxrss};
    }

private:
    pid_t pid_ = 0;
    int pidfd_ = -1;
};

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

class XServer {
public:
    XServer()
        : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            fail("cannot open the X display; DISPLAY is not set or the server is gone");
        int event, error, major, minor;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
            fail("the X server lacks the XTEST extension");
        // Windows vanish under us between the event and the query.
        XSetErrorHandler(ignoreXErrors);
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        enter_ = XKeysymToKeycode(display_, XK_Return);
        XSync(display_, True);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() { XCloseDisplay(display_); }

    // The next top-level window named "Morvella" to be mapped.
    Window awaitMapped(Child& child, Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && event.xmap.event == root_ && named(event.xmap.window, "Morvella"))
                    return event.xmap.window;
            }
            if (child.waitFor(1ms))
                fail("the program ended before its window appeared");
        }
        fail("no window named Morvella was mapped in time");
    }

    // Waits until every probe point of the client area shows a drawn pixel.
    void awaitPainted(Window window, const std::vector<Probe>& probes, Child& child, Clock::time_point deadline)
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window, &attributes))
            fail("the window went away before it was painted");
        // Wine draws the frame itself into the same X window (no window manager):
        // the client area sits at the bottom, centred between the side borders.
        const int border = std::max(0, (attributes.width - clientWidth) / 2);
        const int top = std::max(0, attributes.height - clientHeight - border);
        const auto painted = [&](const Probe& p) { return drawn(window, border + p.x, top + p.y, p.colour); };
        while (Clock::now() < deadline) {
            if (std::ranges::all_of(probes, painted))
                return;
            if (child.waitFor(1ms))
                fail("the program ended before its window was painted");
        }
        std::string pending;
        for (const Probe& p : probes)
            if (!painted(p))
                pending += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        fail("the window was not painted in time; still unpainted at client" + pending);
    }

    // True once the window (or a window inside it) has the keyboard focus.
    bool focused(Window window)
    {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        while (focus != None && focus != PointerRoot && focus != root_) {
            if (focus == window)
                return true;
            Window rootReturn, parent;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, focus, &rootReturn, &parent, &children, &count))
                return false;
            if (children)
                XFree(children);
            focus = parent;
        }
        return false;
    }

    void pressEnter()
    {
        XTestFakeKeyEvent(display_, enter_, True, CurrentTime);
        XTestFakeKeyEvent(display_, enter_, False, CurrentTime);
        XFlush(display_);
    }

    // Lets the X server drop a closed program's windows before the next start,
    // so no stale pixels sit where the next window will appear.
    void awaitDestroyed(Window window, Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == DestroyNotify && event.xdestroywindow.window == window)
                    return;
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    void discardEvents() { XSync(display_, True); }

private:
    bool named(Window window, std::string_view name)
    {
        char* text = nullptr;
        const bool same = XFetchName(display_, window, &text) && text && name == text;
        if (text)
            XFree(text);
        return same;
    }

    bool drawn(Window window, int x, int y, std::optional<unsigned long> colour)
    {
        XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return colour ? (pixel & 0xFFFFFF) == *colour : (pixel & 0xFFFFFF) != 0;
    }

    Display* display_;
    Window root_ = None;
    KeyCode enter_ = 0;
};

enum class Kind { Baseline, ControlsAlone, Picker };

Sample runOnce(XServer& server, const fs::path& exe, Kind kind, const Options& options)
{
    ScratchCopy copy(exe);
    const fs::path picked = copy.folder() / "pickeddate.txt";
    server.discardEvents();

    const auto started = Clock::now();
    Child child(options.wine, copy);
    const Window window = server.awaitMapped(child, started + startTimeout);
    std::vector<Probe> probes = options.probes;
    if (kind != Kind::Baseline)
        probes.insert(probes.end(), options.pickerProbes.begin(), options.pickerProbes.end());
    server.awaitPainted(window, probes, child, started + startTimeout);
    const double windowMs = millisecondsSince(started);

    // A person reads the window before acting; the key must meet a window that
    // has the focus, or it goes nowhere.
    const auto focusDeadline = Clock::now() + 10s;
    while (!server.focused(window) && Clock::now() < focusDeadline)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(options.settle);

    const pid_t program = findProgramProcess(child.pid(), copy.exe().string());
    long peakKiB = residentPeakKiB(program).value_or(0);

    const auto pressed = Clock::now();
    server.pressEnter();
    const auto exitDeadline = pressed + exitTimeout;
    while (!child.waitFor(1ms)) {
        if (Clock::now() > exitDeadline)
            fail("the program did not end after Enter");
        // The last sample before the end is the peak; the child's own figure
        // below covers the rest when the program is the child itself.
        if (const auto now = residentPeakKiB(program))
            peakKiB = std::max(peakKiB, *now);
    }
    const auto [exitCode, childPeakKiB] = child.reap();
    if (program == child.pid() || program == 0)
        peakKiB = std::max(peakKiB, childPeakKiB);
    if (kind == Kind::Picker) {
        while (!(fs::exists(picked) && holdsToday(readWhole(picked)))) {
            if (Clock::now() > exitDeadline)
                fail("pickeddate.txt does not hold today's date: \"" + readWhole(picked) + "\"");
            std::this_thread::sleep_for(1ms);
        }
    }
    const double exitMs = millisecondsSince(pressed);
    if (exitCode != 0)
        fail("the program exited with code " + std::to_string(exitCode));

    server.awaitDestroyed(window, Clock::now() + 5s);
    return {windowMs, exitMs, peakKiB};
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string spread(const std::vector<double>& values, int decimals)
{
    const auto [low, high] = std::ranges::minmax(values);
    return fixed(median(values), decimals) + " (" + fixed(low, decimals) + "–" + fixed(high, decimals) + ")";
}

struct Figure {
    std::string name;
    std::string unit;
    int decimals;
    double (*of)(const Sample&);
    double target;
};

// Medians of a figure and of its ratio to another program's, round by round.
struct Compared {
    std::vector<double> values;
    std::vector<double> ratios;
};

Compared compare(const std::vector<Sample>& mine, const std::vector<Sample>& other, double (*of)(const Sample&))
{
    Compared result;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        result.values.push_back(of(mine[i]));
        result.ratios.push_back(of(mine[i]) / of(other[i]));
    }
    return result;
}

void report(const std::vector<Sample>& picker, const std::vector<Sample>& baseline, const std::vector<Sample>& controlsAlone,
            const Options& options)
{
    const Figure figures[] = {
        {"time to window", "ms", 1, [](const Sample& s) { return s.windowMs; }, 1.10},
        {"time to exit after a pick", "ms", 1, [](const Sample& s) { return s.exitMs; }, 1.10},
        {"peak resident memory", "KiB", 0, [](const Sample& s) { return static_cast<double>(s.peakKiB); }, 1.25},
    };
    std::ostringstream out;
    out << "Medians with (minimum–maximum) of " << picker.size() << " interleaved pairs; the ratio is "
        << "Morvella/baseline within each pair.\n\n"
        << "| Figure | Morvella | Baseline | Ratio | Target | Met |\n"
        << "|---|---|---|---|---|---|\n";
    std::vector<std::vector<double>> ratios;
    for (const Figure& figure : figures) {
        Compared mine = compare(picker, baseline, figure.of);
        const Compared bare = compare(baseline, baseline, figure.of);
        out << "| " << figure.name << " (" << figure.unit << ") | " << spread(mine.values, figure.decimals) << " | "
            << spread(bare.values, figure.decimals) << " | " << spread(mine.ratios, 2) << " | ≤ "
            << fixed(figure.target, 2) << " | " << (median(mine.ratios) <= figure.target ? "yes" : "no") << " |\n";
        ratios.push_back(std::move(mine.ratios));
    }
    const auto pickerBytes = fs::file_size(options.picker.empty() ? options.baseline : options.picker);
    const auto baselineBytes = fs::file_size(options.baseline);
    out << "| executable size (bytes) | " << pickerBytes << " | " << baselineBytes << " | "
        << fixed(static_cast<double>(pickerBytes) / static_cast<double>(baselineBytes), 2)
        << " | Morvella ≤ 1048576 | " << (pickerBytes <= 1048576 ? "yes" : "no") << " |\n";

    if (!controlsAlone.empty()) {
        out << "\nThe picker's controls alone, timed in the same rounds: `bench/ControlsFloor.cpp` shows the same "
            << "form with the picker's manifest (version 6 common controls), its five radio buttons and a blank "
            << "child where the calendar sits, and does nothing else.\n\n"
            << "| Figure | Controls alone | Ratio to baseline | Morvella / controls alone |\n"
            << "|---|---|---|---|\n";
        for (const Figure& figure : figures) {
            const Compared alone = compare(controlsAlone, baseline, figure.of);
            const Compared mine = compare(picker, controlsAlone, figure.of);
            out << "| " << figure.name << " (" << figure.unit << ") | " << spread(alone.values, figure.decimals)
                << " | " << spread(alone.ratios, 2) << " | " << spread(mine.ratios, 2) << " |\n";
        }
    }

    out << "\nPer pair (Morvella / baseline):\n\n"
        << "| Pair | Window (ms) | Ratio | Exit (ms) | Ratio | Peak (KiB) | Ratio |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < picker.size(); ++i) {
        out << "| " << i + 1 << " | " << fixed(picker[i].windowMs, 1) << " / " << fixed(baseline[i].windowMs, 1)
            << " | " << fixed(ratios[0][i], 2) << " | " << fixed(picker[i].exitMs, 1) << " / "
            << fixed(baseline[i].exitMs, 1) << " | " << fixed(ratios[1][i], 2) << " | " << picker[i].peakKiB
            << " / " << baseline[i].peakKiB << " | " << fixed(ratios[2][i], 2) << " |\n";
    }
    std::cout << out.str() << std::flush;
}

// X,Y in client pixels, optionally =RRGGBB for the colour it must show.
Probe parseProbe(std::string_view text)
{
    Probe probe{};
    const auto comma = text.find(',');
    const auto equals = std::min(text.find('='), text.size());
    unsigned long colour = 0;
    const char* end = text.data() + text.size();
    if (comma == std::string_view::npos || comma > equals
        || std::from_chars(text.data(), text.data() + comma, probe.x).ec != std::errc{}
        || std::from_chars(text.data() + comma + 1, text.data() + equals, probe.y).ec != std::errc{}
        || (equals < text.size() && std::from_chars(text.data() + equals + 1, end, colour, 16).ec != std::errc{}))
        fail("a probe is X,Y or X,Y=RRGGBB in client pixels: " + std::string(text));
    if (equals < text.size())
        probe.colour = colour;
    return probe;
}

// Looked up once, so no start pays for a search through PATH.
fs::path findWine()
{
    std::string_view path = std::getenv("PATH") ? std::getenv("PATH") : "";
    while (!path.empty()) {
        const auto colon = std::min(path.find(':'), path.size());
        const fs::path candidate = fs::path(path.substr(0, colon)) / "wine";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        path.remove_prefix(std::min(colon + 1, path.size()));
    }
    fail("wine is not on PATH");
}

Options parse(int argc, char** argv)
{
    Options options;
    options.wine = findWine();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [&]() -> std::string_view {
            if (++i >= argc)
                fail(std::string(argument) + " needs a value");
            return argv[i];
        };
        if (argument == "--picker")
            options.picker = value();
        else if (argument == "--baseline")
            options.baseline = value();
        else if (argument == "--controls-alone")
            options.controlsAlone = value();
        else if (argument == "--pairs")
            options.pairs = std::stoi(std::string(value()));
        else if (argument == "--warmups")
            options.warmups = std::stoi(std::string(value()));
        else if (argument == "--settle-ms")
            options.settle = std::chrono::milliseconds(std::stoi(std::string(value())));
        else if (argument == "--probe")
            options.probes.push_back(parseProbe(value()));
        else if (argument == "--picker-probe")
            options.pickerProbes.push_back(parseProbe(value()));
        else
            fail("unknown argument " + std::string(argument));
    }
    if (options.baseline.empty())
        fail("usage: PickerTimer --baseline EXE [--picker EXE] [--controls-alone EXE] [--pairs N] [--warmups N] [--settle-ms MS] "
             "[--probe X,Y[=RRGGBB]]... [--picker-probe X,Y[=RRGGBB]]...");
    if (options.probes.empty())
        options.probes = {{4, 4, {}}, {clientWidth / 2, clientHeight / 2, {}}, {clientWidth - 5, clientHeight - 5, {}}};
    return options;
}

}

int main(int argc, char** argv)
{
    try {
        const Options options = parse(argc, argv);
        XServer server;
        const bool withPicker = !options.picker.empty();
        const auto once = [&](const fs::path& exe, Kind kind) {
            const Sample sample = runOnce(server, exe, kind, options);
            std::cerr << exe.filename().string() << ": window " << fixed(sample.windowMs, 1) << " ms, exit "
                      << fixed(sample.exitMs, 1) << " ms, peak " << sample.peakKiB << " KiB\n";
            return sample;
        };

        std::vector<Sample> picker, baseline, controlsAlone;
        std::vector<std::function<void()>> round{[&] { baseline.push_back(once(options.baseline, Kind::Baseline)); }};
        if (withPicker)
            round.emplace_back([&] { picker.push_back(once(options.picker, Kind::Picker)); });
        if (withPicker && !options.controlsAlone.empty())
            round.emplace_back([&] { controlsAlone.push_back(once(options.controlsAlone, Kind::ControlsAlone)); });
        for (int i = 0; i < options.warmups; ++i) {
            for (const auto& run : round)
                run();
        }
        picker.clear();
        baseline.clear();
        controlsAlone.clear();
        for (int i = 0; i < options.pairs; ++i) {
            // Each round starts with the next program, so none always meets the
            // caches and the server as the same other one left them.
            for (std::size_t k = 0; k < round.size(); ++k)
                round[(static_cast<std::size_t>(i) + k) % round.size()]();
        }
        report(withPicker ? picker : baseline, baseline, controlsAlone, options);
    } catch (const std::exception& error) {
        std::cerr << "PickerTimer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
