#include "bench/timer/TimedRun.h"

#include "bench/timer/Process.h"
#include "ui/PickerDesign.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = XServer::Clock;
using namespace std::chrono_literals;

namespace {

constexpr auto startTimeout = 60s;
constexpr auto exitTimeout = 30s;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string ReadWhole(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Today's date as the picker may write it: only the digits in one of its orders.
bool HoldsToday(const std::string& text)
{
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto as = [&](const char* format) {
        char formatted[16];
        return std::string(formatted, std::strftime(formatted, sizeof formatted, format, &local));
    };
    return digits.size() == 8 && (digits == as("%Y%m%d") || digits == as("%m%d%Y") || digits == as("%d%m%Y"));
}

// Every program's window counts as painted once its client area is drawn at
// the corners and the centre. The picker's window and its controls alone
// count only once the calendar's face (top left and bottom left, in the
// window colour) and the inside of an unchecked radio button are drawn too:
// the form's background would pass for painted before its controls are.
std::vector<Probe> PaintProbes(Kind kind)
{
    using namespace PickerDesign;
    std::vector<Probe> probes{
        {4, 4, {}}, {ClientWidth / 2, ClientHeight / 2, {}}, {ClientWidth - 5, ClientHeight - 5, {}}};
    if (kind != Kind::Baseline) {
        constexpr unsigned long window = 0xFFFFFF;
        const Placement& calendar = Calendar.Bounds;
        const Placement& button = FormatButtons[1].Bounds;
        probes.push_back({calendar.Left + 4, calendar.Top + 5, window});
        probes.push_back({calendar.Left + 4, calendar.Top + calendar.Height - 9, window});
        probes.push_back({button.Left + 7, button.Top + 7, window});
    }
    return probes;
}

} // namespace

Sample TimeOneRun(XServer& server, const fs::path& exe, Kind kind, const Options& options)
{
    ScratchCopy copy(exe);
    const fs::path picked = copy.Folder() / "pickeddate.txt";
    server.DiscardEvents();

    const auto started = Clock::now();
    Child child(options.Wine, copy);
    const Window window = server.AwaitMapped(PickerDesign::Caption, child, started + startTimeout);
    server.AwaitPainted(window, PickerDesign::ClientWidth, PickerDesign::ClientHeight, PaintProbes(kind), child,
                        started + startTimeout);
    const double windowMs = MillisecondsSince(started);

    // A person reads the window before acting; the key must meet a window that
    // has the focus, or it goes nowhere.
    const auto focusDeadline = Clock::now() + 10s;
    while (!server.Focused(window) && Clock::now() < focusDeadline)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(options.Settle);

    const pid_t program = FindProgramProcess(child.Pid(), copy.Exe().string());
    const std::optional<long> privateKiB = PrivateResidentKiB(program);
    if (!privateKiB)
        Fail("the program ended before its memory was read");
    long peakKiB = ResidentPeakKiB(program).value_or(0);

    const auto pressed = Clock::now();
    server.PressEnter();
    const auto exitDeadline = pressed + exitTimeout;
    while (!child.WaitFor(1ms)) {
        if (Clock::now() > exitDeadline)
            Fail("the program did not end after Enter");
        // The last sample before the end is the peak; the child's own figure
        // below covers the rest when the program is the child itself.
        if (const auto now = ResidentPeakKiB(program))
            peakKiB = std::max(peakKiB, *now);
    }
    const bool programIsChild = program == child.Pid();
    const Child::Ending ending = child.Reap();
    if (programIsChild)
        peakKiB = std::max(peakKiB, ending.PeakKiB);
    if (kind == Kind::Picker) {
        while (!(fs::exists(picked) && HoldsToday(ReadWhole(picked)))) {
            if (Clock::now() > exitDeadline)
                Fail("pickeddate.txt does not hold today's date: \"" + ReadWhole(picked) + "\"");
            std::this_thread::sleep_for(1ms);
        }
    }
    const double exitMs = MillisecondsSince(pressed);
    if (ending.ExitCode != 0)
        Fail("the program exited with code " + std::to_string(ending.ExitCode));

    server.AwaitDestroyed(window, Clock::now() + 5s);
    return {windowMs, exitMs, *privateKiB, peakKiB};
}
