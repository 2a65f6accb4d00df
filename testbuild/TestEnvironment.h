#pragma once

#include "platform/win32/SystemCalls.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One changed answer of a call of the system's table (SystemCalls): while
// the condition holds, the call answers Answer instead of what it answers
// (an error code, or for oleacc's an HRESULT; for ReparseTag, the tag every
// file carries; for GetFileAttributes:existing, the attributes every file
// there before carries; for GetLocalTime, a day), or, under "done", after
// doing what it does. Written "call:condition=answer", for example
// "CreateFile:write-dac=ERROR_ACCESS_DENIED". A call that the table once
// named otherwise may be written by that name too; the entry holds the
// table's.
struct EnvironmentEntry {
    std::string Call;
    std::string Condition;
    std::uint32_t Answer = 0;
    bool operator==(const EnvironmentEntry&) const = default;
};

// What an entry's answer is: an error code or a reparse tag (by its name or
// a number), a failing HRESULT (by its name, E_FAIL, or a number), a day
// (2026-10-06, kept as its date value), or nothing that matters (a function
// that is absent).
enum class AnswerKind { Code, Result, Day };

// What entries may say about one call of the table: the conditions its
// stand-in knows ("<n>" stands for a number) and what it answers.
struct CallGrammar {
    std::string_view Call;
    std::vector<std::string_view> Conditions;
    AnswerKind Answers = AnswerKind::Code;
};

// One for each call of the table, in its order, with the conditions its
// stand-in knows.
const std::vector<CallGrammar>& EnvironmentGrammar();

// The places where a pick can be asked to write, each the few documented
// behaviours that set it apart from a local NTFS disk: share-change,
// share-read, drop-folder, fat32, onedrive, ramdisk, no-flush, scanner-50ms,
// scanner-2s, disk-fills, controlled-folder.
const std::vector<std::string_view>& EnvironmentNames();

// The entries of the named environment; Exception for a name that is none.
std::vector<EnvironmentEntry> NamedEnvironment(std::string_view name);

// Entries separated by ";" (blanks around them are ignored); Exception
// naming the first one that cannot be read and what was expected there.
std::vector<EnvironmentEntry> ParseEnvironmentEntries(std::string_view list);

// The system's calls answer as the entries say while this lives, one at a
// time; the clock as clockFile says where one is named (below).
class TestEnvironment {
public:
    explicit TestEnvironment(std::vector<EnvironmentEntry> entries, std::wstring clockFile = {});
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

private:
    SystemCalls FBefore;
};

// The value of one of the test build's own environment variables; empty
// where it is not set.
std::wstring EnvironmentVariable(const wchar_t* name);

// The exit code of a test build that refused its environment at the start:
// a script must not take it for a close.
inline constexpr int RefusedEnvironmentExitCode = 3;

// The test build at start, for the rest of the run: the environment that
// MORVELLA_TEST_ENVIRONMENT names and the entries of MORVELLA_TEST_CALLS
// after it; the clock of the file that MORVELLA_TEST_CLOCK names (the local
// time as a date value, "46302.9999", read anew at every call, so a test can
// set the clock while the picker runs); the hold at the step that
// MORVELLA_TEST_PAUSE names ("step/n": the n-th time the step is reached,
// the event that MORVELLA_TEST_PAUSED_EVENT names is set and the process
// waits to be killed). Exception with a message saying what is wrong in
// either variable, before anything is changed.
void EnterTestEnvironment();
