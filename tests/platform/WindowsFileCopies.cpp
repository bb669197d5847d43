// Copies of files and folders as the tests make them on Windows, where the test
// programs carry their own std::filesystem::copy and copy_file (tests/support): over
// existing files and into existing folders on one drive, as on Linux.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test copies from a "from" tree with new texts, in most cases towards a "to" folder whose
// a.txt holds an old text, and reads the result back. The text found shows whether a file was
// replaced, kept or never made. SetUp builds both trees anew and TearDown deletes them, so no test
// depends on another.
class WindowsFileCopies : public ::testing::Test {
  protected:
    void SetUp() override {
        // The seed and the test's name make up the folder's name, so tests of one run do not share
        // a folder. A later run with the same seed gets the same path, which is why leftovers are
        // removed first.
        root_ =
            fs::temp_directory_path() /
            ("file-copies-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // Folders are made before the writes because an ofstream does not create them.
        fs::create_directories(root_ / "from" / "sub");
        Write("from/a.txt", "new a");
        Write("from/sub/b.txt", "new b");
        fs::create_directories(root_ / "to");
        Write("to/a.txt", "old a");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so a copy that follows
        // sees the whole text.
        std::ofstream(root_ / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(root_ / name, std::ios::binary);
        // A file that cannot be opened reads as an empty string, which fails the comparisons with
        // the expected texts.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root_;
};

TEST_F(WindowsFileCopies, FolderIntoAnExistingFolder) {
    // Both options matter: without recursive the sub folder is left out, and without
    // overwrite_existing the old a.txt is an error.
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
        // Puts back the text an earlier case replaced, and makes the target at least as new as the
        // source for update_existing.
        Write("to/a.txt", "old a");
        std::error_code ec;
        EXPECT_EQ(fs::copy_file(root_ / "from/a.txt", root_ / "to/a.txt", c.options, ec), c.copied);
        // A skipped copy answers false but is no error, unlike the calls after the loop.
        EXPECT_FALSE(ec) << ec.message();
        EXPECT_EQ(Read("to/a.txt"), c.content);
    }
    std::error_code ec;
    EXPECT_FALSE(fs::copy_file(root_ / "from/a.txt", root_ / "to/a.txt", ec));
    EXPECT_EQ(ec, std::errc::file_exists);
    EXPECT_FALSE(fs::copy_file(root_ / "from/a.txt", root_ / "from/a.txt",
                               fs::copy_options::overwrite_existing, ec));
    EXPECT_EQ(ec, std::errc::file_exists) << "a file is never copied onto itself";
}

TEST_F(WindowsFileCopies, WithoutRecursionOnlyTheFilesOfTheFolder) {
    // The target does not exist yet, so the copy creates it.
    fs::copy(root_ / "from", root_ / "flat");
    EXPECT_EQ(Read("flat/a.txt"), "new a");
    EXPECT_FALSE(fs::exists(root_ / "flat/sub"));
}

} // namespace
#endif
