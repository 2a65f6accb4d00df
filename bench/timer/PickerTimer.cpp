// Times Morvella.exe under Wine the way a calling script waits for it, beside
// a bare window and the picker's controls alone, in interleaved rounds, and
// prints the figures against their targets as Markdown.
//
// Expects DISPLAY, WINEPREFIX and a running wineserver from bench/run.sh.
#include "bench/timer/Options.h"
#include "bench/timer/Report.h"
#include "bench/timer/XServer.h"
#include "bench/timer/TimedRun.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

struct Program {
    std::filesystem::path exe;
    Kind kind;
    std::vector<Sample>* samples;
};

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = ParseOptions(argc, argv);
        XServer server;
        Rounds rounds;
        const Program programs[] = {
            {options.baseline, Kind::Baseline, &rounds.baseline},
            {options.controlsAlone, Kind::ControlsAlone, &rounds.controlsAlone},
            {options.picker, Kind::Picker, &rounds.picker},
        };
        const auto run = [&](const Program& program) {
            const Sample sample = TimeOneRun(server, program.exe, program.kind, options);
            std::fprintf(stderr, "%s: window %.1f ms, exit %.1f ms, peak %ld KiB\n",
                         program.exe.filename().c_str(), sample.windowMs, sample.exitMs, sample.peakKiB);
            return sample;
        };

        for (int i = 0; i < options.warmups; ++i)
            for (const Program& program : programs)
                run(program);
        for (int i = 0; i < options.rounds; ++i) {
            // Each round starts with the next program, so none always meets the
            // caches and the server as the same other one left them.
            for (std::size_t k = 0; k < std::size(programs); ++k) {
                const Program& program = programs[(static_cast<std::size_t>(i) + k) % std::size(programs)];
                program.samples->push_back(run(program));
            }
        }
        WriteReport(std::cout, rounds, std::filesystem::file_size(options.picker));
    } catch (const std::exception& error) {
        std::cerr << "PickerTimer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
