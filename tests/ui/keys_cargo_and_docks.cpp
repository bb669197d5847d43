// The cargo slot and active dock keys: both selections stop at their ends and still
// report, and the cargo commands report a refusal when there is nothing to take or give.
#include "station_fixture.h"

#include "station/DockPorts.h"

namespace {

using stationtest::StationTest;

// Presses the station's cargo slot, cargo and dock keys through the fixture and checks what the
// station reports, with the selection and HUD page as well for the selection keys. Each test loads
// its station once and walks a table of presses, so in the two selection tests a row starts from
// the selection that the row before it left; rows cannot be reordered or dropped on their own.
// Selections are counted from 0 in the station and from 1 in the messages.
class CargoAndDockKeys : public StationTest {};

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
    // Slot 0 must be selected after loading. Seven presses down then reach slot 7, which the next
    // row needs in order to show that an eighth changes nothing.
    const Step steps[] = {
        {OAPI_KEY_UP, 1, 0, "up at the first slot"},
        {OAPI_KEY_DOWN, 7, 7, "down to the last slot"},
        {OAPI_KEY_DOWN, 1, 7, "down at the last slot"},
        {OAPI_KEY_UP, 1, 6, "up from the last slot"},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.presses; ++i) {
            // Set to the other page before every press, so the check below shows that this very
            // press switched the page, even where the slot cannot move.
            station->hudPage = HudPage::Crew;
            EXPECT_EQ(Press(s.key), 1) << s.why;
            EXPECT_EQ(station->hudPage, HudPage::Consumables) << s.why;
        }
        EXPECT_EQ(station->selectedCargoSlot, s.slot) << s.why;
        EXPECT_EQ(Message(), SlotMessage(s.slot + 1)) << s.why;
    }
}

TEST_F(CargoAndDockKeys, CargoRefusalsAreReported) {
    ASSERT_TRUE(LoadStation());
    struct Case {
        DWORD key;
        bool shift;
        const char* message;
    };
    const Case cases[] = {
        {OAPI_KEY_C, false, "Unable to grapple cargo (not in range or slot not empty?)"},
        {OAPI_KEY_C, true, "Cargo not released (empty slot?)"},
        {OAPI_KEY_9, true, "Error: cargo not added (ship full?)"},
    };
    for (const Case& c : cases) {
        // A refused command is expected to answer 1 as well, so the message is what shows the
        // refusal.
        EXPECT_EQ(Press(c.key, c.shift), 1) << c.message;
        EXPECT_EQ(Message(), c.message);
    }
}

TEST_F(CargoAndDockKeys, DockSelectionStopsAtTheEndsAndAppliesThePort) {
    ASSERT_TRUE(LoadStation());
    sim::Vessel* iss = Vessel("ISS");
    struct Step {
        DWORD key;
        int dock;
        const char* why;
    };
    const Step steps[] = {
        {OAPI_KEY_SUBTRACT, 0, "minus at the first port"},
        {OAPI_KEY_ADD, 1, "plus"},
        {OAPI_KEY_ADD, 2, "plus"},
        {OAPI_KEY_ADD, 3, "plus"},
        {OAPI_KEY_ADD, 4, "plus to the last port"},
        {OAPI_KEY_ADD, 4, "plus at the last port"},
        {OAPI_KEY_SUBTRACT, 3, "minus from the last port"},
    };
    for (const Step& s : steps) {
        iss->cameraOffset = _V(0, 0, 0); // so that applying the port again shows
        station->hudPage = HudPage::Consumables;
        EXPECT_EQ(Press(s.key), 1) << s.why;
        EXPECT_EQ(station->activeDock, s.dock) << s.why;
        EXPECT_EQ(station->hudPage, HudPage::Crew) << s.why;
        EXPECT_EQ(Message(), "Active dock number changed to: " + std::to_string(s.dock + 1))
            << s.why;
        EXPECT_EQ(iss->cameraOffset.y, DockPortTable[s.dock].cameraOffset.y) << s.why;
        EXPECT_EQ(iss->cameraOffset.z, DockPortTable[s.dock].cameraOffset.z) << s.why;
    }
    // The last row leaves dock index 3 active, which the HUD counts as 4.
    EXPECT_TRUE(HudContains("CAMERA ON ACTIVE DOCK 4"));
}

} // namespace
