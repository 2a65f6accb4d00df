/*
 * Turns the command line into an Options and refuses to go on unless all three programs and at
 * least one round are given. Wine is looked up last, after the arguments have passed, so a usage
 * mistake is reported before a missing wine. Bad input ends in a std::runtime_error whose text
 * names the argument at fault or shows the usage.
 */
#include "bench/timer/Options.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// Looked up once, so no start pays for a search through PATH.
std::filesystem::path FindWine()
{
    // An unset PATH counts as an empty one and goes straight to the failure below.
    std::string_view path = std::getenv("PATH") ? std::getenv("PATH") : "";
    while (!path.empty()) {
        // Without a colon find gives npos, which min cuts to the end of the text. For
        // "/usr/bin:/bin" the first entry ends at 8 and 9 characters go; then "/bin" ends at 4 and
        // min(5, 4) empties the path, which ends the loop.
        const auto colon = std::min(path.find(':'), path.size());
        const std::filesystem::path candidate = std::filesystem::path(path.substr(0, colon)) / "wine";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        path.remove_prefix(std::min(colon + 1, path.size()));
    }
    Fail("wine is not on PATH");
}

int Count(std::string_view argument, std::string_view text)
{
    try {
        const int value = std::stoi(std::string(text));
        // A negative count falls through to the same failure as text that stoi rejects or that
        // overflows an int.
        if (value >= 0)
            return value;
    } catch (const std::exception&) {
    }
    Fail(std::string(argument) + " needs a count, not " + std::string(text));
}

} // namespace

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Moves i on to the value, so the loop's own step then lands on the next option. The name
        // in argument stays that of the option, which the messages need.
        const auto value = [&]() -> std::string_view {
            if (++i >= argc)
                Fail(std::string(argument) + " needs a value");
            return argv[i];
        };
        if (argument == "--picker")
            options.Picker = value();
        else if (argument == "--baseline")
            options.Baseline = value();
        else if (argument == "--controls-alone")
            options.ControlsAlone = value();
        else if (argument == "--rounds")
            options.Rounds = Count(argument, value());
        else if (argument == "--warmups")
            options.Warmups = Count(argument, value());
        else if (argument == "--settle-ms")
            options.Settle = std::chrono::milliseconds(Count(argument, value()));
        else
            Fail("unknown argument " + std::string(argument));
    }
    // Zero warm-ups or no settle time are allowed, but zero rounds would leave the report without
    // a single sample.
    if (options.Picker.empty() || options.Baseline.empty() || options.ControlsAlone.empty() || options.Rounds == 0)
        Fail("usage: PickerTimer --picker EXE --baseline EXE --controls-alone EXE [--rounds N] [--warmups N] "
             "[--settle-ms MS]");
    options.Wine = FindWine();
    return options;
}
