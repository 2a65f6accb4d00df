#pragma once

#include "toolkit/GdiObjects.h"

// The one factory of the UI's fonts: Segoe UI of a character height in
// 96-dpi pixels at the given DPI, smoothed as the user chose. Raises
// Exception with the system's text when the font cannot be made.
UniqueFont CreateUiFont(int designHeight, UINT dpi, int weight = FW_NORMAL);
