#pragma once

#include "calendar/CalendarHit.h"
#include "calendar/win32/CalendarAccessibleHost.h"
#include "calendar/win32/CalendarElementOwner.h"
#include "calendar/win32/ComObject.h"

#include <windows.h>

#include <oleacc.h>
#include <servprov.h>

#include <vector>

class CalendarAccessibleClients;

// The calendar as one client sees it through MSAA: the COM object that
// serves what calendar/CalendarAccessibility says the parts are. Each client
// gets an object of its own (CalendarAccessibleClients), which lives as long
// as that client holds it; once the control is gone every call fails as
// disconnected. Child ids are not 1..n, so the children are listed by an
// enumerator (IEnumVARIANT), as AccessibleChildren asks. UI Automation
// reaches the same parts through the service IAccessibleEx (CalendarElement).
class CalendarAccessible final : public ComObject<CalendarAccessible, IAccessible, IServiceProvider>,
                                 public CalendarElementOwner {
public:
    CalendarAccessible(CalendarAccessibleHost& host, CalendarAccessibleClients& clients) noexcept
        : FHost(&host), FClients(&clients)
    {
    }
    CalendarAccessible(const CalendarAccessible&) = delete;
    CalendarAccessible& operator=(const CalendarAccessible&) = delete;

    // The shown children's ids in reading order, for the enumerator; fails as
    // any call does once the control is gone.
    HRESULT ReadChildren(std::vector<LONG>& children) const noexcept;

    // Each request for the children makes an enumerator of the client's own.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override;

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

    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID iid, void** object) override;

private:
    IAccessible* Accessible() noexcept override { return this; }
    CalendarAccessibleHost* Host() const noexcept override { return FHost; }

    friend class CalendarAccessibleClients;
    friend ComObject;

    ~CalendarAccessible();

    void* Interface(REFIID iid) noexcept;

    // The control is going away: later calls fail, remote clients are cut off.
    void Disconnect() noexcept;

    // Every method's frame: out-parameters checked and cleared, a
    // disconnected object refused, no exception let out; body gets the host.
    template <typename Body, typename... Out>
    HRESULT Serve(Body body, Out*... out) const noexcept;
    // The same for a call about one child: an id the view shown now does not
    // carry is refused, never taken for what stands there now; body gets the
    // host and the part.
    template <typename Body, typename... Out>
    HRESULT ServePart(const VARIANT& child, Body body, Out*... out) const noexcept;

    CalendarAccessibleHost* FHost;
    CalendarAccessibleClients* FClients;
};
