#include "bench/timer/Report.h"

#include "bench/timer/Statistics.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

enum class Against { Baseline, ControlsAlone };

struct Figure {
    const char* name;
    const char* unit;
    int decimals;
    double (*of)(const Sample&);
    Against against;
    double target;
};

// The design demands the version 6 common controls and five radio buttons, so
// the program of the controls alone is this window's floor for the start and
// for memory; ending after a pick is held to the bare window.
constexpr Figure figures[] = {
    {"time to window", "ms", 1, [](const Sample& s) { return s.windowMs; }, Against::ControlsAlone, 1.05},
    {"time to exit after a pick", "ms", 1, [](const Sample& s) { return s.exitMs; }, Against::Baseline, 1.00},
    {"peak resident memory", "KiB", 0, [](const Sample& s) { return static_cast<double>(s.peakKiB); },
     Against::ControlsAlone, 1.10},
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
        values.push_back(figure.of(sample));
    return values;
}

const char* Met(bool met)
{
    return met ? "yes" : "no";
}

} // namespace

void WriteReport(std::ostream& out, const Rounds& rounds, std::uintmax_t pickerBytes)
{
    out << "Medians with (minimum–maximum) of " << rounds.picker.size() << " rounds. Each round runs the bare "
        << "window, the picker's controls alone and Morvella once each, starting with the next program every "
        << "round; a ratio is taken within a round.\n\n"
        << "| Figure | Morvella | Against | Ratio | Target | Met |\n"
        << "|---|---|---|---|---|---|\n";
    for (const Figure& figure : figures) {
        const bool againstControls = figure.against == Against::ControlsAlone;
        const Comparison comparison = Compare(
            Values(rounds.picker, figure), Values(againstControls ? rounds.controlsAlone : rounds.baseline, figure));
        out << "| " << figure.name << " (" << figure.unit << ") | " << Spread(comparison.mine, figure.decimals)
            << " | " << (againstControls ? "controls alone " : "bare window ")
            << Spread(comparison.theirs, figure.decimals) << " | " << Spread(comparison.ratios, 2) << " | ≤ "
            << Fixed(figure.target, 2) << " × | " << Met(Median(comparison.ratios) <= figure.target) << " |\n";
    }
    out << "| executable size (bytes) | " << pickerBytes << " | | | ≤ " << exeTargetBytes << " (512 KiB) | "
        << Met(pickerBytes <= exeTargetBytes) << " |\n";

    out << "\nThe three programs: `bench/Baseline.cpp`, a bare window of the same caption and client size; "
        << "`bench/ControlsFloor.cpp`, the picker's window with its manifest (version 6 common controls), its "
        << "five radio buttons and a blank child where the calendar sits, doing nothing else; and Morvella.\n\n"
        << "| Figure | Bare window | Controls alone | Morvella |\n"
        << "|---|---|---|---|\n";
    for (const Figure& figure : figures) {
        out << "| " << figure.name << " (" << figure.unit << ") | "
            << Spread(Values(rounds.baseline, figure), figure.decimals) << " | "
            << Spread(Values(rounds.controlsAlone, figure), figure.decimals) << " | "
            << Spread(Values(rounds.picker, figure), figure.decimals) << " |\n";
    }

    out << "\nRound by round (bare window / controls alone / Morvella):\n\n"
        << "| Round | Window (ms) | Exit (ms) | Peak (KiB) |\n"
        << "|---|---|---|---|\n";
    for (std::size_t i = 0; i < rounds.picker.size(); ++i) {
        out << "| " << i + 1;
        for (const Figure& figure : figures) {
            out << " | " << Fixed(figure.of(rounds.baseline[i]), figure.decimals) << " / "
                << Fixed(figure.of(rounds.controlsAlone[i]), figure.decimals) << " / "
                << Fixed(figure.of(rounds.picker[i]), figure.decimals);
        }
        out << " |\n";
    }
}
