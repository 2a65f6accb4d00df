#pragma once

#include "platform/UniqueHandle.h"

#include <windows.h>

// Owners of GDI objects and memory device contexts.

template <typename T>
using UniqueGdiObject = UniqueHandle<NullHandleTraits<T, &DeleteObject>>;
using UniqueFont = UniqueGdiObject<HFONT>;
using UniqueBrush = UniqueGdiObject<HBRUSH>;
using UniqueBitmap = UniqueGdiObject<HBITMAP>;
using UniquePen = UniqueGdiObject<HPEN>;

using UniqueMemoryDc = UniqueHandle<NullHandleTraits<HDC, &DeleteDC>>;
