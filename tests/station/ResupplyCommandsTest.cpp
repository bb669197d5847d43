// Refilling oxygen, food and propellant from cargo: the 20 kg threshold, the mass taken
// into the reserve or tank, the trash left by food cargo used up aboard, and every
// message of the three commands.
#include "cargo/CargoOperationsTest.h"

#include <string>

namespace {

using testsupport::CargoEntry;
using testsupport::CargoLine;

// The tests set a reserve or tank so that a known mass is missing, run a refill command, then
// compare its message with the levels and cargo left behind. For oxygen and food one percent is 24
// kg: a level of 50 lacks 50 x 24 = 1200 kg.
class Resupply : public CargoOperationsTest {
  protected:
    void SetUp() override {
        CargoOperationsTest::SetUp();
        WriteMarkedCargo("Food100", "Food rations", 100);
    }

    // Counts over kCargoSlots rather than the station's own kStationCargoSlots, because the food
    // test declares further slots. The occupied check comes first, so a name is read only from a
    // filled slot.
    int SlotsHolding(const char* cargoName) const {
        int count = 0;
        for (int slot = 0; slot < kCargoSlots; ++slot)
            if (StationCargo().IsCargoSlotOccupied(slot) &&
                std::string(StationCargo().GetSlot(slot)->cargoName) == cargoName)
                ++count;
        return count;
    }
};

TEST_F(Resupply, OxygenNeedsTwentyKilogramsMissingAndMoreThanFortyFiveToTakeAny) {
    const struct {
        double levelPercent;
        const char* message;
    } cases[] = {
        {99.2, "Oxygen tanks almost full"},                     // 19.2 kg missing
        {99.1, "no oxygen cargo found aboard or in vincinity"}, // 21.6 kg: tried, too little
        {99.0, "no oxygen cargo found aboard or in vincinity"}, // 24 kg
    };
    for (const auto& c : cases) {
        // The full 480 kg bottle is aboard in every case, so the "no oxygen cargo found" message
        // here means that nothing was taken, not that the slots are empty. Loading afresh gives
        // each case an untouched bottle.
        LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,480,OxygenTank,"}));
        ShuttlePB* station = Station();
        station->Oxygen().SetLevel(c.levelPercent);
        station->RefillOxygen();
        EXPECT_EQ(Message(), c.message) << c.levelPercent;
        // Exact equality is meant: a refill that takes nothing must leave the level and the slot's
        // mass exactly as they were.
        EXPECT_EQ(station->Oxygen().Level(), c.levelPercent);
        EXPECT_EQ(StationCargo().GetCargoSlotMass(0), 480.0) << c.levelPercent;
    }
}

TEST_F(Resupply, OxygenIsTakenFromCargoIntoTheReserve) {
    LoadShips(Ship("ISS", "KorvaneStation",
                   {CargoLine({CargoEntry(0, 480, "OxygenTank"), CargoEntry(1, 480, "OxygenTank"),
                               CargoEntry(2, 480, "OxygenTank")})}));
    ShuttlePB* station = Station();
    station->Oxygen().SetLevel(50); // 1200 kg missing
    station->RefillOxygen();
    EXPECT_EQ(Message(), "1200.00kg of oxygen added to ISS tank");
    EXPECT_DOUBLE_EQ(station->Oxygen().Level(), 100.0);
    EXPECT_EQ(StationCargo().GetCargoCount(), 1);
    EXPECT_STREQ(station->CargoHudLines()[0], "Cargo slot 1: none");
    EXPECT_STREQ(station->CargoHudLines()[2], "Cargo slot 3: Oxygen bottles 480 kg (240.00kg)");
    EXPECT_EQ(SlotsHolding("CargoSpaceTrashR34"), 0); // only food leaves trash

    // At 40 % 1440 kg are missing but only 240 kg are left aboard, so the refill is partial and
    // brings the level to 50 %. The next call still lacks 1200 kg and therefore reports missing
    // cargo, not full tanks.
    station->Oxygen().SetLevel(40);
    station->RefillOxygen();
    EXPECT_EQ(Message(), "240.00kg of oxygen added to ISS tank");
    station->RefillOxygen();
    EXPECT_EQ(Message(), "no oxygen cargo found aboard or in vincinity");
}

// One trash cargo per one and a half food cargos emptied aboard, at least one, at most
// eight.
TEST_F(Resupply, FoodUsedUpAboardLeavesTrash) {
    const struct {
        int emptied;
        // The division by 1.5 rounds down: 1 gives 0.67, raised to 1; 2 gives 1.33, so 1; 3 gives
        // 2; 12 gives exactly the limit of 8.
        int trash;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {12, 8}};
    for (const auto& c : cases) {
        LoadShips(Ship("ISS", "KorvaneStation"));
        ShuttlePB* station = Station();
        CargoManager& cargo = StationCargo();
        // The largest case loads twelve items, more than the station's own slots are relied on to
        // hold, so the rest up to 12 are declared here.
        for (int slot = kStationCargoSlots; slot < 12; ++slot)
            cargo.DeclareCargoSlot(slot, _V(0, 0, slot), _V(0, 0, 0));
        for (int slot = 0; slot < c.emptied; ++slot)
            ASSERT_EQ(cargo.AddCargo("Food100", slot), CargoLoadResult::Loaded);
        // More missing than all of it, so every item is used up.
        const double missingKg = 100.0 * c.emptied + 100.0;
        // For one item 200 kg are missing, a level of about 91.67 %; after the refill 100 kg are
        // still missing, so the level never reaches 100.
        station->Food().SetLevel(100.0 - missingKg / kReserveKgPerPercent);
        const double before = station->Food().Level();

        station->RefillFood();
        const double takenKg = 100.0 * c.emptied;
        char expected[200];
        std::snprintf(expected, sizeof expected,
                      "%.2fkg of food added to ISS reserve (%i trash cargo produced, deorbit "
                      "them please)",
                      takenKg, c.trash);
        EXPECT_EQ(Message(), expected) << c.emptied;
        EXPECT_DOUBLE_EQ(station->Food().Level(), before + takenKg / kReserveKgPerPercent);
        EXPECT_EQ(SlotsHolding("Food100"), 0) << c.emptied;
        // Food slots are freed before the trash is stored: with one item, the trash lands in slot
        // 0, where the food was.
        EXPECT_EQ(SlotsHolding("CargoSpaceTrashR34"), c.trash) << c.emptied;
        // The trash fills the first free slots.
        for (int slot = 0; slot < c.trash; ++slot)
            EXPECT_STREQ(cargo.GetSlot(slot)->cargoName, "CargoSpaceTrashR34") << slot;
    }
}

TEST_F(Resupply, FoodFromOutsideLeavesNoTrashAboard) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,500,FuelTank,"}));
    SpawnCargo("Crate", "FoodCrate", _V(10, 0, 0));
    ShuttlePB* station = Station();
    station->Food().SetLevel(90); // 240 kg missing

    station->RefillFood();
    EXPECT_EQ(Message(), "240.00kg of food added to ISS reserve");
    EXPECT_DOUBLE_EQ(station->Food().Level(), 100.0);
    // Cargo outside is a vessel of its own, so the mass taken shows in its empty mass. The fuel
    // tank remains the only cargo aboard.
    EXPECT_EQ(host.Find("Crate")->emptyMass, 240.0);
    EXPECT_EQ(StationCargo().GetCargoCount(), 1);
    EXPECT_EQ(SlotsHolding("CargoSpaceTrashR34"), 0);

    station->RefillFood();
    EXPECT_EQ(Message(), "Food reserve almost full");
    // At level 0 the reserve cannot count as almost full, so the refusal below comes from the lack
    // of food; the fuel tank aboard does not serve as food.
    station->Food().SetLevel(0);
    host.Delete("Crate");
    host.Step(); // gone at the frame's end
    station->RefillFood();
    EXPECT_EQ(Message(), "no food cargo found aboard or in vincinity");
    EXPECT_EQ(station->Food().Level(), 0.0);
}

TEST_F(Resupply, FuelGoesIntoTheFirstTank) {
    LoadShips(Ship("ISS", "KorvaneStation",
                   {"PRPLEVEL 0:0.9",
                    CargoLine({CargoEntry(0, 500, "FuelTank"), CargoEntry(1, 500, "FuelTank")})}));
    ShuttlePB* station = Station();
    PROPELLANT_HANDLE tank = station->GetPropellantHandleByIndex(0);
    // A level of 0.9 is 18000 kg, so the tank holds 20000 kg and has room for both 500 kg cargos.
    ASSERT_EQ(station->GetPropellantMass(tank), 18000.0);

    station->RefillFuel();
    EXPECT_EQ(Message(), "1000.00kg of fuel added to RCS tank");
    EXPECT_EQ(station->GetPropellantMass(tank), 19000.0);
    // The fuel now counts as propellant, and with both cargos gone the empty mass is back to that
    // of the bare station.
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass);
    EXPECT_EQ(StationCargo().GetCargoCount(), 0);

    station->RefillFuel();
    EXPECT_EQ(Message(), "no fuel cargo found aboard or in vincinity");
    // The call before failed with 1000 kg still missing; now only 10 kg are, below the 20 kg
    // threshold.
    station->SetPropellantMass(tank, 19990.0);
    station->RefillFuel();
    EXPECT_EQ(Message(), "Fuel tanks almost full");
}

TEST_F(Resupply, FuelNeedsATank) {
    // The station's class without its propellant list.
    Write("Config/Vessels/KorvaneStation.cfg",
          "Module = KorvaneStation\nSize = 55\nMass = 450000\n");
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,500,FuelTank,"}));
    Station()->RefillFuel();
    EXPECT_EQ(Message(), "ERROR NO PROPELLANT HANDLE");
    // The command stops before it touches the cargo, so no fuel is lost when there is no tank to
    // receive it.
    EXPECT_EQ(StationCargo().GetCargoSlotMass(0), 500.0);
}

} // namespace
