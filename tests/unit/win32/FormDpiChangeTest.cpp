#include "ui/Unit1.h"

#include "calendarview/CalendarProbe.h"
#include "calendarview/CalendarProbeMessages.h"
#include "platform/Dpi.h"
#include "platform/win32/SystemCalls.h"
#include "platform/win32/UniqueHandle.h"
#include "toolkit/NewerWindows.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The picker's window, whose calendar answers the probe that reads its fonts.
struct ProbedForm : TForm1 {
    ProbedForm() { InstallCalendarProbe(CalendarView1); }
};

using Box = std::array<LONG, 4>; // left, top, right, bottom: printable when a case fails

Box BoxOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The design's bounds at dpi: every 96-dpi value scaled on its own.
Box Designed(const PickerDesign::Placement& design, UINT dpi)
{
    const int left = ScaleToDpi(design.Left, dpi);
    const int top = ScaleToDpi(design.Top, dpi);
    return {left, top, left + ScaleToDpi(design.Width, dpi), top + ScaleToDpi(design.Height, dpi)};
}

const PickerDesign::Control* DesignOf(int id)
{
    if (id == PickerDesign::Calendar.Id)
        return &PickerDesign::Calendar;
    for (const PickerDesign::Control& button : PickerDesign::FormatButtons)
        if (button.Id == id)
            return &button;
    return nullptr;
}

// A font handed out must still exist, be Segoe UI and have the design's
// character height at dpi.
void ExpectFont(LRESULT handle, int designHeight, UINT dpi, const std::string& whose)
{
    LOGFONTW font{};
    ASSERT_EQ(GetObjectW(reinterpret_cast<HFONT>(handle), sizeof font, &font), static_cast<int>(sizeof font))
        << whose << " has no live font";
    EXPECT_EQ(font.lfHeight, -ScaleToDpi(designHeight, dpi)) << whose;
    EXPECT_STREQ(font.lfFaceName, L"Segoe UI") << whose;
}

// What the system suggests unless told otherwise: the whole old window, frame
// included, scaled to the new DPI, although a frame does not scale as the
// client area does.
RECT Suggestion(HWND window, UINT from, UINT to)
{
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.left + MulDiv(r.right - r.left, static_cast<int>(to), static_cast<int>(from)),
            r.top + MulDiv(r.bottom - r.top, static_cast<int>(to), static_cast<int>(from))};
}

// The client area, every control's bounds and every font are the design's at dpi.
void ExpectDesignAt(HWND window, UINT dpi)
{
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(BoxOf(client), (Box{0, 0, ScaleToDpi(PickerDesign::ClientWidth, dpi),
                                  ScaleToDpi(PickerDesign::ClientHeight, dpi)}));
    ExpectFont(SendMessageW(window, WM_GETFONT, 0, 0), PickerDesign::FontHeight, dpi, "the window");

    std::vector<int> seen;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        seen.push_back(id);
        const PickerDesign::Control* design = DesignOf(id);
        ASSERT_NE(design, nullptr) << "a control the design does not have: " << id;
        RECT bounds{};
        GetWindowRect(child, &bounds);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
        EXPECT_EQ(BoxOf(bounds), Designed(design->Bounds, dpi)) << "control " << id;
        if (id != PickerDesign::Calendar.Id)
            ExpectFont(SendMessageW(child, WM_GETFONT, 0, 0), PickerDesign::FontHeight, dpi,
                       "option " + std::to_string(id));
    }
    EXPECT_EQ(seen.size(), 1 + PickerDesign::FormatButtons.size());

    const HWND calendar = GetDlgItem(window, PickerDesign::Calendar.Id);
    const std::pair<CalendarFont, int> calendarFonts[] = {
        {CalendarDayFont, PickerDesign::CalendarFonts.Day},
        {CalendarHeaderFont, PickerDesign::CalendarFonts.Header},
        {CalendarWeekdayFont, PickerDesign::CalendarFonts.Weekday},
    };
    for (const auto& [part, height] : calendarFonts)
        ExpectFont(SendMessageW(calendar, CVM_GETFONT, part, 0), height, dpi,
                   "the calendar's font " + std::to_string(part));
}

// Moves the window to dpi as the system would, from the DPI it has now.
void ChangeDpi(HWND window, UINT from, UINT to)
{
    RECT suggested = Suggestion(window, from, to);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
    RECT frame{};
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, suggested.left);
    EXPECT_EQ(frame.top, suggested.top);
}

}

// The picker's window moved between monitors and back: after each change the
// client area, every control's bounds and every font are the design's at the
// new DPI, computed afresh each time, so nothing drifts on the way back.
TEST(FormDpiChange, ClientAreaControlsAndFontsFollowTheDesign)
{
    const ProbedForm form;
    const HWND window = form.Handle();
    UINT dpi = GetDpiForWindow(window);
    for (const UINT next : {96u, 144u, 120u, 96u}) {
        SCOPED_TRACE(std::to_string(dpi) + " -> " + std::to_string(next) + " dpi");
        ChangeDpi(window, dpi, next);
        dpi = next;
        ExpectDesignAt(window, dpi);
    }
}

namespace {

// A Windows that lacks some of the newer functions, for one case: the
// look-ups are put back afterwards.
class OlderWindows : public testing::Test {
protected:
    ~OlderWindows() override { ReplaceSystemCalls(FSaved); }

    // Puts in force the system's calls as change leaves them.
    template <typename Change>
    void Play(Change change)
    {
        SystemCalls calls = System();
        change(calls);
        ReplaceSystemCalls(calls);
    }

private:
    SystemCalls FSaved = System();
};

UINT MonitorDpi = 0;

HRESULT WINAPI FakeDpiForMonitor(HMONITOR, int, UINT* x, UINT* y)
{
    *x = *y = MonitorDpi;
    return S_OK;
}

}

// Windows 8.1: no per-monitor v2 functions, only the monitor's DPI from
// shcore. The window starts at its monitor's DPI and follows a change.
TEST_F(OlderWindows, EightPointOneTakesTheMonitorsDpi)
{
    Play([](SystemCalls& calls) {
        calls.GetDpiForWindow = nullptr;
        calls.AdjustWindowRectExForDpi = nullptr;
        calls.GetSystemMetricsForDpi = nullptr;
        calls.GetDpiForMonitor = FakeDpiForMonitor;
    });
    for (const UINT start : {96u, 144u}) {
        SCOPED_TRACE("monitor at " + std::to_string(start) + " dpi");
        MonitorDpi = start;
        const ProbedForm form;
        ExpectDesignAt(form.Handle(), start);
        const UINT other = start == 96 ? 144 : 96;
        ChangeDpi(form.Handle(), start, other);
        ExpectDesignAt(form.Handle(), other);
    }
}

// Windows 7: none of them, nor shcore. The window starts at the system's DPI
// and still follows a change to any other.
TEST_F(OlderWindows, SevenTakesTheSystemsDpi)
{
    Play([](SystemCalls& calls) {
        calls.GetDpiForWindow = nullptr;
        calls.AdjustWindowRectExForDpi = nullptr;
        calls.GetSystemMetricsForDpi = nullptr;
        calls.SetDefaultDllDirectories = nullptr;
        calls.GetDpiForMonitor = nullptr;
    });
    const ProbedForm form;
    const UINT system = SystemDpi();
    ExpectDesignAt(form.Handle(), system);
    UINT dpi = system;
    for (const UINT next : {144u, 96u}) {
        SCOPED_TRACE(std::to_string(dpi) + " -> " + std::to_string(next) + " dpi");
        ChangeDpi(form.Handle(), dpi, next);
        dpi = next;
        ExpectDesignAt(form.Handle(), dpi);
    }
}

// At the system's DPI the fallbacks give what Windows 10 gives; at another,
// metrics agree to a pixel of rounding, and the frame is the system's scaled
// (a frame does not scale as Windows 10 scales it, which is why the form
// measures its client area afterwards).
TEST_F(OlderWindows, FramesAndMetricsScaleAsTheNewerFunctionsGiveThem)
{
    const SystemCalls newer = System();
    ASSERT_TRUE(newer.AdjustWindowRectExForDpi && newer.GetSystemMetricsForDpi)
        << "compares with a Windows that has them";
    Play([](SystemCalls& calls) {
        calls.AdjustWindowRectExForDpi = nullptr;
        calls.GetSystemMetricsForDpi = nullptr;
    });
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const UINT system = SystemDpi();
    RECT systemFrame{0, 0, 361, 439};
    ASSERT_TRUE(newer.AdjustWindowRectExForDpi(&systemFrame, style, FALSE, WS_EX_CONTROLPARENT, system));
    RECT got{0, 0, 361, 439};
    ASSERT_TRUE(AdjustWindowRectToDpi(got, style, WS_EX_CONTROLPARENT, system));
    EXPECT_EQ(BoxOf(got), BoxOf(systemFrame));
    for (const UINT dpi : {96u, 144u}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        got = RECT{0, 0, 361, 439};
        ASSERT_TRUE(AdjustWindowRectToDpi(got, style, WS_EX_CONTROLPARENT, dpi));
        const auto scaled = [&](LONG edge) { return MulDiv(edge, static_cast<int>(dpi), static_cast<int>(system)); };
        EXPECT_EQ(BoxOf(got), (Box{scaled(systemFrame.left), scaled(systemFrame.top),
                                   361 + scaled(systemFrame.right - 361), 439 + scaled(systemFrame.bottom - 439)}));
        for (const int metric : {SM_CXFOCUSBORDER, SM_CYFOCUSBORDER, SM_CXVSCROLL, SM_CYCAPTION})
            EXPECT_NEAR(SystemMetricAtDpi(metric, dpi), newer.GetSystemMetricsForDpi(metric, dpi), 1) << metric;
    }
}

// Without SetDefaultDllDirectories a system DLL is still loaded from the
// system directory, by its full path.
TEST_F(OlderWindows, SystemLibrariesComeFromTheSystemDirectory)
{
    wchar_t system[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    for (const bool searchFlags : {true, false}) {
        SCOPED_TRACE(searchFlags ? "with search flags" : "by full path");
        if (!searchFlags)
            Play([](SystemCalls& calls) { calls.SetDefaultDllDirectories = nullptr; });
        const UniqueModule shcore(LoadSystemLibrary(L"shcore.dll"));
        ASSERT_NE(shcore.get(), nullptr);
        wchar_t path[MAX_PATH] = {};
        ASSERT_GT(GetModuleFileNameW(shcore.get(), path, MAX_PATH), 0u);
        EXPECT_EQ(CompareStringOrdinal(path, static_cast<int>(wcslen(system)), system, -1, TRUE), CSTR_EQUAL) << path;
    }
}
