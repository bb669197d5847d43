// Crew and cargo through the exchange files, the airlock scan and reload, in scripted
// runs of station-sim: each member or cargo arrives exactly once, nobody is made up, the
// vessels behind one that is not taken come aboard, and a save loads back to itself.
#include "support/ExchangeRecord.h"
#include "support/ModuleFiles.h"
#include "support/Scenario.h"
#include "support/StationSimTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A vessel block at rest at RPOS, then `lines`.
std::string Ship(const std::string& name, const std::string& cls, const std::string& rpos,
                 const std::vector<std::string>& lines = {}) {
    // With AROT 0 0 0 the vessel's axes line up with those of RPOS, so a place given in a
    // station's own frame can be added straight to the station's RPOS.
    std::vector<std::string> all = {"STATUS Orbiting Earth", "RPOS " + rpos, "RVEL 0 0 0",
                                    "AROT 0 0 0"};
    all.insert(all.end(), lines.begin(), lines.end());
    return testsupport::ShipBlock(name, cls, all);
}

// The scenario of these vessel blocks, with ISS in focus.
std::string Scenario(const std::vector<std::string>& ships) {
    // The blocks keep the order of the list. Cases about a member behind another vessel, or a
    // station listed first, depend on it.
    std::string blocks;
    for (const std::string& ship : ships)
        blocks += ship;
    // The focus decides which vessel a script's keys reach, so a scenario built here starts with
    // its keys going to ISS until the script changes the focus.
    return testsupport::Scenario(blocks, "ISS");
}

// ISS at the origin of its frame; a crew vessel at (0, -5.8, 17.5) of it is inside its
// airlock box.
constexpr const char* kIssAt = "6771000 0 0";
// The RPOS of ISS plus the airlock offset: y is 0 - 5.8 and z is 0 + 17.5. If kIssAt moves, this
// must move with it.
constexpr const char* kInIssAirlock = "6771000 -5.8 17.5";
// 300 m from ISS along y, far outside the airlock box, so a crew vessel here is not taken aboard
// by the scan.
constexpr const char* kFarAway = "6771000 300 0";

// A std::string, unlike the constants above, so that a case can write a string literal +
// kCargoMarker; two plain literals held as pointers could not be added.
const std::string kCargoMarker =
    "BEGIN_ATTACHMENT\nP  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT\n";

// The lines of each vessel block of a saved scenario, without their indent.
std::map<std::string, std::vector<std::string>> Blocks(const std::string& saved) {
    // Reads the save line by line with one piece of state, the name of the open block, which is
    // empty between blocks. Two blocks of the same name would run together under one key.
    std::map<std::string, std::vector<std::string>> blocks;
    std::istringstream in(saved);
    std::string line, vessel;
    while (std::getline(in, line)) {
        // The indent is tested before the colon, because lines inside a block hold colons too: "
        // PRPLEVEL 0:0" belongs to its vessel and must not open a block called "  PRPLEVEL 0".
        // Indented lines outside a vessel block are skipped.
        if (line.rfind("  ", 0) == 0 && !vessel.empty()) {
            blocks[vessel].push_back(line.substr(2));
        } else if (line == "END") {
            // Closes the block, so that indented lines of a later section are not added to the
            // last vessel.
            vessel.clear();
        } else if (line.find(':') != std::string::npos && line.rfind("BEGIN", 0) != 0) {
            // "ISS:KorvaneStation" opens the block "ISS"; the class after the colon is not kept.
            vessel = line.substr(0, line.find(':'));
            // Indexing the map creates the entry, so a vessel without a single line still counts
            // as present in the save.
            blocks[vessel];
        }
    }
    return blocks;
}

// A station with an empty tank and 40 fuel tanks of 500 kg floating within 50 m of it.
std::vector<std::string> FortyFuelTanks() {
    // PRPLEVEL 0:0 leaves the station's tank empty. The 40 tanks hold 40 x 500 = 20000 kg, which
    // is the amount the refill case expects to see reported after one key press.
    std::vector<std::string> ships = {Ship("ISS", "KorvaneStation", kIssAt, {"PRPLEVEL 0:0"})};
    for (int i = 0; i < 40; ++i) {
        char name[8], rpos[40];
        std::snprintf(name, sizeof name, "Drum%02d", i + 1);
        // The tanks form a grid of five places in y, 6 m apart, and eight in z, 5 m apart. Drum01
        // (i = 0) is at y 10, z -20; Drum40 (i = 39) is at y 10 + 4 * 6 = 34, z 7 * 5 - 20 = 15.
        // The farthest corner, y 34 and z -20, is about 39 m from ISS.
        std::snprintf(rpos, sizeof rpos, "6771000 %d %d", 10 + i % 5 * 6, i / 5 * 5 - 20);
        ships.push_back(Ship(name, "ZOLB\\Cargos\\FuelTank", rpos));
    }
    return ships;
}

// Every test here follows one path: prepare the installation, run station-sim as a separate run,
// then read the saved scenario and the run's output. The latest run is kept in last_, so the
// output has to be checked before the next Run, and ExpectSaveLoadsBackToItself is such a run.
class NobodyLost : public testsupport::StationSimTest {
  protected:
    // Runs station-sim in the installation, so that what it saves lands there; the exit
    // code, with the run's output in Out() and Err().
    int Run(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--root", install.Root()};
        all.insert(all.end(), args.begin(), args.end());
        // The installation is the working folder as well as the root, so bare names such as
        // "run.txt" and "first.scn" are found with install.Write and install.Read.
        last_ = testsupport::RunStationSimIn(install.Root(), all);
        return last_.code;
    }
    int RunScript(const std::string& script, const std::string& scenario) {
        // The script file is written anew for each run, so two scripts in one test do not add up.
        install.Write("run.txt", script);
        return Run({"--script", "run.txt", scenario});
    }
    // Both return references into last_, so the text behind them changes with the next Run; copy
    // it if it is needed longer.
    const std::string& Out() const { return last_.out; }
    const std::string& Err() const { return last_.err; }

    // The save loaded and saved again is the same save.
    void ExpectSaveLoadsBackToItself(const std::string& saved) {
        // Loads the save and writes it straight back without a step or a key, so any difference
        // comes from loading and saving alone. The texts must match to the last character. The run
        // replaces Out() and Err(), so this check belongs after those on the output. A failed
        // ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(Run({"--save", "again.scn", saved}), 0) << Err();
        EXPECT_EQ(install.Read("again.scn"), install.Read(saved));
    }

    // Each "VESSEL|LINE" is in that vessel's block exactly once and in no other.
    void ExpectOnce(const std::string& saved, const std::vector<std::string>& wanted) {
        // Whole lines are compared, so a wanted line has to be spelled exactly as it is saved,
        // with underscores for blanks in names, but without the indent that Blocks strips.
        const auto blocks = Blocks(install.Read(saved));
        for (const std::string& entry : wanted) {
            // The entry is split at its first "|": "ISS2|VASKCREW Sci-Eve-31-69-58" gives the
            // vessel ISS2 and the line that follows.
            const std::string vessel = entry.substr(0, entry.find('|'));
            const std::string line = entry.substr(entry.find('|') + 1);
            // Going through all blocks, not just the wanted one, is what finds a member who is
            // aboard both the sender and the receiver: the second copy gives a count of 1 where 0
            // is expected.
            for (const auto& [name, lines] : blocks) {
                int count = 0;
                for (const std::string& l : lines)
                    count += l == line;
                EXPECT_EQ(count, name == vessel ? 1 : 0) << name << ": " << line;
            }
            // The loop above says nothing about a vessel that is missing from the save, since each
            // other block rightly counts 0. This check makes the missing vessel a failure.
            EXPECT_TRUE(blocks.count(vessel)) << vessel;
        }
    }

    // Exit code, output and error output of the latest run, replaced by each call of Run.
    testsupport::StationSimRun last_;
};

// One row of the table below: what to set up, what to run, and what the save and the output must
// and must not hold. An empty list checks nothing, so a case without entries in `once` rests on
// its other two lists.
struct RunCase {
    const char* item;
    // Either the path of a demo scenario, known by its start "Scenarios/", or the full text of a
    // scenario.
    std::string scenario;
    // Pairs of a path within the installation and the text to put there. A path below
    // "Config/VasktmpT.cfg/" makes a folder of that name, which is how a case keeps the exchange
    // file from being written.
    std::vector<std::pair<std::string, std::string>> files; // written before the run
    std::string script;                                     // saves first.scn at its end
    std::vector<std::string> once;                          // "VESSEL|LINE", see ExpectOnce
    // Searched as plain text anywhere in the save, not line by line, so a short text such as "inf"
    // or "Dot" must not be part of anything the save may rightly hold.
    std::vector<std::string> nowhere;                       // texts the save does not hold
    // Searched in the standard output of the script's run; a case gets a message there by printing
    // the HUD with "hud -" after the key that causes it.
    std::vector<std::string> output;                        // texts the output holds
};

// The table is run row by row against the same installation, which is set up again before each
// row. The number at the start of an item's text is a label shown on failure, not an index.
TEST_F(NobodyLost, EveryMemberAndCargoArrivesOnceAndTheSaveLoadsBackToItself) {
    // The body of a cargo file of 500 kg. Cases add kCargoMarker to it and write it under
    // different names, so that the name alone makes the difference.
    const std::string fuelTank =
        "ZoDescription = Fuel tank\nMass = 500\nMeshName = CargoFuelTank\n";
    // Times in the scripts are chosen around the ten seconds after which an untaken member
    // returns. In "round 3, 2" the second E comes at 5 s and is refused, and 5 + 6 = 11 s lets the
    // first transfer fail before the third E. Cargo lines are compared as saved: eight slots, 0 to
    // 7, spread over ZOLB lines, an empty one written with mass 0 and no name, as in "@@1,1,0,0,".
    // A change in where the save breaks these lines changes the expected texts too.
    const RunCase cases[] = {
        {"1: E twice within one step, then twice more: one transfer at a time, all arrive once",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"DOCKINFO 0:2,ISS2", "VASKCREW Capt-John_Doe-35-70-80",
                         "VASKCREW -Mary_Ann-29-70-62", "VASKCREW Sci-Eve-31-69-58"}),
                   Ship("ISS2", "KorvaneStation", "6771000 -1.5 62", {"DOCKINFO 2:0,ISS"})}),
         {},
         "key F6\nkey E\nkey E\nhud -\nrun 0.5\nkey E\nstep\nkey E\nrun 0.5\nkey E\nrun 0.5\n"
         "save first.scn\n",
         {"ISS2|VASKCREW Capt-John_Doe-35-70-80", "ISS2|VASKCREW -Mary_Ann-29-70-62",
          "ISS2|VASKCREW Sci-Eve-31-69-58"},
         {"VaskT", "VASKCREW -ISS2"},
         {"Error, an earlier transfer is not aboard yet, transfer again shortly"}},

        {"2, 4: a transfer vessel without its record stays outside; the member behind it "
         "comes aboard in the same scan",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt),
                   Ship("VaskTISS", "Vask", kInIssAirlock, {"MEMBER 39 72 81"}),
                   Ship("Vask_Sci-Eve", "Vask", kInIssAirlock, {"MEMBER 31 69 58"})}),
         {{"Config/VasktmpT.cfg", "short"}},
         "step 3\nvessels -\nrun 1\nkey F6\nhud -\nsave first.scn\n",
         {"ISS|VASKCREW Sci-Eve-31-69-58", "VaskTISS|MEMBER 39 72 81"},
         {"VASKCREW -ISS", "Vask_Sci-Eve"},
         {"Transfer vessel VaskTISS has no transfer record: it stays outside"}},

        {"3: a receiver whose name is longer than 33 characters takes his transfer",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"DOCKINFO 0:2,AReceivingStationWithAVeryLongName0123",
                         "VASKCREW Capt-John_Doe-35-70-80"}),
                   Ship("AReceivingStationWithAVeryLongName0123", "KorvaneStation",
                        "6771000 -1.5 62", {"DOCKINFO 2:0,ISS"})}),
         {},
         "key E\nrun 0.5\nsave first.scn\n",
         {"AReceivingStationWithAVeryLongName0123|VASKCREW Capt-John_Doe-35-70-80"},
         {"VaskT"},
         {}},

        {"4: a transfer vessel for another station and a crew vessel without a name are "
         "passed over; the member behind them comes aboard in the same scan",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt),
                   Ship("VaskTElsewhere", "Vask", kInIssAirlock, {"MEMBER 39 72 81"}),
                   Ship("Vask_Capt-", "Vask", kInIssAirlock, {"MEMBER 40 70 70"}),
                   Ship("Vask_Sci-Eve", "Vask", kInIssAirlock, {"MEMBER 31 69 58"})}),
         {},
         "step 3\nsave first.scn\n",
         {"ISS|VASKCREW Sci-Eve-31-69-58", "VaskTElsewhere|MEMBER 39 72 81",
          "Vask_Capt-|MEMBER 40 70 70"},
         {"Vask_Sci-Eve"},
         {}},

        {"7: a cargo file named \"Dot.v2.cfg.cfg\", which a save would name \"Dot.v2.cfg\", "
         "stays outside from the catalogue and from a scenario line",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"ZOLB @@0,1,1,500,FuelTank,@@1,1,1,500,Dot.v2.cfg.cfg,"})}),
         {{"Config/Vessels/ZOLB/Cargos/Dot.v2.cfg.cfg", fuelTank + kCargoMarker}},
         "key 9\nhud -\nkey Shift+9\nhud -\nsave first.scn\n",
         {"ISS|ZOLB @@0,1,1,500,FuelTank,@@1,1,0,0,@@2,1,0,0,@@3,1,0,0,@@4,1,0,0,@@5,1,0,0,"},
         {"Dot"},
         {"1-Fuel tank mass:500kg [Dot] - selected", "Error: cargo not added (ship full?)"}},

        {"7: cargo names with dots, and a path-like one, load back to the same slots",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"ZOLB @@0,1,1,500,.\\FuelTank,@@1,1,1,500,Dot.v2.cfg,@@2,1,1,500,"
                         "FuelTank,@@3,1,1,480,FoodCrate,@@4,1,1,500,Dot.v2,"})}),
         {{"Config/Vessels/ZOLB/Cargos/Dot.v2.cfg", fuelTank + kCargoMarker}},
         "save first.scn\n",
         {"ISS|ZOLB @@0,1,1,500,.\\FuelTank,@@1,1,1,500,Dot.v2,@@2,1,1,500,FuelTank,@@3,1,1,480,"
          "FoodCrate,",
          "ISS|ZOLB @@4,1,1,500,Dot.v2,@@5,1,0,0,@@6,1,0,0,@@7,1,0,0,"},
         {},
         {}},

        {"8: fuel taken from a cargo of exactly 10000 kg leaves the station's empty mass",
         Scenario(
             {Ship("ISS", "KorvaneStation", kIssAt,
                   {"PRPLEVEL 0:0.995", "ZOLB @@0,1,1,10000,HeavyFuel,@@1,1,1,500,FuelTank,"})}),
         {{"Config/Vessels/ZOLB/Cargos/HeavyFuel.cfg",
           "ZoDescription = Heavy fuel\nMass = 10000\nMeshName = CargoFuelTank\n" + kCargoMarker}},
         "vessels -\nkey Ctrl+S\nvessels -\nsave first.scn\n",
         {"ISS|ZOLB @@0,1,1,9900,HeavyFuel,@@1,1,1,500,FuelTank,@@2,1,0,0,@@3,1,0,0,@@4,1,0,0,"},
         {},
         {"ISS\tKorvaneStation\t450500.000\t470400.000",
          "ISS\tKorvaneStation\t450500.000\t470500.000"}},

        {"the add-crew dialog: a member whose function holds a \"-\" is transferred under "
         "his own name",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt, {"DOCKINFO 0:2,ISS2"}),
                   Ship("ISS2", "KorvaneStation", "6771000 -1.5 62", {"DOCKINFO 2:0,ISS"})}),
         {},
         "key M\nstep\ntype Bob\nstep\ntype 07\nstep\ntype -3\nstep\nkey E\nrun 0.5\n"
         "save first.scn\n",
         {"ISS2|VASKCREW _3-Bob-7-70-70"},
         {"VaskT", "3_Bob"},
         {}},

        {"round 3, 1: of two stations whose names are alike in their first 33 characters, "
         "the docked one takes the transfer; the one 5 km away, listed first, does not",
         Scenario({Ship("Station_with_a_name_that_runs_on_Far", "KorvaneStation", "6771000 5000 0"),
                   Ship("ISS", "KorvaneStation", kIssAt,
                        {"DOCKINFO 0:2,Station_with_a_name_that_runs_on_Docked",
                         "VASKCREW Capt-John_Doe-35-70-80"}),
                   Ship("Station_with_a_name_that_runs_on_Docked", "KorvaneStation",
                        "6771000 -1.5 62", {"DOCKINFO 2:0,ISS"})}),
         {},
         "key E\nrun 1\nsave first.scn\n",
         {"Station_with_a_name_that_runs_on_Docked|VASKCREW Capt-John_Doe-35-70-80"},
         {"VaskT", "VASKSENT"},
         {}},

        {"round 3, 2: a member sent to the tender, which takes nobody, is back after 10 s; "
         "the transfer to ISS2 refused meanwhile goes afterwards",
         "Scenarios/Docked.scn",
         {},
         "key NumPlus\nkey E\nrun 5\nkey NumMinus\nkey E\nhud -\nrun 6\nhud -\nkey E\nrun 1\n"
         "save first.scn\n",
         {"ISS|VASKCREW Capt-Idra_Solm-47-68-64", "ISS2|VASKCREW Sci-Brannoc_Vey-39-72-81",
          "ISS2|VASKCREW Surg-Sela_Quint-29-74-58"},
         {"VaskT", "VASKSENT"},
         {"Error, an earlier transfer is not aboard yet, transfer again shortly",
          "Transfer failed - nobody took Idra Solm aboard, he is back in our ship"}},

        {"round 3, 4: an exchange file that cannot be written (a folder of its name) keeps "
         "the member aboard, for a transfer and for an EVA",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"DOCKINFO 0:2,ISS2", "VASKCREW Capt-John_Doe-35-70-80"}),
                   Ship("ISS2", "KorvaneStation", "6771000 -1.5 62", {"DOCKINFO 2:0,ISS"})}),
         {{"Config/VasktmpT.cfg/keep", ""}, {"Config/Vasktmp.cfg/keep", ""}},
         "key E\nhud -\nkey NumPlus\nkey E\nhud -\nrun 1\nsave first.scn\n",
         {"ISS|VASKCREW Capt-John_Doe-35-70-80"},
         {"Vask_", "VaskT"},
         {"Error, the crew exchange file in Config cannot be written, unable to EVA"}},

        {"round 3, 5: a member whose name a crew vessel outside has taken leaves numbered, "
         "and comes back under his own name",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt, {"VASKCREW Sci-Eve-31-69-58"}),
                   Ship("Vask_Sci-Eve", "Vask", kFarAway, {"MEMBER 40 70 70"})}),
         {},
         "key E\nplace Vask_Sci-Eve.1 ISS 0 -5.8 40\nstep\nplace Vask_Sci-Eve.1 ISS 0 -5.8 17.5\n"
         "run 1\nsave first.scn\n",
         {"ISS|VASKCREW Sci-Eve-31-69-58", "Vask_Sci-Eve|MEMBER 40 70 70"},
         {"Eve1", "Eve.1"},
         {}},

        {"round 3, 6: a cargo file whose name holds a blank, first in the catalogue, stays "
         "outside, and the save loads back",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt)}),
         {{"Config/Vessels/ZOLB/Cargos/Big Fuel.cfg", fuelTank + kCargoMarker}},
         "key F7\nkey Shift+9\nhud -\nsave first.scn\n",
         {},
         {"Big", "Fuel tank"},
         {"Error: cargo not added (ship full?)"}},

        {"round 4, 1: one refill from 40 fuel tanks takes each once, and all of them leave",
         Scenario(FortyFuelTanks()),
         {},
         "key Ctrl+S\nhud -\nstep\nkey Ctrl+S\nhud -\nsave first.scn\n",
         {},
         {"Drum"},
         {"20000.00kg of fuel added to RCS tank", "Fuel tanks almost full"}},

        {"round 4, 5: cargo whose class mesh the simulator cannot load, or whose own mesh "
         "is no mesh, does not come aboard, and Shift+C ends nothing",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"ZOLB @@0,1,1,500,LowerMesh,", "ZOLB @@1,1,1,100,JunkMesh,"})}),
         {{"Config/Vessels/ZOLB/Cargos/LowerMesh.cfg",
           "meshname = NoSuchMesh\n" + fuelTank + kCargoMarker},
          {"Config/Vessels/ZOLB/Cargos/JunkMesh.cfg",
           "ZoDescription = Junk\nMass = 100\nMeshName = NotAMesh\n" + kCargoMarker},
          {"Meshes/NotAMesh.msh", "not a mesh\n"}},
         "key Shift+C\nhud -\nkey Down\nkey Shift+C\nhud -\nsave first.scn\n",
         {"ISS|ZOLB "
          "@@0,1,0,0,@@1,1,0,0,@@2,1,0,0,@@3,1,0,0,@@4,1,0,0,@@5,1,0,0,@@6,1,0,0,@@7,1,0,0,"},
         {"LowerMesh", "JunkMesh", "CARG"},
         {"Cargo not released (empty slot?)"}},

        {"9: a reserve line without a number changes nothing: the crew lives",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"O2_TANK", "FOOD_TANK abc", "VASKCREW Capt-John_Doe-35-70-80"})}),
         {},
         "run 1\nsave first.scn\n",
         {"ISS|O2_TANK 100.00", "ISS|FOOD_TANK 100.00", "ISS|VASKCREW Capt-John_Doe-35-70-80"},
         {"-35-0-80"},
         {}},

        {"10: a denormal setting is taken as 0 months, consumption off",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"CFG_MONTH_O2 1e-320", "VASKCREW Capt-John_Doe-35-70-80"})}),
         {},
         "run 1\nkey F7\nhud -\nsave first.scn\n",
         {"ISS|O2_TANK 100.00", "ISS|CFG_MONTH_O2 0.00", "ISS|VASKCREW Capt-John_Doe-35-70-80"},
         {"nan", "inf"},
         {}},

        {"12: infinities are clamped like every other number",
         Scenario({Ship(
             "ISS", "KorvaneStation", kIssAt,
             {"O2_TANK -1e999", "FOOD_TANK inf", "CFG_MONTH_O2 inf", "CFG_MONTH_FOOD -inf"})}),
         {},
         "run 1\nsave first.scn\n",
         {"ISS|O2_TANK 0.00", "ISS|FOOD_TANK 100.00", "ISS|CFG_MONTH_O2 100.00",
          "ISS|CFG_MONTH_FOOD 0.00"},
         {"nan", "inf"},
         {}},

        {"round 4, 3: of two members of one name, the one selected leaves",
         Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                        {"VASKCREW Capt-Bob-60-68-90", "VASKCREW Sci-Bob-25-72-60"})}),
         {},
         "key 1\nkey E\nstep\nsave first.scn\n",
         {"ISS|VASKCREW Capt-Bob-60-68-90", "Vask_Sci-Bob|MEMBER 25 72 60"},
         {"Sci-Bob-25", "Vask_Capt"},
         {}},

        {"round 4, 4: at warp 100 (steps of 10 s) a transfer from the station listed first "
         "arrives; its ten seconds pass within the step that made its vessel",
         "Scenarios/Docked.scn",
         {},
         "warp 100\nkey E\nstep 3\nkey F6\nhud -\nsave first.scn\n",
         {"ISS2|VASKCREW Capt-Idra_Solm-47-68-64", "ISS|VASKCREW Sci-Brannoc_Vey-39-72-81"},
         {"VaskT", "VASKSENT"},
         {"Transfer to docked ship Ok - Idra Solm transfered"}},

        {"round 4, 9: a transfer to a station deleted in the same frame comes back to its sender",
         "Scenarios/Docked.scn",
         {},
         "dt 0.3\nkey E\ndelete ISS2\nrun 12\nkey F6\nhud -\nsave first.scn\n",
         {"ISS|VASKCREW Capt-Idra_Solm-47-68-64", "ISS|VASKCREW Sci-Brannoc_Vey-39-72-81"},
         {"VaskT", "VASKSENT", "ISS2:"},
         {"Transfer failed - nobody took Idra Solm aboard, he is back in our ship"}},
    };
    for (const RunCase& c : cases) {
        // Puts the item's text into each failure message, since the checks below are the same for
        // all rows.
        SCOPED_TRACE(c.item);
        // The order matters: the demo is copied first, then the exchange files are removed so that
        // no record of an earlier case is picked up, and the case's own files come last, because
        // some cases write an exchange file themselves.
        install.CopyDemo();
        install.Remove(testsupport::kTransferFile);
        install.Remove(testsupport::kEvaFile);
        // A scenario of the demo by its name, or the text of one.
        const bool demoScenario = c.scenario.rfind("Scenarios/", 0) == 0;
        // A scenario given as text goes to one fixed file, which the next such case overwrites.
        if (!demoScenario) install.Write("Scenarios/Case.scn", c.scenario);
        for (const auto& [path, text] : c.files)
            install.Write(path, text);
        // Without a successful run there is no save of this case to look at, so the ASSERT ends
        // the whole test here, later rows included.
        ASSERT_EQ(RunScript(c.script, demoScenario ? c.scenario : "Scenarios/Case.scn"), 0)
            << Err();
        // first.scn is a name shared by all rows, and the script of the row must have written it
        // at its end.
        ExpectOnce("first.scn", c.once);
        const std::string saved = install.Read("first.scn");
        for (const std::string& text : c.nowhere)
            EXPECT_EQ(saved.find(text), std::string::npos) << text;
        // This reads the output of the script's run and so has to come before the last check,
        // which runs station-sim again.
        for (const std::string& text : c.output)
            EXPECT_NE(Out().find(text), std::string::npos) << text << "\n" << Out();
        ExpectSaveLoadsBackToItself("first.scn");
    }
}

// 5: a scenario saved while a transfer vessel is outside. Its first load takes the member
// aboard from the record; a second load of the same scenario finds no record, and the
// sender, who saved the member in transfer, puts it back: he comes aboard once in that
// run too. A save whose sender kept no such line (an older one, or another vessel's)
// brings nobody aboard, while the member in the airlock behind the vessel comes in.
TEST_F(NobodyLost, APendingTransferLoadedTwiceBringsItsMemberAboardOnce) {
    install.CopyDemo();
    install.Write("Scenarios/Case.scn",
                  Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                                 {"DOCKINFO 0:2,ISS2", "VASKCREW Sci-Brannoc_Vey-39-72-81"}),
                            Ship("ISS2", "KorvaneStation", "6771000 -1.5 62",
                                 {"DOCKINFO 2:0,ISS", "VASKCREW Surg-Sela_Quint-29-74-58"})}));
    // No step runs between the key and the save, so the transfer vessel is still outside when the
    // scenario is written.
    ASSERT_EQ(RunScript("key E\nsave Pending.scn\n", "Scenarios/Case.scn"), 0) << Err();
    const std::string pending = install.Read("Pending.scn");
    // These two checks make sure that the save really holds a pending transfer: the vessel named
    // after its receiver, and the sender's line about the member. Without them the loads below
    // could pass with nothing in transfer.
    ASSERT_NE(pending.find("VaskTISS2:Vask"), std::string::npos);
    // With the indent and the line end, so that erasing this text further down removes the line
    // whole and leaves no blank one.
    const std::string sent = "  VASKSENT VaskTISS2 Sci-Brannoc_Vey-39-72-81\n";
    ASSERT_NE(pending.find(sent), std::string::npos) << pending;

    // Both rounds load the same Pending.scn and nothing is set up again between them, so the
    // second finds the exchange files as the first left them. That is the point of the loop; a
    // CopyDemo or Remove in it would change what is tested.
    for (const char* run : {"first.scn", "second.scn"}) {
        SCOPED_TRACE(run);
        ASSERT_EQ(RunScript(std::string("run 1\nsave ") + run + "\n", "Pending.scn"), 0) << Err();
        // Since ExpectOnce looks into every block, this also shows that Brannoc Vey is no longer
        // aboard ISS, his sender.
        ExpectOnce(run, {"ISS2|VASKCREW Sci-Brannoc_Vey-39-72-81",
                         "ISS2|VASKCREW Surg-Sela_Quint-29-74-58"});
        // Neither the transfer vessel nor the sender's VASKSENT line, which names it, may be left
        // once he is aboard.
        EXPECT_EQ(install.Read(run).find("VaskT"), std::string::npos);
        ExpectSaveLoadsBackToItself(run);
    }

    // Without the sender's line, with a member in ISS2's airlock behind the vessel.
    std::string again = pending;
    again.erase(again.find(sent), sent.size());
    // ISS2 is at y -1.5, z 62, and the airlock offset is (0, -5.8, 17.5), so Eve is placed at y
    // -7.3, z 79.5.
    const std::string eve = Ship("Vask_Sci-Eve", "Vask", "6771000 -7.3 79.5", {"MEMBER 31 69 58"});
    // Inserted before the end of the ship list, Eve's vessel comes last and so behind the transfer
    // vessel, which the scan has to pass over to reach her.
    again.insert(again.find("END_SHIPS"), eve);
    install.Write("Again.scn", again);
    // With the record gone as well as the sender's line, nothing tells who is in the transfer
    // vessel.
    install.Remove(testsupport::kTransferFile);
    // The message belongs to the receiver, so the script moves the focus to ISS2 and opens its F6
    // page before it prints the HUD.
    ASSERT_EQ(RunScript("run 1\nfocus ISS2\nkey F6\nhud -\nsave third.scn\n", "Again.scn"), 0)
        << Err();
    const std::string third = install.Read("third.scn");
    // A member without a function and with the name ISS2 would be one made up from the name of the
    // vessel, VaskTISS2.
    EXPECT_EQ(third.find("VASKCREW -ISS2"), std::string::npos) << third;
    EXPECT_EQ(third.find("Brannoc"), std::string::npos) << third;
    ExpectOnce("third.scn", {"ISS2|VASKCREW Surg-Sela_Quint-29-74-58",
                             "ISS2|VASKCREW Sci-Eve-31-69-58", "VaskTISS2|MEMBER 39 72 81"});
    EXPECT_NE(Out().find("Transfer vessel VaskTISS2 has no transfer record: it stays outside"),
              std::string::npos)
        << Out();
    ExpectSaveLoadsBackToItself("third.scn");
}

// Round 3, 3: a save made while member A was in transfer, loaded after a later transfer
// of member B wrote its record for the same vessel name. B's record is not A's: A comes
// aboard as himself when his sender kept him in its save, and stays outside when it
// did not (an older save); B is never brought aboard a second time.
TEST_F(NobodyLost, AnOlderSaveLoadedAfterANewerTransferSwapsNobody) {
    install.CopyDemo();
    install.Write("Scenarios/Case.scn",
                  Scenario({Ship("ISS", "KorvaneStation", kIssAt,
                                 {"DOCKINFO 0:2,ISS2", "VASKCREW Sci-Brannoc_Vey-39-72-81",
                                  "VASKCREW Capt-Idra_Solm-47-68-64"}),
                            Ship("ISS2", "KorvaneStation", "6771000 -1.5 62",
                                 {"DOCKINFO 2:0,ISS", "VASKCREW Surg-Sela_Quint-29-74-58"})}));
    // The first E sends Brannoc Vey, and Older.scn is saved with him on his way. One second later
    // he is aboard, the second E sends Idra Solm, and her record replaces his in the exchange
    // file.
    ASSERT_EQ(
        RunScript("key E\nsave Older.scn\nrun 1\nkey E\nsave Newer.scn\n", "Scenarios/Case.scn"), 0)
        << Err();
    // The older save must hold the sender's line, or the first half of the test would not differ
    // from the second.
    const std::string older = install.Read("Older.scn");
    const std::string sent = "  VASKSENT VaskTISS2 Sci-Brannoc_Vey-39-72-81\n";
    ASSERT_NE(older.find(sent), std::string::npos) << older;
    // Kept in memory because the second half needs the same record again, whatever the runs in
    // between do to the file.
    const std::string newerRecord = install.Read(testsupport::kTransferFile);
    // Confirms that the record is now that of Idra Solm. The exchange file writes the name with a
    // blank, the scenario with an underscore.
    ASSERT_NE(newerRecord.find("Vask_Capt-Idra Solm"), std::string::npos);

    // Older.scn meets a record for the vessel name it knows, but of another member. The sender's
    // line decides: Brannoc Vey arrives in ISS2, and Idra Solm stays aboard ISS, where the older
    // save has her.
    ASSERT_EQ(RunScript("run 1\nsave first.scn\n", "Older.scn"), 0) << Err();
    ExpectOnce("first.scn",
               {"ISS|VASKCREW Capt-Idra_Solm-47-68-64", "ISS2|VASKCREW Sci-Brannoc_Vey-39-72-81",
                "ISS2|VASKCREW Surg-Sela_Quint-29-74-58"});
    // The transfer is finished, so the save holds neither its vessel nor the sender's line.
    EXPECT_EQ(install.Read("first.scn").find("VaskT"), std::string::npos);
    ExpectSaveLoadsBackToItself("first.scn");

    // The same without the sender's line: Brannoc Vey stays outside, Idra Solm aboard ISS.
    std::string oldest = older;
    oldest.erase(oldest.find(sent), sent.size());
    install.Write("Oldest.scn", oldest);
    // Put back so that this load, too, starts with the record of the other member in place.
    install.Write(testsupport::kTransferFile, newerRecord);
    ASSERT_EQ(RunScript("run 1\nsave second.scn\n", "Oldest.scn"), 0) << Err();
    // Idra Solm is in ISS once and not in ISS2, although the record names her for that vessel; the
    // transfer vessel with Brannoc Vey's figures is still there.
    ExpectOnce("second.scn",
               {"ISS|VASKCREW Capt-Idra_Solm-47-68-64", "ISS2|VASKCREW Surg-Sela_Quint-29-74-58",
                "VaskTISS2|MEMBER 39 72 81"});
    // ExpectOnce has shown where the vessel is; this adds that no crew line for him has appeared
    // in either station.
    EXPECT_EQ(install.Read("second.scn").find("VASKCREW Sci-Brannoc"), std::string::npos);
    // A record that does not belong to the vessel must be left as it is, to the last character, so
    // that the transfer it was written for can still use it.
    EXPECT_EQ(install.Read(testsupport::kTransferFile), newerRecord);
}

// 6: without the crew vessel module and the cargo marker the crew and cargo lines are
// saved as they were read; with both installed again, everybody and everything is back.
TEST_F(NobodyLost, ASaveWithoutTheCrewModuleOrTheCargoMarkerKeepsTheirLines) {
    install.CopyDemo();
    // Both are taken away after the copy, one for the crew and one for the cargo, so a single run
    // covers the two kinds of line.
    install.Remove("Modules/" + testsupport::ModuleFile("Vask"));
    install.Remove("Meshes/Drevanik/bin/ConfigDarkScreen.msh");
    // Loaded and saved at once, without a script, so the lines that come out are the ones that
    // were read.
    ASSERT_EQ(Run({"--save", "first.scn", "Scenarios/Landed.scn"}), 0) << Err();
    // The eight cargo slots take two ZOLB lines, both of which have to survive, the empty slots
    // included.
    ExpectOnce(
        "first.scn",
        {"Base|VASKCREW Capt-Idra_Solm-47-68-64", "Base|VASKCREW Tech-Kesh_Morrow-33-70-77",
         "Base|ZOLB @@0,1,1,500,FuelTank,@@1,1,1,120,CargoSpaceTrashR34,@@2,1,0,0,@@3,1,0,0,",
         "Base|ZOLB @@4,1,0,0,@@5,1,0,0,@@6,1,0,0,@@7,1,0,0,"});
    ExpectSaveLoadsBackToItself("first.scn");

    // Copying the demo again brings back the module and the mesh; first.scn stays in place and is
    // the scenario loaded next.
    install.CopyDemo();
    ASSERT_EQ(RunScript("vessels -\nsave second.scn\n", "first.scn"), 0) << Err();
    // Saved lines alone could be mere copies, so the mass is checked too: the 761 kg above 450000
    // are 500 + 120 for the two cargoes and 64 + 77, the last figures of the two crew lines.
    EXPECT_NE(Out().find("Base\tKorvaneStation\t450761.000"), std::string::npos) << Out();
    ExpectOnce(
        "second.scn",
        {"Base|VASKCREW Capt-Idra_Solm-47-68-64", "Base|VASKCREW Tech-Kesh_Morrow-33-70-77",
         "Base|ZOLB @@0,1,1,500,FuelTank,@@1,1,1,120,CargoSpaceTrashR34,@@2,1,0,0,@@3,1,0,0,"});
}

// 11: a step is a finite number of seconds: --dt, dt and warp outside their ranges are
// refused; the longest step there is keeps time and positions finite.
TEST_F(NobodyLost, TheRunnerRefusesStepsThatAreNotFinite) {
    install.CopyDemo();
    // The values lie on both sides of the range 0.001 to 60: 0.0001 and 61 just outside it, zero
    // and a negative number, one that is finite but huge, and two that are not finite.
    for (const char* dt : {"1e308", "inf", "nan", "0", "-1", "0.0001", "61"}) {
        // A bad argument ends the program with 2, while a bad script line, further down, ends it
        // with 1.
        EXPECT_EQ(Run({"--dt", dt, "Scenarios/ISS.scn"}), 2) << dt;
        EXPECT_NE(Err().find("--dt needs a number of seconds from 0.001 to 60"), std::string::npos)
            << dt << ": " << Err();
    }
    // The same limits apply to a script's dt, and warp has its own, 0.1 to 100000. Each message
    // begins with the number of the script line, which is 1 because the script has no other.
    const struct {
        const char* line;
        const char* error;
    } refused[] = {
        {"dt 1e308", "script line 1: usage: dt SECONDS (0.001 to 60)"},
        {"dt inf", "script line 1: usage: dt SECONDS (0.001 to 60)"},
        {"warp 1000000", "script line 1: usage: warp FACTOR (0.1 to 100000)"},
        {"warp 0.01", "script line 1: usage: warp FACTOR (0.1 to 100000)"},
        {"warp inf", "script line 1: usage: warp FACTOR (0.1 to 100000)"},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(RunScript(std::string(r.line) + "\n", "Scenarios/ISS.scn"), 1) << r.line;
        EXPECT_NE(Err().find(r.error), std::string::npos) << r.line << ": " << Err();
    }

    // The largest values allowed for both, in a single step: 60 s x 100000 = 6000000 s. The
    // scenario has a crew aboard, so their figures go through that step as well.
    ASSERT_EQ(
        RunScript("dt 60\nwarp 100000\nstep\nprint time\nsave first.scn\n", "Scenarios/Crewed.scn"),
        0)
        << Err();
    // Compared as a whole, so the time must be the only thing the run prints.
    EXPECT_EQ(Out(), "6000000.000\n");
    const std::string saved = install.Read("first.scn");
    // A number that is not finite would be written as text in the save, so both spellings are
    // searched for in all of it.
    EXPECT_EQ(saved.find("nan"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
    // Last, because it is a run of its own and replaces the output checked above.
    ExpectSaveLoadsBackToItself("first.scn");
}

} // namespace
