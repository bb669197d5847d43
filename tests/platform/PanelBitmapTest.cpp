// The panel bitmap 101 as the station's panel loads it with LoadBitmapA: 14 by 9 pixels,
// 16 colours, every pixel white; found in the resources of the module holding the code,
// and on Windows in those of the built KorvaneStation.dll.
#include "platform/Bitmap.h"
#include "platform/Modules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BitmapFacts {
    int width = 0;
    int height = 0;
    int colours = 0; // colours of the stored image
    int whitePixels = 0;
};

#ifdef _WIN32
BitmapFacts Describe(HINSTANCE instance, HBITMAP bitmap) {
    BitmapFacts facts;
    BITMAP info{};
    if (GetObjectA(bitmap, sizeof info, &info) != sizeof info) return facts;
    facts.width = info.bmWidth;
    facts.height = info.bmHeight;

    // LoadBitmapA gives a bitmap in the screen's format; the colour count is the stored one.
    HRSRC resource =
        FindResourceA(instance, MAKEINTRESOURCEA(IDB_PANEL_BACKGROUND), MAKEINTRESOURCEA(2));
    HGLOBAL data = resource ? LoadResource(instance, resource) : nullptr;
    const auto* header = data ? static_cast<const BITMAPINFOHEADER*>(LockResource(data)) : nullptr;
    if (header && SizeofResource(instance, resource) >= sizeof *header)
        facts.colours = header->biBitCount == 4 ? 16 : 1 << header->biBitCount;

    BITMAPINFO want{};
    want.bmiHeader.biSize = sizeof want.bmiHeader;
    want.bmiHeader.biWidth = facts.width;
    want.bmiHeader.biHeight = -facts.height; // top row first
    want.bmiHeader.biPlanes = 1;
    want.bmiHeader.biBitCount = 32;
    want.bmiHeader.biCompression = BI_RGB;
    DWORD pixels[14 * 9] = {};
    if (facts.width * facts.height > static_cast<int>(sizeof pixels / sizeof pixels[0]))
        return facts;
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(facts.height), pixels, &want,
                               DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (int i = 0; i < rows * facts.width; ++i)
        if ((pixels[i] & 0xFFFFFF) == 0xFFFFFF) ++facts.whitePixels;
    return facts;
}
#else
BitmapFacts Describe(HINSTANCE, HBITMAP bitmap) {
    BitmapFacts facts;
    facts.width = bitmap->width;
    facts.height = bitmap->height;
    facts.colours = bitmap->colours;
    for (int i = 0; i < bitmap->width * bitmap->height; ++i)
        if (bitmap->pixels[i] == 0xFFFFFF) ++facts.whitePixels;
    return facts;
}
#endif

void ExpectPanelBitmap(HINSTANCE instance) {
    HBITMAP bitmap = LoadBitmapA(instance, MAKEINTRESOURCEA(IDB_PANEL_BACKGROUND));
    ASSERT_NE(bitmap, nullptr);
    const BitmapFacts facts = Describe(instance, bitmap);
    EXPECT_EQ(facts.width, 14);
    EXPECT_EQ(facts.height, 9);
    EXPECT_EQ(facts.colours, 16);
    EXPECT_EQ(facts.whitePixels, 14 * 9);
}

TEST(PanelBitmap, FoundInTheResourcesOfTheCodeThatLoadsIt) {
    ASSERT_NE(platform::GetModuleInstance(), nullptr);
    ExpectPanelBitmap(platform::GetModuleInstance());
}

TEST(PanelBitmap, OtherIdentifiersFindNothing) {
    EXPECT_EQ(LoadBitmapA(platform::GetModuleInstance(), MAKEINTRESOURCEA(102)), nullptr);
}

#ifdef _WIN32
// The module as shipped: LoadLibraryA runs its DllMain, the entry points are exported
// under their plain names, and the bitmap is in the DLL's own resources.
TEST(PanelBitmap, InTheBuiltModuleDll) {
    const std::string path = std::string(STATION_INSTALL_DIR) + "/Modules/KorvaneStation.dll";
    HMODULE module = LoadLibraryA(path.c_str());
    ASSERT_NE(module, nullptr) << path << " error " << GetLastError();
    EXPECT_NE(GetProcAddress(module, "ovcInit"), nullptr);
    EXPECT_NE(GetProcAddress(module, "ovcExit"), nullptr);
    ExpectPanelBitmap(module);
    FreeLibrary(module);
}
#endif

} // namespace
