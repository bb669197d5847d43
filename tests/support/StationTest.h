// Test support: the station fixture, a headless host with the station module loaded in a
// temporary installation, on which every folder's station tests build.
//
//   StationTest   a HostTest whose installation is the demo's, copied when the test
//                 starts (a test may change its files before it loads). LoadScenario
//                 writes a scenario text as kTestScenario (HostTest.h) and loads it
//                 with the stations of the module code chosen; LoadStation loads
//                 the one station "ISS" in orbit with the lines a test gives in its block.
//                 After a load `station` is ISS (null when the scenario has none), and
//                 Station, Crew, Cargo, Message and EmptyMass reach a station by name.
//
// What the folders' tests really differ in is an option, not a copy:
//   - StationModule: the station made by the module code linked into the test (the
//     ShuttlePB object can be reached; the default) or by the installation's own
//     Modules/KorvaneStation module file, loaded afresh for the test as the simulator
//     does. The host keeps a linked module registered for the test's lifetime, so the
//     first load of a test decides.
//   - StationOptions: the demo installation copied or an empty folder to write one into,
//     and whether the folder is the working folder for the test (for code that finds
//     its files relative to it, as the module's own paths and a manager started by the
//     test do).
//
// Example:
//   class CrewKeys : public testsupport::StationTest {};
//   TEST_F(CrewKeys, EvaOfTheOnlyMember) {
//       ASSERT_TRUE(LoadStation({testsupport::CrewLine("Capt", "John_Doe", 35)}));
//       EXPECT_EQ(Crew().GetCrewCount(), 1);
//   }
#pragma once

#include "station/ShuttlePB.h"
#include "support/HostTest.h"
#include "support/Scenario.h"

#include <string>
#include <vector>

namespace testsupport {

enum class StationModule {
    Linked, // the module code linked into the test executable
    Loaded, // the installation's module file, loaded by the host
};

struct StationOptions {
    bool copyDemo = true;      // lay out the demo installation when the test starts
    bool enterInstall = false; // make the installation the working folder for the test
};

class StationTest : public HostTest {
  protected:
    // The installation is laid out here rather than in SetUp, so that a fixture of a
    // folder may give SetUp its own work without calling this one's.
    explicit StationTest(StationOptions options = {});

    // Writes `scenario` as kTestScenario and loads it with the stations made by `module`;
    // on failure the test fails with the host's reason and the answer is false.
    bool LoadScenario(const std::string& scenario, StationModule module = StationModule::Linked);
    // Loads a scenario file of the installation ("Scenarios/Docked.scn" of the demo).
    bool LoadScenarioFile(const std::string& file, StationModule module = StationModule::Linked);
    // The one station "ISS" in orbit with `lines` in its block (StationScenario); the
    // answer is the station, or null when it did not load.
    ShuttlePB* LoadStation(const std::vector<std::string>& lines = {},
                           StationModule module = StationModule::Linked);

    // A station of the linked module code by name; fails the test when there is none.
    ShuttlePB* Station(const std::string& name = "ISS") const;
    CrewManager& Crew(const std::string& name = "ISS") const { return Station(name)->Crew(); }
    CargoManager& Cargo(const std::string& name = "ISS") const { return Station(name)->Cargo(); }
    std::string Message(const std::string& name = "ISS") const {
        return Station(name)->MessageText();
    }
    double EmptyMass(const std::string& name = "ISS") const { return Vessel(name)->emptyMass; }

    // A vessel marked for deletion stays in the host's list until the frame ends; here it
    // counts as gone.
    bool Exists(const std::string& name) const {
        const sim::Vessel* v = host.Find(name);
        return v && !v->killPending;
    }
    // Moves a vessel to `where` in the frame of `ref`; fails the test when it cannot.
    bool Place(const std::string& name, const VECTOR3& where, const std::string& ref = "ISS");
    // A new vessel at `where` in the frame of `ref`; fails the test when there is none.
    sim::Vessel* Spawn(const std::string& name, const std::string& className, const VECTOR3& where,
                       const std::string& ref = "ISS");

    // ISS after the last load, or null.
    ShuttlePB* station = nullptr;

  private:
    bool UseModule(StationModule module);
};

} // namespace testsupport
