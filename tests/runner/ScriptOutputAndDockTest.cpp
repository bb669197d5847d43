// The script commands that the demo leans on: echo, "-" as standard output, and dock,
// with the reasons they give when they cannot do what is asked.
#include "support/StationSimTest.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class ScriptCommandsTest : public testsupport::StationSimTest {
  protected:
    void SetUp() override {
        StationSimTest::SetUp();
        install.Write(
            "Scenarios/Two.scn",
            testsupport::Scenario(testsupport::OrbitingShip("ISS", "KorvaneStation") +
                                  testsupport::OrbitingShip("Tender", "Tender", {}, 0, 300)));
    }

    // The script on Scenarios/Two.scn; its output and errors in `out` and `err`.
    int Run(const std::string& script) {
        const testsupport::StationSimRun r = RunScript(script, {"Scenarios/Two.scn"});
        out = r.out;
        err = r.err;
        return r.code;
    }

    std::string out, err;
};

TEST_F(ScriptCommandsTest, EchoAndDashWriteToStandardOutputInOrder) {
    ASSERT_EQ(Run("echo  two  spaces # stay, and so does this\n"
                  "vessels -\n"
                  "echo\n"
                  "save -\n"),
              0)
        << err;
    // Only the one space after `echo` is taken as a separator; the second stays at the front of
    // the output. rfind from position 0 matches only at the very start.
    EXPECT_EQ(out.rfind(" two  spaces # stay, and so does this\nISS\tKorvaneStation\t", 0), 0u)
        << out;
    EXPECT_NE(out.find("\nTender\tTender\t12000.000\t12000.000\t"), std::string::npos) << out;
    // The first line end closes the last vessel line and the second is the empty echo, so this
    // also shows that the saved scenario comes after both.
    EXPECT_NE(out.find("\n\nBEGIN_"), std::string::npos) << "an empty echo is an empty line";
    EXPECT_NE(out.find("Tender:Tender\n"), std::string::npos) << out;
    EXPECT_FALSE(work.Exists("-")) << "\"-\" is no file name";
}

TEST_F(ScriptCommandsTest, DockMovesTheSecondVesselToTheFirstsPort) {
    ASSERT_EQ(Run("dock ISS 1 Tender 0\nvessels -\nkey F6\nhud h.txt\n"), 0) << err;
    // ISS dock 2 is at (0, -20.4, -3.5) facing -y; the tender's port sits 2 m above its
    // centre, so the tender comes to stand 2 m below the station's port.
    EXPECT_NE(out.find("Tender\tTender\t12000.000\t12000.000\t6771000.000 -22.400 -3.500"),
              std::string::npos)
        << out;
    // Ports count from 0 in the script and from 1 on the HUD: port 1 in the `dock` command is
    // shown as Dock 2.
    EXPECT_NE(work.Read("h.txt").find("Dock 2 status: Tender"), std::string::npos);
}

TEST_F(ScriptCommandsTest, DockRefusalsNameTheirReason) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"dock ISS 1 Tender", "usage: dock NAME PORT NAME PORT"},
        {"dock ISS one Tender 0", "usage: dock NAME PORT NAME PORT"},
        {"dock ISS -1 Tender 0", "usage: dock NAME PORT NAME PORT"},
        {"dock ISS 5 Tender 0", "no such docking port"},
        {"dock ISS 0 Nobody 0", "two different vessels are needed"},
        {"dock ISS 0 ISS 1", "two different vessels are needed"},
    };
    // A missing, non-numeric or negative port gets the usage line, while 5 is a valid number that
    // ISS has no port for.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(std::string(c.line) + "\n"), 1) << c.line;
        EXPECT_NE(err.find(std::string("script line 1: ") + c.reason), std::string::npos)
            << c.line << ": " << err;
    }
    EXPECT_EQ(Run("dock ISS 0 Tender 0\ndock ISS 0 Tender 0\n"), 1);
    EXPECT_NE(err.find("script line 2: docking port in use"), std::string::npos) << err;
}

} // namespace
