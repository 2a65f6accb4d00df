#include "ui/Unit1.h"

#include "calendar/win32/CalendarProbeMessages.h"
#include "platform/Dpi.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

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

}

// The picker's window moved between monitors and back: after each change the
// client area, every control's bounds and every font are the design's at the
// new DPI, computed afresh each time, so nothing drifts on the way back.
TEST(FormDpiChange, ClientAreaControlsAndFontsFollowTheDesign)
{
    TForm1 form;
    const HWND window = form.Handle();
    UINT dpi = GetDpiForWindow(window);
    for (const UINT next : {96u, 144u, 120u, 96u}) {
        SCOPED_TRACE(std::to_string(dpi) + " -> " + std::to_string(next) + " dpi");
        RECT suggested = Suggestion(window, dpi, next);
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(next, next), reinterpret_cast<LPARAM>(&suggested));
        dpi = next;

        RECT frame{};
        GetWindowRect(window, &frame);
        EXPECT_EQ(frame.left, suggested.left);
        EXPECT_EQ(frame.top, suggested.top);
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
}
