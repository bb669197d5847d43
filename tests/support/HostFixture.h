// Test support: a temporary installation folder and a headless host loaded from it.
//
//   TempInstall   a fresh folder under the system's temporary folder, removed at the end.
//                 CopyDemo() fills it with the demo installation: the files of demo/ and
//                 the built modules (Modules/ShuttlePB.so, ...) but nothing that runs of
//                 build/demo left there; Write() adds or replaces single files. Paths are
//                 relative to the installation, with "/" (use the demo's folder
//                 spellings: Config/Vessels/, Scenarios/, Meshes/, Modules/, ...).
//   HostTest      a GoogleTest fixture holding a TempInstall (`install`) and a sim::Host
//                 (`host`). Load("Scenarios/X.scn") loads through the host and fails the
//                 test with the host's reason; then use `host` directly (Step, PressKey,
//                 TypeText, DrawHud, Save, ...) or the shortcuts below.
//
// The station module comes from the installation's Modules/ShuttlePB.so, loaded afresh
// for every test (its module-wide state starts new). A test that wants to reach into the
// ShuttlePB object calls UseLinkedStation() before Load: the station is then made by the
// module code linked into the test executable, and host.Interface<ShuttlePB>("ISS")
// gives the object. Module-wide state of the linked code lives as long as the process.
//
// Example:
//   class CrewTest : public testsupport::HostTest {};
//   TEST_F(CrewTest, WelcomeOnHud) {
//       install.CopyDemo();
//       ASSERT_TRUE(Load("Scenarios/ISS.scn"));
//       host.Step();
//       EXPECT_TRUE(HudContains("Welcome"));
//       EXPECT_TRUE(HasEvent("create\tISS\tShuttlePB"));
//   }
#pragma once

#include "sim/Host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

class TempInstall {
  public:
    TempInstall();
    ~TempInstall();
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    const std::string& Root() const { return root_; }
    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

    // Copies the demo installation (demo/ and the built modules) into the folder.
    void CopyDemo();
    // Writes a file (creating its folders), replacing what was there.
    void Write(const std::string& relative, const std::string& text);
    // The file's text, or "" when it cannot be read.
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    void Remove(const std::string& relative);

  private:
    std::string root_;
};

class HostTest : public ::testing::Test {
  protected:
    void TearDown() override { host.Unload(); }

    // Makes "ShuttlePB" vessels from the module code linked into the test executable.
    void UseLinkedStation();
    // Opens the installation and loads the scenario; on failure the test fails with the
    // host's reason and the answer is false.
    bool Load(const std::string& scenario);

    sim::Vessel* Vessel(const std::string& name) const { return host.Find(name); }
    // The texts of a fresh HUD frame, one per entry.
    std::vector<std::string> HudTexts();
    bool HudContains(const std::string& part);
    // Events in the --log form without the time: "create\tNAME\tCLASS", "debug\tTEXT", ...
    std::vector<std::string> EventLines() const;
    bool HasEvent(const std::string& line) const;

    TempInstall install;
    sim::Host host;
};

} // namespace testsupport
