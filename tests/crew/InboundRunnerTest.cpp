// Crew coming aboard in a scripted run of station-sim on the demo's crew scenario, with
// the modules as they are installed: the crew vessel is placed into the airlock box by
// the script and is aboard in the scenario saved afterwards.
#include "support/HostTest.h"
#include "support/RunStationSim.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InboundRunner, ScriptPlacesTheCrewVesselIntoTheAirlockAndHeIsSavedAboard) {
    testsupport::TempInstall install;
    install.CopyDemo();
    install.Write("eva.txt", "run 1\n"
                             "vessels before.txt\n"
                             "place Vask_Sci-Eve ISS 0 -5.8 17.5\n"
                             "run 0.5\n"
                             "vessels after.txt\n"
                             "print focus\n"
                             "save saved.scn\n");
    // Run from the installation, so the script's files land there.
    const int code = testsupport::RunStationSim(
        install.Root(),
        {"--root", install.Root(), "--script", install.Path("eva.txt"), "Scenarios/Crew.scn"},
        install.Path("out.txt"), install.Path("out.txt"));
    ASSERT_EQ(code, 0) << install.Read("out.txt");
    EXPECT_EQ(install.Read("out.txt"), "ISS\n");

    // Far from the airlock for a second he stays outside; in the box he comes aboard.
    EXPECT_NE(install.Read("before.txt").find("Vask_Sci-Eve\tVask"), std::string::npos);
    EXPECT_EQ(install.Read("after.txt").find("Vask_Sci-Eve"), std::string::npos);
    const std::string saved = install.Read("saved.scn");
    const size_t iss = saved.find("ISS:KorvaneStation\n");
    ASSERT_NE(iss, std::string::npos) << saved;
    const std::string block = saved.substr(iss, saved.find("END\n", iss) - iss);
    EXPECT_NE(block.find("  VASKCREW Sci-Eve-31-69-58\n"), std::string::npos) << block;
    EXPECT_NE(block.find("  VASKCREW Capt-John_Doe-35-70-80\n"), std::string::npos) << block;
}

} // namespace
