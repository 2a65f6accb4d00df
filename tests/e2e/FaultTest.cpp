#include "tests/e2e/EnvironmentOverride.h"
#include "tests/e2e/PickerFixture.h"
#include "platform/win32/UniqueHandle.h"
#include "tests/e2e/WindowQueries.h"

#include <oleacc.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cwctype>
#include <memory>

using Lines = std::vector<std::string>;
using Names = std::vector<std::wstring>;

namespace {

// The system's description of an error, as the picker puts it after the file's name.
std::wstring SystemText(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(buffer, &LocalFree);
    std::wstring text(buffer, length);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    return text;
}

}

struct HeldOpen {
    const char* Name;
    DWORD Share;
    DWORD Error;
};

void PrintTo(const HeldOpen& held, std::ostream* out)
{
    *out << held.Name;
}

class PickedFileHeldOpen : public PickerFixture, public testing::WithParamInterface<HeldOpen> {};

TEST_P(PickedFileHeldOpen, ShowsTheReasonKeepsTheOldDateAndPicksOnceReleased)
{
    const std::string old = "2001/02/03 from the last run";
    WriteBytes(Run().PickedFile(), old);
    UniqueFile held(CreateFileW(Run().PickedFile().c_str(), GENERIC_READ, GetParam().Share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held) << GetLastError();
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat3));
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(DayThisMonth(6)));

    HWND box = nullptr;
    ASSERT_NO_FATAL_FAILURE(Boxes().WaitForOne(box));
    const std::wstring message = Boxes().Text(box);
    EXPECT_TRUE(message.starts_with(FailurePrefix)) << message.size() << " characters";
    EXPECT_NE(message.find(L"pickeddate.txt"), std::wstring::npos);
    EXPECT_NE(message.find(SystemText(GetParam().Error)), std::wstring::npos) << "not the reason of error " << GetParam().Error << ": " << testing::PrintToString(message);
    held.reset();
    EXPECT_EQ(ReadBytes(Run().PickedFile()), old);
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
    EXPECT_EQ(Run().SettingsLines(), (Lines{"[FormatConfig]", "SelectedFormat=Format3"}));
    EXPECT_TRUE(IsWindowVisible(Window().Handle()));

    ASSERT_NO_FATAL_FAILURE(Boxes().PressOk(box));
    const CalendarDay day = DayThisMonth(20);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "ymd", "-"));
}

INSTANTIATE_TEST_SUITE_P(, PickedFileHeldOpen,
                         testing::Values(HeldOpen{"SharingNothing", 0, ERROR_ACCESS_DENIED},
                                         HeldOpen{"SharingDeleteOnly", FILE_SHARE_DELETE, ERROR_ACCESS_DENIED}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct Fault {
    const char* Name;
    const wchar_t* Request;
    bool InHandler;
    const wchar_t* Message;
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.Name;
}

// Faults that only the test build of the picker can be asked for.
class PickerFault : public PickerFixture, public testing::WithParamInterface<Fault> {
protected:
    PickerFault() { Run().UseExe(MORVELLA_TEST_HOOKS_EXE); }
};

TEST_P(PickerFault, ReachesTheErrorBoxAndTheExitCodeStaysZero)
{
    const EnvironmentOverride request(L"MORVELLA_TEST_FAULT", GetParam().Request);
    if (GetParam().InHandler) {
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_NO_FATAL_FAILURE(Input().ClickDay(DayThisMonth(6)));
    } else {
        Start();
    }

    HWND box = nullptr;
    ASSERT_NO_FATAL_FAILURE(Boxes().WaitForOne(box));
    EXPECT_EQ(Boxes().Text(box), GetParam().Message);
    if (GetParam().InHandler) {
        EXPECT_EQ(GetWindow(box, GW_OWNER), Window().Handle());
    }
    ASSERT_NO_FATAL_FAILURE(Boxes().PressOk(box));
    if (GetParam().InHandler) {
        ASSERT_NO_FATAL_FAILURE(Window().Settle());
        EXPECT_TRUE(Run().IsRunning());
        EXPECT_TRUE(IsWindowVisible(Window().Handle()) && IsWindowEnabled(Window().Handle()));
        ASSERT_NO_FATAL_FAILURE(Input().CloseWithTitleBarButton());
    }
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(Run().CreatedFiles(), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    , PickerFault,
    testing::Values(Fault{"StartUpException", L"startup-exception", false, L"start-up fault."},
                    Fault{"StartUpOtherError", L"startup-other", false, L""},
                    Fault{"HandlerException", L"handler-exception", true, L"handler fault."},
                    Fault{"HandlerOtherError", L"handler-other", true,
                          L"\u4e88\u671f\u3057\u306a\u3044\u30a8\u30e9\u30fc\u304c\u767a\u751f\u3057\u307e\u3057\u305f\u3002"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The program as it is shipped, which the other cases do not run: they read
// its calendar through the test build's probe.
class ShippedPicker : public PickerFixture {
protected:
    ShippedPicker() { Run().UseExe(MORVELLA_EXE); }
};

TEST_F(ShippedPicker, AnswersNoProbeAndPicksFromTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(Window().AskCalendar(CVM_GETTODAY), 0) << "the probe's question reaches only the default procedure";
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), 0);
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(Run().Today(), "ymd", "/"));
}

namespace {

// Whether the process has a module of that name (compared without case).
bool HasModule(DWORD process, std::wstring_view name)
{
    const UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process));
    EXPECT_TRUE(snapshot) << GetLastError();
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    const auto same = [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); };
    for (BOOL more = snapshot && Module32FirstW(snapshot.get(), &module); more;
         more = Module32NextW(snapshot.get(), &module))
        if (std::ranges::equal(std::wstring_view(module.szModule), name, same))
            return true;
    return false;
}

}

// Oleacc is bound when a screen reader first asks for the calendar's object,
// never at start: most runs meet none.
TEST_F(ShippedPicker, LoadsOleaccOnlyWhenAScreenReaderAsks)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const DWORD picker = Run().Process().Id();
    ASSERT_TRUE(HasModule(picker, L"user32.dll")) << "the snapshot lists the picker's modules";
    EXPECT_FALSE(HasModule(picker, L"oleacc.dll"));
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    IAccessible* accessible = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(Window().Calendar(), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&accessible)),
              S_OK);
    if (accessible)
        accessible->Release();
    CoUninitialize();
    EXPECT_TRUE(HasModule(picker, L"oleacc.dll"));
}

TEST_F(ShippedPicker, CarriesNoTestHook)
{
    const auto shipped = ReadBytes(BuiltFile(MORVELLA_EXE));
    const auto hooked = ReadBytes(BuiltFile(MORVELLA_TEST_HOOKS_EXE));
    ASSERT_TRUE(shipped && hooked);
    for (const std::wstring_view name : {L"MORVELLA_TEST_FAULT", L"MORVELLA_TEST_PAUSE", L"MORVELLA_TEST_CLOCK"}) {
        const std::string marker(reinterpret_cast<const char*>(name.data()), name.size() * sizeof(wchar_t));
        EXPECT_EQ(shipped->find(marker), std::string::npos) << testing::PrintToString(std::wstring(name));
        EXPECT_NE(hooked->find(marker), std::string::npos) << testing::PrintToString(std::wstring(name));
    }
    EXPECT_EQ(shipped->find("temporary-written"), std::string::npos);
}

namespace {

// Picks with the third option from the keyboard, as a person would after a
// click on it, and expects the one failure box, naming the system's error.
void PickExpectingFailureBox(const PickerProcess& picker, HWND window, DWORD error, HWND& box)
{
    ASSERT_TRUE(Query(GetDlgItem(window, rbFormat3), BM_CLICK));
    ASSERT_TRUE(PostMessageW(GetDlgItem(window, CalendarView1), WM_KEYDOWN, VK_RETURN, 1));
    ASSERT_TRUE(WaitUntil([&] { return !picker.MessageBoxes().empty() || !picker.IsRunning(); }));
    ASSERT_TRUE(Query(window, WM_NULL));
    const auto boxes = picker.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    box = boxes.front();
    const std::wstring message = TextOf(GetDlgItem(box, 0xFFFF));
    EXPECT_TRUE(message.starts_with(FailurePrefix)) << testing::PrintToString(message);
    EXPECT_NE(message.find(SystemText(error)), std::wstring::npos) << testing::PrintToString(message);
}

}

// Run by readonly-exe-dir.sh as a user who cannot write the directory it
// names; left out of the suite's own list.
TEST(ReadOnlyExeDirectory, ShowsTheFailureBoxAndChangesNothing)
{
    std::wstring directory(1024, L'\0');
    directory.resize(GetEnvironmentVariableW(L"MORVELLA_READONLY_DIR", directory.data(), 1024));
    ASSERT_FALSE(directory.empty()) << "MORVELLA_READONLY_DIR names no directory";
    const std::filesystem::path exeDirectory = directory;
    const auto settings = ReadBytes(exeDirectory / L"settings.ini");
    const auto before = EntriesOf(exeDirectory);
    PickerProcess picker(exeDirectory / L"Morvella.exe", exeDirectory, {});
    HWND window = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (window = picker.MainWindow()) != nullptr; }));
    ASSERT_TRUE(Query(GetDlgItem(window, rbFormat2), BM_GETCHECK) == BST_CHECKED);
    HWND box = nullptr;
    ASSERT_NO_FATAL_FAILURE(PickExpectingFailureBox(picker, window, ERROR_ACCESS_DENIED, box));
    EXPECT_EQ(ReadBytes(exeDirectory / L"settings.ini"), settings);
    EXPECT_EQ(EntriesOf(exeDirectory), before);
    EXPECT_TRUE(picker.IsRunning() && IsWindowVisible(window));

    ASSERT_TRUE(PostMessageW(box, WM_COMMAND, IDOK, 0));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    ASSERT_TRUE(PostMessageW(window, WM_CLOSE, 0, 0));
    EXPECT_EQ(picker.WaitForExit(), 0u);
    EXPECT_EQ(EntriesOf(exeDirectory), before);
}

namespace {

// Takes every byte left on the file system that holds file.
void FillUp(const std::filesystem::path& file)
{
    const UniqueFile filler(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(filler) << GetLastError();
    const std::string page(4096, '\0');
    DWORD written = 0;
    while (WriteFile(filler.get(), page.data(), static_cast<DWORD>(page.size()), &written, nullptr) && written == page.size()) {
    }
}

}

// Run by full-disk.sh with the exe on a small file system that it has filled
// up; left out of the suite's own list. The settings need another line, so
// the store must grow the file.
TEST(FullDisk, NothingChangesUntilThereIsRoomAgain)
{
    const auto variable = [](const wchar_t* name) {
        std::wstring value(1024, L'\0');
        value.resize(GetEnvironmentVariableW(name, value.data(), 1024));
        return std::filesystem::path(value);
    };
    const std::filesystem::path exeDirectory = variable(L"MORVELLA_FULL_DIR");
    const std::filesystem::path filler = variable(L"MORVELLA_FILLER");
    ASSERT_FALSE(exeDirectory.empty() || filler.empty()) << "MORVELLA_FULL_DIR and MORVELLA_FILLER name nothing";
    const auto settings = ReadBytes(exeDirectory / L"settings.ini");
    const auto picked = ReadBytes(exeDirectory / L"pickeddate.txt");
    ASSERT_TRUE(settings && picked);
    const auto before = EntriesOf(exeDirectory);
    PickerProcess picker(exeDirectory / L"Morvella.exe", exeDirectory, {});
    HWND window = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (window = picker.MainWindow()) != nullptr; }));
    const HWND calendar = GetDlgItem(window, CalendarView1);
    HWND box = nullptr;
    ASSERT_NO_FATAL_FAILURE(PickExpectingFailureBox(picker, window, ERROR_DISK_FULL, box));
    EXPECT_EQ(ReadBytes(exeDirectory / L"settings.ini"), settings);
    EXPECT_EQ(ReadBytes(exeDirectory / L"pickeddate.txt"), picked);
    EXPECT_EQ(EntriesOf(exeDirectory), before);

    ASSERT_TRUE(PostMessageW(box, WM_COMMAND, IDOK, 0));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    ASSERT_TRUE(DeleteFileW(filler.c_str())) << GetLastError();
    ASSERT_TRUE(PostMessageW(calendar, WM_KEYDOWN, VK_RETURN, 1));
    EXPECT_EQ(picker.WaitForExit(), 0u);
    EXPECT_EQ(ReadBytes(exeDirectory / L"pickeddate.txt"), DateText(LocalToday(), "ymd", "-"));
    EXPECT_EQ(ReadBytes(exeDirectory / L"settings.ini"), *settings + "[FormatConfig]\r\nSelectedFormat=Format3\r\n");
    EXPECT_EQ(EntriesOf(exeDirectory), before);

    // With no settings file at all, a store that runs out of room creates none.
    ASSERT_TRUE(DeleteFileW((exeDirectory / L"settings.ini").c_str()));
    ASSERT_NO_FATAL_FAILURE(FillUp(filler));
    const auto pickedNow = ReadBytes(exeDirectory / L"pickeddate.txt");
    const auto withoutSettings = EntriesOf(exeDirectory);
    PickerProcess again(exeDirectory / L"Morvella.exe", exeDirectory, {});
    ASSERT_TRUE(WaitUntil([&] { return (window = again.MainWindow()) != nullptr; }));
    ASSERT_TRUE(PostMessageW(GetDlgItem(window, CalendarView1), WM_KEYDOWN, VK_RETURN, 1));
    ASSERT_TRUE(WaitUntil([&] { return !again.MessageBoxes().empty() || !again.IsRunning(); }));
    const auto boxes = again.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(EntriesOf(exeDirectory), withoutSettings);
    EXPECT_EQ(ReadBytes(exeDirectory / L"pickeddate.txt"), pickedNow);
    box = boxes.front();
    ASSERT_TRUE(PostMessageW(box, WM_COMMAND, IDOK, 0));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    ASSERT_TRUE(PostMessageW(window, WM_CLOSE, 0, 0));
    EXPECT_EQ(again.WaitForExit(), 0u);
}
