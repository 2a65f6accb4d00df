#include "calendar/win32/CalendarView.h"

#include "calendar/win32/CalendarProbeMessages.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <array>
#include <iterator>

namespace {

constexpr std::array<int, 7> Elements{COLOR_WINDOW,   COLOR_WINDOWTEXT, COLOR_HIGHLIGHT,    COLOR_HIGHLIGHTTEXT,
                                      COLOR_GRAYTEXT, COLOR_BTNFACE,    COLOR_HOTLIGHT};

// Sets the system's colours as a high-contrast theme would, and puts the
// old ones back: the change outlives the process otherwise.
class SystemColours {
public:
    explicit SystemColours(const std::array<COLORREF, Elements.size()>& colours)
    {
        for (std::size_t i = 0; i < Elements.size(); ++i)
            FOld[i] = GetSysColor(Elements[i]);
        FChanged = SetSysColors(static_cast<int>(Elements.size()), Elements.data(), colours.data()) != FALSE;
    }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;
    ~SystemColours()
    {
        if (FChanged)
            SetSysColors(static_cast<int>(Elements.size()), Elements.data(), FOld.data());
    }
    bool Changed() const noexcept { return FChanged; }

private:
    std::array<COLORREF, Elements.size()> FOld{};
    bool FChanged = false;
};

// The control rendered into a bitmap, as WM_PRINTCLIENT draws it.
class Rendering {
public:
    explicit Rendering(HWND window)
    {
        RECT client{};
        GetClientRect(window, &client);
        FBitmap.reset(CreateCompatibleBitmap(FScreen, client.right, client.bottom));
        FOld = SelectObject(FDc.get(), FBitmap.get());
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(FDc.get()), PRF_CLIENT);
    }
    Rendering(const Rendering&) = delete;
    Rendering& operator=(const Rendering&) = delete;
    ~Rendering()
    {
        SelectObject(FDc.get(), FOld);
        ReleaseDC(nullptr, FScreen);
    }
    COLORREF At(int x, int y) const { return GetPixel(FDc.get(), x, y); }

private:
    HDC FScreen = GetDC(nullptr);
    UniqueMemoryDc FDc{CreateCompatibleDC(FScreen)};
    UniqueBitmap FBitmap;
    HGDIOBJ FOld = nullptr;
};

}

TEST(CalendarColours, DrawsWithTheSystemsColoursOnly)
{
    TCalendarView calendar(HWND_MESSAGE, 100, RECT{8, 8, 354, 377});
    calendar.SetDate(EncodeDate(2026, 10, 14));
    const SystemColours theme({RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 255, 255), RGB(0, 0, 128), RGB(0, 255, 0),
                               RGB(64, 0, 64), RGB(255, 0, 255)});
    ASSERT_TRUE(theme.Changed());
    const auto dayPoint = [&](TDateTime day) {
        return SendMessageW(calendar.Handle(), CVM_GETDAYPOINT, static_cast<WPARAM>(static_cast<INT_PTR>(day)), 0);
    };
    // The mouse over a day: its cell is hot, and the selection and focus stay.
    SendMessageW(calendar.Handle(), WM_MOUSEMOVE, 0, dayPoint(EncodeDate(2026, 10, 21)));
    const Rendering picture(calendar.Handle());

    const auto beside = [&](TDateTime day, int dx, int dy) {
        const LRESULT point = dayPoint(day);
        return picture.At(GET_X_LPARAM(point) + dx, GET_Y_LPARAM(point) + dy);
    };
    EXPECT_EQ(beside(EncodeDate(2026, 10, 14), -15, -15), RGB(0, 255, 255)) << "selection";
    EXPECT_EQ(beside(EncodeDate(2026, 10, 22), -15, -15), RGB(0, 0, 0)) << "window";
    EXPECT_EQ(picture.At(0, 0), RGB(0, 255, 0)) << "frame";
    // The hot frame lies in the gap round the cell, beyond the marks inside
    // it: leftwards from beside the digits, the first colour that is not the
    // window's.
    int dx = -15;
    while (dx > -60 && beside(EncodeDate(2026, 10, 21), dx, -15) == RGB(0, 0, 0))
        --dx;
    EXPECT_EQ(beside(EncodeDate(2026, 10, 21), dx, -15), RGB(255, 0, 255)) << "hot day, " << dx;
    EXPECT_EQ(beside(EncodeDate(2026, 10, 21), -15, -15), RGB(0, 0, 0)) << "inside the hot day";
    EXPECT_EQ(SendMessageW(calendar.Handle(), CVM_GETSELECTED, 0, 0), static_cast<LRESULT>(EncodeDate(2026, 10, 14)));
    EXPECT_EQ(SendMessageW(calendar.Handle(), CVM_GETFOCUSEDDAY, 0, 0), static_cast<LRESULT>(EncodeDate(2026, 10, 14)));

    // Every pixel is one of the theme's colours, or a blend of text on its background.
    int themed = 0, total = 0;
    RECT client{};
    GetClientRect(calendar.Handle(), &client);
    for (int y = 0; y < client.bottom; y += 3)
        for (int x = 0; x < client.right; x += 3, ++total) {
            const COLORREF c = picture.At(x, y);
            themed += c == RGB(0, 0, 0) || c == RGB(255, 255, 0) || c == RGB(0, 255, 255) || c == RGB(0, 0, 128)
                      || c == RGB(0, 255, 0) || c == RGB(64, 0, 64) || c == RGB(255, 0, 255);
        }
    EXPECT_GT(themed, total * 9 / 10);
}
