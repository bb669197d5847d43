// The oxygen warning as a user of the runner sees it in the event log: a scenario saved
// with eight crew aboard and a reserve just above 10 %, run at time acceleration 10.
#include "support/HostTest.h"
#include "support/RunStationSim.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(LifeSupportRun, OxygenWarningInTheEventLog) {
    testsupport::TempInstall install;
    install.CopyDemo();
    std::string crew;
    for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"})
        crew += std::string("  VASKCREW Ast-") + name + "-30-70-70\n";
    // 8 x 4.75e-6 / 6 % per second: the 0.0002 % above the mark last 31.6 s, so the
    // reserve crosses 10 % in the fourth step of 10 s.
    std::vector<std::string> lines = {"O2_TANK 10.0002"};
    for (const std::string& line : testsupport::BlockLines(crew))
        lines.push_back(line);
    install.Write("Scenarios/Low.scn", testsupport::StationScenario(lines));
    // The warning drops the acceleration to 1; set back to 10, the reserve goes on
    // below the mark without a second warning.
    install.Write("run.txt", "warp 10\nrun 60\nprint warp\nwarp 10\nrun 1000\n");
    const int code = testsupport::RunStationSim(install.Root(),
                                                {"--root", install.Root(), "--dt", "1", "--script",
                                                 install.Path("run.txt"), "--log",
                                                 install.Path("log.txt"), "Scenarios/Low.scn"},
                                                install.Path("out.txt"), install.Path("out.txt"));
    ASSERT_EQ(code, 0) << install.Read("out.txt");
    EXPECT_EQ(install.Read("out.txt"), "1\n");

    std::vector<std::string> warpAndDebug;
    std::istringstream log(install.Read("log.txt"));
    for (std::string line; std::getline(log, line);)
        if (line.find("\twarp\t") != std::string::npos ||
            line.find("\tdebug\t") != std::string::npos)
            warpAndDebug.push_back(line);
    const std::vector<std::string> expected = {
        "0.000\twarp\t10",
        "40.000\twarp\t1",
        "40.000\tdebug\tWARNING: ZOLB ISS OXYGEN RESERVE LOWER THAN 10%",
        "50.000\tdebug\t",
        "60.000\twarp\t10",
    };
    EXPECT_EQ(warpAndDebug, expected);
}

} // namespace
