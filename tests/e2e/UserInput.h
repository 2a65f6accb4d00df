#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

// Real input through the system's input queue, as a person's mouse and
// keyboard would produce it. Each returns false when the system refused the events.

// Moves the pointer to a point of the virtual screen and clicks the left button there.
bool ClickAt(POINT screen);

// The left button pressed at a point, moved to others while held, and
// released at the last of them.
bool PressAt(POINT screen);
bool MoveTo(POINT screen);
bool ReleaseAt(POINT screen);

// Two clicks at a point, quick enough to make a double-click.
bool DoubleClickAt(POINT screen);

// Turns the wheel by delta (WHEEL_DELTA a notch, positive away from the user)
// with the pointer at a point that the turn carries, as a press does.
bool TurnWheelAt(POINT screen, int delta);

// Presses the keys in order and releases them in reverse, as a chord such as Shift+Tab.
bool PressKeys(std::initializer_list<WORD> virtualKeys);

// Presses and releases each key in turn, as typing does.
bool TypeKeys(std::initializer_list<WORD> virtualKeys);

// Types the characters as a keyboard whose layout has them would: the system
// hands each to the focused window as a character, whatever the layout.
bool TypeText(std::wstring_view text);
