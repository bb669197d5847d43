// The path resolver: Windows-style relative paths found in a case-sensitive folder
// tree, module names, and paths that would leave the installation.
#include "platform/Paths.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Builds a small installation in a temporary folder, enters it, and then asks the platform
// functions for relative paths spelt as Windows code would spell them. A table of spellings
// exercises ResolvePath, then OpenFile, FileExists and RemoveFile are run against the same tree,
// and last come results too long for the buffer. googletest makes a new fixture for each test, so
// a file that one test creates or removes does not reach the next.
class PathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        install.Write("Config/Vessels/KorvaneStation.cfg", "Module = KorvaneStation\n");
        install.Write("Config/Vessels/ZOLB/Cargos/Fuel.cfg", "Mass = 100\n");
        install.Write("Modules/KorvaneStation.so", "");
        install.Write("Modules/Plugin/Tembrel.so", "");
        install.Write("Sound/ZAZUROZ/InGameHelp.txt", "help\n");
        install.Enter();
    }

    testsupport::TempInstall install;
};

TEST_F(PathsTest, FindsFilesWrittenTheWindowsWay) {
    // On Windows the native column only tells refused from accepted; the expected text there is
    // built from path instead.
    struct Case {
        const char* path;
        const char* native; // null: refused
        const char* why;
    } const cases[] = {
        {"Config\\Vessels\\KorvaneStation.cfg", "Config/Vessels/KorvaneStation.cfg", "backslashes"},
        {"config\\vessels\\korvanestation.CFG", "Config/Vessels/KorvaneStation.cfg",
         "every component in other case"},
        {"CONFIG/Vessels/ZOLB/cargos/fuel.cfg", "Config/Vessels/ZOLB/Cargos/Fuel.cfg",
         "mixed separators and case"},
        {"sound\\ZAZUROZ\\InGameHelp.txt", "Sound/ZAZUROZ/InGameHelp.txt",
         "the two spellings of the sound folder"},
        {"Modules\\KorvaneStation.dll", "Modules/KorvaneStation.so",
         "a module file is a shared object here"},
        {"modules\\plugin\\TEMBREL.DLL", "Modules/Plugin/Tembrel.so", "module name in other case"},
        {"config\\NewFile.txt", "Config/NewFile.txt", "a new file goes into the existing folder"},
        {".\\Config\\Vessels\\KorvaneStation.cfg", "Config/Vessels/KorvaneStation.cfg",
         "a leading dot component"},
        {"..\\outside.txt", nullptr, "climbs out"},
        {"Config\\..\\..\\outside.txt", nullptr, "climbs out further down"},
        {"Config/Vessels/..", nullptr, "ends in a climb"},
        {"/etc/passwd", nullptr, "absolute"},
        {"\\Config\\Vessels\\KorvaneStation.cfg", nullptr, "leading backslash"},
        {"C:\\Config\\Vessels\\KorvaneStation.cfg", nullptr, "drive"},
        {"C:Config", nullptr, "drive-relative"},
        {"", nullptr, "empty"},
    };
    for (const Case& c : cases) {
        // Far longer than any path in the table, so a refusal here comes from the path's form and
        // not from its length.
        char native[4096];
        const bool resolved = platform::ResolvePath(c.path, native, sizeof native);
        if (!c.native) {
            EXPECT_FALSE(resolved) << c.path << " (" << c.why << ")";
            // A refused path must also count as missing, even where the system has such a file, as
            // Unix systems do for /etc/passwd.
            EXPECT_FALSE(platform::FileExists(c.path)) << c.path;
            continue;
        }
        ASSERT_TRUE(resolved) << c.path << " (" << c.why << ")";
#ifdef _WIN32
        // Windows matches names without regard to case itself: the path keeps its
        // spelling and gets the native separators.
        std::string written = c.path;
        std::replace(written.begin(), written.end(), '/', '\\');
        // One side is a std::string, so EXPECT_EQ compares the text. Even a leading dot stays:
        // ".\Config\Vessels\KorvaneStation.cfg" is expected back unchanged.
        EXPECT_EQ(native, written) << c.path << " (" << c.why << ")";
#else
        EXPECT_STREQ(native, c.native) << c.path << " (" << c.why << ")";
#endif
    }
}

TEST_F(PathsTest, FileOperationsGoThroughTheResolver) {
    EXPECT_TRUE(platform::FileExists("config\\vessels\\korvanestation.cfg"));
    EXPECT_FALSE(platform::FileExists("config\\vessels\\Missing.cfg"));

    // Creating a file with a folder spelt in other case must not make a second folder.
    FILE* f = platform::OpenFile("config\\Vasktmp.cfg", "wb");
    // Stops the test here, because fclose must not be given a null pointer.
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(install.Exists("Config/Vasktmp.cfg"));
#ifndef _WIN32 // where folder names cannot differ by case alone
    EXPECT_FALSE(install.Exists("config"));
#endif
    EXPECT_EQ(platform::RemoveFile("CONFIG\\VASKTMP.CFG"), 0);
    EXPECT_FALSE(install.Exists("Config/Vasktmp.cfg"));

    // Opening for writing must fail as well, or the call would create a file above the
    // installation.
    EXPECT_EQ(platform::OpenFile("..\\escape.txt", "wb"), nullptr);
    EXPECT_NE(platform::RemoveFile("..\\escape.txt"), 0);
}

TEST_F(PathsTest, LongPathsAreRefusedNotCut) {
    std::string path = "Config";
    // Each round adds 11 characters to the first 6, so the loop ends after 454 rounds at exactly
    // 5000.
    while (path.size() < 5000)
        path += "\\abcdefghij";
    char native[64];
    // The path has 33 characters and would fit the array; the limit that counts is the size
    // passed, 10.
    EXPECT_FALSE(platform::ResolvePath("Config\\Vessels\\KorvaneStation.cfg", native, 10));
    EXPECT_FALSE(platform::ResolvePath(path.c_str(), native, sizeof native));
}

} // namespace
