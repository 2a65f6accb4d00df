#pragma once

#include <string_view>

class TWinControl;

// Every box is modal to the main window and titled with the application
// title. The application hands both down once it has them, so a box needs
// nothing from the layer above; a box shown before has no owner. One box at
// a time: asked for while another is open, a box shows once that one closes.
void SetBoxTitle(std::string_view title);
void SetBoxOwner(const TWinControl* window) noexcept;

// A plain box with the text and an OK button.
void ShowMessage(std::string_view text);

// A box with the error icon and an OK button: the last report of an error, so
// it cannot fail in turn.
void ShowErrorBox(const wchar_t* text) noexcept;
