// The file search stand-in: wildcard patterns in a folder matched without regard to
// case, names in ascending order whatever order the folder keeps them in.
#include "platform/FileSearch.h"
#include "support/HostTest.h"

#include "platform/BoundedText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Search(const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(pattern, &data);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        names.push_back(data.cFileName);
    } while (FindNextFileA(search, &data));
    EXPECT_TRUE(FindClose(search));
    return names;
}

class FileSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Written out of order, so that the folder's own order is not the sorted one.
        for (const char* name : {"Cargos/zeta.cfg", "Cargos/B.CFG", "Cargos/a.cfg",
                                 "Cargos/notes.txt", "Cargos/Sub.cfg/inner.cfg"})
            install_.Write(std::string("Config/") + name, ";\n");
        install_.Enter();
    }

    testsupport::TempInstall install_;
};

TEST_F(FileSearchTest, MatchesWithoutRegardToCaseInAscendingOrder) {
    // Folders are matched without regard to case too; a folder named like a match is
    // not a file and is left out (Windows' own search, used there, lists it).
#ifdef _WIN32
    const std::vector<std::string> expected = {"a.cfg", "B.CFG", "Sub.cfg", "zeta.cfg"};
#else
    const std::vector<std::string> expected = {"a.cfg", "B.CFG", "zeta.cfg"};
#endif
    EXPECT_EQ(Search("config\\cargos\\*.cfg"), expected);
    EXPECT_EQ(Search("Config/Cargos/*.CFG"), expected);
}

TEST_F(FileSearchTest, NothingFoundHoldsNoSearch) {
    EXPECT_TRUE(Search("Config\\Cargos\\*.msh").empty());
    EXPECT_TRUE(Search("Config\\Missing\\*.cfg").empty());
    EXPECT_TRUE(Search("..\\*.cfg").empty());
    // Every search above was released: more of them than the pool holds still work.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Search("Config\\Cargos\\?.cfg").size(), 2u);
}

// A folder read in batches of names lists every file once, in order, across the batches'
// ends; two searches of it at once keep their own places.
TEST(FileSearchBatches, EveryNameOnceInOrderAcrossBatches) {
    testsupport::TempInstall install;
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        const int n = (i * 37) % 300; // written out of order
        const std::string name = "f" + std::to_string(1000 + n) + (n % 3 ? ".cfg" : ".CFG");
        install.Write("Many/" + name, "");
        expected.push_back(name);
    }
    install.Write("Many/other.txt", "");
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return platform::CompareNoCase(a.c_str(), b.c_str()) < 0;
    });
    install.Enter();
    EXPECT_EQ(Search("many\\*.cfg"), expected);

    WIN32_FIND_DATAA first, second;
    HANDLE a = FindFirstFileA("Many\\*.cfg", &first);
    HANDLE b = FindFirstFileA("Many\\*.cfg", &second);
    ASSERT_NE(a, INVALID_HANDLE_VALUE);
    ASSERT_NE(b, INVALID_HANDLE_VALUE);
    for (int i = 1; i < 200; ++i)
        ASSERT_TRUE(FindNextFileA(a, &first));
    EXPECT_EQ(std::string(first.cFileName), expected[199]);
    EXPECT_EQ(std::string(second.cFileName), expected[0]);
    ASSERT_TRUE(FindNextFileA(b, &second));
    EXPECT_EQ(std::string(second.cFileName), expected[1]);
    FindClose(a);
    FindClose(b);
}

} // namespace
