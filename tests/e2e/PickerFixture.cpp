#include "tests/e2e/PickerFixture.h"

#include "tests/e2e/UserInput.h"
#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"

#include <windowsx.h>

#include <algorithm>
#include <sstream>

using namespace std::chrono;

namespace {

bool NotShown(LRESULT point)
{
    return static_cast<DWORD>(point) == 0xFFFFFFFF;
}

}

// The build passes a path of its own platform; under Wine drive Z: is the Unix root.
std::filesystem::path BuiltFile(std::string_view built)
{
    const int length = static_cast<int>(built.size());
    std::wstring path(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, built.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, built.data(), length, path.data(), static_cast<int>(path.size()));
    if (path.starts_with(L'/'))
        path.insert(0, L"Z:");
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

void PickerFixture::SetUp()
{
    std::filesystem::create_directories(ExeDirectory());
    std::filesystem::create_directory(WorkingDirectory());
    ASSERT_TRUE(CopyFileW(BuiltFile(FBuiltExe).c_str(), (ExeDirectory() / L"Morvella.exe").c_str(), TRUE))
        << "cannot copy " << BuiltFile(FBuiltExe) << ", error " << GetLastError();
}

void PickerFixture::Start(std::wstring_view arguments)
{
    FToday = LocalToday();
    FProcess.emplace(ExeDirectory() / L"Morvella.exe", WorkingDirectory(), arguments, FShowWindow);
}

void PickerFixture::Launch(std::wstring_view arguments)
{
    Start(arguments);
    ASSERT_TRUE(WaitUntil([&] { return (FWindow = FProcess->MainWindow()) != nullptr || !FProcess->IsRunning(); }));
    ASSERT_NE(FWindow, nullptr) << "the picker ended without a window, exit code " << FProcess->WaitForExit().value_or(0);
    FCalendar = Control(CalendarView1);
    ASSERT_NE(FCalendar, nullptr);
    ASSERT_NO_FATAL_FAILURE(Settle());
}

std::optional<LRESULT> PickerFixture::AskCalendar(UINT message, WPARAM wParam) const
{
    return Query(FCalendar, message, wParam);
}

void PickerFixture::Settle() const
{
    // The whole wait of a cold start, and no verdict of "hung": the system
    // calls a thread hung that has not read its queue for 5 s, which a picker
    // just started on a loaded machine may not have done yet.
    const auto asked = steady_clock::now();
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(FWindow, WM_NULL, 0, 0, SMTO_ERRORONEXIT, static_cast<UINT>(DefaultTimeout.count()), &answer))
        return;
    const DWORD error = GetLastError();
    const auto waited = duration_cast<milliseconds>(steady_clock::now() - asked).count();
    const std::optional<DWORD> exitCode = FProcess->WaitForExit(milliseconds(0));
    FAIL() << "the window does not answer: error " << error << " after " << waited << " ms; the window "
           << (IsWindow(FWindow) ? "exists" : "is gone") << (IsHungAppWindow(FWindow) ? " and hangs" : "")
           << "; the picker " << (exitCode ? "ended with exit code " + std::to_string(*exitCode) : std::string("runs"));
}

void PickerFixture::ClickDay(CalendarDay day)
{
    const auto point = AskCalendar(CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<LONG_PTR>(day)));
    ASSERT_TRUE(point);
    ASSERT_FALSE(NotShown(*point)) << "day " << day << " is not shown";
    POINT screen{GET_X_LPARAM(*point), GET_Y_LPARAM(*point)};
    ClientToScreen(FCalendar, &screen);
    ASSERT_TRUE(ClickAt(screen));
}

void PickerFixture::ClickCalendarPart(CalendarHitPart part)
{
    const auto point = AskCalendar(CVM_GETPARTPOINT, static_cast<WPARAM>(part));
    ASSERT_TRUE(point);
    POINT screen{GET_X_LPARAM(*point), GET_Y_LPARAM(*point)};
    ClientToScreen(FCalendar, &screen);
    ASSERT_TRUE(ClickAt(screen));
}

void PickerFixture::Choose(int radioId)
{
    const HWND radio = Control(radioId);
    ASSERT_NE(radio, nullptr);
    ASSERT_TRUE(ClickAt(CentreOnScreen(radio)));
    ASSERT_TRUE(WaitUntil([&] { return Query(radio, BM_GETCHECK) == BST_CHECKED; })) << "radio " << radioId;
}

void PickerFixture::BringToFront() const
{
    if (GetForegroundWindow() != FWindow)
        SetForegroundWindow(FWindow);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == FWindow; })) << "the window is not in the foreground";
    // The window is in front a moment before its activation gives a control
    // the focus; a key in between would reach no control.
    ASSERT_TRUE(WaitUntil([&] { return IsChild(FWindow, Focused()); })) << "no control of the window has the focus";
}

void PickerFixture::Press(std::initializer_list<WORD> virtualKeys)
{
    ASSERT_NO_FATAL_FAILURE(BringToFront());
    ASSERT_TRUE(PressKeys(virtualKeys));
}

void PickerFixture::Type(std::initializer_list<WORD> virtualKeys)
{
    ASSERT_NO_FATAL_FAILURE(BringToFront());
    ASSERT_TRUE(TypeKeys(virtualKeys));
}

void PickerFixture::Type(std::wstring_view text)
{
    ASSERT_NO_FATAL_FAILURE(BringToFront());
    ASSERT_TRUE(TypeText(text));
}

void PickerFixture::Wheel(int delta)
{
    ASSERT_NO_FATAL_FAILURE(BringToFront());
    // The turn carries its point: under Wine a late pointer motion of an
    // earlier move can put the pointer back, over another control, between
    // a move and a turn that goes wherever the pointer is.
    ASSERT_TRUE(TurnWheelAt(CentreOnScreen(FCalendar), delta));
}

HWND PickerFixture::Focused() const
{
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    return GetGUIThreadInfo(GetWindowThreadProcessId(FWindow, nullptr), &gui) ? gui.hwndFocus : nullptr;
}

std::string PickerFixture::FocusState() const
{
    const auto describe = [this](HWND window) -> std::string {
        if (!window)
            return "none";
        std::ostringstream text;
        text << testing::PrintToString(ClassNameOf(window));
        if (window == FWindow)
            text << " (the picker's window)";
        else if (GetParent(window) == FWindow)
            text << " (control " << GetDlgCtrlID(window) << ")";
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != FProcess->Id())
            text << " of process " << process;
        return text.str();
    };
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetWindowThreadProcessId(FWindow, nullptr), &gui);
    return "active: " + describe(gui.hwndActive) + ", focus: " + describe(gui.hwndFocus) +
           ", foreground: " + describe(GetForegroundWindow()) +
           (IsWindowEnabled(FWindow) ? "" : ", the picker's window is disabled");
}

void PickerFixture::CloseWithTitleBarButton()
{
    const auto point = CloseButtonPoint(FWindow);
    ASSERT_TRUE(point) << "no close button in the title bar";
    ASSERT_TRUE(ClickAt(*point));
}

void PickerFixture::WaitForOneMessageBox(HWND& box) const
{
    ASSERT_TRUE(WaitUntil([&] { return !MessageBoxes().empty() || !IsRunning(); })) << "no message box";
    ASSERT_TRUE(IsRunning()) << "the picker ended, exit code " << FProcess->WaitForExit().value_or(0);
    const auto boxes = MessageBoxes();
    ASSERT_TRUE(Query(boxes.front(), WM_NULL)) << "the box does not answer";
    ASSERT_EQ(MessageBoxes().size(), 1u);
    box = boxes.front();
    ASSERT_EQ(TextOf(box), L"Morvella");
}

std::wstring PickerFixture::MessageText(HWND box)
{
    return TextOf(GetDlgItem(box, 0xFFFF));
}

void PickerFixture::PressOk(HWND box) const
{
    const HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ClickAt(CentreOnScreen(ok)));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box stays";
}

std::vector<std::wstring> PickerFixture::CreatedFiles() const
{
    auto created = EntriesOf(ExeDirectory());
    std::erase(created, L"Morvella.exe");
    for (auto& name : EntriesOf(WorkingDirectory()))
        created.push_back(L"cwd\\" + name);
    return created;
}

std::vector<std::string> PickerFixture::SettingsLines() const
{
    std::vector<std::string> lines;
    std::istringstream text(ReadBytes(SettingsFile()).value_or(""));
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

CalendarDay PickerFixture::DayThisMonth(unsigned n)
{
    const auto today = LocalToday();
    const year_month_day wanted = today.year() / today.month() / day{n};
    return DayOf(wanted == today ? year_month_day{sys_days{wanted} + days{1}} : wanted);
}
