// Test support: the station fixture.
#include "support/StationTest.h"

namespace testsupport {

StationTest::StationTest(StationOptions options) {
    if (options.enterInstall) install.Enter();
    if (options.copyDemo) install.CopyDemo();
}

// The first load of a test settles the module: Linked then Linked registers once, Loaded then
// Linked registers at the second load, and Linked then Loaded is refused.
bool StationTest::UseModule(StationModule module) {
    if (module == StationModule::Linked) {
        if (!UsesLinkedStation()) UseLinkedStation();
    } else if (UsesLinkedStation()) {
        // The host keeps a linked module for good: it would make this load's stations too.
        ADD_FAILURE() << "the module file cannot be loaded after the linked module code";
        return false;
    }
    return true;
}

bool StationTest::LoadScenarioFile(const std::string& file, StationModule module) {
    // Cleared before anything can fail, so that a failed load leaves null and not a pointer to a
    // station of the previous scenario.
    station = nullptr;
    // The module is settled before the load, because the host makes the stations while it reads
    // the scenario; a refusal skips the load.
    if (!UseModule(module) || !Load(file)) return false;
    if (module == StationModule::Linked) station = host.Interface<ShuttlePB>("ISS");
    return true;
}

bool StationTest::LoadScenario(const std::string& scenario, StationModule module) {
    install.Write(kTestScenario, scenario);
    return LoadScenarioFile(kTestScenario, module);
}

ShuttlePB* StationTest::LoadStation(const std::vector<std::string>& lines, StationModule module) {
    if (!LoadScenario(StationScenario(lines), module)) return nullptr;
    // With Loaded, `station` stays null even after a good load, so null is no failure here;
    // LoadScenario's answer tells the two apart.
    if (module == StationModule::Linked && !station) ADD_FAILURE() << "no station ISS";
    return station;
}

ShuttlePB* StationTest::Station(const std::string& name) const {
    // A station of the module file is an object of that file's code, not of the test's.
    ShuttlePB* found = UsesLinkedStation() ? host.Interface<ShuttlePB>(name) : nullptr;
    // ADD_FAILURE records the failure without ending the test, so the caller still receives the
    // null.
    if (!found) ADD_FAILURE() << "no station " << name;
    return found;
}

bool StationTest::Place(const std::string& name, const VECTOR3& where, const std::string& ref) {
    std::string error;
    // The host takes `ref` before `where`; here it comes last so that it can default to ISS.
    const bool placed = host.Place(name, ref, where, &error);
    if (!placed) ADD_FAILURE() << error;
    return placed;
}

sim::Vessel* StationTest::Spawn(const std::string& name, const std::string& className,
                                const VECTOR3& where, const std::string& ref) {
    std::string error;
    sim::Vessel* vessel = host.Spawn(name, className, ref, where, &error);
    if (!vessel) ADD_FAILURE() << error;
    return vessel;
}

} // namespace testsupport
