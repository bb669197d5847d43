// Using up cargo by its content: floating cargo first, closest first, then cargo aboard
// slot by slot; the 45 kg rule that ends a request; what the station and the cargo
// vessels weigh afterwards.
#include "CargoOperationsTest.h"

namespace {

class Consume : public CargoOperationsTest {
  protected:
    void SetUp() override {
        CargoOperationsTest::SetUp();
        WriteMarkedCargo("Oxy100", "Oxygen bottles", 100);
        WriteMarkedCargo("Oxy120", "Oxygen bottles", 120);
        WriteMarkedCargo("Oxy30", "Oxygen bottles", 30);
        WriteMarkedCargo("SpareOxy", "Spare OXYGEN bottles", 100);
        WriteMarkedCargo("OxyEmpty", "Oxygen, used up", 0);
        WriteMarkedCargo("Fuel80", "Fuel drum", 80);
    }
};

TEST_F(Consume, TheCloserCargoVesselIsUsedUpFirst) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("Far", "Oxy100", _V(0, 0, 30));
    SpawnCargo("Near", "Oxy100", _V(10, 0, 0));

    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(150), 150.0);
    EXPECT_FALSE(Exists("Near"));
    ASSERT_TRUE(Exists("Far"));
    EXPECT_EQ(host.Find("Far")->emptyMass, 50.0);
    // Cargo outside never was part of the station.
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass);
}

TEST_F(Consume, CargoAboardIsUsedWhenNoneFloatsInRange) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,120,Oxy120,@@1,1,1,480,OxygenTank,"}));
    SpawnCargo("OutOfRange", "Oxy100", _V(60, 0, 0));
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.GetCargoCount(), 2);

    // 120 kg is within 45 kg of 150, so the request ends with the first slot.
    EXPECT_EQ(cargo.ConsumeOxygenCargo(150), 120.0);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 0);
    EXPECT_EQ(CargoMesh(Iss(), 0), nullptr);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass + 480);

    // Less than a cargo holds: the cargo stays, lighter.
    EXPECT_EQ(cargo.ConsumeOxygenCargo(100), 100.0);
    EXPECT_EQ(cargo.GetCargoSlotMass(1), 380.0);
    EXPECT_NE(CargoMesh(Iss(), 1), nullptr);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass + 380);
    EXPECT_EQ(host.Find("OutOfRange")->emptyMass, 100.0);
}

TEST_F(Consume, ARequestGathersFromOutsideAndAboardUntilNothingIsLeft) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@4,1,1,30,Oxy30,"}));
    SpawnCargo("Outside", "Oxy30", _V(0, 20, 0));
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100), 60.0);
    EXPECT_FALSE(Exists("Outside"));
    EXPECT_EQ(StationCargo().GetCargoCount(), 0);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass);
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100), -1.0);
}

TEST_F(Consume, RequestsOfFortyFiveKilogramsOrLessTakeNothing) {
    const struct {
        double requestKg;
        double resultKg;
    } cases[] = {{40, -1}, {45, -1}, {46, 46}, {0, -1}, {-10, -1}};
    for (const auto& c : cases) {
        LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,480,OxygenTank,"}));
        SpawnCargo("Outside", "Oxy100", _V(10, 0, 0));
        EXPECT_EQ(StationCargo().ConsumeOxygenCargo(c.requestKg), c.resultKg) << c.requestKg;
        const double outsideKg = c.resultKg > 0 ? 100 - c.resultKg : 100;
        EXPECT_EQ(host.Find("Outside")->emptyMass, outsideKg) << c.requestKg;
        EXPECT_EQ(StationCargo().GetCargoSlotMass(0), 480.0) << c.requestKg;
    }
}

// The content is looked for in descriptions, ignoring case; other cargo and cargo of no
// mass are passed over however close.
TEST_F(Consume, OnlyCargoWithTheContentAndSomeMassIsUsed) {
    LoadShips(Ship("ISS", "KorvaneStation",
                   {"ZOLB @@0,1,1,0,OxyEmpty,@@1,1,1,500,FuelTank,"
                    "@@2,1,1,100,SpareOxy,"}));
    SpawnCargo("Drum", "Fuel80", _V(5, 0, 0));
    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.ConsumeOxygenCargo(100), 100.0);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 1);
    EXPECT_EQ(cargo.GetCargoSlotMass(1), 500.0);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(2), 0);
    EXPECT_EQ(host.Find("Drum")->emptyMass, 80.0);

    // Fuel comes from the drum outside first, then from the tank aboard.
    EXPECT_EQ(cargo.ConsumeFuelCargo(200), 200.0);
    EXPECT_FALSE(Exists("Drum"));
    EXPECT_EQ(cargo.GetCargoSlotMass(1), 380.0);
    EXPECT_EQ(cargo.ConsumeCargo("food", 100), -1.0);
}

TEST_F(Consume, BadArgumentsAndAnAbsentSystemTakeNothing) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,480,OxygenTank,"}));
    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.TakeFromClosestCargo(nullptr, 100), -1.0);
    EXPECT_EQ(cargo.TakeFromClosestCargo("", 100), -1.0);
    EXPECT_EQ(cargo.TakeFromClosestCargo("oxygen", 0), -1.0);
    EXPECT_EQ(cargo.ConsumeCargo("", 100), -1.0);
    EXPECT_EQ(cargo.GetCargoSlotMass(0), 480.0);

    RemoveMarker();
    LoadShips(Ship("ISS", "KorvaneStation"));
    SpawnCargo("Outside", "Oxy100", _V(10, 0, 0));
    EXPECT_EQ(StationCargo().ConsumeFuelCargo(100), -1.0);
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100), -1.0);
    EXPECT_EQ(StationCargo().ConsumeCargo("oxygen", 100), -1.0);
    EXPECT_EQ(host.Find("Outside")->emptyMass, 100.0);
}

} // namespace

// A used-up cargo vessel stays in the simulator's list until the frame ends: neither the
// same request, nor a second one, nor another station takes it again meanwhile.
TEST_F(Consume, ACargoVesselUsedUpIsNotTakenAgainBeforeItsFrameEnds) {
    LoadShips(Ship("ISS", "KorvaneStation") +
              Ship("ISS2", "KorvaneStation", {}, testsupport::kOrbitRadiusM + 20));
    SpawnCargo("Outside", "Oxy100", _V(10, 0, 0));
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(1000), 100.0) << "once, not again and again";
    ASSERT_NE(host.Find("Outside"), nullptr) << "still listed";
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100), -1.0);
    EXPECT_EQ(host.Interface<ShuttlePB>("ISS2")->Cargo().ConsumeOxygenCargo(100), -1.0)
        << "nor by another station";
    host.Step();
    EXPECT_EQ(host.Find("Outside"), nullptr) << "gone at the frame's end";
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100), -1.0);
}

// One request that uses up more cargo vessels than a few: each is taken once, none is
// found again while it is still listed, and all of them leave at the frame's end.
TEST_F(Consume, EveryVesselOfOneLargeRequestIsTakenOnceAndLeaves) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    constexpr int kVessels = 40;
    for (int i = 0; i < kVessels; ++i)
        SpawnCargo("O" + std::to_string(i), "Oxy100", _V(5 + i % 8 * 5, i / 8 * 5, 0));

    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100.0 * kVessels), 100.0 * kVessels);
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100), -1.0) << "none is taken twice";
    host.Step();
    for (int i = 0; i < kVessels; ++i)
        EXPECT_FALSE(Exists("O" + std::to_string(i))) << i;
}

// A scenario loaded again into the running simulator starts without the deletions of
// the one before: its cargo vessels are found, whatever handles they are given, and
// while its clock reads less than the old one did.
TEST_F(Consume, AScenarioLoadedAgainFindsItsCargoVessels) {
    const std::string ships =
        Ship("ISS", "KorvaneStation") +
        Ship("Outside", "ZOLB\\Cargos\\Oxy100", {}, testsupport::kOrbitRadiusM + 10);
    LoadShips(ships);
    host.Step(20);
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100), 100.0);
    ASSERT_TRUE(ReloadScenarioText(testsupport::Scenario(ships)));
    ASSERT_TRUE(Exists("Outside"));
    EXPECT_EQ(StationCargo().ConsumeOxygenCargo(100), 100.0);
}
