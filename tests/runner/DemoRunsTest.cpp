// The demo as a user runs it: the tour and the script of every demo scenario through
// station-sim, on a fresh copy of the demo installation, with what each of them shows.
#include "support/StationSimTest.h"
#include "sim/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The terminal text of the HUD pages without its colours.
std::string WithoutEscapes(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only ESC followed by '[' opens a sequence to drop; an ESC before anything else, or at
        // the very end, is copied like other text.
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            // Steps over '[' as well as ESC: '[' is 0x5B, inside the range of final bytes tested
            // below, and would end the sequence at once.
            i += 2;
            // Parameters such as digits and ';' lie below 0x40, so the scan stops at the closing
            // letter, which the outer ++i then skips. For ESC "[31mA" it goes from '3' to 'm' and
            // the next character copied is 'A'. A sequence cut off by the end of the text is
            // dropped whole.
            while (i < text.size() && !(text[i] >= 0x40 && text[i] <= 0x7E))
                ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

struct DemoRun {
    const char* script;             // in demo/
    const char* scenario;           // in the installation
    std::vector<const char*> shows; // in this order in the output
};

// Both tests read this table: the first runs each row, the second requires a row for every file in
// demo/Scenarios. The scenario is compared as text with "Scenarios/" plus the file name, so its
// spelling and case must match the file exactly. A text may appear twice in a row's list when
// something shown between the two is listed between them, as in the outpost row.
const DemoRun kRuns[] = {
    {"tour.script",
     "Scenarios/Crewed.scn",
     {"VASK & ZOLB ISS HELP",
      "3 souls aboard ISS, 5 seats available",
      "Crew \"Liora Fenn\" aged 36 added to vessel",
      "Vask_Sci-Brannoc_Vey\tVask",
      "CREW MEMBER ON EVA: Vask_Sci-Brannoc_Vey",
      "To the airlock box: 5.5 m",
      "Outside the airlock box",
      "Sci \"Brannoc Vey\" aged 39 entered into our ship",
      "CAMERA ON ACTIVE DOCK 3",
      "Dock 1 status: Outpost",
      "Transfer to docked ship Ok - Idra Solm transfered",
      "Capt \"Idra Solm\" aged 47 was transfered to our ship",
      "Cargo slot 1: Oxygen bottles 480 kg (480.00kg)",
      "TRASH01\tZOLB\\Cargos\\CargoSpaceTrashR34",
      "Cargo grappled",
      "kg of oxygen added to ISS tank",
      "Current O2 consumption setting in month: 3",
      "Food consumption disabled, see config",
      "BEGIN_SHIPS",
      "VASKCREW Capt-Idra_Solm-47-68-64"}},
    {"scripts/pages.script",
     "Scenarios/ISS.scn",
     {"[F5]=Help", "[F6]=Vask", "No one aboard", "[F7]=Consumable", "Cargo slot 8: none",
      "[F8]=Config", "Current Food consumption setting in month: 6"}},
    {"scripts/crew-outside.script",
     "Scenarios/Crew.scn",
     {"Vask_Sci-Eve\tVask", "Eve - scientist  aged 31", "Sci \"Eve\" aged 31 entered into our ship",
      "Lee - technician  aged 38", "Capt \"John Doe\" aged 35 was transfered to our ship"}},
    {"scripts/cargo-nearby.script",
     "Scenarios/CargoNearby.scn",
     {"FuelFar\tZOLB\\Cargos\\FuelTank", "Cargo slot 4: Space trash (120.00kg)",
      "Unable to grapple cargo (not in range or slot not empty?)", "RCS fuel tank: 10500.0kg",
      "480.00kg of food added to ISS reserve (1 trash cargo produced"}},
    {"scripts/docked.script",
     "Scenarios/Docked.scn",
     {"Dock 1 status: ISS2", "Dock 2 status: Tender",
      "Transfer to docked ship Ok - Brannoc Vey transfered",
      "Sci \"Brannoc Vey\" aged 39 was transfered to our ship", "VaskTTender\tVask",
      "Transfer to docked ship Ok - Idra Solm transfered"}},
    {"scripts/outpost.script",
     "Scenarios/Outpost.scn",
     {"Dock 1 status: Kestrel", "Transfer to docked ship Ok - Brannoc Vey transfered",
      "Dock 2 status: ISS", "Dock 3 status: free", "Active dock for EVA,ingress or transfer: 1",
      "Sci \"Brannoc Vey\" aged 39 was transfered to our ship", "CAMERA ON ACTIVE DOCK 3",
      "Active dock number changed to: 3", "Dock 5 status: free",
      "Sci \"Brannoc Vey\" aged 39 was transfered to our ship"}},
    {"scripts/landed.script",
     "Scenarios/Landed.scn",
     {"FUEL01\tZOLB\\Cargos\\FuelTank", "Cargo released",
      "Cargo slot 1: Fuel tank 500 kg (500.00kg)", "Cargo grappled"}},
    {"scripts/low-oxygen.script",
     "Scenarios/LowOxygen.scn",
     {"\n1\n", "WARNING: ZOLB ISS OXYGEN RESERVE LOWER THAN 10%", "Oxygen tank level: 29.98%",
      "480.00kg of oxygen added to ISS tank"}},
};

class DemoTest : public testsupport::StationSimTest {};

TEST_F(DemoTest, TourAndScenarioScriptsShowWhatTheySay) {
    for (const DemoRun& run : kRuns) {
        SCOPED_TRACE(run.script);
        // A script of the demo's source folder.
        const testsupport::StationSimRun r = RunIn(
            {"--script", STATION_SOURCE_DIR "/demo/" + std::string(run.script), run.scenario});
        // A run that exits with an error ends the whole test, so the rows after it are not tried.
        ASSERT_EQ(r.code, 0) << r.err;
        // Colour codes can fall in the middle of a line and would split the texts looked for.
        const std::string out = WithoutEscapes(r.out);
        size_t at = 0;
        for (const char* text : run.shows) {
            // Searching from the last match is what checks the order: a text shown only before
            // that point counts as missing. In the outpost row the second "Sci \"Brannoc Vey\""
            // line must come after "Dock 5 status: free", so the first one cannot satisfy it.
            const size_t found = out.find(text, at);
            EXPECT_NE(found, std::string::npos) << "\"" << text << "\" not shown after\n"
                                                << out.substr(at, 400);
            // After a miss the position stays where it was, since npos would make every later
            // search fail too; one missing text is then reported once and the rest are still
            // checked.
            if (found != std::string::npos) at = found;
        }
    }
}

TEST_F(DemoTest, EveryDemoScenarioHasItsRunAndLoadsWithoutUnknownLines) {
    // Gathered first so that each scenario file can be looked up by name; several rows may share a
    // scenario.
    std::set<std::string> scripted;
    for (const DemoRun& run : kRuns)
        scripted.insert(run.scenario);
    // The names are listed from the source folder, but each scenario is loaded below by the same
    // relative name from the installation at install.Root().
    for (const auto& entry :
         std::filesystem::directory_iterator(STATION_SOURCE_DIR "/demo/Scenarios")) {
        const std::string scenario = "Scenarios/" + entry.path().filename().string();
        // Does not stop the test, so a scenario without a script is still loaded and checked, and
        // all such scenarios are named in one run.
        EXPECT_TRUE(scripted.count(scenario)) << scenario << " has no demo script";
        // The host keeps the lines that neither it nor a module read: a misspelt key in a
        // demo scenario shows up there.
        sim::Host host;
        std::string error;
        // Without a loaded scenario there are no vessels to look at, so a failure ends the test
        // and prints the text that Load left in error.
        ASSERT_TRUE(host.Load(install.Root(), scenario, &error)) << scenario << ": " << error;
        for (int i = 0; i < host.VesselCount(); ++i) {
            const sim::Vessel* v = host.VesselAt(i);
            EXPECT_TRUE(v->unknownLines.empty())
                << scenario << ": " << v->name << " has lines nobody reads";
            // The simulator starts a scenario's vessel with empty tanks unless its block
            // says otherwise: every demo vessel with a tank says how full it is.
            if (!v->tanks.empty()) {
                // Only the first tank is looked at, and the check for an empty list above keeps
                // the index valid; vessels without tanks pass.
                EXPECT_GT(v->tanks[0]->mass, 0)
                    << scenario << ": " << v->name << " starts without fuel (no PRPLEVEL)";
            }
        }
        // Comes after the last use of the vessel pointers, which belong to the loaded scenario.
        // The next file gets a new Host.
        host.Unload();
    }
}

} // namespace
