// The demo installation's cargo files: each loads into a slot, names the content the
// station's resupply looks for, and flies as a cargo vessel of the host.
#include "CargoTest.h"

#include <string>

namespace {

class DemoCargo : public CargoTest {};

TEST_F(DemoCargo, EveryDemoCargoLoadsAndFliesAsACargoVessel) {
    struct Case {
        const char* name;
        const char* content; // the word resupply matches, or null
        double massKg;
    } cases[] = {
        {"FuelTank", "fuel", 500},
        {"OxygenTank", "oxygen", 480},
        {"FoodCrate", "food", 480},
        {"CargoSpaceTrashR34", nullptr, 120},
    };
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);
    int slot = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(cargo.AddCargo(c.name, slot), CargoLoadResult::Loaded) << c.name;
        EXPECT_EQ(cargo.GetCargoSlotMass(slot), c.massKg) << c.name;
        const std::string className = std::string(kCargoClassPrefix) + c.name;
        // The trash left by food must never pass for food, oxygen or fuel.
        for (const char* word : {"fuel", "oxygen", "food"}) {
            const bool names = c.content && std::string(word) == c.content;
            EXPECT_EQ(ClassDescriptionContains(className.c_str(), word), names ? 1 : 0)
                << c.name << " " << word;
        }

        std::string error;
        sim::Vessel* vessel =
            host.Spawn(std::string("Loose") + c.name, className, "Carrier", _V(0, 30, 0), &error);
        ASSERT_NE(vessel, nullptr) << error;
        EXPECT_EQ(vessel->emptyMass, c.massKg) << c.name;
        ASSERT_EQ(vessel->toParent.size(), 1u) << c.name;
        EXPECT_EQ(vessel->toParent[0]->id, "ZOLBCG") << c.name;
        ++slot;
    }
    // The station adds its trash through this exact name after food resupply.
    EXPECT_EQ(cargo.AddCargo("CargoSpaceTrashR34.cfg", -1), CargoLoadResult::Loaded);
}

} // namespace
