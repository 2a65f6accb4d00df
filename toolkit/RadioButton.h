#pragma once

#include "toolkit/ChildControl.h"
#include "toolkit/UniqueWindow.h"

#include <string_view>

// A standard auto radio button. All radio buttons of one parent form one
// group: checking one, by click or from code, unchecks the others.
class TRadioButton : public TChildControl {
public:
    // designBounds are 96-dpi pixels in the parent's client area. The first
    // button of a group is its tab stop; it takes the parent's font.
    TRadioButton(HWND parent, int controlId, const RECT& designBounds, std::string_view caption,
                 bool startsGroup = false);
    HWND Handle() const noexcept override { return FWindow.get(); }

    bool GetChecked() const noexcept;
    void SetChecked(bool checked) noexcept;

private:
    // Takes the parent's font again: the form made a new one for the DPI.
    void Rescaled() override;

    // Hears the window go, also with its parent, so the handle never names a window that is gone.
    static LRESULT CALLBACK Tracked(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self) noexcept;

    UniqueWindow FWindow;
};
