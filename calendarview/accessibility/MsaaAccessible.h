#pragma once

#include "calendar/CalendarHit.h"
#include "calendarview/accessibility/AccessibleCalendarHost.h"
#include "calendarview/accessibility/ComObject.h"
#include "calendarview/accessibility/MsaaChildEnumerator.h"
#include "calendarview/accessibility/UiaElementOwner.h"

#include <windows.h>

#include <oleacc.h>
#include <servprov.h>

#include <vector>

// The calendar as one client sees it through MSAA: the COM object that
// serves what calendar/CalendarAccessibility says the parts are. Each client
// gets an object of its own (MsaaClients), which lives as long as that
// client holds it; once the control is gone every call fails as
// disconnected. Child ids are not 1..n, so the children are listed by an
// enumerator (IEnumVARIANT), as AccessibleChildren asks. UI Automation
// reaches the same parts through the service IAccessibleEx (UiaElement).
class MsaaAccessible final : public ComObject<MsaaAccessible, IAccessible, IServiceProvider>,
                             public UiaElementOwner,
                             public MsaaChildList {
public:
    // What an object tells the side that served it.
    class Owner {
    public:
        // The object's last client let go.
        virtual void Forget(const MsaaAccessible* accessible) noexcept = 0;

    protected:
        ~Owner() = default;
    };

    MsaaAccessible(AccessibleCalendarHost& host, Owner& owner) noexcept : FHost(&host), FOwner(&owner) {}
    MsaaAccessible(const MsaaAccessible&) = delete;
    MsaaAccessible& operator=(const MsaaAccessible&) = delete;

    // The control is going away: later calls fail, remote clients are cut off.
    void Disconnect() noexcept;

    // The shown children's ids in reading order, for the enumerator; fails as
    // any call does once the control is gone.
    HRESULT ReadChildren(std::vector<LONG>& children) const noexcept override;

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
    AccessibleCalendarHost* Host() const noexcept override { return FHost; }
    IUnknown* Object() noexcept override { return static_cast<IAccessible*>(this); }

    friend ComObject;

    ~MsaaAccessible();

    void* Interface(REFIID iid) noexcept;

    // Every method's frame: out-parameters checked and cleared, a
    // disconnected object refused, no exception let out; body gets the host.
    template <typename Body, typename... Out>
    HRESULT Serve(Body body, Out*... out) const noexcept;
    // The same for a call about one child: an id the view shown now does not
    // carry is refused, never taken for what stands there now; body gets the
    // host and the part.
    template <typename Body, typename... Out>
    HRESULT ServePart(const VARIANT& child, Body body, Out*... out) const noexcept;

    AccessibleCalendarHost* FHost;
    Owner* FOwner;
};
