// The module's bitmap resources. On Windows they come from the resource script; here the
// panel bitmap is built in.
#include "platform/Bitmap.h"

#ifndef _WIN32
#include <cstdint>

namespace {

constexpr int kPanelWidth = 14;
constexpr int kPanelHeight = 9;

struct PanelPixels {
    COLORREF pixels[kPanelWidth * kPanelHeight];
    constexpr PanelPixels() : pixels() {
        for (COLORREF& p : pixels)
            p = 0xFFFFFF;
    }
};

constexpr PanelPixels kPanelPixels;
HBITMAP__ gPanelBitmap = {kPanelWidth, kPanelHeight, 16, kPanelPixels.pixels};

} // namespace

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    if (!instance) return nullptr;
    const uintptr_t id = reinterpret_cast<uintptr_t>(name);
    if (id != IDB_PANEL_BACKGROUND) return nullptr;
    return &gPanelBitmap;
}
#endif
