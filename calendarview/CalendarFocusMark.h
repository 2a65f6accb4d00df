#pragma once

#include <windows.h>

// The system's focus border at a DPI: cx the width of the mark's left and
// right sides, cy the height of its top and bottom. Never thinner than the
// border at 96 dpi scaled as the design is, since some systems report it
// unscaled.
SIZE FocusBorder(unsigned dpi);

// The colour of a mark (the focus, the line across a day out of reach) on a
// cell filled with the system colour fill, whose text has the system colour
// text: one that stands out from the fill, and only the theme's own colours
// under high contrast.
COLORREF MarkColourOn(int fill, int text);

// A dotted frame just inside rect, as the system draws focus, each side as
// thick as border.
void DrawFocusMark(HDC dc, const RECT& rect, COLORREF colour, SIZE border);
