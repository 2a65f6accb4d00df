#include "toolkit/RadioButton.h"

#include "platform/Exceptions.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Unicode.h"

#include <commctrl.h>

#include <iterator>

namespace {

bool IsRadioButton(HWND window) noexcept
{
    wchar_t className[8]{};
    if (!GetClassNameW(window, className, static_cast<int>(std::size(className)))
        || CompareStringOrdinal(className, -1, WC_BUTTONW, -1, TRUE) != CSTR_EQUAL)
        return false;
    const auto type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void TakeParentFont(HWND window, BOOL redraw) noexcept
{
    const LRESULT font = SendMessageW(GetParent(window), WM_GETFONT, 0, 0);
    SendMessageW(window, WM_SETFONT, static_cast<WPARAM>(font), redraw);
}

} // namespace

TRadioButton::TRadioButton(HWND parent, int controlId, const RECT& designBounds, std::string_view caption,
                           bool startsGroup)
    : TChildControl(parent, designBounds)
{
    // The dialog manager moves the focus with Tab to the group's first button
    // and with the arrows inside the group.
    const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (startsGroup ? WS_TABSTOP | WS_GROUP : 0);
    const Placement at = Placed();
    FWindow.reset(CreateWindowExW(0, WC_BUTTONW, WideFromUtf8(caption).c_str(), style, at.X, at.Y, at.Width,
                                  at.Height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)),
                                  GetModuleHandleW(nullptr), nullptr));
    if (!FWindow)
        RaiseLastOSError("CreateWindowExW");
    if (!SetWindowSubclass(Handle(), &Tracked, 0, reinterpret_cast<DWORD_PTR>(this)))
        throw Exception("SetWindowSubclass failed");
    TakeParentFont(Handle(), FALSE);
}

LRESULT CALLBACK TRadioButton::Tracked(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) noexcept
{
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &Tracked, 0);
        reinterpret_cast<TRadioButton*>(self)->FWindow.release();
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

bool TRadioButton::GetChecked() const noexcept
{
    return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TRadioButton::SetChecked(bool checked) noexcept
{
    // BM_SETCHECK leaves the other buttons alone; a click would not.
    if (checked) {
        for (HWND sibling = GetWindow(GetParent(Handle()), GW_CHILD); sibling;
             sibling = GetWindow(sibling, GW_HWNDNEXT)) {
            if (sibling != Handle() && IsRadioButton(sibling))
                SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::Rescaled()
{
    TakeParentFont(Handle(), TRUE);
}
