// Grappling cargo vessels near the station: the 50 m range, which vessels count as free
// cargo, the slot checks that come before any search, and the mass a cargo brings aboard.
#include "CargoOperationsTest.h"

namespace {

class Grapple : public CargoOperationsTest {
  protected:
    void SetUp() override {
        CargoOperationsTest::SetUp();
        WriteMarkedCargo("Box", "Spare parts", 500);
        WriteMarkedCargo("LowerMark", "Spare parts", 500, "", "zolbcg");
    }
};

TEST_F(Grapple, ReachesFiftyMetresAndNoFarther) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.GrappleCargo(0),
              CargoGrappleResult::NothingInRange); // nothing else in the world

    SpawnCargo("Far", "Box", _V(50.1, 0, 0));
    EXPECT_EQ(cargo.GrappleCargo(0), CargoGrappleResult::NothingInRange);
    EXPECT_TRUE(Exists("Far"));
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 0);

    std::string error;
    ASSERT_TRUE(host.Place("Far", "ISS", _V(50.0, 0, 0), &error)) << error;
    EXPECT_EQ(cargo.GrappleCargo(0), CargoGrappleResult::Grappled);
    EXPECT_FALSE(Exists("Far"));
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 1);
    EXPECT_STREQ(cargo.GetSlot(0)->cargoName, "Box");
    EXPECT_NE(CargoMesh(Iss(), 0), nullptr);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass + 500);
}

// Closer vessels that are not free cargo are passed over for the farther one that is.
TEST_F(Grapple, PassesOverCarriedUnmarkedAndRefusingVessels) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    std::string error;
    ASSERT_NE(host.Spawn("Crane", "Crane", "ISS", _V(0, 0, 4), &error), nullptr) << error;
    SpawnCargo("Carried", "Box", _V(0, 0, 5));
    ASSERT_TRUE(host.Attach("Crane", 0, "Carried", 0, &error)) << error;
    SpawnCargo("Lower", "LowerMark", _V(0, 0, 10));
    SpawnCargo("Refusing", "Box", _V(0, 0, 15))->iface->SetADCtrlMode(0x18);
    // Without the reporting bit the refusal bit means nothing.
    SpawnCargo("Silent", "Box", _V(0, 0, 20))->iface->SetADCtrlMode(0x08);

    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.GrappleCargo(0), CargoGrappleResult::Grappled);
    EXPECT_FALSE(Exists("Silent"));
    EXPECT_EQ(cargo.GrappleCargo(1), CargoGrappleResult::NothingInRange);
    for (const char* name : {"Carried", "Lower", "Refusing"})
        EXPECT_TRUE(Exists(name)) << name;
}

TEST_F(Grapple, TheLaterOfTwoEquallyCloseVesselsIsTaken) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("First", "Box", _V(0, 30, 0));
    SpawnCargo("Second", "Box", _V(0, -30, 0));
    EXPECT_EQ(StationCargo().GrappleCargo(0), CargoGrappleResult::Grappled);
    EXPECT_TRUE(Exists("First"));
    EXPECT_FALSE(Exists("Second"));
}

// Every refusal of the slot comes before the search: the cargo in range stays outside.
TEST_F(Grapple, SlotRefusalsLeaveTheCargoOutside) {
    // Slot 0 holds cargo, slot 2 is marked unusable by the scenario.
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,500,FuelTank,@@2,0,0,0,"}));
    SpawnCargo("Near", "Box", _V(10, 0, 0));
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.GetSlot(2)->usable, 0);

    const struct {
        int slot;
        CargoGrappleResult result;
    } cases[] = {
        {0, CargoGrappleResult::SlotOccupied}, {2, CargoGrappleResult::SlotNotUsable},
        {8, CargoGrappleResult::Refused}, // not declared
        {40, CargoGrappleResult::Refused},     {-2, CargoGrappleResult::Refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cargo.GrappleCargo(c.slot), c.result) << c.slot;
        EXPECT_TRUE(Exists("Near")) << c.slot;
    }
    EXPECT_STREQ(cargo.GetSlot(0)->cargoName, "FuelTank");

    // Slot -1 takes the first free usable slot, passing over the unusable one; once all
    // are full it has nowhere to go.
    for (int slot : {1, 3, 4, 5, 6, 7})
        ASSERT_EQ(cargo.AddCargo("FuelTank", slot), CargoLoadResult::Loaded);
    EXPECT_EQ(cargo.GrappleCargo(-1), CargoGrappleResult::NoFreeSlot);
    EXPECT_TRUE(Exists("Near"));
}

TEST_F(Grapple, FromSlotMinusOneIntoTheFirstFreeUsableSlot) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,500,FuelTank,@@1,0,0,0,"}));
    SpawnCargo("Near", "Box", _V(10, 0, 0));
    EXPECT_EQ(StationCargo().GrappleCargo(-1), CargoGrappleResult::Grappled);
    EXPECT_STREQ(StationCargo().GetSlot(2)->cargoName, "Box");
}

TEST_F(Grapple, TheVesselsMassOutranksItsFile) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("Drained", "Box", _V(10, 0, 0))->iface->SetEmptyMass(300);
    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.GrappleCargo(0), CargoGrappleResult::Grappled);
    EXPECT_EQ(cargo.GetCargoSlotMass(0), 300.0);
    EXPECT_EQ(cargo.GetCargoMass(), 300.0);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass + 300);
}

TEST_F(Grapple, ACargoWhoseFileIsGoneStaysInSpace) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("Orphan", "Box", _V(10, 0, 0));
    Remove("Config/Vessels/ZOLB/Cargos/Box.cfg");
    EXPECT_EQ(StationCargo().GrappleCargo(0), CargoGrappleResult::NothingInRange);
    EXPECT_TRUE(Exists("Orphan"));
    EXPECT_EQ(StationCargo().IsCargoSlotOccupied(0), 0);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass);
}

TEST_F(Grapple, WithoutTheCargoSystemNothingIsSearched) {
    RemoveMarker();
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("Near", "Box", _V(10, 0, 0));
    CargoCandidate candidate;
    EXPECT_EQ(StationCargo().FindClosestCargo(&candidate, nullptr), nullptr);
    EXPECT_EQ(StationCargo().GrappleCargo(0), CargoGrappleResult::Refused);
    EXPECT_TRUE(Exists("Near"));
}

TEST_F(Grapple, TheSearchFillsTheCandidateAndHonoursTheFilter) {
    WriteMarkedCargo("Oxy", "Spare OXYGEN bottles", 80);
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("Near", "Box", _V(3, 4, 0));
    sim::Vessel* oxy = SpawnCargo("Oxy", "Oxy", _V(0, 0, 12));

    CargoCandidate candidate;
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.FindClosestCargo(&candidate, nullptr), host.Find("Near"));
    EXPECT_DOUBLE_EQ(candidate.distance, 5.0);
    EXPECT_EQ(candidate.mass, 500.0);
    EXPECT_STREQ(candidate.className, "ZOLB\\Cargos\\Box");

    ASSERT_EQ(cargo.FindClosestCargo(&candidate, "oxygen"), oxy);
    EXPECT_EQ(candidate.vessel, oxy->iface);
    EXPECT_EQ(candidate.mass, 80.0);
    EXPECT_EQ(cargo.FindClosestCargo(&candidate, "food"), nullptr);
    EXPECT_EQ(cargo.FindClosestCargo(nullptr, nullptr), nullptr);
}

// A vessel heavier than a cargo may be (its tanks, a mass in its class file that the
// cargo reader does not take) once came aboard at that mass; the save then held a slot
// mass that no load takes back, and the cargo was lost. It is refused and stays outside.
TEST_F(Grapple, AVesselHeavierThanAnyCargoStaysOutside) {
    WriteMarkedCargo("Tanker", "Spare parts", 9990, "PropellantResource1 = 50\n");
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("Tanker1", "Tanker", _V(10, 0, 0));
    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.GrappleCargo(0), CargoGrappleResult::BadMass);
    EXPECT_TRUE(Exists("Tanker1"));
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 0);
    EXPECT_EQ(CargoMesh(Iss(), 0), nullptr);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass);
}

} // namespace

// A cargo taken aboard stays in the simulator's list until the frame ends; a second
// grapple in the same frame must not take it into another slot.
TEST_F(Grapple, ACargoTakenAboardIsNotGrappledAgainBeforeItsFrameEnds) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("Near", "FuelTank", _V(10, 0, 0));
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.GrappleCargo(0), CargoGrappleResult::Grappled);
    ASSERT_NE(host.Find("Near"), nullptr) << "still listed";
    EXPECT_EQ(cargo.GrappleCargo(1), CargoGrappleResult::NothingInRange);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
}
