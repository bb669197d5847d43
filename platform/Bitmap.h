// The module's bitmap resources and their loading by identifier. The only resource is
// the panel bitmap 101: 14 by 9 pixels, 16 colours, every pixel white.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include "simapi/WinTypes.h"

struct HBITMAP__ {
    int width;
    int height;
    int colours;
    const COLORREF* pixels; // width * height, row by row
};

// Null for an unknown resource identifier.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
#endif

#define IDB_PANEL_BACKGROUND 101
