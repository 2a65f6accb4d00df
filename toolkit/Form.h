#pragma once

#include "toolkit/GdiObjects.h"
#include "toolkit/WinControl.h"

#include <functional>
#include <optional>
#include <string_view>

// What closing a form does: a close handler may keep the window.
enum class TCloseAction { None, Free };
using TCloseEvent = std::function<void(TCloseAction& action)>;

// A top-level window of fixed size with a single border, a system menu and a
// minimise button. Sizes are 96-dpi design values scaled to the window's DPI.
class TForm : public TWinControl {
public:
    // The font is Segoe UI of designFontHeight, the character height.
    TForm(std::string_view className, std::string_view caption, int designClientWidth, int designClientHeight,
          int designFontHeight);
    ~TForm() override;

    // Shows the window as the starting program asked, as far as the picker
    // can be of use that way (FirstShowCommand).
    void Show();

    // Moves to the suggested rectangle's corner, takes the design's client
    // size at dpi and rescales the font and every control. WM_DPICHANGED
    // calls it; Wine never sends that message, so a test sends it.
    void ChangeDpi(UINT dpi, const RECT& suggested);

    // The font that controls of this form take over.
    HFONT Font() const noexcept { return FFont.get(); }

    // Runs once each time the window shows, however it shows, before anyone sees it.
    std::function<void()> OnShow;
    TCloseEvent OnClose;
    // Runs when the window is destroyed. The application ends its message
    // loop here for the main form.
    std::function<void()> OnGone;

protected:
    // Each form moves and resizes its own controls to the new DPI; the
    // form's font is already the new one then.
    virtual void ScaleControls(UINT dpi);

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void SizeToDesign(UINT dpi, std::optional<POINT> topLeft);
    void Close();
    void VisibilityChanged(bool visible);
    void PassToControls(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void TellControls(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    bool Activated(WPARAM wParam) noexcept;
    void SaveFocus() noexcept;
    void RestoreFocus() noexcept;

    int FDesignClientWidth;
    int FDesignClientHeight;
    int FDesignFontHeight;
    UniqueFont FFont;
    HWND FFocused = nullptr;
    // Whether the window is shown, and so set up for it.
    bool FShown = false;
};
