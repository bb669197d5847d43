// The project's one version: station-sim --version gives the version CMake set, and the
// changelog's newest section is that version's.
#include "support/RunStationSim.h"
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(Version, TheRunnerAndTheChangelogGiveTheVersionSetInCMake) {
    testsupport::TempInstall work;
    EXPECT_EQ(testsupport::RunStationSim(work.Root(), "--version", work.Path("out.txt"),
                                         work.Path("err.txt")),
              0);
    EXPECT_EQ(work.Read("out.txt"), "station-sim " STATION_VERSION "\n");

    std::ifstream changelog(STATION_SOURCE_DIR "/CHANGELOG.md");
    std::string newest;
    for (std::string line; newest.empty() && std::getline(changelog, line);)
        if (line.rfind("## ", 0) == 0) newest = line.substr(3);
    EXPECT_EQ(newest, STATION_VERSION) << "CHANGELOG.md says what this version changed";
}

} // namespace
