// Times Morvella.Exe under Wine the way a calling script waits for it, beside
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
    std::filesystem::path Exe;
    Kind Role;
    std::vector<Sample>* Samples;
};

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = ParseOptions(argc, argv);
        XServer server;
        Rounds rounds;
        const Program programs[] = {
            {options.Baseline, Kind::Baseline, &rounds.Baseline},
            {options.ControlsAlone, Kind::ControlsAlone, &rounds.ControlsAlone},
            {options.Picker, Kind::Picker, &rounds.Picker},
        };
        const auto run = [&](const Program& program) {
            const Sample sample = TimeOneRun(server, program.Exe, program.Role, options);
            std::fprintf(stderr, "%s: window %.1f ms, exit %.1f ms, private %ld KiB, peak %ld KiB\n",
                         program.Exe.filename().c_str(), sample.WindowMs, sample.ExitMs, sample.PrivateKiB,
                         sample.PeakKiB);
            return sample;
        };

        for (int i = 0; i < options.Warmups; ++i)
            for (const Program& program : programs)
                run(program);
        for (int i = 0; i < options.Rounds; ++i) {
            // Each round starts with the next program, so none always meets the
            // caches and the server as the same other one left them.
            for (std::size_t k = 0; k < std::size(programs); ++k) {
                const Program& program = programs[(static_cast<std::size_t>(i) + k) % std::size(programs)];
                program.Samples->push_back(run(program));
            }
        }
        WriteReport(std::cout, rounds, std::filesystem::file_size(options.Picker));
    } catch (const std::exception& error) {
        std::cerr << "PickerTimer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
