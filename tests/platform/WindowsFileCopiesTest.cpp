// Copies of files and folders as the tests make them on Windows, where the test
// programs carry their own std::filesystem::copy and copy_file (tests/support): over
// existing files and into existing folders on one drive, as on Linux.
#ifdef _WIN32
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The tests copy between two small trees, where texts starting with "new" mark the source and
// "old" the target, and compare what they read afterwards. All files live in a temporary
// installation folder owned by the fixture. Reads and writes take names relative to it, while the
// std::filesystem calls take full paths built from root_, so the current folder plays no part.
class WindowsFileCopies : public ::testing::Test {
  protected:
    void SetUp() override {
        // No folders are made beforehand: the tests rely on Write creating from/sub and to along
        // with the files.
        Write("from/a.txt", "new a");
        Write("from/sub/b.txt", "new b");
        Write("to/a.txt", "old a");
    }

    void Write(const std::string& name, const std::string& text) { folder_.Write(name, text); }
    std::string Read(const std::string& name) { return folder_.Read(name); }

    testsupport::TempInstall folder_;
    // Initialised from folder_, so it must stay declared after it; members are built in the order
    // of declaration.
    const fs::path root_ = folder_.Root();
};

TEST_F(WindowsFileCopies, FolderIntoAnExistingFolder) {
    fs::copy(root_ / "from", root_ / "to",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    EXPECT_EQ(Read("to/a.txt"), "new a");
    EXPECT_EQ(Read("to/sub/b.txt"), "new b");
}

TEST_F(WindowsFileCopies, ExistingFilesFollowTheOptions) {
    const struct {
        fs::copy_options options;
        bool copied;
        const char* content;
    } cases[] = {
        {fs::copy_options::overwrite_existing, true, "new a"},
        {fs::copy_options::skip_existing, false, "old a"},
        {fs::copy_options::update_existing, false, "old a"}, // the target is not older
    };
    for (const auto& c : cases) {
        // Needed in every round, as the overwriting case leaves "new a" behind and update_existing
        // compares the write times.
        Write("to/a.txt", "old a");
        std::error_code ec;
        EXPECT_EQ(fs::copy_file(root_ / "from/a.txt", root_ / "to/a.txt", c.options, ec), c.copied);
        EXPECT_FALSE(ec) << ec.message();
        EXPECT_EQ(Read("to/a.txt"), c.content);
    }
    std::error_code ec;
    // Without options an existing target is an error, where skip_existing above only answered
    // false.
    EXPECT_FALSE(fs::copy_file(root_ / "from/a.txt", root_ / "to/a.txt", ec));
    EXPECT_EQ(ec, std::errc::file_exists);
    EXPECT_FALSE(fs::copy_file(root_ / "from/a.txt", root_ / "from/a.txt",
                               fs::copy_options::overwrite_existing, ec));
    EXPECT_EQ(ec, std::errc::file_exists) << "a file is never copied onto itself";
}

TEST_F(WindowsFileCopies, WithoutRecursionOnlyTheFilesOfTheFolder) {
    // With no options given, copy takes the files directly in the folder and passes over its
    // subfolders.
    fs::copy(root_ / "from", root_ / "flat");
    EXPECT_EQ(Read("flat/a.txt"), "new a");
    EXPECT_FALSE(fs::exists(root_ / "flat/sub"));
}

} // namespace
#endif
