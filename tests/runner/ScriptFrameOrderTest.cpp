// Where the script's commands stand in the simulator's frame: a `delete` between steps is
// a deletion from one of the simulator's dialogs, carried out at the end of the next
// frame's world update and so before that frame's keys, entries and HUD; what the
// station deletes from its own keys keeps the frame's end.
#include "support/HostTest.h"
#include "support/RunStationSim.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScriptFrameOrderTest : public ::testing::Test {
  protected:
    void SetUp() override { install.CopyDemo(); }

    // The low-oxygen demo: the station, its oxygen reserve at 10 %, an oxygen tank
    // of 480 kg 20 m away; `Spare` is a second tank 30 m away.
    int Run(const std::string& script) {
        work.Write("s.txt", "spawn Spare ZOLB\\Cargos\\OxygenTank ISS 0 0 30\n" + script);
        const int code = testsupport::RunStationSim(
            work.Root(), {"--root", install.Root(), "--script", "s.txt", "Scenarios/LowOxygen.scn"},
            work.Path("out.txt"), work.Path("err.txt"));
        out = work.Read("out.txt");
        err = work.Read("err.txt");
        return code;
    }

    testsupport::TempInstall install, work;
    std::string out, err;
};

TEST_F(ScriptFrameOrderTest, ADeletionBetweenStepsIsDoneBeforeTheNextKey) {
    const struct {
        const char* script;
        const char* shows; // a line of the output
    } cases[] = {
        // The deleted tank is neither grappled nor consumed, with or without a step.
        {"step\nkey F7\ndelete Oxygen\ndelete Spare\nkey C\nhud -\n",
         "\tUnable to grapple cargo (not in range or slot not empty?)\n"},
        {"delete Oxygen\ndelete Spare\nkey Ctrl+O\nhud -\n",
         "\tno oxygen cargo found aboard or in vincinity\n"},
        {"delete Oxygen\nkey Ctrl+O\nhud -\n", "\t480.00kg of oxygen added to ISS tank\n"},
        {"delete Oxygen\nstep\nkey Ctrl+O\nhud -\n", "\t480.00kg of oxygen added to ISS tank\n"},
        // Until then it is in the list, and the next step's vessels still see it.
        {"delete Oxygen\nvessels -\n", "\nOxygen\tZOLB\\Cargos\\OxygenTank\t"},
        // The focus vessel deleted: the key goes to the nearest vessel left.
        {"delete ISS\nprint focus\nkey F7\nprint focus\n", "ISS\nOxygen\n"},
        // Deleted by the station's own key, a tank stays in the list until the step ends.
        {"key Ctrl+O\nvessels -\n", "\nOxygen\tZOLB\\Cargos\\OxygenTank\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(Run(c.script), 0) << err;
        EXPECT_NE(out.find(c.shows), std::string::npos) << out;
    }
    // Consumed by a key, the tank is gone once the step has ended.
    ASSERT_EQ(Run("key Ctrl+O\nstep\nvessels -\n"), 0) << err;
    EXPECT_EQ(out.find("\nOxygen\t"), std::string::npos) << out;
}

} // namespace
