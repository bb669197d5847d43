// The cargo aboard in the station's scenario block: the "ZOLB" lines written on save and
// read back on load, with the rules that stop the reading of a line.
#include "CargoTest.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kMarker = "BEGIN_ATTACHMENT\nP 0 0 0 0 1 0 0 0 1 ZOLBCG\nEND_ATTACHMENT\n";

class CargoScenario : public CargoTest {
  protected:
    void SetUp() override {
        CargoTest::SetUp();
        WriteCargo("Fuel.cfg",
                   "ZoDescription = Fuel\nMass = 500\nMeshName = CargoFuelTank\n" + kMarker);
        WriteCargo("Odd.cfg",
                   "ZoDescription = Odd mass\nMass = 500.7\nMeshName = CargoFuelTank\n" + kMarker);
    }

    // The module's "ZOLB" lines of one vessel in a saved scenario, without the indent.
    std::vector<std::string> CargoLines(const std::string& saved) const {
        std::vector<std::string> lines;
        std::istringstream in(saved);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("  ZOLB ", 0) == 0) lines.push_back(line.substr(2));
        return lines;
    }

    double StationEmptyMass() const { return host.Find("ISS")->emptyMass; }
};

TEST_F(CargoScenario, EveryDeclaredSlotIsWrittenInLinesOfAboutSeventyCharacters) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    ASSERT_EQ(Station()->Cargo().AddCargo("Fuel", 0), CargoLoadResult::Loaded);
    const std::vector<std::string> expected = {
        "ZOLB @@0,1,1,500,Fuel,@@1,1,0,0,@@2,1,0,0,@@3,1,0,0,@@4,1,0,0,@@5,1,0,0,@@6,1,0,0,",
        "ZOLB @@7,1,0,0,",
    };
    EXPECT_EQ(CargoLines(host.SaveText()), expected);
}

TEST_F(CargoScenario, CargoInTwoSlotsSurvivesSaveAndLoad) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    ASSERT_EQ(Station()->Cargo().AddCargo("FuelTank", 0), CargoLoadResult::Loaded);
    ASSERT_EQ(Station()->Cargo().AddCargo("OxygenTank", 5), CargoLoadResult::Loaded);
    const std::string saved = host.SaveText();

    ASSERT_TRUE(LoadScenario(saved));
    CargoManager& cargo = Station()->Cargo();
    EXPECT_EQ(cargo.GetCargoCount(), 2);
    EXPECT_EQ(cargo.GetCargoSlotMass(0), 500.0);
    EXPECT_EQ(cargo.GetCargoSlotMass(5), 480.0);
    EXPECT_STREQ(cargo.GetCargoSlotDescription(0), "Fuel tank 500 kg");
    EXPECT_STREQ(cargo.GetCargoSlotDescription(5), "Oxygen bottles 480 kg");
    EXPECT_EQ(CargoMesh(host.Find("ISS"), 0)->name, "CargoFuelTank");
    EXPECT_EQ(CargoMesh(host.Find("ISS"), 5)->name, "CargoOxygenTank");
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 980);
    EXPECT_EQ(CargoLines(host.SaveText()), CargoLines(saved));
}

TEST_F(CargoScenario, MassesAreSavedInWholeKilogramsAndWinOverTheFile) {
    LoadShips(Ship("ISS", "KorvaneStation"));
    ASSERT_EQ(Station()->Cargo().AddCargo("Odd", 0), CargoLoadResult::Loaded);
    const std::vector<std::string> lines = CargoLines(host.SaveText());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("ZOLB @@0,1,1,500,Odd,", 0), 0u) << lines[0];

    ASSERT_TRUE(LoadScenario(host.SaveText()));
    EXPECT_EQ(Station()->Cargo().GetCargoSlotMass(0), 500.0);
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 500);

    // A cargo partly used up comes back with the mass it was saved with.
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,120,FuelTank,"}));
    EXPECT_EQ(Station()->Cargo().GetCargoSlotMass(0), 120.0);
    EXPECT_EQ(Station()->Cargo().GetCargoMass(), 120.0);
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 120);
}

// The limit on names read back once lay below what a slot holds, so a cargo with a long
// file name was saved but lost on load. Every name a slot can hold comes back.
TEST_F(CargoScenario, LongCargoNamesComeBack) {
    for (int length : {27, 28, 40, kCargoNameChars}) {
        const std::string name = std::string(static_cast<size_t>(length - 1), 'L') + "X";
        WriteCargo(name + ".cfg",
                   "ZoDescription = Long\nMass = 50\nMeshName = CargoFuelTank\n" + kMarker);
        LoadShips(Ship("ISS", "KorvaneStation"));
        ASSERT_EQ(Station()->Cargo().AddCargo(name.c_str(), 2), CargoLoadResult::Loaded) << length;
        const std::string saved = host.SaveText();

        ASSERT_TRUE(LoadScenario(saved));
        EXPECT_STREQ(Station()->Cargo().GetSlot(2)->cargoName, name.c_str()) << length;
        EXPECT_EQ(Station()->Cargo().GetCargoSlotMass(2), 50.0) << length;
        EXPECT_EQ(CargoLines(host.SaveText()), CargoLines(saved)) << length;
    }
}

// A cargo file named with a comma or a semicolon (found by the catalogue) once came
// aboard; its saved name then ended early or was cut off as a comment, so the next load
// lost it and every slot after it in its line. It does not come aboard.
TEST_F(CargoScenario, ACargoWhoseNameASavedLineCannotHoldStaysOutside) {
    for (const char* name : {"Fo,od", "Fo;od"}) {
        WriteCargo(std::string(name) + ".cfg",
                   "ZoDescription = Odd name\nMass = 50\nMeshName = CargoFuelTank\n" + kMarker);
        LoadShips(Ship("ISS", "KorvaneStation"));
        CargoManager& cargo = Station()->Cargo();
        EXPECT_EQ(cargo.AddCargo(name, 0), CargoLoadResult::NotLoaded) << name;
        EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 0) << name;
        EXPECT_EQ(StationEmptyMass(), kStationEmptyMass) << name;
    }
    // The whole name is saved, so a comma after a dot would end it early as well.
    WriteCargo("Plain.v,1.cfg",
               "ZoDescription = Plain\nMass = 50\nMeshName = CargoFuelTank\n" + kMarker);
    EXPECT_EQ(Station()->Cargo().AddCargo("Plain.v,1.cfg", 0), CargoLoadResult::NotLoaded);
}

TEST_F(CargoScenario, ABadEntryEndsItsLineButNotTheBlock) {
    Remove("Config/Vessels/ZOLB/Cargos/FoodCrate.cfg");
    LoadShips(
        Ship("ISS", "KorvaneStation",
             {"ZOLB @@0,1,1,480,FoodCrate,@@1,1,1,500,FuelTank,@@2,1,1,500,FuelTank,",
              "ZOLB @@12,1,1,500,FuelTank,@@3,1,1,500,FuelTank,", "ZOLB @@5,1,1,480,OxygenTank,"}));
    CargoManager& cargo = Station()->Cargo();
    for (int slot : {0, 1, 2, 3, 12})
        EXPECT_EQ(cargo.GetSlot(slot)->occupied, 0) << slot;
    EXPECT_EQ(cargo.IsCargoSlotOccupied(5), 1);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 480);
    EXPECT_EQ(CargoMesh(host.Find("ISS"), 12), nullptr);
}

// Each line read by a fresh manager with the station's eight slots declared.
TEST_F(CargoScenario, EntriesFollowTheirStopRules) {
    LoadShips(Ship("Carrier", "Carrier"));
    struct Case {
        const char* line;
        int result;
        const char* occupied; // per slot 0..7, "1" occupied
        const char* usable;   // per slot 0..7
        const char* why;
    } cases[] = {
        {"ZOLB @@0,1,1,500,FuelTank,@@1,1,1,480,OxygenTank,", 1, "11000000", "11111111",
         "two entries"},
        {"  ZOLB @@0,1,1,500,FuelTank,", 1, "10000000", "11111111", "found anywhere in the line"},
        {"ZOLB 0,1,1,500,FuelTank,", 0, "00000000", "11111111", "no \"ZOLB @@\""},
        {"zolb @@0,1,1,500,FuelTank,", 0, "00000000", "11111111", "key case matters"},
        {"ZOLB @@3,0,0,0,@@4,0,1,500,FuelTank,", 1, "00001000", "11100111", "usable is stored"},
        {"ZOLB @@40,1,1,500,FuelTank,@@1,1,1,500,FuelTank,", 1, "00000000", "11111111",
         "slot out of range"},
        {"ZOLB @@-1,1,1,500,FuelTank,@@1,1,1,500,FuelTank,", 1, "00000000", "11111111",
         "negative slot"},
        {"ZOLB @@2,2,1,500,FuelTank,@@1,1,1,500,FuelTank,", 1, "00000000", "11111111",
         "usable 2 stops"},
        {"ZOLB @@2,1,3,500,FuelTank,@@1,1,1,500,FuelTank,", 1, "00000000", "11111111",
         "occupied 3 stops"},
        {"ZOLB @@2,1,1,10001,FuelTank,@@1,1,1,500,FuelTank,", 1, "00000000", "11111111",
         "mass above 10000"},
        {"ZOLB @@2,1,1,-1,FuelTank,@@1,1,1,500,FuelTank,", 1, "00000000", "11111111",
         "mass below 0"},
        {"ZOLB @@2,1,1,10000,FuelTank,", 1, "00100000", "11111111", "mass 10000 kept"},
        {"ZOLB @@2,1,1,500,FuelTank", 1, "00000000", "11111111", "a name without its comma"},
        {"ZOLB @@1,1,0,0,@@2,1,1,500,FuelTank,", 1, "00100000", "11111111",
         "an empty slot, then the next entry"},
        {"ZOLB @@1,1,0,0", 1, "00000000", "11111111", "an empty slot at the end of the line"},
        // A field with no digits is no 0: the entry is read as what it holds.
        {"ZOLB @@0,x,1,500,FuelTank,@@1,,1,500,FuelTank,", 1, "11000000", "11111111",
         "a usable flag that is no number, or none, is the slot's default"},
        {"ZOLB @@2,1,y,500,FuelTank,@@3,1,,@@4,1,1,500,FuelTank,", 1, "00101000", "11111111",
         "an occupied flag that is no number: a cargo when a mass and name follow"},
        {"ZOLB @@@,1,1,500,FuelTank,", 1, "00000000", "11111111", "a slot that is no number"},
    };
    for (const Case& c : cases) {
        CargoManager cargo;
        StartOnCarrier(cargo);
        EXPECT_EQ(cargo.LoadCargoState(c.line), c.result) << c.why;
        std::string occupied, usable;
        for (int slot = 0; slot < kStationCargoSlots; ++slot) {
            occupied += cargo.GetSlot(slot)->occupied ? '1' : '0';
            usable += cargo.GetSlot(slot)->usable ? '1' : '0';
        }
        EXPECT_EQ(occupied, c.occupied) << c.why;
        EXPECT_EQ(usable, c.usable) << c.why;
    }
}

// A slot named twice, in one line or in two: an entry that leaves the slot empty once
// only cleared the flag, so the cargo's mass stayed in the station's empty mass and its
// mesh on the station. Whatever empties the slot takes the cargo out.
TEST_F(CargoScenario, ALaterEntryThatEmptiesASlotTakesItsCargoOut) {
    struct Case {
        std::vector<std::string> lines;
        const char* why;
    } cases[] = {
        {{"ZOLB @@1,1,1,500,FuelTank,@@1,1,0,0,"}, "an empty entry later in the line"},
        {{"ZOLB @@1,1,1,500,FuelTank,", "ZOLB @@1,1,0,0,"}, "an empty entry in a later line"},
        {{"ZOLB @@1,1,1,500,FuelTank,@@1,1,3,"}, "a bad occupied flag"},
        {{"ZOLB @@1,1,1,500,FuelTank,@@1,1,1,20000,FuelTank,"}, "a bad mass"},
        {{"ZOLB @@1,1,1,500,FuelTank,@@1,1,1,500,FuelTank"}, "a name without its comma"},
        {{"ZOLB @@1,1,1,500,FuelTank,@@1,1,1,500,Missing,"}, "a cargo file that is not there"},
        {{"ZOLB @@1,1,1,500,FuelTank,@@1,0,"}, "the line ends after the usable flag"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = c.lines;
        // Crew weights read between the cargo lines stay in the empty mass.
        lines.insert(lines.begin() + 1, "VASKCREW -Bob-30-70-80");
        LoadShips(Ship("ISS", "KorvaneStation", lines));
        CargoManager& cargo = Station()->Cargo();
        EXPECT_EQ(cargo.IsCargoSlotOccupied(1), 0) << c.why;
        EXPECT_EQ(cargo.GetCargoCount(), 0) << c.why;
        EXPECT_EQ(cargo.GetCargoMass(), 0.0) << c.why;
        EXPECT_EQ(StationEmptyMass(), kStationEmptyMass + 80) << c.why;
        EXPECT_EQ(CargoMesh(host.Find("ISS"), 1), nullptr) << c.why;
    }
}

// A usable flag other than 0 or 1 ends its line. It was kept all the same, written on
// the next save and read again, so that line then ended there and the cargo of the
// slots after it was lost.
TEST_F(CargoScenario, ARefusedUsableFlagIsNotKept) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@1,480,0,0,", "ZOLB @@3,1,1,500,FuelTank,"}));
    EXPECT_EQ(Station()->Cargo().GetSlot(1)->usable, 1);

    ASSERT_TRUE(LoadScenario(host.SaveText()));
    EXPECT_STREQ(Station()->Cargo().GetSlot(3)->cargoName, "FuelTank");
    EXPECT_EQ(Station()->Cargo().GetCargoCount(), 1);
}

// A usable flag or a mass with no digits was read as 0: a slot that can never be
// released, saved so for good, or a cargo of 0 kg. It is the slot's default and the
// cargo file's mass, and the next save writes them.
TEST_F(CargoScenario, AFieldThatIsNoNumberIsReadAsTheCargoItIs) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,x,1,100,Fuel,@@1,1,1,,Odd,"}));
    const CargoManager& cargo = Station()->Cargo();
    ASSERT_EQ(cargo.IsCargoSlotOccupied(0), 1);
    EXPECT_EQ(cargo.GetSlot(0)->usable, 1);
    EXPECT_EQ(cargo.GetSlot(0)->mass, 100.0);
    EXPECT_EQ(cargo.GetSlot(1)->mass, 500.7) << "the cargo file's mass";
    const std::vector<std::string> lines = CargoLines(host.SaveText());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("ZOLB @@0,1,1,100,Fuel,@@1,1,1,500,Odd,", 0), 0u) << lines[0];
}

TEST_F(CargoScenario, LinesAreReadOnlyOnceTheSlotsAreDeclared) {
    LoadShips(Ship("Carrier", "Carrier"));
    CargoManager cargo;
    ASSERT_EQ(cargo.Init(CarrierHandle()), 1);
    EXPECT_EQ(cargo.LoadCargoState("ZOLB @@0,1,1,500,FuelTank,"), 0);
    cargo.DeclareCargoSlot(0, SlotPosition(0), SlotRotation(0));
    EXPECT_EQ(cargo.LoadCargoState("ZOLB @@0,1,1,500,FuelTank,"), 1);
    EXPECT_EQ(cargo.GetCargoCount(), 1);
}

TEST_F(CargoScenario, ALineThatIsNoCargoLineGoesToTheSimulator) {
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB 0,1,1,500,FuelTank,"}));
    const std::vector<std::string>& unknown = host.Find("ISS")->unknownLines;
    bool handedOn = false;
    for (const std::string& line : unknown)
        handedOn |= line.find("ZOLB 0,1,1") != std::string::npos;
    EXPECT_TRUE(handedOn);
    EXPECT_EQ(Station()->Cargo().GetCargoCount(), 0);
}

// Without the cargo system no cargo comes aboard, but its lines are saved again as they
// were read, so that saving over the scenario does not lose the cargo for good.
TEST_F(CargoScenario, WithoutTheCargoSystemNothingIsReadAndItsLinesAreSavedUnchanged) {
    RemoveMarker();
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,1,1,500,FuelTank,", "ZOLB @@7,0,0,0,"}));
    EXPECT_EQ(Station()->Cargo().GetCargoCount(), 0);
    EXPECT_EQ(StationEmptyMass(), kStationEmptyMass);
    EXPECT_EQ(CargoLines(host.SaveText()),
              (std::vector<std::string>{"ZOLB @@0,1,1,500,FuelTank,", "ZOLB @@7,0,0,0,"}));
}

} // namespace
