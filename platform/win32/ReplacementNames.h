#pragma once

#include "platform/TemporarySibling.h"

#include <string>

// Every name that replacing the file at path hands to a file function, each
// made in its final UTF-16 form here and nowhere else, so that the long-path
// rule is met (and can be tested) for each of them on its own.
struct ReplacementNames {
    std::wstring Target;
    std::wstring Temporary; // the sibling that run writes as its serial-th
    std::wstring Leftovers; // the pattern that finds the siblings of every run
};

ReplacementNames NamesForReplacing(const std::string& path, const TemporaryOwner& run, std::uint32_t serial);
