#pragma once

#include "calendar/CalendarFontHeights.h"
#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"
#include "calendar/CalendarPointer.h"
#include "calendar/CalendarTyping.h"
#include "calendarview/CalendarNames.h"
#include "calendarview/CalendarPainting.h"
#include "calendarview/accessibility/AccessibleCalendar.h"
#include "platform/DateTime.h"
#include "toolkit/ChildControl.h"
#include "toolkit/WinControl.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The month calendar: lays out, paints and forwards input to CalendarModel,
// and describes itself to assistive technology.
class TCalendarView : public TWinControl, public TChildControl {
public:
    // The local date and time; a test passes a clock of its own.
    using LocalClock = std::function<TDateTime()>;

    // Creates the child control. designBounds are 96-dpi pixels in the parent's client area;
    // the control scales them, and its fonts' heights, with the parent's DPI (WindowDpi).
    TCalendarView(HWND parent, int controlId, const RECT& designBounds, const CalendarFontHeights& fontHeights,
                  LocalClock clock = Now);
    // The window goes first, so that no message it still gets meets a member already gone.
    ~TCalendarView() override;

    // One accessor for the window, which the child control asks for too.
    HWND Handle() const noexcept override { return TWinControl::Handle(); }

    // The selected day, or NoDate when none.
    TDateTime GetDate() const;
    // Makes day the only selected one, shows its month and focuses it; raises
    // OnChange when it differs from GetDate().
    void SetDate(TDateTime day);
    // Nothing when day == GetDate(); otherwise as SetDate.
    void AddSelectedDate(TDateTime day);

    // Raised by user selection (click, Enter, Space), also of the day already
    // selected, and by SetDate; never by navigation.
    std::function<void()> OnChange;

protected:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    // The test programs' probe reads what the control shows.
    friend class CalendarProbe;

    void Rescaled() override;

    // Draws the whole control into dc, whose origin is the client area's;
    // WM_PAINT (through a buffer) and WM_PRINTCLIENT both come here.
    void Paint(HDC dc, const RECT& bounds) const;
    void PaintWindow() const;
    RECT ClientRect() const noexcept;
    void LoadNames();
    void CreateFonts();
    void LayOut();
    void Refresh() const;
    template <typename Step>
    void Change(Step step);
    void FollowTheClock();
    bool ClockMessage(UINT message, WPARAM wParam);
    CalendarHit HitAt(LPARAM lParam) const;
    void Pointer(void (CalendarPointer::*step)(CalendarHit), LPARAM lParam);
    void PointerPressed(void (CalendarPointer::*step)(CalendarHit), LPARAM lParam);
    void PointerReleased(LPARAM lParam);
    void PointerMoved(LPARAM lParam);
    void PointerLeft();
    void Wheel(int delta);
    bool PressKey(WPARAM key, LPARAM flags);
    LRESULT DialogCode(const MSG* message) const;
    bool Type(wchar_t character);
    void PressPosted(LONG child);
    void FocusPart(CalendarHit part);
    void ShowView(CalendarMode mode);

    // What the accessibility servers read from the control and ask of it.
    class AccessibilityHost final : public AccessibleCalendarHost {
    public:
        explicit AccessibilityHost(TCalendarView& view) noexcept : FView(view) {}

        HWND Window() const noexcept override { return FView.Handle(); }
        const CalendarModel& Model() const noexcept override { return FView.FModel; }
        const CalendarLayout& Layout() const noexcept override { return FView.FLayout; }
        std::wstring TitleText() const override { return FView.FNames.Title(FView.FModel); }
        std::wstring DayName(TDateTime day) const override { return FView.FNames.DayName(day); }
        std::wstring CellName(int cell) const override { return FView.FNames.CellName(FView.FModel, cell); }
        std::wstring WeekdayName(int column) const override { return FView.FNames.WeekdayName(column); }
        std::wstring Words(const std::vector<CalendarWord>& words) const override;
        void PressLater(LONG child) override;
        void FocusPart(CalendarHit part) override { FView.FocusPart(part); }
        void ShowView(CalendarMode mode) override { FView.ShowView(mode); }

    private:
        TCalendarView& FView;
    };

    LocalClock FClock;
    CalendarModel FModel;
    CalendarPointer FPointer{FModel};
    CalendarFontHeights FFontHeights;
    CalendarFonts FFonts;
    CalendarLayout FLayout;
    CalendarNames FNames;
    CalendarTyping FTyping;
    bool FTrackingLeave = false;

    AccessibilityHost FAccessibilityHost{*this};
    AccessibleCalendar FAccessible{FAccessibilityHost};
};
