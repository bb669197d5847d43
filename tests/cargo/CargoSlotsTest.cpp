// Cargo slots: setting the system up, declarations, the queries, putting cargo into
// slots, and the station's empty mass staying at its base plus the cargo aboard.
#include "CargoTest.h"

#include <cstring>

namespace {

class CargoSlots : public CargoTest {
  protected:
    void SetUp() override {
        CargoTest::SetUp();
        // Small cargo files of the tests' own, beside the demo's.
        const std::string marker = "BEGIN_ATTACHMENT\nP 0 0 0 0 1 0 0 0 1 ZOLBCG\nEND_ATTACHMENT\n";
        WriteCargo("Light.cfg", "ZoDescription = Light box\nMass = 100\nMeshName = "
                                "CargoFuelTank\nzoForceName = LIGHTWEIGHT\n" +
                                    marker);
        WriteCargo("Zero.cfg",
                   "ZoDescription = Empty box\nMass = 0\nMeshName = CargoFuelTank\n" + marker);
        WriteCargo("Max.cfg", "ZoDescription = Heavy box\nMass = 10000\nMeshName = "
                              "CargoFuelTank\n" +
                                  marker);
        WriteCargo("TooHeavy.cfg", "ZoDescription = Too heavy\nMass = 10000.5\nMeshName = "
                                   "CargoFuelTank\n" +
                                       marker);
        WriteCargo("NoMarker.cfg", "ZoDescription = Loose box\nMass = 100\nMeshName = "
                                   "CargoFuelTank\n");
        WriteCargo("NoMesh.cfg", "ZoDescription = Ghost box\nMass = 100\nMeshName = "
                                 "NoSuchMesh\n" +
                                     marker);
        // Meshes the simulator loads as empty ones: a file that is no mesh, one that
        // declares no group, and one whose only group is cut short.
        Write("Meshes/NotAMesh.msh", "not a mesh\n");
        Write("Meshes/NoGroups.msh", "MSHX1\nGROUPS 0\nMATERIALS 0\nTEXTURES 0\n");
        Write("Meshes/CutGroup.msh", "MSHX1\nGROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n");
        for (const char* mesh : {"NotAMesh", "NoGroups", "CutGroup"})
            WriteCargo(std::string(mesh) + ".cfg", "ZoDescription = Ghost box\nMass = 100\n"
                                                   "MeshName = " +
                                                       std::string(mesh) + "\n" + marker);
        // The simulator takes the first MeshName line, in any case, for the vessel's mesh.
        WriteCargo("LowerMesh.cfg", "meshname = NoSuchMesh\nZoDescription = Odd box\nMass = "
                                    "100\nMeshName = CargoFuelTank\n" +
                                        marker);
        WriteCargo("Fuel.v2.cfg", "ZoDescription = Fuel, second kind\nMass = 200\nMeshName = "
                                  "CargoFuelTank\n" +
                                      marker);
    }

    // Reads the mass held by the simulated vessel rather than the manager's own figures, so a
    // total that is right in the manager but never applied to the vessel still fails.
    double CarrierEmptyMass() const { return Carrier()->emptyMass; }
};

TEST_F(CargoSlots, WithoutTheMarkerFileEveryOperationRefuses) {
    RemoveMarker();
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    EXPECT_EQ(cargo.Init(CarrierHandle()), 0);
    EXPECT_EQ(cargo.IsSystemPresent(), 0);
    for (int slot = 0; slot < kStationCargoSlots; ++slot)
        cargo.DeclareCargoSlot(slot, SlotPosition(slot), SlotRotation(slot));
    cargo.SetReleaseSpeed(1.0);

    EXPECT_EQ(cargo.GetSlot(0)->declared, 0);
    EXPECT_EQ(cargo.GetReleaseSpeed(), 0.05);
    EXPECT_EQ(cargo.AddCargo("FuelTank", -1), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.AddCargo("FuelTank", 0), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.LoadCargoIntoSlot("FuelTank", 0), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.GetCargoCount(), 0);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 0);
    EXPECT_EQ(cargo.GetCargoSlotMass(0), 0.0);
    EXPECT_STREQ(cargo.GetCargoSlotDescription(0), "none");
    EXPECT_EQ(CargoMesh(Carrier(), 0), nullptr);
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass);
    // Without the system no ground release points are laid out.
    EXPECT_EQ(cargo.GetSlot(5)->groundReleaseOffset.x, 0.0);
}

TEST_F(CargoSlots, TheStationDeclaresItsEightSlots) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    const CargoManager& cargo = Station()->Cargo();
    EXPECT_EQ(cargo.GetSetupState(), CargoSetupState::SlotsDeclared);
    for (int slot = 0; slot < kStationCargoSlots; ++slot) {
        const CargoSlot* s = cargo.GetSlot(slot);
        EXPECT_EQ(s->declared, 1) << slot;
        EXPECT_EQ(s->usable, 1) << slot;
        EXPECT_EQ(s->position.x, SlotPosition(slot).x) << slot;
        EXPECT_EQ(s->position.y, SlotPosition(slot).y) << slot;
        EXPECT_EQ(s->position.z, SlotPosition(slot).z) << slot;
        EXPECT_EQ(s->rotation.x, SlotRotation(slot).x) << slot;
    }
    // The manager has room for more slots than the station declares, so the index after the
    // station's last one still gives a slot, merely an undeclared one, and not null.
    EXPECT_EQ(cargo.GetSlot(kStationCargoSlots)->declared, 0);
    // Handed over in single precision.
    EXPECT_EQ(cargo.GetReleaseSpeed(), 0.009999999776482582);
    // Declaring slots adds no mass; only cargo put into them does.
    EXPECT_EQ(host.Find("ISS")->emptyMass, kStationEmptyMass);
}

TEST_F(CargoSlots, InitLaysOutGroundReleasePointsAndNeedsAVessel) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    // A null vessel leaves the state at NotSetUp, and the same object can still be initialised
    // afterwards with a valid handle.
    EXPECT_EQ(cargo.Init(nullptr), 0);
    EXPECT_EQ(cargo.GetSetupState(), CargoSetupState::NotSetUp);
    EXPECT_EQ(cargo.Init(CarrierHandle()), 1);
    EXPECT_EQ(cargo.GetSetupState(), CargoSetupState::Initialised);

    // The points form rows of four, 1.4 apart and centred on x = 0, with each further row 1.4
    // lower in z. Slot 39 is column 39 % 4 = 3 and row 39 / 4 = 9, which gives x = -2.1 + 3 * 1.4
    // = 2.1 and z = -9 * 1.4 = -12.6.
    struct Case {
        int slot;
        double x, z;
    } cases[] = {{0, -2.1, 0}, {1, -0.7, 0},    {2, 0.7, 0},
                 {3, 2.1, 0},  {4, -2.1, -1.4}, {39, 2.1, -12.6}};
    for (const Case& c : cases) {
        const VECTOR3 offset = cargo.GetSlot(c.slot)->groundReleaseOffset;
        // Multiples of 1.4 are not exact in binary, so x and z get a tolerance, while y is a plain
        // zero and is compared exactly.
        EXPECT_NEAR(offset.x, c.x, 1e-12) << c.slot;
        EXPECT_EQ(offset.y, 0.0) << c.slot;
        EXPECT_NEAR(offset.z, c.z, 1e-12) << c.slot;
    }
}

TEST_F(CargoSlots, DeclarationsOutsideTheSlotsOrBeforeInitAreRefused) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    ASSERT_EQ(cargo.Init(CarrierHandle()), 1);
    cargo.DeclareCargoSlot(40, _V(1, 2, 3), _V(0, 0, 0));
    cargo.DeclareCargoSlot(-1, _V(1, 2, 3), _V(0, 0, 0));
    // A refused declaration does not count as one: the state would otherwise have moved on to
    // SlotsDeclared.
    EXPECT_EQ(cargo.GetSetupState(), CargoSetupState::Initialised);
    // Null is the answer for an index outside the slots. An undeclared slot inside them gives a
    // valid pointer with declared at 0, so callers must tell the two apart.
    EXPECT_EQ(cargo.GetSlot(40), nullptr);
    EXPECT_EQ(cargo.GetSlot(-1), nullptr);
    for (int slot = 0; slot < kCargoSlots; ++slot)
        EXPECT_EQ(cargo.GetSlot(slot)->declared, 0);

    // A declaration after an Init that failed switches the system off until the next Init.
    CargoManager early;
    EXPECT_EQ(early.Init(nullptr), 0);
    early.DeclareCargoSlot(0, _V(1, 2, 3), _V(0, 0, 0));
    EXPECT_EQ(early.IsSystemPresent(), 0);
    EXPECT_EQ(early.GetSlot(0)->declared, 0);
    // The same object is used again on purpose: a successful start brings it all the way to
    // SlotsDeclared, so the earlier failure leaves nothing behind that blocks it.
    StartOnCarrier(early);
    EXPECT_EQ(early.IsSystemPresent(), 1);
    EXPECT_EQ(early.GetSetupState(), CargoSetupState::SlotsDeclared);
}

TEST_F(CargoSlots, ReleaseSpeedTakesOnlyValuesFromZeroToFive) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);
    EXPECT_EQ(cargo.GetReleaseSpeed(), 0.05);
    cargo.SetReleaseSpeed(0.01f);
    // The float is widened to double when it is passed, and 0.01f is not the same value as 0.01,
    // so the expected value must take the same route for an exact comparison.
    EXPECT_EQ(cargo.GetReleaseSpeed(), static_cast<double>(0.01f));
    // Values just past either end are dropped, not clamped: the last accepted speed stays instead
    // of becoming 0 or 5.
    for (double ignored : {-0.001, 5.001}) {
        cargo.SetReleaseSpeed(ignored);
        EXPECT_EQ(cargo.GetReleaseSpeed(), static_cast<double>(0.01f)) << ignored;
    }
    cargo.SetReleaseSpeed(5.0);
    EXPECT_EQ(cargo.GetReleaseSpeed(), 5.0);
}

TEST_F(CargoSlots, CargoGoesIntoTheSlotWithItsMeshAndMass) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);

    ASSERT_EQ(cargo.AddCargo("ZOLB\\Cargos\\Light", 6), CargoLoadResult::Loaded);
    const CargoSlot* slot = cargo.GetSlot(6);
    EXPECT_EQ(slot->occupied, 1);
    EXPECT_STREQ(slot->cargoName, "Light");
    EXPECT_STREQ(slot->description, "Light box");
    EXPECT_STREQ(slot->vesselNamePrefix, "LIGHTWE");
    EXPECT_EQ(cargo.GetCargoSlotMass(6), 100.0);
    EXPECT_STREQ(cargo.GetCargoSlotDescription(6), "Light box");
    EXPECT_EQ(cargo.IsCargoSlotOccupied(6), 1);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 100);

    // The mesh sits at index slot + 24, at the slot's position, shown in external views.
    const sim::MeshSlot* mesh = CargoMesh(Carrier(), 6);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "CargoFuelTank");
    EXPECT_NE(mesh->mesh, nullptr);
    EXPECT_EQ(mesh->visibility, 1);
    EXPECT_EQ(mesh->offset.x, SlotPosition(6).x);
    EXPECT_EQ(mesh->offset.y, SlotPosition(6).y);
    EXPECT_EQ(mesh->offset.z, SlotPosition(6).z);

    // The cargo's name is the whole file name without its ".cfg", dots and all, so that
    // it names the same file when it is loaded again.
    ASSERT_EQ(cargo.AddCargo("Fuel.v2.cfg", 1), CargoLoadResult::Loaded);
    EXPECT_STREQ(cargo.GetSlot(1)->cargoName, "Fuel.v2");
    EXPECT_STREQ(cargo.GetSlot(1)->description, "Fuel, second kind");
}

TEST_F(CargoSlots, QueriesAnswerTheFailureValueForSlotsThatHoldNothing) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);
    ASSERT_EQ(cargo.AddCargo("FuelTank", 0), CargoLoadResult::Loaded);
    // Slot 2 is declared and empty, slot 10 undeclared, -1 and 40 outside the slots.
    for (int slot : {2, 10, -1, 40}) {
        EXPECT_EQ(cargo.IsCargoSlotOccupied(slot), 0) << slot;
        EXPECT_EQ(cargo.GetCargoSlotMass(slot), 0.0) << slot;
        EXPECT_STREQ(cargo.GetCargoSlotDescription(slot), "none") << slot;
    }
    EXPECT_EQ(cargo.AddCargo("FuelTank", 10), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.AddCargo("FuelTank", 40), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.AddCargo("FuelTank", -2), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.LoadCargoIntoSlot("FuelTank", -1), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
}

TEST_F(CargoSlots, AddingToTheFirstFreeSlotIgnoresUsableAndStopsWhenFull) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);
    // A scenario line can mark a slot not usable; adding to the first free slot still
    // takes it.
    ASSERT_EQ(cargo.LoadCargoState("ZOLB @@0,0,0,0,"), 1);
    ASSERT_EQ(cargo.GetSlot(0)->usable, 0);
    ASSERT_EQ(cargo.AddCargo("Light", -1), CargoLoadResult::Loaded);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 1);

    for (int expected = 1; expected < kStationCargoSlots; ++expected) {
        ASSERT_EQ(cargo.AddCargo("Light", -1), CargoLoadResult::Loaded);
        EXPECT_EQ(cargo.IsCargoSlotOccupied(expected), 1);
    }
    EXPECT_EQ(cargo.AddCargo("Light", -1), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.GetCargoCount(), kStationCargoSlots);
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 100 * kStationCargoSlots);
}

TEST_F(CargoSlots, AnOccupiedSlotGetsItsContentReplaced) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);
    ASSERT_EQ(cargo.AddCargo("FuelTank", 3), CargoLoadResult::Loaded);
    ASSERT_EQ(cargo.AddCargo("OxygenTank", 3), CargoLoadResult::Loaded);
    EXPECT_STREQ(cargo.GetSlot(3)->cargoName, "OxygenTank");
    EXPECT_EQ(CargoMesh(Carrier(), 3)->name, "CargoOxygenTank");
    EXPECT_EQ(cargo.GetCargoCount(), 1);
    EXPECT_EQ(cargo.GetCargoMass(), 480.0);
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 480);
}

TEST_F(CargoSlots, MassesOfExactlyZeroAndTenThousandStayOutOfTheTotals) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);
    ASSERT_EQ(cargo.AddCargo("Zero", 0), CargoLoadResult::Loaded);
    ASSERT_EQ(cargo.AddCargo("Max", 1), CargoLoadResult::Loaded);
    ASSERT_EQ(cargo.AddCargo("Light", 2), CargoLoadResult::Loaded);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 1);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(1), 1);
    EXPECT_EQ(cargo.GetCargoSlotMass(1), 10000.0);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
    EXPECT_EQ(cargo.GetCargoMass(), 100.0);
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 100);
}

// A refused cargo leaves the slot, the totals and the empty mass as they were, also when
// it was to replace a cargo already there; the next cargo then counts everything once.
TEST_F(CargoSlots, ARefusedCargoChangesNothing) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);
    ASSERT_EQ(cargo.AddCargo("FuelTank", 2), CargoLoadResult::Loaded);

    struct Case {
        const char* name;
        CargoLoadResult result;
    } cases[] = {
        {"Missing", CargoLoadResult::NotLoaded},
        {"none", CargoLoadResult::NotLoaded},
        {"TooHeavy", CargoLoadResult::BadMass},
        {"NoMarker", CargoLoadResult::Incomplete},
        {"NoMesh", CargoLoadResult::Incomplete},
        // The simulator would load these meshes as empty ones, without a word.
        {"NotAMesh", CargoLoadResult::Incomplete},
        {"NoGroups", CargoLoadResult::Incomplete},
        {"CutGroup", CargoLoadResult::Incomplete},
        // ... and this cargo could leave only as a vessel whose class mesh is missing.
        {"LowerMesh", CargoLoadResult::Incomplete},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cargo.AddCargo(c.name, 2), c.result) << c.name;
        EXPECT_STREQ(cargo.GetSlot(2)->cargoName, "FuelTank") << c.name;
        EXPECT_EQ(cargo.GetCargoSlotMass(2), 500.0) << c.name;
        EXPECT_EQ(CargoMesh(Carrier(), 2)->name, "CargoFuelTank") << c.name;
        EXPECT_EQ(cargo.GetCargoCount(), 1) << c.name;
        EXPECT_EQ(cargo.GetCargoMass(), 500.0) << c.name;
        EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 500) << c.name;
    }
    EXPECT_EQ(cargo.AddCargo("NoMesh", 4), CargoLoadResult::Incomplete);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(4), 0);
    EXPECT_EQ(CargoMesh(Carrier(), 4), nullptr);

    ASSERT_EQ(cargo.AddCargo("OxygenTank", 5), CargoLoadResult::Loaded);
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 500 + 480);
}

// The crew adds and removes its weights on the same empty mass; the cargo system takes
// such changes into its base and keeps them, and the crew's arithmetic keeps the cargo.
TEST_F(CargoSlots, ChangesOfTheEmptyMassMadeElsewhereSurvive) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    StartOnCarrier(cargo);
    VESSEL* carrier = Carrier()->iface;
    ASSERT_EQ(cargo.AddCargo("FuelTank", 0), CargoLoadResult::Loaded);
    EXPECT_EQ(cargo.GetBaseEmptyMass(), kCarrierEmptyMass);

    carrier->SetEmptyMass(carrier->GetEmptyMass() + 80); // a member of 80 kg comes aboard
    ASSERT_EQ(cargo.AddCargo("OxygenTank", 1), CargoLoadResult::Loaded);
    EXPECT_EQ(cargo.GetBaseEmptyMass(), kCarrierEmptyMass + 80);
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 80 + 500 + 480);

    carrier->SetEmptyMass(carrier->GetEmptyMass() - 80);            // and leaves again
    ASSERT_EQ(cargo.AddCargo("Light", 1), CargoLoadResult::Loaded); // replaces the oxygen
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 500 + 100);
    // A refused cargo still takes the outside change into the base, and changes nothing.
    carrier->SetEmptyMass(carrier->GetEmptyMass() + 60);
    EXPECT_EQ(cargo.AddCargo("Missing", 2), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.GetBaseEmptyMass(), kCarrierEmptyMass + 60);
    EXPECT_EQ(CarrierEmptyMass(), kCarrierEmptyMass + 60 + 600);
}

} // namespace
