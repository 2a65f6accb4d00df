#pragma once

#include "platform/win32/FileSystemCalls.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One changed answer of the file layer's calls (FileSystemCalls): while the
// condition holds, the call answers Answer, an error code (or, for the
// pseudo-call ReparseTag, the tag every file carries; for
// GetFileAttributes:existing, the attributes every file there before
// carries), instead of doing what it does. Written "call:condition=answer", for example
// "CreateFile:write-dac=ERROR_ACCESS_DENIED".
struct EnvironmentEntry {
    std::string Call;
    std::string Condition;
    std::uint32_t Answer = 0;
    bool operator==(const EnvironmentEntry&) const = default;
};

// The places where a pick can be asked to write, each the few documented
// behaviours that set it apart from a local NTFS disk: share-change,
// share-read, drop-folder, fat32, onedrive, ramdisk, no-flush, scanner-50ms,
// scanner-2s, disk-fills, controlled-folder.
const std::vector<std::string_view>& EnvironmentNames();

// The entries of the named environment; Exception for a name that is none.
std::vector<EnvironmentEntry> NamedEnvironment(std::string_view name);

// Entries separated by ";" (blanks around them are ignored); Exception
// naming the first one that cannot be read.
std::vector<EnvironmentEntry> ParseEnvironmentEntries(std::string_view list);

// The file layer answers as the entries say while this lives; one at a time.
class TestEnvironment {
public:
    explicit TestEnvironment(std::vector<EnvironmentEntry> entries);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

private:
    FileSystemCalls FBefore;
};

// The test build at start: the environment that MORVELLA_TEST_ENVIRONMENT
// names, and the entries of MORVELLA_TEST_CALLS after it, for the rest of
// the run; Exception with a message saying what is wrong in either.
void EnterTestEnvironment();
