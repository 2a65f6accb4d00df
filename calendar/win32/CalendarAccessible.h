#pragma once

#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"
#include "calendar/win32/CalendarChildren.h"

#include <windows.h>

#include <oleacc.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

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
    // Acts on the child as a click does, once the control's queue gets to it
    // and if it is still shown and available then: the client must not wait
    // for what the action starts (a pick may show a box).
    virtual void PressLater(LONG child) = 0;
    // Gives the control the keyboard focus and, for a cell, moves the
    // calendar's focus there, as the arrow keys do; picks nothing.
    virtual void FocusPart(CalendarHit part) = 0;

protected:
    ~CalendarAccessibleHost() = default;
};

// The calendar as assistive technology sees it, written by hand because the
// control draws everything itself. It lives as long as any client holds it;
// once the control is gone every call fails as disconnected. Child ids are
// not 1..n, so the object lists its children itself (IEnumVARIANT), as
// AccessibleChildren asks.
class CalendarAccessible final : public IAccessible, public IEnumVARIANT {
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

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

private:
    ~CalendarAccessible() = default;

    // The shown part a child variant names, or nothing when it names none.
    bool Resolve(const VARIANT& child, CalendarHit& part) const noexcept;
    // The common frame of a call about one child: disconnected, unknown
    // child and exceptions are answered here; body gets the resolved part.
    template <typename Body>
    HRESULT OnPart(const VARIANT& child, Body body) const noexcept;
    // The shown parts' ids in reading order.
    std::vector<LONG> Children() const;
    LONG State(CalendarHit part) const noexcept;
    bool HasFocus() const noexcept;

    std::atomic<ULONG> FReferences = 1;
    CalendarAccessibleHost* FHost;
    // Where the enumeration of the children stands.
    ULONG FCursor = 0;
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
