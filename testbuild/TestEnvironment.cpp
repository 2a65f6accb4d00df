#include "testbuild/TestEnvironment.h"

#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/win32/Unicode.h"
#include "testbuild/StandIns.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace {

struct Named {
    std::string_view Name;
    std::string_view Entries;
};

// What each place does differently, as Microsoft documents it.
constexpr Named Environments[] = {
    // A share's permission caps the rights on each of its files: Change has
    // no WRITE_DAC (nor WRITE_OWNER).
    {"share-change", "CreateFile:write-dac=ERROR_ACCESS_DENIED; SetSecurityInfo:always=ERROR_ACCESS_DENIED"},
    {"share-read", "CreateFile:write=ERROR_ACCESS_DENIED; Rename:always=ERROR_ACCESS_DENIED; "
                   "Delete:always=ERROR_ACCESS_DENIED; DeleteFile:always=ERROR_ACCESS_DENIED"},
    // The basic Write permission without a CREATOR OWNER entry: files can be
    // made and written, never deleted, and a rename over a file deletes one.
    {"drop-folder", "CreateFile:delete=ERROR_ACCESS_DENIED; Rename:always=ERROR_ACCESS_DENIED; "
                    "Delete:always=ERROR_ACCESS_DENIED; DeleteFile:always=ERROR_ACCESS_DENIED"},
    // No access lists (and no reparse points, which Wine has none of either).
    {"fat32", "GetFileSecurity:always=ERROR_NOT_SUPPORTED; SetSecurityInfo:always=ERROR_NOT_SUPPORTED"},
    // Every file a cloud placeholder.
    {"onedrive", "ReparseTag:always=IO_REPARSE_TAG_CLOUD_3"},
    // The mount manager names the volume by no drive letter, only by its GUID.
    {"ramdisk", "GetFinalPathNameByHandle:dos=ERROR_PATH_NOT_FOUND"},
    {"no-flush", "FlushFileBuffers:always=ERROR_INVALID_FUNCTION"},
    // A scanner opens each file that is about to change and holds it a while.
    {"scanner-50ms", "Rename:held-50ms=ERROR_SHARING_VIOLATION; DeleteFile:held-50ms=ERROR_SHARING_VIOLATION"},
    {"scanner-2s", "Rename:held-2000ms=ERROR_SHARING_VIOLATION; DeleteFile:held-2000ms=ERROR_SHARING_VIOLATION"},
    // Four bytes free, for everything the run writes.
    {"disk-fills", "WriteFile:past-4=ERROR_DISK_FULL"},
    // A protected folder refuses an app it does not know to create, change,
    // rename or delete files.
    {"controlled-folder", "CreateFile:new=ERROR_ACCESS_DENIED; CreateFile:write=ERROR_ACCESS_DENIED; "
                          "Rename:always=ERROR_ACCESS_DENIED; Delete:always=ERROR_ACCESS_DENIED; "
                          "DeleteFile:always=ERROR_ACCESS_DENIED"},
};

// The names a call of the table had before, which entries written then
// still use: each stands for the call of the table after it.
constexpr std::pair<std::string_view, std::string_view> FormerNames[] = {
    // Carried the access list before SetSecurityInfo did.
    {"SetKernelObjectSecurity", "SetSecurityInfo"},
};

// The table's name of the call that an entry names.
std::string_view TableName(std::string_view call)
{
    for (const auto& [former, now] : FormerNames)
        if (call == former)
            return now;
    return call;
}

struct Answer {
    std::string_view Name;
    std::uint32_t Value;
};

constexpr Answer Answers[] = {
    {"ERROR_SUCCESS", ERROR_SUCCESS},
    {"ERROR_INVALID_FUNCTION", ERROR_INVALID_FUNCTION},
    {"ERROR_FILE_NOT_FOUND", ERROR_FILE_NOT_FOUND},
    {"ERROR_PATH_NOT_FOUND", ERROR_PATH_NOT_FOUND},
    {"ERROR_ACCESS_DENIED", ERROR_ACCESS_DENIED},
    {"ERROR_NOT_ENOUGH_MEMORY", ERROR_NOT_ENOUGH_MEMORY},
    {"ERROR_WRITE_PROTECT", ERROR_WRITE_PROTECT},
    {"ERROR_SHARING_VIOLATION", ERROR_SHARING_VIOLATION},
    {"ERROR_LOCK_VIOLATION", ERROR_LOCK_VIOLATION},
    {"ERROR_NOT_SUPPORTED", ERROR_NOT_SUPPORTED},
    {"ERROR_BAD_NETPATH", ERROR_BAD_NETPATH},
    {"ERROR_UNEXP_NET_ERR", ERROR_UNEXP_NET_ERR},
    {"ERROR_NETNAME_DELETED", ERROR_NETNAME_DELETED},
    {"ERROR_FILE_EXISTS", ERROR_FILE_EXISTS},
    {"ERROR_INVALID_PARAMETER", ERROR_INVALID_PARAMETER},
    {"ERROR_DISK_FULL", ERROR_DISK_FULL},
    {"ERROR_PROC_NOT_FOUND", ERROR_PROC_NOT_FOUND},
    {"ERROR_ALREADY_EXISTS", ERROR_ALREADY_EXISTS},
    {"ERROR_MORE_DATA", ERROR_MORE_DATA},
    {"FILE_ATTRIBUTE_COMPRESSED", FILE_ATTRIBUTE_COMPRESSED},
    {"FILE_ATTRIBUTE_ENCRYPTED", FILE_ATTRIBUTE_ENCRYPTED},
    {"IO_REPARSE_TAG_SYMLINK", IO_REPARSE_TAG_SYMLINK},
    {"IO_REPARSE_TAG_DEDUP", IO_REPARSE_TAG_DEDUP},
    {"IO_REPARSE_TAG_CLOUD_3", 0x9000301A},
};

// The failures of oleacc's calls that Microsoft's pages give.
constexpr Answer Results[] = {
    {"E_FAIL", static_cast<std::uint32_t>(E_FAIL)},
    {"E_INVALIDARG", static_cast<std::uint32_t>(E_INVALIDARG)},
    {"E_NOINTERFACE", static_cast<std::uint32_t>(E_NOINTERFACE)},
    {"E_OUTOFMEMORY", static_cast<std::uint32_t>(E_OUTOFMEMORY)},
    {"E_UNEXPECTED", static_cast<std::uint32_t>(E_UNEXPECTED)},
};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

template <typename Number>
std::optional<Number> NumberOf(std::string_view text, int base = 10)
{
    if (base == 10 && (text.starts_with("0x") || text.starts_with("0X"))) {
        text.remove_prefix(2);
        base = 16;
    }
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Whether condition is written as form says: the same word, or the word
// around a number where the form has "<n>".
bool Fits(std::string_view condition, std::string_view form)
{
    const std::size_t number = form.find("<n>");
    if (number == std::string_view::npos)
        return condition == form;
    const std::string_view prefix = form.substr(0, number);
    const std::string_view suffix = form.substr(number + 3);
    return condition.size() > prefix.size() + suffix.size() && condition.starts_with(prefix) &&
           condition.ends_with(suffix) &&
           NumberOf<std::uint32_t>(condition.substr(prefix.size(), condition.size() - prefix.size() - suffix.size()));
}

// A day, as 2026-10-06, within the calendar's range.
std::optional<std::uint32_t> DayOf(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = NumberOf<int>(text.substr(0, 4));
    const auto month = NumberOf<unsigned>(text.substr(5, 2));
    const auto day = NumberOf<unsigned>(text.substr(8, 2));
    if (!year || !month || !day || *year < 1900 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return static_cast<std::uint32_t>(EncodeDate(*year, *month, *day));
}

std::optional<std::uint32_t> AnswerOf(std::string_view text, AnswerKind kind)
{
    if (kind == AnswerKind::Day)
        return DayOf(text);
    if (kind == AnswerKind::Result) {
        for (const Answer& known : Results)
            if (known.Name == text)
                return known.Value;
        // Anything else would be taken for an object served.
        const std::optional<std::uint32_t> number = NumberOf<std::uint32_t>(text);
        if (number && FAILED(static_cast<HRESULT>(*number)))
            return number;
        return std::nullopt;
    }
    for (const Answer& known : Answers)
        if (known.Name == text)
            return known.Value;
    return NumberOf<std::uint32_t>(text);
}

std::string Joined(const std::vector<std::string_view>& words)
{
    std::string all;
    for (const std::string_view word : words)
        all += (all.empty() ? "" : ", ") + std::string(word);
    return all;
}

[[noreturn]] void Unreadable(std::string_view text, const std::string& expected)
{
    throw Exception("MORVELLA_TEST_CALLS: cannot read \"" + std::string(text) + "\" (" + expected + ")");
}

EnvironmentEntry EntryOf(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const std::size_t equals = text.find('=');
    if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon)
        Unreadable(text, "an entry is call:condition=answer, such as CreateFile:write=ERROR_ACCESS_DENIED");
    const std::string_view call = Trimmed(text.substr(0, colon));
    const std::string_view condition = Trimmed(text.substr(colon + 1, equals - colon - 1));
    const std::string_view answer = Trimmed(text.substr(equals + 1));
    const auto& grammar = EnvironmentGrammar();
    const auto known = std::find_if(grammar.begin(), grammar.end(),
                                    [&](const CallGrammar& each) { return each.Call == TableName(call); });
    if (known == grammar.end()) {
        std::vector<std::string_view> calls;
        for (const CallGrammar& each : grammar)
            if (!each.Conditions.empty())
                calls.push_back(each.Call);
        Unreadable(text, "\"" + std::string(call) + "\" is no call of the table; entries answer " + Joined(calls));
    }
    if (known->Conditions.empty())
        Unreadable(text, std::string(call) + " takes no entry");
    if (std::none_of(known->Conditions.begin(), known->Conditions.end(),
                     [&](std::string_view form) { return Fits(condition, form); }))
        Unreadable(text, std::string(call) + " knows the conditions " + Joined(known->Conditions));
    const std::optional<std::uint32_t> value = AnswerOf(answer, known->Answers);
    if (!value)
        Unreadable(text, known->Answers == AnswerKind::Day ? std::string(call) + " answers a day, such as 2026-10-06"
                         : known->Answers == AnswerKind::Result
                             ? std::string(call) + " answers a failing HRESULT, such as E_FAIL, or a number"
                             : std::string(call) + " answers an error code, such as ERROR_ACCESS_DENIED, or a number");
    return EnvironmentEntry{std::string(known->Call), std::string(condition), *value};
}

}

std::wstring EnvironmentVariable(const wchar_t* name)
{
    std::wstring value(256, L'\0');
    for (;;) {
        const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
        if (length < value.size()) {
            value.resize(length);
            return value;
        }
        value.resize(length);
    }
}

const std::vector<CallGrammar>& EnvironmentGrammar()
{
    return StandInGrammar();
}

const std::vector<std::string_view>& EnvironmentNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Named& environment : Environments)
            all.push_back(environment.Name);
        return all;
    }();
    return names;
}

std::vector<EnvironmentEntry> NamedEnvironment(std::string_view name)
{
    for (const Named& environment : Environments)
        if (environment.Name == name)
            return ParseEnvironmentEntries(environment.Entries);
    throw Exception("MORVELLA_TEST_ENVIRONMENT names no environment: \"" + std::string(name) + "\" (there are " +
                    Joined(EnvironmentNames()) + ")");
}

std::vector<EnvironmentEntry> ParseEnvironmentEntries(std::string_view list)
{
    std::vector<EnvironmentEntry> entries;
    while (!Trimmed(list).empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        entries.push_back(EntryOf(Trimmed(list.substr(0, end))));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return entries;
}

TestEnvironment::TestEnvironment(std::vector<EnvironmentEntry> entries, std::wstring clockFile)
{
    const SystemCalls real = System();
    FBefore = ReplaceSystemCalls(EnterStandIns(real, std::move(entries), std::move(clockFile)));
}

TestEnvironment::~TestEnvironment()
{
    ReplaceSystemCalls(FBefore);
    LeaveStandIns();
}

void EnterTestEnvironment()
{
    const std::string name = Utf8FromWide(EnvironmentVariable(L"MORVELLA_TEST_ENVIRONMENT"));
    std::vector<EnvironmentEntry> entries = name.empty() ? std::vector<EnvironmentEntry>{} : NamedEnvironment(name);
    const std::vector<EnvironmentEntry> own = ParseEnvironmentEntries(Utf8FromWide(EnvironmentVariable(L"MORVELLA_TEST_CALLS")));
    entries.insert(entries.end(), own.begin(), own.end());
    static std::unique_ptr<TestEnvironment> run;
    run = std::make_unique<TestEnvironment>(std::move(entries), EnvironmentVariable(L"MORVELLA_TEST_CLOCK"));
}
