#include "bench/timer/Report.h"

#include "bench/timer/Statistics.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

// Each figure's target is a ratio to the program of the controls alone.
struct Figure {
    const char* Name;
    // The round-by-round table's column.
    const char* Column;
    const char* Unit;
    int Decimals;
    double (*Of)(const Sample&);
    double Target;
};

// The design demands the version 6 common controls and five radio buttons, so
// the program of the controls alone is this window's floor: for the start, for
// memory, and for the exit, where unloading what it loaded costs the most.
constexpr Figure figures[] = {
    {"time to window", "Window", "ms", 1, [](const Sample& s) { return s.WindowMs; }, 1.05},
    {"time to exit after a pick", "Exit", "ms", 1, [](const Sample& s) { return s.ExitMs; }, 1.00},
    {"private memory once shown", "Private", "KiB", 0,
     [](const Sample& s) { return static_cast<double>(s.PrivateKiB); }, 1.10},
    {"peak resident memory", "Peak", "KiB", 0, [](const Sample& s) { return static_cast<double>(s.PeakKiB); },
     1.10},
};
constexpr std::uintmax_t exeTargetBytes = 512 * 1024;

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Spread(const std::vector<double>& values, int decimals)
{
    const auto [low, high] = std::ranges::minmax(values);
    return Fixed(Median(values), decimals) + " (" + Fixed(low, decimals) + "–" + Fixed(high, decimals) + ")";
}

std::vector<double> Values(const std::vector<Sample>& samples, const Figure& figure)
{
    std::vector<double> values;
    for (const Sample& sample : samples)
        values.push_back(figure.Of(sample));
    return values;
}

const char* Met(bool met)
{
    return met ? "yes" : "no";
}

} // namespace

void WriteReport(std::ostream& out, const Rounds& rounds, std::uintmax_t pickerBytes)
{
    out << "Medians with (minimum–maximum) of " << rounds.Picker.size() << " rounds. Each round runs the bare "
        << "window, the picker's controls alone and Morvella once each, starting with the next program every "
        << "round; a ratio is taken within a round.\n\n"
        << "| Figure | Morvella | Against | Ratio | Target | Met |\n"
        << "|---|---|---|---|---|---|\n";
    for (const Figure& figure : figures) {
        const Comparison comparison = Compare(Values(rounds.Picker, figure), Values(rounds.ControlsAlone, figure));
        out << "| " << figure.Name << " (" << figure.Unit << ") | " << Spread(comparison.Mine, figure.Decimals)
            << " | controls alone " << Spread(comparison.Theirs, figure.Decimals) << " | "
            << Spread(comparison.Ratios, 2) << " | ≤ "
            << Fixed(figure.Target, 2) << " × | " << Met(Median(comparison.Ratios) <= figure.Target) << " |\n";
    }
    out << "| executable size (bytes) | " << pickerBytes << " | | | ≤ " << exeTargetBytes << " (512 KiB) | "
        << Met(pickerBytes <= exeTargetBytes) << " |\n";

    out << "\nThe three programs: `bench/Baseline.cpp`, a bare window of the same caption and client size; "
        << "`bench/ControlsFloor.cpp`, the picker's window with its manifest (version 6 common controls), its "
        << "five radio buttons and a blank child where the calendar sits, doing nothing else; and Morvella.\n\n"
        << "Private memory is RssAnon in `/proc/PID/status` of the Wine process that runs the program, read once "
        << "its window is painted and focused and a person's moment of reading has passed, before the key: the "
        << "process's pages that no other process shares (its heaps, its stacks, the image Wine copied in). "
        << "On Windows, `MorvellaShownMemory.exe` (`bench/ShownMemory.cpp`) reads the same moment's private "
        << "working set: the pages of the working set that QueryWorkingSet marks as not shareable. "
        << "Peak resident memory is VmHWM, shared pages included, up to the end.\n\n"
        << "| Figure | Bare window | Controls alone | Morvella |\n"
        << "|---|---|---|---|\n";
    for (const Figure& figure : figures) {
        out << "| " << figure.Name << " (" << figure.Unit << ") | "
            << Spread(Values(rounds.Baseline, figure), figure.Decimals) << " | "
            << Spread(Values(rounds.ControlsAlone, figure), figure.Decimals) << " | "
            << Spread(Values(rounds.Picker, figure), figure.Decimals) << " |\n";
    }

    out << "\nRound by round (bare window / controls alone / Morvella):\n\n"
        << "| Round |";
    for (const Figure& figure : figures)
        out << ' ' << figure.Column << " (" << figure.Unit << ") |";
    out << "\n|---|";
    for (std::size_t i = 0; i < std::size(figures); ++i)
        out << "---|";
    out << '\n';
    for (std::size_t i = 0; i < rounds.Picker.size(); ++i) {
        out << "| " << i + 1;
        for (const Figure& figure : figures) {
            out << " | " << Fixed(figure.Of(rounds.Baseline[i]), figure.Decimals) << " / "
                << Fixed(figure.Of(rounds.ControlsAlone[i]), figure.Decimals) << " / "
                << Fixed(figure.Of(rounds.Picker[i]), figure.Decimals);
        }
        out << " |\n";
    }
}
