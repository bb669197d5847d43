// The catalogue of cargo files: listed once when the station starts, stepped through
// with its display line, and the selected cargo added to the first free usable slot.
#include "CargoOperationsTest.h"

#include "platform/FileSearch.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

class Catalogue : public CargoOperationsTest {
  protected:
    // Only the test's own cargo files, none of the demo's.
    void ClearCargoFolder() { Remove("Config/Vessels/ZOLB/Cargos"); }

    void WriteThreeFiles() {
        ClearCargoFolder();
        WriteMarkedCargo("A", "Food crate", 300);
        WriteMarkedCargo("B", "Fuel tank", 750);
        WriteMarkedCargo("C", "Girder", 25000);
    }

    // The cargo files in the order the file search gives them, which is the order the
    // catalogue lists them in.
    static std::vector<std::string> SearchOrder() {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA("config\\vessels\\ZOLB\\Cargos\\*.cfg", &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        do
            names.push_back(found.cFileName);
        while (FindNextFileA(search, &found));
        FindClose(search);
        return names;
    }

    // Selects entries until the one listing `fileName` is selected; its line.
    std::string SelectFile(const std::string& fileName) {
        const std::vector<std::string> order = SearchOrder();
        const std::string prefix =
            std::to_string(std::find(order.begin(), order.end(), fileName) - order.begin()) + "-";
        for (size_t i = 0; i < order.size(); ++i) {
            const std::string line = StationCargo().SelectNextCatalogueCargo();
            if (line.compare(0, prefix.size(), prefix) == 0) return line;
        }
        ADD_FAILURE() << fileName << " is not in the catalogue";
        return "";
    }
};

TEST_F(Catalogue, StepsThroughTheEntriesFromTheOneSelectedAtStart) {
    WriteThreeFiles();
    LoadShips(Ship("ISS", "KorvaneStation"));
    const std::vector<std::string> order = SearchOrder();
    ASSERT_EQ(order.size(), 3u);

    // What each file's line shows after its index; C's mass is shown clamped.
    const std::map<std::string, std::string> shown = {
        {"A.cfg", "Food crate mass:300kg [A]"},
        {"B.cfg", "Fuel tank mass:750kg [B]"},
        {"C.cfg", "Girder mass:10000kg [C]"},
    };
    // Entry 0 was selected at start, so four steps show entries 1, 2, 0 and 1.
    for (int entry : {1, 2, 0, 1}) {
        const std::string expected = std::to_string(entry) + "-" + shown.at(order[entry]);
        EXPECT_EQ(StationCargo().SelectNextCatalogueCargo(), expected);
    }
}

TEST_F(Catalogue, AddsTheSelectedCargoToTheFirstFreeUsableSlot) {
    WriteThreeFiles();
    // Slot 0 is unusable, slot 1 is taken.
    LoadShips(Ship("ISS", "KorvaneStation", {"ZOLB @@0,0,0,0,@@1,1,1,500,A,"}));
    CargoManager& cargo = StationCargo();

    EXPECT_EQ(SelectFile("B.cfg").substr(1), "-Fuel tank mass:750kg [B]");
    EXPECT_EQ(cargo.AddSelectedCargo(-1), CargoLoadResult::Loaded);
    EXPECT_STREQ(cargo.GetSlot(2)->cargoName, "B");
    EXPECT_EQ(cargo.GetCargoSlotMass(2), 750.0);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(0), 0);

    // Shown as 10000 kg, but its file's mass is refused when it is loaded.
    SelectFile("C.cfg");
    EXPECT_EQ(cargo.AddSelectedCargo(-1), CargoLoadResult::BadMass);
    EXPECT_EQ(cargo.IsCargoSlotOccupied(3), 0);

    SelectFile("A.cfg");
    for (int slot : {40, -2})
        EXPECT_EQ(cargo.AddSelectedCargo(slot), CargoLoadResult::NotLoaded) << slot;
    EXPECT_EQ(cargo.AddSelectedCargo(0),
              CargoLoadResult::Loaded); // given by number, usable is not asked
    for (int i = 3; i < kStationCargoSlots; ++i)
        ASSERT_EQ(cargo.AddSelectedCargo(-1), CargoLoadResult::Loaded) << i;
    EXPECT_EQ(cargo.AddSelectedCargo(-1), CargoLoadResult::NotLoaded);
    EXPECT_EQ(cargo.GetCargoCount(), kStationCargoSlots);
}

TEST_F(Catalogue, NoCargoFilesOrNoCargoSystemGiveNone) {
    ClearCargoFolder();
    LoadShips(Ship("ISS", "KorvaneStation"));
    EXPECT_STREQ(StationCargo().SelectNextCatalogueCargo(), "none");
    EXPECT_EQ(StationCargo().AddSelectedCargo(-1), CargoLoadResult::NotLoaded);

    WriteThreeFiles();
    RemoveMarker();
    LoadShips(Ship("ISS", "KorvaneStation"));
    EXPECT_STREQ(StationCargo().SelectNextCatalogueCargo(), "none");
    EXPECT_EQ(StationCargo().AddSelectedCargo(-1), CargoLoadResult::NotLoaded);
}

TEST_F(Catalogue, AFileGoneSinceTheStartShowsNoneAndCannotBeAdded) {
    WriteThreeFiles();
    LoadShips(Ship("ISS", "KorvaneStation"));
    const std::vector<std::string> order = SearchOrder();
    Remove("Config/Vessels/ZOLB/Cargos/" + order[1]);

    EXPECT_STREQ(StationCargo().SelectNextCatalogueCargo(), "none");
    EXPECT_EQ(StationCargo().AddSelectedCargo(-1), CargoLoadResult::NotLoaded);
    // The selection moved on all the same.
    EXPECT_EQ(std::string(StationCargo().SelectNextCatalogueCargo()).substr(0, 2), "2-");
}

TEST_F(Catalogue, LinesOfFilesWithoutEntriesOrWithLongNames) {
    ClearCargoFolder();
    WriteCargo("Bare.cfg", "; nothing the catalogue reads\n");
    WriteCargo("Fuel.v2.cfg", "ZoDescription = A description far longer than fits\n"
                              "EmptyMass = 42\n");
    const std::string longStem(90, 'L');
    WriteMarkedCargo(longStem, "Twenty-nine characters, long", 9999);
    LoadShips(Ship("ISS", "KorvaneStation"));

    EXPECT_EQ(SelectFile("Bare.cfg").substr(1), "-unknow mass:0kg [Bare]");
    EXPECT_EQ(SelectFile("Fuel.v2.cfg").substr(1),
              "-A description far longer than mass:42kg [Fuel]");
    // The line is cut to 99 characters.
    const std::string line = SelectFile(longStem + ".cfg");
    EXPECT_EQ(line.size(), 99u);
    EXPECT_EQ(line.substr(1, 50), "-Twenty-nine characters, long mass:9999kg [LLLLLLL");
}

TEST_F(Catalogue, ListsNinetyEightFilesAtMost) {
    ClearCargoFolder();
    for (int i = 0; i < 100; ++i)
        WriteMarkedCargo("Box" + std::to_string(i), "Box", 10);
    LoadShips(Ship("ISS", "KorvaneStation"));
    std::string line;
    for (int step = 1; step <= 97; ++step)
        line = StationCargo().SelectNextCatalogueCargo();
    EXPECT_EQ(line.substr(0, 3), "97-");
    line = StationCargo().SelectNextCatalogueCargo();
    EXPECT_EQ(line.substr(0, 2), "0-");
}

} // namespace
