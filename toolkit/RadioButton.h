#pragma once

#include "platform/win32/UniqueHandle.h"
#include "toolkit/ChildControl.h"

#include <string_view>

// A child window of a standard class. Its parent may have destroyed it
// already, together with itself.
struct ChildWindowTraits {
    using Handle = HWND;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept
    {
        if (IsWindow(h))
            DestroyWindow(h);
    }
};
using UniqueChildWindow = UniqueHandle<ChildWindowTraits>;

// A standard auto radio button. All radio buttons of one parent form one
// group: checking one, by click or from code, unchecks the others.
class TRadioButton : public TChildControl {
public:
    // designBounds are 96-dpi pixels in the parent's client area. The first
    // button of a group is its tab stop; it takes the parent's font.
    TRadioButton(HWND parent, int controlId, const RECT& designBounds, std::string_view caption,
                 bool startsGroup = false);

    HWND Handle() const noexcept { return FHandle.get(); }

    bool GetChecked() const noexcept;
    void SetChecked(bool checked) noexcept;

private:
    HWND ControlWindow() const noexcept override { return Handle(); }
    // Takes the parent's font again: the form made a new one for the DPI.
    void Rescaled() override;

    UniqueChildWindow FHandle;
};
