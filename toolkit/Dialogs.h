#pragma once

#include <string_view>

// A plain box with the text and an OK button, modal to the main window and
// titled with the application title.
void ShowMessage(std::string_view text);
