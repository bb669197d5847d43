// Releasing cargo as vessels of their own: the free numbered name, the place, attitude
// and push in space, the landed vessel beside a station on the ground, what the station
// loses, and the slots that release nothing.
#include "CargoOperationsTest.h"
#include "support/ExpectNear.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStep = 0.1; // the host's default step, s

// The turn about one axis as the release applies it, angle in degrees.
MATRIX3 AxisTurn(int axis, double degrees) {
    const double a = static_cast<float>(degrees * kPi / 180.0);
    const double c = std::cos(a), s = std::sin(a);
    if (axis == 0) return MATRIX3{1, 0, 0, 0, c, s, 0, -s, c};
    if (axis == 1) return MATRIX3{c, 0, s, 0, 1, 0, -s, 0, c};
    return MATRIX3{c, s, 0, -s, c, 0, 0, 0, 1};
}

using testsupport::ExpectNear;

class Release : public CargoOperationsTest {
  protected:
    void SetUp() override {
        CargoOperationsTest::SetUp();
        WriteMarkedCargo("Plain", "Spare parts", 200); // no zoForceName: "CARG" names
        WriteMarkedCargo("Heavy", "Heavy girder", 10000);
    }
};

TEST_F(Release, NamesTakeTheFirstFreeNumberAfterTheirPrefix) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,200,Plain,@@1,1,1,500,FuelTank,"}));
    std::string error;
    for (const char* taken : {"CARG01", "CARG02", "FUEL02"})
        ASSERT_NE(host.Spawn(taken, "Carrier", "ISS", _V(0, 500, 0), &error), nullptr) << error;

    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.ReleaseCargo(0), CargoReleaseResult::Released);
    EXPECT_EQ(cargo.ReleaseCargo(1), CargoReleaseResult::Released);
    ASSERT_TRUE(Exists("CARG03"));
    EXPECT_EQ(host.Find("CARG03")->className, "ZOLB\\Cargos\\Plain");
    ASSERT_TRUE(Exists("FUEL01"));
    EXPECT_EQ(host.Find("FUEL01")->className, "ZOLB\\Cargos\\FuelTank");
}

// Names are tried up to number 399; with all of them taken the cargo stays aboard rather
// than be given a name that another vessel has.
TEST_F(Release, WithEveryNumberTakenTheCargoStaysAboard) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,200,Plain,"}));
    std::string error;
    for (int number = 1; number <= 398; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "CARG%02i", number);
        ASSERT_NE(host.Spawn(name, "Carrier", "ISS", _V(0, 1000, 0), &error), nullptr) << error;
    }
    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.ReleaseCargo(0), CargoReleaseResult::Released);
    EXPECT_EQ(host.Find("CARG399")->className, "ZOLB\\Cargos\\Plain");

    ASSERT_EQ(cargo.AddCargo("Plain", 0), CargoLoadResult::Loaded);
    const int vessels = host.VesselCount();
    EXPECT_EQ(cargo.ReleaseCargo(0), CargoReleaseResult::NothingReleased);
    EXPECT_EQ(host.VesselCount(), vessels);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 1);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass + 200);
}

TEST_F(Release, InSpaceAtTheSlotTurnedAndPushedForOneStep) {
    LoadShips(Ship("ISS", "KorvaneStation",
                   {"AROT 10 20 30", "RVEL 0 7670 5", "ZOLB @@0,1,1,500,FuelTank,"}));
    const sim::Vessel* iss = Iss();
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.GetCargoCount(), 1);

    ASSERT_EQ(cargo.ReleaseCargo(0), CargoReleaseResult::Released);
    const sim::Vessel* released = host.Find("FUEL01");
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->emptyMass, 500.0);
    EXPECT_FALSE(released->landed);
    ExpectNear(released->pos, iss->pos + mul(iss->rot, SlotPosition(0)), 1e-6);
    ExpectNear(released->vel, iss->vel, 1e-9);
    // Slot 0 is turned 41 degrees about x; the vessel is turned back by as much.
    ExpectNear(released->rot, mul(iss->rot, AxisTurn(0, -41)), 1e-9);

    // The station without it.
    EXPECT_EQ(iss->emptyMass, kStationEmptyMass);
    EXPECT_EQ(cargo.GetCargoCount(), 0);
    EXPECT_EQ(CargoMesh(iss, 0), nullptr);
    const CargoSlot* slot = cargo.GetSlot(0);
    EXPECT_EQ(slot->occupied, 0);
    EXPECT_EQ(slot->mass, 0.0);
    EXPECT_STREQ(slot->cargoName, "");
    EXPECT_EQ(slot->declared, 1);
    EXPECT_EQ(slot->usable, 1);

    // 200 N per kg and unit of release speed: about 1000 N on 500 kg, for one step, along
    // the cargo's own y axis.
    // Gravity pulls both alike, to within what its pull differs over a few metres.
    const VECTOR3 before = released->vel - iss->vel;
    host.Step();
    const VECTOR3 gained = tmul(released->rot, (released->vel - iss->vel) - before);
    ExpectNear(gained, _V(0, 1000.0 / 500.0 * kStep, 0), 1e-5);
    const VECTOR3 afterPush = released->vel - iss->vel;
    host.Step();
    ExpectNear(released->vel - iss->vel, afterPush, 1e-5);
}

TEST_F(Release, TheThreeTurnsComeInAxisOrder) {
    LoadShips(Ship("Carrier", "Carrier", {"AROT -15 40 5"}));
    CargoManager cargo;
    ASSERT_EQ(cargo.Init(CarrierHandle()), 1);
    cargo.DeclareCargoSlot(0, _V(1, 2, 3), _V(10, 20, 30));
    ASSERT_EQ(cargo.AddCargo("Plain", 0), CargoLoadResult::Loaded);
    ASSERT_EQ(cargo.ReleaseCargo(0), CargoReleaseResult::Released);

    const MATRIX3 expected =
        mul(mul(mul(Carrier()->rot, AxisTurn(0, -10)), AxisTurn(1, -20)), AxisTurn(2, -30));
    ExpectNear(host.Find("CARG01")->rot, expected, 1e-9);
}

TEST_F(Release, OnTheGroundALandedVesselBesideTheStation) {
    LoadShips(testsupport::ShipBlock(
        "ISS", "KorvaneStation",
        {"STATUS Landed Earth", "POS -80.5 28.4", "HEADING 70", "ZOLB @@5,1,1,480,OxygenTank,"}));
    const sim::Vessel* iss = Iss();
    ASSERT_TRUE(iss->landed);
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.ReleaseCargo(5), CargoReleaseResult::Released);

    const sim::Vessel* released = host.Find("OXY01");
    ASSERT_NE(released, nullptr);
    EXPECT_TRUE(released->landed);
    EXPECT_NEAR(released->heading, iss->heading, 1e-6) << "the station's attitude";
    EXPECT_EQ(released->emptyMass, 480.0);
    EXPECT_EQ(iss->emptyMass, kStationEmptyMass);
    EXPECT_EQ(cargo.GetCargoCount(), 0);

    // Slot 5's ground point lies 0.7 m to the station's -x and 1.4 m to its -z: the
    // cargo stands there, to within a centimetre.
    const VECTOR3 spot = iss->pos + mul(iss->rot, cargo.GetSlot(5)->groundReleaseOffset);
    const VECTOR3 expected = spot / length(spot);
    const VECTOR3 actual = released->pos / length(released->pos);
    EXPECT_LT(length(actual - expected) * host.BodyRadius(), 0.01);
    EXPECT_GT(length(released->pos / length(released->pos) - iss->pos / length(iss->pos)) *
                  host.BodyRadius(),
              1.0);

    // Neither pushed nor turned away: it stays where it was put, beside the station, as
    // both turn with the Earth.
    const VECTOR3 where = tmul(iss->rot, released->pos - iss->pos);
    const VECTOR3 placeBefore = iss->pos;
    host.Step();
    EXPECT_GT(length(iss->pos - placeBefore), 10.0); // the ground moved by some 40 m
    ExpectNear(tmul(iss->rot, released->pos - iss->pos), where, 1e-6);
}

TEST_F(Release, EmptyUnusableAndOutOfRangeSlotsReleaseNothing) {
    // Slot 0 is empty, slot 1 holds cargo but is unusable, slot 2 holds cargo.
    LoadShips(
        Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,0,0,@@1,0,1,500,FuelTank,@@2,1,1,200,Plain,"}));
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.GetSlot(1)->occupied, 1);
    const int vessels = host.VesselCount();
    for (int slot : {0, 1, 3, 8, 40, -2})
        EXPECT_EQ(cargo.ReleaseCargo(slot), CargoReleaseResult::NothingReleased) << slot;
    EXPECT_EQ(host.VesselCount(), vessels);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass + 700);

    // Slot -1 means the first occupied usable slot: 2, not the unusable 1.
    EXPECT_EQ(cargo.ReleaseCargo(-1), CargoReleaseResult::Released);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(2), 0);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(1), 1);
    EXPECT_EQ(cargo.ReleaseCargo(-1), CargoReleaseResult::NothingReleased);
}

TEST_F(Release, WithoutTheCargoSystemNothingIsReleased) {
    RemoveMarker();
    LoadShips(Ship("ISS", "KorvaneStation"));
    const int vessels = host.VesselCount();
    EXPECT_EQ(StationCargo().ReleaseCargo(-1), CargoReleaseResult::NothingReleased);
    EXPECT_EQ(StationCargo().ReleaseCargo(0), CargoReleaseResult::NothingReleased);
    EXPECT_EQ(host.VesselCount(), vessels);
}

// A cargo of exactly 10000 kg is aboard but never in the totals; releasing it must not
// take its mass off the station a second time.
TEST_F(Release, ACargoOutsideTheTotalsLeavesTheStationsMassAlone) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,10000,Heavy,@@1,1,1,500,FuelTank,"}));
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.GetCargoCount(), 1);
    ASSERT_EQ(Iss()->emptyMass, kStationEmptyMass + 500);
    EXPECT_EQ(cargo.ReleaseCargo(0), CargoReleaseResult::Released);
    EXPECT_EQ(host.Find("CARG01")->emptyMass, 10000.0);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
    EXPECT_EQ(cargo.GetCargoMass(), 500.0);
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass + 500);
}

// The released vessel flies with its file's marker point, so it can be taken back.
TEST_F(Release, AReleasedCargoCanBeGrappledAgain) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@3,1,1,480,FoodCrate,"}));
    CargoManager& cargo = StationCargo();
    ASSERT_EQ(cargo.ReleaseCargo(3), CargoReleaseResult::Released);
    host.Step(5);
    ASSERT_TRUE(Exists("FOOD01"));
    EXPECT_EQ(cargo.GrappleCargo(6), CargoGrappleResult::Grappled);
    EXPECT_FALSE(Exists("FOOD01"));
    EXPECT_STREQ(cargo.GetSlot(6)->cargoName, "FoodCrate");
    EXPECT_EQ(Iss()->emptyMass, kStationEmptyMass + 480);
}

} // namespace

// A vessel whose class has no file ends the simulator: the release is refused instead,
// and the cargo stays aboard.
TEST_F(Release, ACargoWhoseClassFileIsGoneStaysAboard) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,200,Plain,"}));
    Remove("Config/Vessels/ZOLB/Cargos/Plain.cfg");
    CargoManager& cargo = StationCargo();
    EXPECT_EQ(cargo.ReleaseCargo(0), CargoReleaseResult::NoClassFile);
    EXPECT_FALSE(host.Ended());
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 1);
    EXPECT_FALSE(Exists("CARG01"));
}

// The meshes the cargo loads are the module's to free: none is left when the cargo has
// gone and the station has ended.
TEST_F(Release, TheCargoMeshesAreFreed) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,200,Plain,@@1,1,1,500,FuelTank,"}) +
              Ship("Other", "Carrier", {}, testsupport::kOrbitRadiusM + 500));
    EXPECT_EQ(host.MeshesHeldByModules(), 2);
    ASSERT_EQ(StationCargo().ReleaseCargo(0), CargoReleaseResult::Released);
    EXPECT_EQ(host.MeshesHeldByModules(), 1);
    ASSERT_TRUE(host.Delete("ISS"));
    host.Step();
    EXPECT_EQ(host.MeshesHeldByModules(), 0);
}

// The simulator reads the cargo file as the released vessel's class: the first line whose
// key is MeshName in any case names the class mesh, and a mesh that is missing or that it
// cannot load ends it. Such a cargo does not come aboard, and one whose file has become
// so since it came aboard stays there; where the simulator reads no mesh, or one that
// loads, the cargo comes and goes. The cargo system's own MeshName line follows each.
TEST_F(Release, ACargoWhoseClassMeshWouldNotLoadStaysAboard) {
    Write("Meshes/NotAMesh.msh", "not a mesh\n");
    Write("Meshes/NoGroups.msh", "MSHX1\nGROUPS 0\nMATERIALS 0\nTEXTURES 0\n");
    Write("Meshes/CutGroup.msh", "MSHX1\nGROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n");
    struct Case {
        const char* firstLines;
        bool loads;
        const char* why;
    };
    const Case cases[] = {
        {"meshname = NoSuchMesh\n", false, "lower case, missing"},
        {"  MESHNAME\t=  NotAMesh  \n", false, "trimmed, no mesh"},
        {"MeshName = NoGroups\n", false, "a mesh without a group"},
        {"MeshName = CutGroup\n", false, "its triangle is missing"},
        {"MeshName = NoSuchMesh ; a comment\n", false, "the comment is no part of the name"},
        {"; MeshName = NoSuchMesh\n", true, "a comment is no entry"},
        {"MeshNames = NoSuchMesh\n", true, "the key is compared whole"},
        {"MeshName =\n", true, "an empty value names no mesh"},
        {"END_PARSE\nMeshName = NoSuchMesh\n", true, "nothing after END_PARSE is read"},
        {"meshname = CargoFoodCrate\n", true, "another mesh that loads"},
    };
    const auto cargoFile = [](const std::string& firstLines) {
        return firstLines + "ZoDescription = Odd crate\nMass = 200\nMeshName = CargoFuelTank\n"
                            "BEGIN_ATTACHMENT\nP 0 0 0 0 1 0 0 0 1 ZOLBCG\nEND_ATTACHMENT\n";
    };
    LoadShips(Ship("ISS", "KorvaneStation"));
    CargoManager& cargo = StationCargo();
    for (const Case& c : cases) {
        WriteCargo("Odd.cfg", cargoFile(c.firstLines));
        EXPECT_EQ(cargo.AddCargo("Odd", 1),
                  c.loads ? CargoLoadResult::Loaded : CargoLoadResult::Incomplete)
            << c.why;

        // The same file, changed while its cargo is aboard.
        WriteCargo("Odd.cfg", cargoFile(""));
        ASSERT_EQ(cargo.AddCargo("Odd", 0), CargoLoadResult::Loaded) << c.why;
        WriteCargo("Odd.cfg", cargoFile(c.firstLines));
        EXPECT_EQ(cargo.ReleaseCargo(0),
                  c.loads ? CargoReleaseResult::Released : CargoReleaseResult::NoClassMesh)
            << c.why;
        EXPECT_FALSE(host.Ended()) << c.why;
        EXPECT_EQ(cargo.IsCargoSlotOccupied(0), !c.loads) << c.why;
    }
}
