// The cargo operation tests' fixture on CargoTest: a station "ISS" in orbit with cargo
// vessels placed around it, small cargo files written per test, and a parent vessel
// class "Crane" with one point for a child, to carry cargo on.
//
//   WriteMarkedCargo("Oxy100", "Oxygen bottles", 100);
//   LoadShips(Ship("ISS", "KorvaneStation"));
//   SpawnCargo("O1", "Oxy100", _V(10, 0, 0));   // 10 m along the station's x axis
#pragma once

#include "CargoTest.h"

#include <string>

class CargoOperationsTest : public CargoTest {
  protected:
    CargoOperationsTest() {
        Write("Config/Vessels/Crane.cfg", "Mass = 2000\nSize = 5\nBEGIN_ATTACHMENT\n"
                                          "C 0 0 0 0 1 0 0 0 1 HOOK\nEND_ATTACHMENT\n");
    }

    // A cargo file that loads and flies: description, mass, a demo mesh, the marker
    // point (id given, so that a test can spell it otherwise) and any further lines.
    void WriteMarkedCargo(const std::string& name, const std::string& description, double massKg,
                          const std::string& more = "", const std::string& markerId = "ZOLBCG") {
        WriteCargo(name + ".cfg",
                   "ZoDescription = " + description + "\nMass = " + std::to_string(massKg) +
                       "\nMeshName = CargoFuelTank\n" + more +
                       "BEGIN_ATTACHMENT\nP 0 0 0 0 1 0 0 0 1 " + markerId + "\nEND_ATTACHMENT\n");
    }

    // A vessel of the cargo file's class, at `pos` in the station's frame.
    sim::Vessel* SpawnCargo(const std::string& name, const std::string& cargo, VECTOR3 pos) {
        return Spawn(name, "ZOLB\\Cargos\\" + cargo, pos);
    }

    sim::Vessel* Iss() const { return host.Find("ISS"); }
    CargoManager& StationCargo() const { return Cargo(); }
};
