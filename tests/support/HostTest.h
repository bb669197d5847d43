// Test support: a temporary installation folder and a headless host loaded from it.
//
//   HostTest      a GoogleTest fixture holding a TempInstall (`install`) and a sim::Host
//                 (`host`). Load("Scenarios/X.scn") loads through the host and fails the
//                 test with the host's reason; then use `host` directly (Step, PressKey,
//                 TypeText, DrawHud, Save, ...) or the shortcuts below.
//
// The station module comes from the installation's Modules/KorvaneStation.so, loaded afresh
// for every test (its module-wide state starts new). A test that wants to reach into the
// ShuttlePB object calls UseLinkedStation() before Load: the station is then made by the
// module code linked into the test executable, and host.Interface<ShuttlePB>("ISS")
// gives the object. Module-wide state of the linked code lives as long as the process;
// the fixture returns it to that of a freshly loaded module when the test ends, so that
// no test sees what an earlier one left there.
//
// Example:
//   class CrewTest : public testsupport::HostTest {};
//   TEST_F(CrewTest, WelcomeOnHud) {
//       install.CopyDemo();
//       ASSERT_TRUE(Load("Scenarios/ISS.scn"));
//       host.Step();
//       EXPECT_TRUE(HudContains("Welcome"));
//       EXPECT_TRUE(HasEvent("create\tISS\tKorvaneStation"));
//   }
#pragma once

#include "sim/Host.h"
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// The one scenario file the fixtures write; the tests load what they build from here.
constexpr const char* kTestScenario = "Scenarios/Test.scn";

// Returns the module-wide state of the module code linked into the test executable to
// that of a freshly loaded module. HostTest does so after every test; tests that start
// the linked code without it call this when they end.
void ResetLinkedModule();

// A test of the linked module code without a host: it starts and ends with the
// module-wide state of a freshly loaded module.
class LinkedModuleTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetLinkedModule(); }
    void TearDown() override { ResetLinkedModule(); }
};

class HostTest : public ::testing::Test {
  protected:
    void TearDown() override;

    // Makes "KorvaneStation" vessels from the module code linked into the test executable,
    // for the rest of the test (the host keeps a linked module across loads).
    void UseLinkedStation();
    bool UsesLinkedStation() const { return linkedStation_; }
    // Opens the installation and loads the scenario; on failure the test fails with the
    // host's reason and the answer is false.
    bool Load(const std::string& scenario);
    // Writes `text` as kTestScenario and loads it as Load does.
    bool LoadScenarioText(const std::string& text);
    // Writes `text` as kTestScenario and loads it into the open host in place of the
    // world, the modules staying loaded, as the simulator loads one scenario after
    // another; on failure the test fails with the host's reason.
    bool ReloadScenarioText(const std::string& text);

    sim::Vessel* Vessel(const std::string& name) const { return host.Find(name); }
    // The texts of a fresh HUD frame, one per entry.
    std::vector<std::string> HudTexts();
    bool HudContains(const std::string& part);
    // Events in the --log form without the time: "create\tNAME\tCLASS", "debug\tTEXT", ...
    std::vector<std::string> EventLines() const;
    bool HasEvent(const std::string& line) const;

    TempInstall install;
    sim::Host host;

  private:
    bool linkedStation_ = false;
};

} // namespace testsupport
