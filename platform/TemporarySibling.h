#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A file is replaced through a temporary sibling whose name says which run
// wrote it, so that a later run can tell what a killed one left from what a
// running one still uses, and never mistakes any other file for its own.
struct TemporaryOwner {
    std::uint32_t Process = 0;
    std::uint64_t Started = 0; // the process's start as the system counts it: tells a reused id apart
    bool operator==(const TemporaryOwner&) const = default;
};

// "<file name>.<process>-<started, hex>-<serial>.tmp"
std::string TemporarySiblingName(std::string_view fileName, TemporaryOwner owner, std::uint32_t serial);

struct TemporarySibling {
    TemporaryOwner Owner;
    std::uint32_t Serial = 0;
};

// The run that wrote entryName, and its serial, when entryName is a temporary
// sibling of fileName in exactly that form; nothing for any other name.
std::optional<TemporarySibling> ParseTemporarySibling(std::string_view fileName, std::string_view entryName);

// The run of this process, and whether the run that wrote a sibling still
// goes on (one the system will not say anything about counts as running).
TemporaryOwner ThisRun();
bool IsRunning(const TemporaryOwner& owner);
