// The cargo and active dock keys: both selections stop at their ends and still report,
// and grapple, release and the catalogue keys report what they did or why they did not.
#include "OperatorTest.h"

#include "station/DockPorts.h"

namespace {

using stationtest::OperatorTest;

// Press answers 1 for a key the station has taken, also when the action itself was refused; the
// outcome is read from the message, the page and the selection.
class CargoAndDockKeys : public OperatorTest {};

// Takes the number as shown, from 1: index 0 is passed as 1.
std::string SlotMessage(int shownSlot) {
    return "Cargo slot " + std::to_string(shownSlot) +
           " selected, ready for grapple/release operations";
}

TEST_F(CargoAndDockKeys, SlotSelectionStopsAtTheEnds) {
    ASSERT_TRUE(LoadStation());
    struct Step {
        DWORD key;
        int presses;
        int slot;
        const char* why;
    };
    // Each step goes on from the last: 0, seven down to 7, held at 7, up to 6, two up to 4, one
    // down to 5.
    const Step steps[] = {
        {OAPI_KEY_UP, 1, 0, "up at the first slot"},
        {OAPI_KEY_DOWN, 7, 7, "down to the last slot"},
        {OAPI_KEY_DOWN, 1, 7, "down at the last slot"},
        {OAPI_KEY_UP, 1, 6, "up from the last slot"},
        {OAPI_KEY_I, 2, 4, "I, as Up"},
        {OAPI_KEY_K, 1, 5, "K, as Down"},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.presses; ++i) {
            // Set before each press, so that the change to the consumables page is seen every
            // time, also at the ends where the slot does not move.
            station->SetPage(HudPage::Crew);
            EXPECT_EQ(Press(s.key), 1) << s.why;
            EXPECT_EQ(station->Page(), HudPage::Consumables) << s.why;
        }
        EXPECT_EQ(station->SelectedCargoSlot(), s.slot) << s.why;
        EXPECT_EQ(Message(), SlotMessage(s.slot + 1)) << s.why;
    }
}

TEST_F(CargoAndDockKeys, GrappleAndReleaseReportTheirOutcome) {
    ASSERT_TRUE(LoadStation());
    std::string error;
    // The tank the second step grapples, placed at an offset of 10 from the ISS; without it that
    // step would have nothing to take.
    ASSERT_NE(host.Spawn("Tank", "ZOLB\\Cargos\\FuelTank", "ISS", _V(10, 0, 0), &error), nullptr)
        << error;
    struct Step {
        DWORD key;
        bool shift;
        const char* message;
        const char* slotLine; // cargo line of the selected slot afterwards
    };
    // The order matters: release from an empty slot, grapple, grapple into the full slot, release.
    // Shift turns the C key from grapple to release.
    const Step steps[] = {
        {OAPI_KEY_C, true, "Cargo not released (empty slot?)", "Cargo slot 1: none"},
        {OAPI_KEY_C, false, "Cargo grappled", "Cargo slot 1: Fuel tank 500 kg (500.00kg)"},
        {OAPI_KEY_C, false, "Unable to grapple cargo (not in range or slot not empty?)",
         "Cargo slot 1: Fuel tank 500 kg (500.00kg)"},
        {OAPI_KEY_C, true, "Cargo released", "Cargo slot 1: none"},
    };
    for (const Step& s : steps) {
        station->SetPage(HudPage::Help);
        EXPECT_EQ(Press(s.key, s.shift), 1) << s.message;
        EXPECT_EQ(Message(), s.message);
        // Slot index 0 is still selected from the start, so slot 1's line must change with each
        // success and stay after each refusal.
        EXPECT_STREQ(station->CargoHudLines()[0], s.slotLine) << s.message;
        EXPECT_EQ(station->Page(), HudPage::Consumables) << s.message;
    }
}

TEST_F(CargoAndDockKeys, CatalogueKeysReportTheSelectionAndTheAddition) {
    // A catalogue of one file, so the step comes back to it.
    for (const char* other : {"CargoSpaceTrashR34", "FoodCrate", "OxygenTank"})
        install.Remove(std::string("Config/Vessels/ZOLB/Cargos/") + other + ".cfg");
    ASSERT_TRUE(LoadStation());

    EXPECT_EQ(Press(OAPI_KEY_9), 1);
    EXPECT_EQ(Message(), "0-Fuel tank 500 kg mass:500kg [FuelTank] - selected");
    // Shift+9 puts each tank into the next empty slot from index 0 up; the press after the loop
    // finds no slot left.
    for (int slot = 0; slot < kStationCargoSlots; ++slot) {
        EXPECT_EQ(Press(OAPI_KEY_9, true), 1);
        EXPECT_EQ(Message(), "Cargo added to ship") << slot;
        EXPECT_EQ(std::string(station->CargoHudLines()[slot]),
                  "Cargo slot " + std::to_string(slot + 1) + ": Fuel tank 500 kg (500.00kg)")
            << "the cargo lines follow each addition";
    }
    EXPECT_EQ(Press(OAPI_KEY_9, true), 1);
    EXPECT_EQ(Message(), "Error: cargo not added (ship full?)");
}

TEST_F(CargoAndDockKeys, CatalogueKeyWithoutCargoFiles) {
    install.Remove("Config/Vessels/ZOLB/Cargos");
    ASSERT_TRUE(LoadStation());
    EXPECT_EQ(Press(OAPI_KEY_9), 1);
    EXPECT_EQ(Message(), "none - selected");
    // The same message as for a full ship, though here it is the catalogue that has nothing to
    // add.
    EXPECT_EQ(Press(OAPI_KEY_9, true), 1);
    EXPECT_EQ(Message(), "Error: cargo not added (ship full?)");
}

TEST_F(CargoAndDockKeys, DockSelectionStopsAtTheEndsAndAppliesThePort) {
    ASSERT_TRUE(LoadStation());
    sim::Vessel* iss = Vessel("ISS");
    struct Step {
        DWORD key;
        int dock;
        const char* why;
    };
    // These steps build on each other as well: the port index stops at 0 and at 4, the last of
    // five.
    const Step steps[] = {
        {OAPI_KEY_SUBTRACT, 0, "minus at the first port"},
        {OAPI_KEY_ADD, 1, "plus"},
        {OAPI_KEY_ADD, 2, "plus"},
        {OAPI_KEY_ADD, 3, "plus"},
        {OAPI_KEY_ADD, 4, "plus to the last port"},
        {OAPI_KEY_ADD, 4, "plus at the last port"},
        {OAPI_KEY_SUBTRACT, 3, "minus from the last port"},
        {OAPI_KEY_4, 2, "4, as minus"},
        {OAPI_KEY_3, 3, "3, as plus"},
    };
    for (const Step& s : steps) {
        iss->cameraOffset = _V(0, 0, 0); // so that applying the port again shows
        station->SetPage(HudPage::Consumables);
        EXPECT_EQ(Press(s.key), 1) << s.why;
        EXPECT_EQ(station->ActiveDock(), s.dock) << s.why;
        EXPECT_EQ(station->Page(), HudPage::Crew) << s.why;
        EXPECT_EQ(Message(), "Active dock number changed to: " + std::to_string(s.dock + 1))
            << s.why;
        EXPECT_EQ(iss->cameraOffset.y, station->DockPort(s.dock).cameraOffset.y) << s.why;
        EXPECT_EQ(iss->cameraOffset.z, station->DockPort(s.dock).cameraOffset.z) << s.why;
    }
    // The last step leaves index 3, drawn as dock 4.
    EXPECT_TRUE(HudContains("CAMERA ON ACTIVE DOCK 4"));
}

} // namespace
