// The key table as a whole: every command's page and answer to the simulator, the keys
// and modifier combinations that must be left alone, and which key-state entries count
// as SHIFT and CTRL.
#include "OperatorTest.h"
#include "sim/Hotkeys.h"
#include "support/StationTestAccess.h"
#include "ui/Keys.h"

#include <cstring>

namespace {

using stationtest::OperatorTest;

// Drives the station's key handling from tables of cases and compares the return value, page,
// messages and selections with what each row expects. Keys go through Press where a plain press
// with SHIFT or CTRL is enough. Releases, right-hand modifiers and ALT go straight to
// clbkConsumeBufferedKey with a key-state array built by hand. The rows of a table share one
// station, so each pass sets the state it compares against before sending its key. The KeyTable
// test needs no station: it compares the table's own rows with the simulator's bindings.
class KeyCommands : public OperatorTest {};

// Shares the column with HudPage values cast to int, so it has to differ from all of them.
constexpr int kKeepsPage = -1;

TEST_F(KeyCommands, EveryRowSetsItsPageAndAnswer) {
    ASSERT_TRUE(LoadStation());
    struct Case {
        DWORD key;
        bool shift, ctrl;
        int page; // a HudPage, or kKeepsPage
        int result;
        const char* why;
    };
    const int crew = static_cast<int>(HudPage::Crew);
    const int consumables = static_cast<int>(HudPage::Consumables);
    const Case cases[] = {
        {OAPI_KEY_E, false, false, crew, 1, "EVA or transfer"},
        {OAPI_KEY_1, false, false, crew, 1, "next member"},
        {OAPI_KEY_2, false, false, crew, 1, "previous member"},
        {OAPI_KEY_S, false, false, crew, 1, "souls and seats"},
        {OAPI_KEY_S, false, true, consumables, 1, "fuel from cargo"},
        {OAPI_KEY_SUBTRACT, false, false, crew, 1, "previous dock"},
        {OAPI_KEY_ADD, false, false, crew, 1, "next dock"},
        {OAPI_KEY_M, false, false, crew, 1, "add a crew member"},
        {OAPI_KEY_F5, false, false, static_cast<int>(HudPage::Help), 1, "help page"},
        {OAPI_KEY_F6, false, false, crew, 1, "crew page"},
        {OAPI_KEY_F7, false, false, consumables, 1, "consumables page"},
        {OAPI_KEY_F8, false, false, static_cast<int>(HudPage::Config), 1, "config page"},
        {OAPI_KEY_9, false, false, consumables, 1, "next catalogue cargo"},
        {OAPI_KEY_9, true, false, consumables, 1, "add the catalogue cargo"},
        {OAPI_KEY_UP, false, false, consumables, 1, "previous cargo slot"},
        {OAPI_KEY_DOWN, false, false, consumables, 1, "next cargo slot"},
        {OAPI_KEY_C, false, false, consumables, 1, "grapple"},
        {OAPI_KEY_C, true, false, consumables, 1, "release"},
        {OAPI_KEY_O, true, false, kKeepsPage, 0, "oxygen box; the simulator sees the key too"},
        {OAPI_KEY_O, false, true, consumables, 1, "oxygen from cargo"},
        {OAPI_KEY_F, true, false, kKeepsPage, 0, "food box; the simulator sees the key too"},
        {OAPI_KEY_F, false, true, consumables, 1, "food from cargo"},
        // The second keys of the commands whose keys the simulator binds too.
        {OAPI_KEY_6, false, false, crew, 1, "crew page, beside F6"},
        {OAPI_KEY_8, false, false, static_cast<int>(HudPage::Config), 1, "config page, beside F8"},
        {OAPI_KEY_U, false, true, consumables, 1, "fuel from cargo, beside Ctrl+S"},
        {OAPI_KEY_3, false, false, crew, 1, "next dock, beside numpad +"},
        {OAPI_KEY_4, false, false, crew, 1, "previous dock, beside numpad -"},
        {OAPI_KEY_I, false, false, consumables, 1, "previous cargo slot, beside Up"},
        {OAPI_KEY_K, false, false, consumables, 1, "next cargo slot, beside Down"},
    };
    // One station serves the whole table, so selections and messages left by earlier rows carry
    // over; only the result and the page, which is set afresh, are compared.
    for (const Case& c : cases) {
        // Start from a page the command does not lead to, so that the change shows.
        const HudPage start =
            c.page == static_cast<int>(HudPage::Config) ? HudPage::Help : HudPage::Config;
        station->SetPage(start);
        EXPECT_EQ(Press(c.key, c.shift, c.ctrl), c.result) << c.why;
        // F8 starts on Help and must end on Config. Shift+O carries -1, so it starts on Config and
        // must still be there.
        const HudPage expected = c.page == kKeepsPage ? start : static_cast<HudPage>(c.page);
        EXPECT_EQ(station->Page(), expected) << c.why;
        host.Escape(); // the consumption boxes stay open otherwise
    }
}

// Two members are aboard so that a selection key accepted by mistake would have somewhere to move:
// with a single member the index could stay the same and hide it.
TEST_F(KeyCommands, KeysOutsideTheTableChangeNothing) {
    ASSERT_TRUE(LoadStation(
        {stationtest::CrewLine("Capt", "Ann", 30), stationtest::CrewLine("Sci", "Bo", 40)}));
    struct Case {
        DWORD key;
        bool down;
        bool shift, ctrl;
        const char* why;
    };
    const Case cases[] = {
        {OAPI_KEY_E, false, false, false, "release of a command key"},
        {OAPI_KEY_1, false, false, false, "release of the selection key"},
        {OAPI_KEY_F6, false, false, false, "release of a page key"},
        {OAPI_KEY_C, true, true, true, "SHIFT and CTRL together"},
        {OAPI_KEY_S, true, true, true, "SHIFT and CTRL together on a key with a CTRL row"},
        {OAPI_KEY_O, true, true, true, "SHIFT and CTRL together on the oxygen key"},
        {OAPI_KEY_O, true, false, false, "O needs SHIFT or CTRL"},
        {OAPI_KEY_F, true, false, false, "F needs SHIFT or CTRL"},
        {OAPI_KEY_E, true, false, true, "E has no CTRL row"},
        {OAPI_KEY_1, true, true, false, "1 has no SHIFT row"},
        {OAPI_KEY_DOWN, true, true, false, "the arrows have no SHIFT row"},
        {OAPI_KEY_ADD, true, false, true, "the dock keys have no CTRL row"},
        {OAPI_KEY_9, true, false, true, "9 has no CTRL row"},
        {OAPI_KEY_Q, true, false, false, "not a station key"},
    };
    char kstate[256];
    for (const Case& c : cases) {
        station->SetPage(HudPage::Config);
        // A marker written straight into the station's message buffer: a command that posts any
        // other text replaces it, even where page and selections stay as they were.
        std::strcpy(StationTestAccess::MessageLine(*station), "before");
        // The selections are compared with their values just before the key, not with fixed
        // numbers, so a row does not depend on what the station starts with.
        const int slot = station->SelectedCargoSlot();
        const int member = station->SelectedCrewIndex();
        const int dock = station->ActiveDock();

        // Modifiers of the previous row must not linger: SHIFT and CTRL held for the third O or S
        // case would otherwise still be down when O is tried alone, and the row would test another
        // combination.
        std::memset(kstate, 0, sizeof kstate);
        // The high bit of an entry marks a held key. 0x80 is 128, which a signed char cannot hold,
        // hence the cast.
        if (c.shift) kstate[OAPI_KEY_LSHIFT] = static_cast<char>(0x80);
        if (c.ctrl) kstate[OAPI_KEY_LCONTROL] = static_cast<char>(0x80);
        // For a release the key's own entry stays zero, so the array agrees with the down
        // argument.
        if (c.down) kstate[c.key] = static_cast<char>(0x80);
        // Called directly because Press has no parameter for a release.
        EXPECT_EQ(station->clbkConsumeBufferedKey(c.key, c.down, kstate), 0) << c.why;

        EXPECT_EQ(station->Page(), HudPage::Config) << c.why;
        EXPECT_EQ(Message(), "before") << c.why;
        EXPECT_EQ(station->SelectedCargoSlot(), slot) << c.why;
        EXPECT_EQ(station->SelectedCrewIndex(), member) << c.why;
        EXPECT_EQ(station->ActiveDock(), dock) << c.why;
        EXPECT_EQ(station->CrewDialog().state, DialogIdle) << c.why;
        // Shift+O and Shift+F open an input box without changing the page, so a SHIFT row matched
        // while CTRL is also held would show here and not in the page check.
        EXPECT_EQ(host.OpenInputBox(), nullptr) << c.why;
    }
}

TEST_F(KeyCommands, ModifierClassesReadBothSidesAndIgnoreAlt) {
    ASSERT_TRUE(LoadStation());
    struct Case {
        DWORD key;
        // Unused places hold 0, which the loop below skips so that entry 0 of the key state is
        // never set.
        DWORD modifiers[2]; // key-state entries held besides the key; 0 for none
        int result;
        HudPage page;
        const char* why;
    };
    const Case cases[] = {
        {OAPI_KEY_C, {OAPI_KEY_RSHIFT, 0}, 1, HudPage::Consumables, "right SHIFT releases"},
        {OAPI_KEY_O, {OAPI_KEY_RCONTROL, 0}, 1, HudPage::Consumables, "right CTRL refills"},
        {OAPI_KEY_F6, {OAPI_KEY_LALT, 0}, 1, HudPage::Crew, "ALT is not a modifier class"},
        {OAPI_KEY_F6, {OAPI_KEY_RSHIFT, 0}, 0, HudPage::Config, "page keys want no SHIFT"},
        {OAPI_KEY_F6, {OAPI_KEY_RCONTROL, 0}, 0, HudPage::Config, "page keys want no CTRL"},
        {OAPI_KEY_C, {OAPI_KEY_RSHIFT, OAPI_KEY_RCONTROL}, 0, HudPage::Config, "both, right"},
        {OAPI_KEY_C, {OAPI_KEY_LSHIFT, OAPI_KEY_RCONTROL}, 0, HudPage::Config, "both, mixed"},
    };
    char kstate[256];
    for (const Case& c : cases) {
        // Config is a page that none of the accepted rows lead to, so the page column tells both
        // outcomes apart: right SHIFT with C must reach Consumables, while right SHIFT and right
        // CTRL together must leave Config showing.
        station->SetPage(HudPage::Config);
        std::memset(kstate, 0, sizeof kstate);
        kstate[c.key] = static_cast<char>(0x80);
        for (DWORD modifier : c.modifiers)
            if (modifier) kstate[modifier] = static_cast<char>(0x80);
        EXPECT_EQ(station->clbkConsumeBufferedKey(c.key, true, kstate), c.result) << c.why;
        EXPECT_EQ(station->Page(), c.page) << c.why;
    }
}

TEST_F(KeyCommands, RefillKeysReachLifeSupport) {
    // Full reserves and a full tank: each command answers without touching any cargo.
    ASSERT_TRUE(LoadStation());
    struct Case {
        DWORD key;
        const char* message;
    };
    const Case cases[] = {
        {OAPI_KEY_O, "Oxygen tanks almost full"},
        {OAPI_KEY_F, "Food reserve almost full"},
        {OAPI_KEY_S, "Fuel tanks almost full"},
        {OAPI_KEY_U, "Fuel tanks almost full"}, // the second key of Ctrl+S
    };
    for (const Case& c : cases) {
        // Starting on Crew makes the move to Consumables visible in each pass.
        station->SetPage(HudPage::Crew);
        EXPECT_EQ(Press(c.key, false, true), 1) << c.message;
        // The text shows which reserve the key reached; the result and the page are the same for
        // oxygen, food and fuel.
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(station->Page(), HudPage::Consumables) << c.message;
    }
}

// The simulator acts on its own keys first and still hands them on: every command whose
// key it binds has a second key that no release of it binds, which runs the same command.
TEST(KeyTable, EveryCommandHasAKeyTheSimulatorLeavesToTheStation) {
    // Counts table rows whose chord the simulator binds, not distinct commands.
    int clashing = 0;
    for (size_t row = 0; row < KeyCommandCount(); ++row) {
        const KeyChord chord = KeyCommandChord(row);
        // A chord the simulator leaves alone already reaches the station undisturbed, so it needs
        // no second key.
        if (!sim::SimulatorBindsKey(chord.key, chord.shift, chord.ctrl, false)) continue;
        ++clashing;
        bool second = false;
        // The scan may include the row itself: its own chord is bound, so it cannot count as its
        // own second key. For F6 the match is the row of key 6, which opens the same page.
        for (size_t other = 0; other < KeyCommandCount(); ++other) {
            const KeyChord alt = KeyCommandChord(other);
            second = second || (SameKeyCommand(row, other) &&
                                !sim::SimulatorBindsKey(alt.key, alt.shift, alt.ctrl, false));
        }
        // A non-fatal check, so one run names each clashing row that lacks a second key.
        EXPECT_TRUE(second) << "row " << row << ": key " << chord.key
                            << (chord.shift ? " shift" : "") << (chord.ctrl ? " ctrl" : "");
    }
    // F6, F8, Ctrl+S, numpad + and -, Up and Down: the check has something to check.
    EXPECT_EQ(clashing, 7);
}

TEST_F(KeyCommands, PageKeysPostNothing) {
    ASSERT_TRUE(LoadStation());
    // Written once for all four keys, since each of them has to leave it untouched.
    std::strcpy(StationTestAccess::MessageLine(*station), "before");
    for (DWORD key : {OAPI_KEY_F5, OAPI_KEY_F6, OAPI_KEY_F7, OAPI_KEY_F8}) {
        EXPECT_EQ(Press(key), 1);
        EXPECT_EQ(Message(), "before");
    }
}

TEST_F(KeyCommands, ConsumptionBoxesOpenFromTheirKeys) {
    ASSERT_TRUE(LoadStation());
    station->SetPage(HudPage::Crew);
    // The result is 0 although the command runs: the box opens, but the key is not reported as
    // consumed.
    EXPECT_EQ(Press(OAPI_KEY_O, true), 0);
    // Fatal, because the lines below read through this pointer.
    ASSERT_NE(host.OpenInputBox(), nullptr);
    EXPECT_EQ(BoxTitle(), "Enter 02 consumption in month (0= disable to 100 month max)");
    EXPECT_EQ(host.OpenInputBox()->width, 4);
    EXPECT_EQ(host.OpenInputBox()->initialText, "");
    // The oxygen box has to be closed before the next key, or the title read afterwards could
    // still be its own.
    ASSERT_TRUE(host.Escape());

    EXPECT_EQ(Press(OAPI_KEY_F, true), 0);
    EXPECT_EQ(BoxTitle(), "Enter Food consumption in month (0= disable to 100 month max)");
    EXPECT_EQ(host.OpenInputBox()->width, 4);
    // Checked after both keys, so it covers the oxygen box as well as the food box.
    EXPECT_EQ(station->Page(), HudPage::Crew);
}

} // namespace
