#pragma once

#include <windows.h>

#include <initializer_list>

// Real input through the system's input queue, as a person's mouse and
// keyboard would produce it. Each returns false when the system refused the events.

// Moves the pointer to a point of the virtual screen and clicks the left button there.
bool ClickAt(POINT screen);

// Presses the keys in order and releases them in reverse, as a chord such as Shift+Tab.
bool PressKeys(std::initializer_list<WORD> virtualKeys);
