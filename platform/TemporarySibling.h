#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A file is replaced through a temporary sibling whose name says which run
// wrote it, and on which machine, so that a later run can tell what a killed
// one left from what a running one still uses (on this machine or on another
// that shares the folder), and never mistakes any other file for its own.
struct TemporaryOwner {
    std::uint32_t Process = 0;
    std::uint64_t Started = 0; // the process's start as the system counts it: tells a reused id apart
    // Which machine's process that is (MachineId); nothing in the names of
    // older releases, which did not say.
    std::optional<std::uint64_t> Machine;
    bool operator==(const TemporaryOwner&) const = default;
};

// "<file name>.<machine, hex>-<process>-<started, hex>-<serial>.tmp", or
// without the machine for an owner that has none.
std::string TemporarySiblingName(std::string_view fileName, const TemporaryOwner& owner, std::uint32_t serial);

struct TemporarySibling {
    TemporaryOwner Owner;
    std::uint32_t Serial = 0;
};

// The run that wrote entryName, and its serial, when entryName is a temporary
// sibling of fileName in exactly one of those forms; nothing for any other name.
std::optional<TemporarySibling> ParseTemporarySibling(std::string_view fileName, std::string_view entryName);

// The machine's name as it goes into a temporary's name: the same for every
// spelling of the name's case.
std::uint64_t MachineId(std::string_view machineName);

// This machine's name as no other machine has it: the full DNS name, which
// cloned machines and names cut to fifteen characters do not share.
std::string ThisMachineName();

// A replacement takes well under a second: a sibling unchanged for this long
// is left over, whoever wrote it, even with the clocks of two machines apart.
inline constexpr std::chrono::hours PlainlyOld{24};

// Whether a sibling that owner wrote, last changed age ago, may be removed by
// thisRun: one plainly old, one of its own (it replaces one file at a time),
// or one its machine made whose run is over (isRunning is asked only then).
// Whether another machine's run is over cannot be told from here, and a name
// without a machine may be one.
bool MayRemoveSibling(const TemporaryOwner& owner, std::chrono::seconds age, const TemporaryOwner& thisRun,
                      bool (*isRunning)(const TemporaryOwner&));

// The run of this process on this machine, and whether the run that wrote a
// sibling on this machine still goes on (one the system will not say
// anything about counts as running).
TemporaryOwner ThisRun();
bool IsRunning(const TemporaryOwner& owner);
