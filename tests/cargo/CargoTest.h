// Cargo tests through the headless host (the station fixture, support/StationTest.h): a
// temporary copy of the demo installation (cargo files, meshes, the cargo system's
// marker), a generic vessel class "Carrier" (450000 kg, no module) that a test's own
// CargoManager can be started on, and the station module linked into the test so that
// its ShuttlePB can be looked into.
//
//   LoadShips(Ship("Carrier", "Carrier"));   // one generic vessel
//   CargoManager cargo;
//   cargo.Init(CarrierHandle());
//
//   LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,500,FuelTank,"}));
//   Station()->Cargo().GetCargoCount();
#pragma once

#include "CargoInstallTest.h"
#include "support/Scenario.h"

#include "cargo/CargoManager.h"
#include "sim/Host.h"

#include <string>
#include <vector>

constexpr double kCarrierEmptyMass = 450000.0;

// The geometry the station gives its first slots (position m, rotation degrees).
inline VECTOR3 SlotPosition(int slot) {
    const double x[4] = {8, 10, -8, -10};
    return _V(x[slot % 4], 0.78, slot % 8 < 4 ? 1.15 : -0.56);
}
inline VECTOR3 SlotRotation(int slot) {
    return _V(slot % 8 < 4 ? 41 : -41, 0, 0);
}

// One vessel block of a scenario, in orbit at RPOS x 0 0 with its orbital speed, with the
// module's lines after the host's.
inline std::string Ship(const std::string& name, const std::string& className,
                        const std::vector<std::string>& lines = {},
                        double x = testsupport::kOrbitRadiusM) {
    std::vector<std::string> all = {"RVEL 0 7670 0"};
    all.insert(all.end(), lines.begin(), lines.end());
    return testsupport::OrbitingShip(name, className, all, 0, 0, x);
}

class CargoTest : public CargoInstallTest {
  protected:
    CargoTest() : CargoInstallTest(true) {
        Write("Config/Vessels/Carrier.cfg", "Mass = 450000\nSize = 20\n");
        UseLinkedStation();
    }

    void RemoveMarker() { Remove("Meshes/Drevanik/bin/ConfigDarkScreen.msh"); }

    // Loads a scenario of the given vessel blocks; the first vessel has the focus.
    void LoadShips(const std::string& ships, const std::string& focus = "") {
        ASSERT_TRUE(LoadScenario(testsupport::Scenario(ships, focus)));
    }

    sim::Vessel* Carrier() const { return host.Find("Carrier"); }
    OBJHANDLE CarrierHandle() const { return static_cast<OBJHANDLE>(host.Find("Carrier")); }

    // Starts a manager on the carrier with the station's eight slots declared.
    void StartOnCarrier(CargoManager& cargo, int slots = kStationCargoSlots) {
        ASSERT_EQ(cargo.Init(CarrierHandle()), 1);
        for (int slot = 0; slot < slots; ++slot)
            cargo.DeclareCargoSlot(slot, SlotPosition(slot), SlotRotation(slot));
    }

    // The mesh at index slot + 24 of a vessel, or null.
    static const sim::MeshSlot* CargoMesh(const sim::Vessel* vessel, int slot) {
        const size_t index = static_cast<size_t>(slot + kCargoMeshBase);
        if (!vessel || index >= vessel->meshes.size() || !vessel->meshes[index].present)
            return nullptr;
        return &vessel->meshes[index];
    }

    // Rotations the module applied to one vessel's visual of a given generation.
    std::vector<MESHGROUP_TRANSFORM> Transforms(const std::string& vessel, int generation) const {
        std::vector<MESHGROUP_TRANSFORM> found;
        for (const sim::MeshTransformRecord& record : host.MeshTransforms())
            if (record.vessel == vessel && record.visual == generation)
                found.push_back(record.transform);
        return found;
    }
};
