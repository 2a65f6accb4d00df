#pragma once

#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"

#include <windows.h>

#include <oleacc.h>

#include <atomic>
#include <memory>
#include <string>

// Child ids of the calendar's accessible object are the parts' own numbers:
// the header's buttons, then the cells of the shown grid. CHILDID_SELF is the
// control, part None.
constexpr LONG ChildOf(CalendarHit part) noexcept
{
    if (part.Part != CalendarHitPart::Cell)
        return static_cast<LONG>(part.Part);
    return part.Cell < 0 ? CHILDID_SELF : static_cast<LONG>(CalendarHitPart::Cell) + part.Cell;
}
static_assert(ChildOf({}) == CHILDID_SELF);

inline constexpr LONG CalendarPreviousChild = ChildOf({CalendarHitPart::Previous});
inline constexpr LONG CalendarTitleChild = ChildOf({CalendarHitPart::Title});
inline constexpr LONG CalendarNextChild = ChildOf({CalendarHitPart::Next});
inline constexpr LONG CalendarFirstCellChild = ChildOf({CalendarHitPart::Cell, 0});

// The part a child id names; Part None for CHILDID_SELF. No check against the shown grid.
CalendarHit PartOf(LONG child) noexcept;

// What the accessible object reads from its control and asks of it.
class CalendarAccessibleHost {
public:
    virtual HWND Handle() const noexcept = 0;
    virtual const CalendarModel& Model() const noexcept = 0;
    virtual const CalendarLayout& Layout() const noexcept = 0;
    virtual std::wstring TitleText() const = 0;
    // A day in the user's long date format.
    virtual std::wstring DayName(TDateTime day) const = 0;
    // What a cell of the shown grid holds, said in full: a day, a month or a year.
    virtual std::wstring CellName(int cell) const = 0;
    // Acts on the part as a click does, once the control's queue gets to it:
    // the client must not wait for what the action starts (a pick may show a box).
    virtual void PressLater(CalendarHit part) = 0;

protected:
    ~CalendarAccessibleHost() = default;
};

// The calendar as assistive technology sees it, written by hand because the
// control draws everything itself. It lives as long as any client holds it;
// once the control is gone every call fails as disconnected.
class CalendarAccessible final : public IAccessible {
public:
    explicit CalendarAccessible(CalendarAccessibleHost& host) noexcept : FHost(&host) {}
    CalendarAccessible(const CalendarAccessible&) = delete;
    CalendarAccessible& operator=(const CalendarAccessible&) = delete;

    // The control is going away: later calls fail, remote clients are cut off.
    void Disconnect() noexcept;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~CalendarAccessible() = default;

    // The shown part a child variant names, or nothing when it names none.
    bool Resolve(const VARIANT& child, CalendarHit& part) const noexcept;
    // The common frame of a call about one child: disconnected, unknown
    // child and exceptions are answered here; body gets the resolved part.
    template <typename Body>
    HRESULT OnPart(const VARIANT& child, Body body) const noexcept;
    LONG ChildCount() const noexcept;
    LONG State(CalendarHit part) const noexcept;
    bool HasFocus() const noexcept;

    std::atomic<ULONG> FReferences = 1;
    CalendarAccessibleHost* FHost;
};

struct DisconnectAndRelease {
    void operator()(CalendarAccessible* accessible) const noexcept
    {
        accessible->Disconnect();
        accessible->Release();
    }
};
// The control's own reference to its accessible object.
using UniqueCalendarAccessible = std::unique_ptr<CalendarAccessible, DisconnectAndRelease>;
