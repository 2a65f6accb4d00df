#include "platform/PausePoint.h"
#include "platform/win32/UniqueHandle.h"
#include "tests/e2e/EnvironmentOverride.h"
#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/Soak.h"
#include "tests/e2e/WindowQueries.h"

#include <map>
#include <optional>
#include <random>

using Lines = std::vector<std::string>;
using Names = std::vector<std::wstring>;

namespace {

// The steps of a pick the test build can be held at; the n-th time a step is
// reached belongs to settings.ini (1) or pickeddate.txt (2). What each file
// must hold once the picker is killed there follows from the order of a pick.
struct Step {
    std::optional<PauseStep> At; // none: a random moment instead
    int Time;
    bool SettingsNew;
    bool PickedNew;
    const wchar_t* LeftBehind; // the file whose temporary sibling the kill leaves, if any
};

constexpr Step Steps[] = {
    {PauseStep::PickStarted, 1, false, false, nullptr},
    {PauseStep::SettingsLocked, 1, false, false, nullptr},
    {PauseStep::TemporaryCreated, 1, false, false, L"settings.ini"},
    {PauseStep::TemporaryWritten, 1, false, false, L"settings.ini"},
    {PauseStep::TemporaryFlushed, 1, false, false, L"settings.ini"},
    {PauseStep::Replaced, 1, true, false, nullptr},
    {PauseStep::TemporaryCreated, 2, true, false, L"pickeddate.txt"},
    {PauseStep::TemporaryWritten, 2, true, false, L"pickeddate.txt"},
    {PauseStep::TemporaryFlushed, 2, true, false, L"pickeddate.txt"},
    {PauseStep::Replaced, 2, true, true, nullptr},
    {std::nullopt, 0, false, false, nullptr},
};

// MORVELLA_TEST_PAUSE's value for the step: "name/time", or nothing.
std::wstring PauseRequest(const Step& step)
{
    if (!step.At)
        return L"";
    const std::string_view name = NameOf(*step.At);
    return std::wstring(name.begin(), name.end()) + L"/" + std::to_wstring(step.Time);
}

// Spread over every step, and a random moment once a round of them; each round
// is one start of the picker under Wine, so this is what the suite can afford.
constexpr int FullRounds = 200;

const int Buttons[] = {rbDefault, rbFormat2, rbFormat3, rbFormat4, rbFormat5};
const char* const Names5[] = {"Default", "Format2", "Format3", "Format4", "Format5"};
const std::pair<std::string_view, std::string_view> Orders[] = {{"ymd", "/"}, {"ymd", ""}, {"ymd", "-"}, {"mdy", "/"}, {"dmy", "/"}};

// Entries beside the exe that are neither the exe nor the two files, counted
// per file they belong to; anything else fails the case.
std::map<std::wstring, int> Leftovers(const std::filesystem::path& directory)
{
    std::map<std::wstring, int> count;
    for (const std::wstring& name : EntriesOf(directory)) {
        if (name == L"Morvella.exe" || name == L"settings.ini" || name == L"pickeddate.txt")
            continue;
        bool known = false;
        for (const std::wstring target : {L"settings.ini", L"pickeddate.txt"}) {
            if (name.starts_with(target + L".") && name.ends_with(L".tmp")) {
                ++count[target];
                known = true;
            }
        }
        EXPECT_TRUE(known) << "a stranger beside the exe: " << testing::PrintToString(name);
    }
    return count;
}

}

class PickerKill : public PickerFixture {
protected:
    PickerKill() { Run().UseExe(MORVELLA_TEST_HOOKS_EXE); }
};

// Whenever a pick is killed, each file is whole, old or new, with every other
// line of the settings intact, and at most the killed run's own temporary file
// is left; the next run clears it.
TEST_F(PickerKill, AtAnyStepLeavesBothFilesWholeAndTheNextRunTidiesUp)
{
    const std::wstring eventName = L"MorvellaTestPaused-" + std::to_wstring(GetCurrentProcessId());
    const UniqueKernelHandle paused(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    ASSERT_TRUE(paused);
    const EnvironmentOverride eventVariable(L"MORVELLA_TEST_PAUSED_EVENT", eventName.c_str());
    const std::string head = "; kept as it is\r\n[Other]\r\nKey = Value \r\n\r\n[FormatConfig]\r\n";
    const std::string tail = "[Tail]\r\nx=1\r\n";
    WriteBytes(Run().SettingsFile(), head + "SelectedFormat=Default\r\n" + tail);
    WriteBytes(Run().PickedFile(), "2000/01/01");
    const auto today = Run().Today();
    std::mt19937 random(std::random_device{}());
    std::size_t stored = 0;
    const int rounds = SoakRounds(FullRounds);

    for (int round = 0; round < rounds; ++round) {
        const Step& step = Steps[round % std::size(Steps)];
        const std::size_t option = (stored + 1 + round % 4) % 5;
        const unsigned delay = random() % 40;
        const std::wstring request = PauseRequest(step);
        SCOPED_TRACE("round " + std::to_string(round) + ", step " + testing::PrintToString(request) + ", delay " +
                     std::to_string(delay));
        const EnvironmentOverride pause(L"MORVELLA_TEST_PAUSE", request.c_str());
        ResetEvent(paused.get());
        const auto pickedBefore = ReadBytes(Run().PickedFile());
        const std::string pickedNew = DateText(today, Orders[option].first, Orders[option].second);

        PickerProcess picker(Run().ExeDirectory() / L"Morvella.exe", Run().WorkingDirectory(), {});
        HWND window = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (window = picker.MainWindow()) != nullptr; }));
        const HWND button = GetDlgItem(window, Buttons[option]);
        ASSERT_TRUE(Query(button, BM_CLICK));
        ASSERT_TRUE(WaitUntil([&] { return Query(button, BM_GETCHECK) == BST_CHECKED; }));
        ASSERT_TRUE(PostMessageW(GetDlgItem(window, CalendarView1), WM_KEYDOWN, VK_RETURN, 1));
        if (step.At) {
            ASSERT_EQ(WaitForSingleObject(paused.get(), static_cast<DWORD>(DefaultTimeout.count())), WAIT_OBJECT_0);
        } else {
            Sleep(delay);
        }
        const UniqueKernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, picker.Id()));
        ASSERT_TRUE(process);
        TerminateProcess(process.get(), 1);
        ASSERT_EQ(WaitForSingleObject(process.get(), static_cast<DWORD>(DefaultTimeout.count())), WAIT_OBJECT_0);

        const auto picked = ReadBytes(Run().PickedFile());
        const std::string storedLine = Run().SettingsLines().size() > 5 ? Run().SettingsLines()[4] : "";
        const std::string oldLine = "SelectedFormat=" + std::string(Names5[stored]);
        const std::string newLine = "SelectedFormat=" + std::string(Names5[option]);
        if (step.At) {
            EXPECT_EQ(picked, step.PickedNew ? pickedNew : pickedBefore);
            EXPECT_EQ(storedLine, step.SettingsNew ? newLine : oldLine);
        } else {
            EXPECT_TRUE(picked == pickedBefore || picked == pickedNew) << picked.value_or("(none)");
            EXPECT_TRUE(storedLine == oldLine || storedLine == newLine) << storedLine;
        }
        EXPECT_EQ(ReadBytes(Run().SettingsFile()), head + storedLine + "\r\n" + tail);
        if (storedLine == newLine)
            stored = option;

        const auto left = Leftovers(Run().ExeDirectory());
        for (const auto& [target, count] : left)
            EXPECT_LE(count, 1) << testing::PrintToString(target);
        if (step.LeftBehind) {
            EXPECT_EQ(left.count(step.LeftBehind), 1u) << "the killed run's own temporary file";
        }
        if (HasFailure())
            return;
    }

    // A run to the end clears whatever the last killed one left.
    const EnvironmentOverride noPause(L"MORVELLA_TEST_PAUSE", L"");
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(today, Orders[stored].first, Orders[stored].second));
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
}
