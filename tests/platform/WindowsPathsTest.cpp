// Paths on Windows: the resolver keeps Windows' own matching of names without regard to
// case, writes native separators, and still refuses what would leave the installation,
// including the device names that Windows opens in place of a file.
#ifdef _WIN32
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

TEST(WindowsPaths, ResolvedPathsUseBackslashes) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"config\\vessels\\ZOLB\\Cargos\\Fuel.cfg", "config\\vessels\\ZOLB\\Cargos\\Fuel.cfg"},
        {"Config/Vessels/KorvaneStation.cfg", "Config\\Vessels\\KorvaneStation.cfg"},
        {"Modules\\Vask.dll", "Modules\\Vask.dll"}, // no renaming of module files here
        {"CONSOLE.cfg", "CONSOLE.cfg"},             // a name that merely starts like a device
        {"Config\\COM10.cfg", "Config\\COM10.cfg"},
    };
    for (const auto& c : cases) {
        char out[MAX_PATH];
        ASSERT_TRUE(platform::ResolvePath(c.path, out, sizeof out)) << c.path;
        EXPECT_STREQ(out, c.expected);
    }
}

TEST(WindowsPaths, RefusedPaths) {
    const char* const refused[] = {
        "..\\Config\\KorvaneStation.cfg", // climbs out
        "Config\\..\\..\\secret.txt",     // climbs out further down
        "C:\\Windows\\win.ini",           // a drive
        "\\\\server\\share\\file.cfg",    // a network share
        "\\Config\\KorvaneStation.cfg",   // the root of the drive
        "Config\\Vessels\\CON.cfg",       // devices, with any extension and in any folder
        "nul",
        "Config\\aux .cfg",
        "Config\\Vessels\\com1.cfg",
        "LPT9.txt",
        "prn.cfg\\x",
        "Config\\CONOUT$",
    };
    for (const char* path : refused) {
        char out[MAX_PATH] = "untouched";
        EXPECT_FALSE(platform::ResolvePath(path, out, sizeof out)) << path;
        EXPECT_STREQ(out, "") << path;
    }
}

// Windows itself opens "nul.cfg" in any folder as the null device, so a vessel class or
// cargo named "nul" would read as an empty file instead of a missing one.
TEST(WindowsPaths, DeviceNamesAreMissingFiles) {
    FILE* device = std::fopen("nul.cfg", "rb");
    ASSERT_NE(device, nullptr) << "Windows opens the device itself";
    std::fclose(device);
    EXPECT_EQ(platform::OpenFile("nul.cfg", "rb"), nullptr);
    EXPECT_FALSE(platform::FileExists("Config\\NUL.cfg"));
}

TEST(WindowsPaths, OverlongPathIsRefused) {
    const std::string path(MAX_PATH, 'a');
    char out[MAX_PATH];
    EXPECT_FALSE(platform::ResolvePath(path.c_str(), out, sizeof out));
    EXPECT_STREQ(out, "");
}

} // namespace
#endif
