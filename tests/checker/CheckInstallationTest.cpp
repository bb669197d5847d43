// `station-sim check` as an add-on maker runs it: an installation with one mistake of each
// kind gives one line per mistake at its file and line, with the reason, and exit code 1;
// the demo installation gives none and exit code 0.
#include "support/ModuleFiles.h"
#include "support/StationSimTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// What a check hands back: its exit code, its output line by line and its errors.
using CheckRun = testsupport::StationSimRun;

// The run says this once, on a line that begins with the place.
void ExpectOnce(const CheckRun& r, const std::string& place, const std::string& says) {
    // Both tests must hold on the same line: rfind(place, 0) finds `place` only at the line's
    // start, and `says` may stand anywhere in it. The ": " that ends a place matters: "Bad.scn:1:
    // " cannot match a line about "Bad.scn:10: ", and "NoMarker.cfg: " cannot match
    // "NoMarker.cfg:5: ".
    int found = 0;
    for (const std::string& line : r.lines)
        if (line.rfind(place, 0) == 0 && line.find(says) != std::string::npos) ++found;
    // Exactly one, so a mistake said twice fails the test just as one that is not said.
    EXPECT_EQ(found, 1) << place << says << "\n" << r.out;
}

// A test changes files of `install`, runs the check over them and compares the printed lines. The
// expected places carry line numbers, so a line added to a file written here moves the places of
// what follows it.
class CheckTest : public testsupport::StationSimTest {
  protected:
    // Checks the installation (or `root`) from the work folder.
    CheckRun Check(const std::string& args = "", const std::string& root = "") {
        // The quotes keep a root with blanks in it one argument. `args` goes in unquoted, so it
        // can hold several words, such as two scenario files. It comes after a complete --root,
        // which is why Check("--root") tests an option without its value.
        return Run("check --root '" + (root.empty() ? install.Root() : root) + "' " + args);
    }

    // A cargo file as the demo writes them, with one entry replaced.
    static std::string CargoFile(const std::string& mesh, const std::string& mass,
                                 const std::string& marker = "P  0 0 0  0 1 0  0 0 1  ZOLBCG") {
        return "ZoDescription = Test crate\n" + mass + "\n" + mesh + "\nBEGIN_ATTACHMENT\n" +
               marker + "\nEND_ATTACHMENT\n";
    }

    // Replaces one text in a file of the installation.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        // Only the first place where `from` stands is replaced. When it is not there the ASSERT
        // leaves this helper, not the test that called it: the test is marked failed but runs on
        // with the file as it was.
        std::string text = install.Read(file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
        install.Write(file, text.replace(at, from.size(), to));
    }
};

// The output lines of the add-on maker's guide's example of the check.
std::vector<std::string> GuideExample() {
    // A guide that cannot be opened gives no lines at all, so the caller has to tell an empty
    // result from a real example.
    std::ifstream in(STATION_SOURCE_DIR "/docs/add-on-guide.md");
    std::vector<std::string> lines;
    bool inExample = false;
    for (std::string line; std::getline(in, line);) {
        // The command line only starts the example and is not kept, as it is no output of the
        // check.
        if (line.rfind("$ ./build/station-sim check", 0) == 0) {
            inExample = true;
        } else if (inExample) {
            // The fence that closes the block ends the search too, so a later example of the same
            // command in the guide is not read.
            if (line.rfind("```", 0) == 0) break;
            lines.push_back(line);
        }
    }
    return lines;
}

// The other tests build on this one: only as long as the untouched demo gives no problem line can
// they expect nothing but the mistakes that they add themselves.
TEST_F(CheckTest, TheDemoInstallationIsClean) {
    const CheckRun r = Check();
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    // An ASSERT, since the next line reads lines[0] and would go past the end of an empty output.
    ASSERT_EQ(r.lines.size(), 1u) << r.out;
    EXPECT_EQ(r.lines[0].rfind("check: no problems in ", 0), 0u) << r.out;
}

// All mistakes sit in one installation and are checked in one run. That also shows that they do
// not hide one another, and that one mistake does not bring a second line where none is listed.
TEST_F(CheckTest, EachMistakeIsOneLineAtItsPlace) {
    const std::string cargo = "Config/Vessels/ZOLB/Cargos/";
    install.Write(cargo + "NoMesh.cfg", CargoFile("MeshName = NoSuchMesh", "Mass = 100"));
    install.Write(cargo + "Heavy.cfg", CargoFile("MeshName = CargoFuelTank", "Mass = 12000"));
    install.Write(cargo + "Lower.cfg", CargoFile("MeshName = CargoFuelTank", "mass = 100"));
    install.Write(cargo + "Indented.cfg", CargoFile("  MeshName = CargoFuelTank", "Mass = 100"));
    install.Write(cargo + "NoMarker.cfg",
                  CargoFile("MeshName = CargoFuelTank", "Mass = 100", "; no marker"));
    install.Write(cargo + "Words.cfg", CargoFile("MeshName = CargoFuelTank", "Mass = lots"));
    // A cargo line of a scenario parts its fields by commas, as in "@@0,1,1,100,FuelTank,", so the
    // name of a cargo file is checked as well as its contents. The contents of this file and of
    // the next two are in order: only their names are at fault.
    install.Write(cargo + "Semi;colon.cfg", CargoFile("MeshName = CargoFuelTank", "Mass = 100"));
    install.Write(cargo + "Dot.v2.cfg.cfg", CargoFile("MeshName = CargoFuelTank", "Mass = 100"));
    install.Write(cargo + "Big Fuel.cfg", CargoFile("MeshName = CargoFuelTank", "Mass = 100"));
    // A NUL byte at the start of a line: the line reads as an empty one, and is no mistake.
    install.Write(cargo + "Nul.cfg",
                  CargoFile("MeshName = CargoFuelTank", "Mass = 100") + std::string("\0x\n", 3));
    install.Write("Config/Vessels/Broken.cfg", "Size = 2\n"
                                               "Module = Nothing\n"
                                               "BEGIN_DOCKLIST\n"
                                               "0 0 1  0 0\n"
                                               "END_DOCKLIST\n"
                                               "BEGIN_PROPELLANT\n"
                                               "-5\n");
    install.Write("Config/Vessels/NoMeshVessel.cfg", "Mass = 10\nMeshName = Missing\n");
    // The class file is in order and its mesh exists, so the mistake is said at the mesh file,
    // Meshes/Old.msh:1, and no line is expected for OldMesh.cfg.
    install.Write("Config/Vessels/OldMesh.cfg", "Mass = 10\nMeshName = Old\n");
    install.Write("Meshes/Old.msh", "; a placeholder\n");
    // These three files are empty, as it is their names that are judged. The first has two parts
    // where three are needed, the second a code of five letters where 2 to 4 are allowed, and the
    // third the code Surg, which a file of the demo has already. The blank in "second surgeon" is
    // no mistake.
    install.Write("Config/VASKIdConfig/vaskMED-doctor.cfg", "");
    install.Write("Config/VASKIdConfig/vaskX-longcode-Abcde.cfg", "");
    install.Write("Config/VASKIdConfig/vaskY-second surgeon-Surg.cfg", "");
    std::string help;
    for (int i = 1; i <= 52; ++i)
        help += "help line " + std::to_string(i) + "\n";
    install.Write("Sound/ZAZUROZ/InGameHelp.txt", help);
    install.Write("Scenarios/Bad.scn", "BEGIN_SHIPS\n"                               // 1
                                       "ISS:KorvaneStation\n"                        // 2
                                       "  STATUS Orbiting Earth\n"                   // 3
                                       "  RPOS 6771000 0 0\n"                        // 4
                                       "  VASKCREW Capt-Idra_Solm-200-68-64\n"       // 5
                                       "  VASKCREW Sci-Brannoc Vey-39-72-81\n"       // 6
                                       "  VASKCREW Tech-Kesh-33-0-77\n"              // 7
                                       "  VASKCREW Doc-Ana-33-181-70\n"              // 8
                                       "  VASKCREW Doc-Bo-33-70-400\n"               // 9
                                       "  VASKCREW Bob\n"                            // 10
                                       "  CFG_MONTH_O2 abc\n"                        // 11
                                       "  O2_TANK 250\n"                             // 12
                                       "  FOOD_TANKS 50\n"                           // 13
                                       "  ZOLB @@0,1,1,500,NoSuchCargo,@@1,1,0,0,\n" // 14
                                       "  ZOLB @@2,1,1,100,NoMesh,\n"                // 15
                                       "  ZOLB @@3,1,1,100,Heavy,\n"                 // 16
                                       "  ZOLB @@12,1,1,100,FuelTank,\n"             // 17
                                       "  ZOLB @@4,2,0,0,\n"                         // 18
                                       "  ZOLB @@5,1,1,20000,FuelTank,\n"            // 19
                                       "  SAVEVAR00 3x7,\n"                          // 20
                                       "  FOO_BAR 12\n"                              // 21
                                       "END\n"                                       // 22
                                       "Box:Tender\n"                                // 23
                                       "  STATUS Orbiting Earth\n"                   // 24
                                       "  WIBBLE 3\n"                                // 25
                                       "END\n"                                       // 26
                                       "END_SHIPS\n");
    std::string full = "BEGIN_SHIPS\nISS:KorvaneStation\n";
    for (int i = 1; i <= 9; ++i)
        full += "  VASKCREW Sci-Member" + std::to_string(i) + "-30-70-70\n";
    install.Write("Scenarios/Full.scn", full + "END\nEND_SHIPS\n");
    // A positive number can still be too small to count: 0.001 is below 0.005, and the station
    // takes it as 0.
    install.Write("Scenarios/Months.scn",
                  "BEGIN_SHIPS\nISS:KorvaneStation\n  CFG_MONTH_FOOD 0.001\nEND\nEND_SHIPS\n");
    install.Write(
        "Scenarios/Twice.scn",
        "BEGIN_SHIPS\nISS:KorvaneStation\n  ZOLB @@0,1,1,100,Dot.v2.cfg.cfg,\nEND\nEND_SHIPS\n");
    install.Write("Scenarios/NoClass.scn", "BEGIN_SHIPS\nX:NoClass\nEND\nEND_SHIPS\n");
    install.Write("Scenarios/Layout.scn", "BEGIN_SHIPS\nX:Tender\n  STATUS Orbiting Earth\n");

    // No scenario is named, so the scenarios just written and those of the demo are all checked.
    const CheckRun r = Check();
    EXPECT_EQ(r.code, 1) << r.err;

    struct Expected {
        const char* place; // "FILE:LINE: " or "FILE: "
        const char* says;
    } const expected[] = {
        {"Config/Vessels/ZOLB/Cargos/NoMesh.cfg:3: ", "mesh file Meshes/NoSuchMesh.msh is missing"},
        {"Config/Vessels/ZOLB/Cargos/Heavy.cfg:2: ", "the mass 12000 kg is outside 0 to 10000"},
        {"Config/Vessels/ZOLB/Cargos/Lower.cfg:2: ", "\"mass\" is not read"},
        {"Config/Vessels/ZOLB/Cargos/Indented.cfg:3: ", "MeshName must start in the first column"},
        {"Config/Vessels/ZOLB/Cargos/NoMarker.cfg: ", "no cargo marker line"},
        // The simulator reads every line of the list, a comment too.
        {"Config/Vessels/ZOLB/Cargos/NoMarker.cfg:5: ", "taken for a point towards children"},
        {"Config/Vessels/ZOLB/Cargos/Words.cfg:2: ", "the mass is not a number"},
        {"Config/Vessels/ZOLB/Cargos/Semi;colon.cfg: ", "holds a \",\", a \";\", a blank"},
        {"Config/Vessels/ZOLB/Cargos/Dot.v2.cfg.cfg: ", "holds \".cfg\" before its extension"},
        {"Config/Vessels/ZOLB/Cargos/Big Fuel.cfg: ", "a blank or a control character"},
        {"Config/Vessels/Broken.cfg:2: ", "the vessel module Nothing"},
        {"Config/Vessels/Broken.cfg:4: ", "a docking port line is"},
        {"Config/Vessels/Broken.cfg:6: ", "BEGIN_PROPELLANT is no list of the simulator"},
        {"Config/Vessels/NoMeshVessel.cfg:2: ",
         "mesh file Meshes/Missing.msh is missing: the simulator stops when it makes a vessel"},
        {"Meshes/Old.msh:1: ", "does not begin with MSHX1"},
        {"Config/VASKIdConfig/vaskMED-doctor.cfg: ", "does not fit meshpart-description-code"},
        {"Config/VASKIdConfig/vaskX-longcode-Abcde.cfg: ", "\"Abcde\" must have 2 to 4"},
        {"Config/VASKIdConfig/vaskY-second surgeon-Surg.cfg: ", "\"Surg\" is given already"},
        {"Sound/ZAZUROZ/InGameHelp.txt:51: ", "the help page shows 50 lines"},
        {"Scenarios/Bad.scn:5: ", "the age 200 is outside 1 to 140"},
        {"Scenarios/Bad.scn:6: ", "write the name's spaces as \"_\""},
        {"Scenarios/Bad.scn:7: ", "the pulse 0 is a dead member"},
        {"Scenarios/Bad.scn:8: ", "the pulse 181 is outside 1 to 180"},
        {"Scenarios/Bad.scn:9: ", "the weight 400 kg is outside 5 to 300"},
        {"Scenarios/Bad.scn:10: ", "the crew value has no \"-\""},
        {"Scenarios/Bad.scn:11: ", "CFG_MONTH_O2: \"abc\" is not a number"},
        {"Scenarios/Bad.scn:12: ", "O2_TANK 250 is outside 0 to 100: the station takes 100"},
        {"Scenarios/Bad.scn:13: ", "the key FOOD_TANKS is read as FOOD_TANK"},
        {"Scenarios/Bad.scn:14: ", "no cargo file matches \"NoSuchCargo\""},
        {"Scenarios/Bad.scn:15: ", "the mesh file Meshes/NoSuchMesh.msh of"},
        {"Scenarios/Bad.scn:16: ", "the mass in Config/Vessels/ZOLB/Cargos/Heavy.cfg is outside"},
        {"Scenarios/Bad.scn:17: ", "the station has no slot 12"},
        {"Scenarios/Bad.scn:18: ", "the usable flag 2 is neither 0 nor 1"},
        {"Scenarios/Bad.scn:19: ", "the mass 20000 kg is outside 0 to 10000"},
        {"Scenarios/Bad.scn:20: ", "packed item 1 is not"},
        {"Scenarios/Bad.scn:21: ", "nothing reads this line: FOO_BAR"},
        {"Scenarios/Bad.scn:25: ", "nothing reads this line: WIBBLE"},
        {"Scenarios/Full.scn:11: ", "every seat is taken (8)"},
        {"Scenarios/Months.scn:3: ", "CFG_MONTH_FOOD 0.001 is below 0.005: the station takes 0"},
        {"Scenarios/Twice.scn:3: ", "holds \".cfg\" before its extension"},
        {"Scenarios/NoClass.scn:2: ", "no class file Config/Vessels/NoClass.cfg"},
        {"Scenarios/Layout.scn:2: ", "vessel X has no END line"},
    };
    // This finds each mistake in the list but passes over lines that nobody listed. The count of
    // lines after the loop catches those.
    for (const Expected& e : expected)
        ExpectOnce(r, e.place, e.says);
    // Nothing else: every problem line is one of the above, then the summary.
    ASSERT_EQ(r.lines.size(), std::size(expected) + 1) << r.out;
    // The summary comes last and has to give the same number as the list: with 42 entries there
    // are 43 lines, and the last begins "check: 42 problems".
    EXPECT_EQ(
        r.lines.back().rfind("check: " + std::to_string(std::size(expected)) + " problems", 0), 0u)
        << r.out;
}

// A member in transfer is a line the station takes, and no mistake.
TEST_F(CheckTest, AMemberInTransferIsTakenAsItsLine) {
    // VASKSENT takes the name of the transfer vessel and then a crew value of the same form as
    // VASKCREW.
    install.Write("Scenarios/Sent.scn", "BEGIN_SHIPS\nISS:KorvaneStation\n  STATUS Orbiting Earth\n"
                                        "  VASKSENT VaskTISS2 Sci-Brannoc_Vey-39-72-81\n"
                                        "END\nEND_SHIPS\n");
    // The code is 0 without this file too, so a line for a member in transfer does not make the
    // check ask for it.
    install.Remove("Config/VasktmpT.cfg");
    const CheckRun r = Check("Scenarios/Sent.scn");
    EXPECT_EQ(r.code, 0) << r.out << r.err;
}

// The mass left in a cargo vessel used in part is a line the station takes; one without a
// mass is read by nobody.
TEST_F(CheckTest, AUsedCargoVesselsMassIsTakenAsItsLine) {
    const std::string start = "BEGIN_SHIPS\nISS:KorvaneStation\n  STATUS Orbiting Earth\n  ";
    install.Write("Scenarios/Left.scn", start + "ZOLBLEFT FuelNear 120.5\nEND\nEND_SHIPS\n");
    install.Write("Scenarios/NoMass.scn", start + "ZOLBLEFT FuelNear\nEND\nEND_SHIPS\n");
    // Each scenario is named in a run of its own. In one run for both, the mistake in NoMass.scn
    // would give code 1 and hide that Left.scn is in order. Left.scn has no vessel FuelNear, so
    // the code 0 shows that the check asks for the form of the line and not for the vessel.
    const CheckRun left = Check("Scenarios/Left.scn");
    EXPECT_EQ(left.code, 0) << left.out << left.err;
    const CheckRun noMass = Check("Scenarios/NoMass.scn");
    ExpectOnce(noMass, "Scenarios/NoMass.scn:4: ", "nothing reads this line: ZOLBLEFT");
}

// What the station trips over without a word, each said once at its line, in the words
// and file names of this platform, with invisible bytes made visible.
TEST_F(CheckTest, WhatTheStationTripsOverIsSaidOnceWithItsReason) {
    const std::string cargo = "Config/Vessels/ZOLB/Cargos/";
    const std::string bom = "\xEF\xBB\xBF";
    install.Write(cargo + "Semi.cfg", CargoFile("MeshName = CargoFuelTank", "Mass = 100") +
                                          "ZoDescription = Fuel; spare tank\n");
    install.Write(cargo + "Tab.cfg",
                  CargoFile("MeshName = CargoFuelTank", "Mass = 100") + "ZoDescription =\tTab\n");
    // The two bytes are the UTF-8 form of one accented letter, and the report names the first of
    // them, C3. The blank after \xA9 also ends the escape, which would otherwise go on for as long
    // as hexadecimal digits follow.
    install.Write(cargo + "Accent.cfg", CargoFile("MeshName = CargoFuelTank", "Mass = 100") +
                                            "ZoDescription = Caf\xC3\xA9 crate\n");
    // The two characters after the 3 are capital letters, not zeros, so the number ends after its
    // first digit and the cargo weighs 3 kg.
    install.Write(cargo + "Letters.cfg", CargoFile("MeshName = CargoFuelTank", "Mass = 3OO"));
    install.Write(cargo + "Note.cfg",
                  CargoFile("MeshName = CargoFuelTank", "Mass = 100\nMassNote = 9000"));
    install.Write(cargo + "Marked.cfg", bom + CargoFile("MeshName = CargoFuelTank", "Mass = 100"));
    const std::string marker = "BEGIN_ATTACHMENT\nP  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT\n";
    // The description is cut after "Large pressurised bottles of ", 29 characters with the blank
    // at the end. The word that would make it an oxygen cargo is the next one, so the station does
    // not find it.
    install.Write(cargo + "Lost.cfg", "ZoDescription = Large pressurised bottles of oxygen\n"
                                      "Mass = 100\nMeshName = CargoFuelTank\n" +
                                          marker);
    install.Write(cargo + "Twice.cfg", "ZoDescription = Food crate\nMass = 100\n"
                                       "MeshName = CargoFuelTank\nZoDescription = Fuel crate\n" +
                                           marker);
    // Two masses that do not agree, 20 and 100 kg: the catalogue shows the first and the cargo's
    // own Mass entry gives the second.
    install.Write(cargo + "Empty.cfg", "ZoDescription = Crate\nMass = 100\n"
                                       "MeshName = CargoFuelTank\nEmptyMass = 20\n" +
                                           marker);
    install.Write("Sound/ZAZUROZ/InGameHelp.txt", bom + "HELP\n");
    install.Write("Config/Vessels/Marked.cfg", bom + "Mass = 10\nSize = 2\n");
    install.Write("Config/Vessels/Near.cfg", "Mass = 10\nSzie = 2\nMeshName = Korvane_ISS\n"
                                             "  BEGIN_DOCKLIST\n0 0 1  0 0 1  0 1 0\n"
                                             "END_DOCKLIST\nMass = 20\n");
    // The station's tank, misspelt in whichever keys its class file gives it.
    std::string station = install.Read("Config/Vessels/KorvaneStation.cfg");
    // 0 stands for a key that was not found, since lines are counted from 1. The ASSERT below then
    // ends the test before a place is made from it.
    int tankLine = 0;
    const std::string tankKey = "PropellantResource1";
    if (const size_t at = station.find(tankKey); at != std::string::npos) {
        station.replace(at, tankKey.size(), "PropellantResorce1");
        // The line number is one more than the line ends before the key. The replacement starts at
        // `at`, so it moves nothing in the part that is counted.
        tankLine = 1 + static_cast<int>(std::count(station.begin(), station.begin() + at, '\n'));
    }
    install.Write("Config/Vessels/KorvaneStation.cfg", station);
    ASSERT_GT(tankLine, 0) << station;
    // One missing class file is expected twice: at the file itself, for what it does to EVA and
    // transfer, and in the demo's Crew.scn, at the line that needs the class.
    install.Remove("Config/Vessels/Vask.cfg");
    install.Write("Scenarios/Marked.scn", bom + "BEGIN_DESC\nA test\nEND_DESC\nBEGIN_SHIPS\n"
                                                "END_SHIPS\n");
    install.Write("Scenarios/Masses.scn", "BEGIN_SHIPS\n"
                                          "ISS:KorvaneStation\n"
                                          "  ZOLB @@0,1,1,1e30,FuelTank,@@1,1,1,480.5,FoodCrate,\n"
                                          "  ALTITUDE 5\n"
                                          "  VASKCREWS Sci-Ana_Ruiz-30-70-70\n"
                                          "  MYZOLB @@2,1,0,0,\n"
                                          "END\n"
                                          "END_SHIPS\n");
    const CheckRun r = Check();
    EXPECT_EQ(r.code, 1) << r.err;
    // The place is put together at run time because the demo's class file decides which line the
    // tank is on.
    const std::string tank = "Config/Vessels/KorvaneStation.cfg:" + std::to_string(tankLine) + ": ";
    struct Expected {
        std::string place;
        const char* says;
    } const expected[] = {
        {cargo + "Semi.cfg:7: ", "the description ends at the \";\": the station shows \"Fuel\""},
        {cargo + "Tab.cfg:7: ", "ends at a tab (<09>) right after \"=\""},
        {cargo + "Accent.cfg:7: ", "ends at the non-ASCII byte <C3>"},
        {cargo + "Letters.cfg:2: ", "the mass \"3OO\" is read as 3 kg"},
        {cargo + "Note.cfg:3: ", "\"MassNote\" begins with Mass: the cargo system reads the line"},
        {cargo + "Marked.cfg:1: ",
         "byte-order mark, the invisible bytes <EF><BB><BF> before \"ZoDescription = Test crate\": "
         "the cargo system does not see the ZoDescription entry"},
        {"Config/Vessels/Marked.cfg:1: ", "byte-order mark, the invisible bytes <EF><BB><BF>"},
        {"Config/Vessels/Near.cfg:2: ", "\"Szie\" is no key that the simulator reads"},
        {"Config/Vessels/Near.cfg:4: ", "BEGIN_DOCKLIST must start in the first column"},
        {"Config/Vessels/Near.cfg:7: ",
         "Mass is given again: the simulator takes the first, on line 1"},
        {tank, "the station gets no propellant tank"},
        {"Config/Vessels/Vask.cfg: ", "every EVA and transfer fails with \"Misc error with VASK"},
        {"Scenarios/Crew.scn:38: ", "no class file Config/Vessels/Vask.cfg"},
        {cargo + "Lost.cfg:1: ", "\"Large pressurised bottles of \", without the word "
                                 "\"oxygen\", so that the station does not take it for oxygen"},
        {cargo + "Twice.cfg:4: ",
         "a second ZoDescription: the slot shows the last, but the "
         "search for oxygen, food or fuel cargo reads the first, on line 1"},
        {cargo + "Empty.cfg:4: ", "the catalogue (key 9) shows 20 kg for this cargo of 100 kg"},
        {"Sound/ZAZUROZ/InGameHelp.txt:1: ", "byte-order mark, the invisible bytes <EF><BB><BF> "
                                             "before \"HELP\""},
        {"Scenarios/Marked.scn:1: ", "byte-order mark, the invisible bytes <EF><BB><BF> before "
                                     "\"BEGIN_DESC\""},
        {"Scenarios/Masses.scn:3: ", "cargo entry 1: the mass \"1e30\" is read as 1 kg"},
        {"Scenarios/Masses.scn:4: ", "ALTITUDE begins with ALT, which the simulator reads as its "
                                     "ALT line"},
        {"Scenarios/Masses.scn:5: ", "the key VASKCREWS is read as VASKCREW"},
        {"Scenarios/Masses.scn:6: ", "the line is read as a cargo line, ZOLB"},
    };
    for (const Expected& e : expected)
        ExpectOnce(r, e.place, e.says);
    // One line for each, and every problem line visible text.
    ASSERT_EQ(r.lines.size(), std::size(expected) + 1) << r.out;
    // The bounds let through printable ASCII only. A byte above 127 fails whether char is signed
    // or not: it is either negative, and so below 32, or not below 127. A raw tab or mark byte
    // from the files above would show here, as the check has to write them in the form <09>.
    for (const std::string& line : r.lines)
        for (const char c : line)
            EXPECT_TRUE(c >= 32 && c < 127) << line;
}

// A misspelt Module in the station's class is one mistake, said at its line, and once for
// each scenario vessel it costs its station lines; the cargo files are still read.
TEST_F(CheckTest, AMisspeltModuleIsSaidAtTheClassFileNotAtEveryLine) {
    // The entry is still there but under an unknown key, so the class is left without a module.
    Edit("Config/Vessels/KorvaneStation.cfg", "Module = KorvaneStation", "Modul = KorvaneStation");
    install.Write("Config/Vessels/ZOLB/Cargos/Heavy.cfg",
                  CargoFile("MeshName = CargoFuelTank", "Mass = 12000"));
    // Naming one scenario does not narrow the rest of the check: the class file and the cargo file
    // are still reported, and before the scenario.
    const CheckRun r = Check("Scenarios/Landed.scn");
    EXPECT_EQ(r.code, 1) << r.err;
    // Four lines: the class file, the heavy cargo, the one vessel of that class and the summary.
    // The tests after this rely on that order.
    ASSERT_EQ(r.lines.size(), 4u) << r.out;
    EXPECT_NE(r.lines[0].find("Config/Vessels/KorvaneStation.cfg:"), std::string::npos) << r.out;
    EXPECT_NE(r.lines[0].find("\"Modul\" is no key that the simulator reads, so the station's "
                              "class names no vessel module"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.lines[1].rfind("Config/Vessels/ZOLB/Cargos/Heavy.cfg:2: the mass 12000 kg", 0), 0u)
        << r.out;
    EXPECT_EQ(r.lines[2].rfind("Scenarios/Landed.scn:16: vessel Base: nothing reads its 4 station "
                               "lines (from line 20)",
                               0),
              0u)
        << r.out;
}

// A byte-order mark before the station's Module line is that one mistake, said at line 1.
TEST_F(CheckTest, AByteOrderMarkBeforeTheModuleLineIsTheOneReason) {
    std::string station = install.Read("Config/Vessels/KorvaneStation.cfg");
    const size_t module = station.find("Module = KorvaneStation\n");
    ASSERT_NE(module, std::string::npos);
    // 24 is the length of "Module = KorvaneStation" and its line end. The line is taken out of its
    // place and written back as the first of the file, so that the mark stands right before the
    // key.
    station.erase(module, 24);
    install.Write("Config/Vessels/KorvaneStation.cfg",
                  "\xEF\xBB\xBFModule = KorvaneStation\n" + station);
    const CheckRun r = Check("Scenarios/Landed.scn");
    // The class file, the vessel Base and the summary. A further line would mean that the mark had
    // been reported a second time as a missing module.
    ASSERT_EQ(r.lines.size(), 3u) << r.out;
    EXPECT_EQ(r.lines[0].rfind("Config/Vessels/KorvaneStation.cfg:1: the file starts with a UTF-8 "
                               "byte-order mark",
                               0),
              0u)
        << r.out;
    EXPECT_NE(r.lines[1].find("vessel Base: nothing reads its 4 station lines"), std::string::npos)
        << r.out;
    EXPECT_NE(r.lines[1].find("mend that file"), std::string::npos) << r.out;
}

// Without the cargo system's marker the cargo files are read alone: the missing marker is
// the one reason, said once, and no cargo file is blamed for its name.
TEST_F(CheckTest, WithoutTheCargoMarkerItIsTheOneReason) {
    // This file is what switches the cargo system on, and nothing else in the installation is
    // changed.
    install.Remove("Meshes/Drevanik/bin/ConfigDarkScreen.msh");
    const CheckRun r = Check("Scenarios/Landed.scn");
    EXPECT_EQ(r.code, 1) << r.err;
    ASSERT_EQ(r.lines.size(), 3u) << r.out;
    EXPECT_EQ(r.lines[0].rfind("Meshes/Drevanik/bin/ConfigDarkScreen.msh: the cargo system's "
                               "marker file is missing",
                               0),
              0u)
        << r.out;
    EXPECT_NE(r.lines[1].find("Scenarios/Landed.scn:22: the cargo system is off"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("\",\" or a \";\""), std::string::npos) << r.out;
}

// The check speaks of the module files as this platform names them.
TEST_F(CheckTest, ModuleFilesAreNamedAsThisPlatformNamesThem) {
    // The name comes from ModuleFile and is not written out, since it differs between platforms.
    install.Remove("Modules/" + testsupport::ModuleFile("Vask"));
    const CheckRun r = Check("Scenarios/ISS.scn");
    const std::string file = "Modules/" + testsupport::ModuleFile("Vask");
    // The line end in front ties the text to the start of a line, so the file has to be the place
    // of the report and not just a name somewhere inside one.
    EXPECT_NE(r.out.find("\n" + file + ": the crew vessel module is missing"), std::string::npos)
        << r.out;
    // Here the line end comes after the file name: the advice to install it has to close its line.
    EXPECT_NE(r.out.find("install " + file + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Config/Vessels/Vask.cfg:1: the vessel module Vask (" + file + ")"),
              std::string::npos)
        << r.out;
#ifndef _WIN32
    EXPECT_EQ(r.out.find(".dll"), std::string::npos) << r.out;
#endif
}

TEST_F(CheckTest, TheGuidesExampleIsWhatItPrints) {
    // Four mistakes, one for each Edit: a mass over 10000 kg, a month value that is a word, a
    // blank in a name where \"_\" is needed, and an age of 233, over the 140 allowed. The second
    // adds a line to the scenario, so the line numbers printed for what follows are one higher
    // than in the demo.
    Edit("Config/Vessels/ZOLB/Cargos/FuelTank.cfg", "Mass = 500\n", "Mass = 12000\n");
    Edit("Scenarios/Landed.scn", "  HEADING 90.00\n", "  HEADING 90.00\n  CFG_MONTH_O2 six\n");
    Edit("Scenarios/Landed.scn", "Capt-Idra_Solm-47-68-64", "Capt-Idra Solm-47-68-64");
    Edit("Scenarios/Landed.scn", "Tech-Kesh_Morrow-33-70-77", "Tech-Kesh_Morrow-233-70-77");
    const std::vector<std::string> example = GuideExample();
    // Without this a guide that was moved or reworded would show up as a difference in the output,
    // which is harder to understand.
    ASSERT_FALSE(example.empty()) << "the guide's example was not found";
    const CheckRun r = Check("Scenarios/Landed.scn");
    EXPECT_EQ(r.code, 1) << r.err;
    // The whole output is compared, with its order, its line numbers and the summary. A change to
    // the wording of one of these reports needs the same change in the guide.
    EXPECT_EQ(r.lines, example) << r.out;
}

TEST_F(CheckTest, NamedScenariosOnlyAndWhatSwitchesCrewOrCargoOff) {
    install.Remove("Modules/" + testsupport::ModuleFile("Vask"));
    install.Remove("Meshes/Drevanik/bin/ConfigDarkScreen.msh");
    // Its class does not exist, so it would be reported if it were read. That its name is nowhere
    // in the output shows that only the named scenario was.
    install.Write("Scenarios/Other.scn", "BEGIN_SHIPS\nX:NoClass\nEND\nEND_SHIPS\n");
    const CheckRun r = Check("Scenarios/Landed.scn");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out.find("Other.scn"), std::string::npos) << r.out;
    for (const char* says :
         {"the crew vessel module is missing", "the cargo system's marker file is missing",
          "Scenarios/Landed.scn:20: the crew system is off",
          "Scenarios/Landed.scn:22: the cargo system is off"})
        EXPECT_NE(r.out.find(says), std::string::npos) << says << "\n" << r.out;
}

TEST_F(CheckTest, BadUsageGivesTwoAndAFolderThatIsNoInstallationOne) {
    // An unknown option, and --root without a value. Both are mistakes in the command and not in
    // an installation, so they give code 2 and the usage on the error output.
    for (const char* args : {"--frobnicate", "--root"}) {
        const CheckRun r = Check(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.err.find("usage: station-sim check"), std::string::npos) << r.err;
    }
    // Nothing is copied into this folder, so it exists but holds no installation. That counts as a
    // finding: it gives code 1 and is said in the normal output, as is a scenario that cannot be
    // read.
    testsupport::TempInstall empty;
    const CheckRun none = Check("", empty.Root());
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.out.find("is no installation"), std::string::npos) << none.out;
    const CheckRun missing = Check("Scenarios/Missing.scn");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.out.find("Scenarios/Missing.scn: cannot be read"), std::string::npos)
        << missing.out;
}

} // namespace

namespace {

// The first fenced block of a guide after the line that holds `label`.
std::string GuideBlock(const std::string& guide, const std::string& label) {
    // The label is looked for first, then the fence that opens the block, then the one that closes
    // it. A guide or a label that is not found gives an empty text.
    std::ifstream in(STATION_SOURCE_DIR "/docs/" + guide);
    std::string block;
    bool marked = false, inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (!marked && line.find(label) != std::string::npos) {
            // The line with the label is used up here, so the search for the fence begins on the
            // line after it.
            marked = true;
        } else if (marked && line.rfind("```", 0) == 0) {
            // The first fence after the label opens the block and the second ends the reading.
            // Neither is part of the text, and a fence with a language name after it counts as
            // well.
            if (inBlock) break;
            inBlock = true;
        } else if (inBlock) {
            block += line + "\n";
        }
    }
    return block;
}

// Runs of blanks and line ends as one blank, so that a claim is found however the
// guide's lines are broken.
std::string OneLine(const std::string& text) {
    // A blank is left out at the start and after another blank, so "of the\n  first" becomes "of
    // the first". The test for an empty text has to come first, as back() may not be called on
    // one. Tabs are kept as they are.
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

// A guide that cannot be opened gives an empty text, and each claim that quotes something from it
// then fails.
std::string GuideText(const std::string& guide) {
    std::ifstream in(STATION_SOURCE_DIR "/docs/" + guide);
    std::ostringstream text;
    text << in.rdbuf();
    return OneLine(text.str());
}

} // namespace

// What the add-on guide says the check reports, each claim with a file that shows the
// mistake and the report expected at its line; among them the mistakes the check once
// passed over or gave the wrong reason for.
TEST_F(CheckTest, TheAddOnGuidesClaimsAreWhatTheCheckReports) {
    const std::string cargo = "Config/Vessels/ZOLB/Cargos/";
    const std::string marker = "BEGIN_ATTACHMENT\nP  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT\n";
    const std::string longLine = "; " + std::string(3000, 'x') + "\n";
    // Made by length, since a NUL written inside a literal would end the text there when it is
    // turned into a string.
    const std::string nul(1, '\0');
    // The simulator takes the first MeshName line, in any case; the cargo system its own.
    install.Write(cargo + "FirstMesh.cfg", "meshname = NoSuchMesh\nMeshName = CargoFuelTank\n"
                                           "ZoDescription = Water tank\nMass = 100\n" +
                                               marker);
    // Lines after one longer than any read buffer keep their numbers.
    install.Write(cargo + "Long.cfg", longLine +
                                          "ZoDescription = Long crate\nMass = 3OO\n"
                                          "MeshName = CargoFuelTank\n" +
                                          marker);
    install.Write("Config/Vessels/LongMesh.cfg", longLine + "Mass = 10\nMeshName = Missing2\n");
    // A mesh without material and texture lists loads; one without a group does not, and
    // is said once with both files that name it.
    install.Write("Meshes/CargoTetra.msh",
                  GuideBlock("add-on-guide.md", "<!-- demo/Meshes/CargoTetra.msh -->"));
    // No report is listed for this cargo, so the count at the end fails if the mesh printed in the
    // guide does not load.
    install.Write(cargo + "Tetra.cfg", "ZoDescription = Tetra\nMass = 100\nMeshName = "
                                       "CargoTetra\n" +
                                           marker);
    install.Write("Meshes/NoGroup.msh", "MSHX1\nGROUPS 0\n");
    // Three reports come from this one mesh: one at the mesh file, which names both cargo files,
    // and one at the mesh line of each cargo file.
    for (const char* name : {"NoGroup1.cfg", "NoGroup2.cfg"})
        install.Write(cargo + name,
                      "ZoDescription = None\nMass = 100\nMeshName = NoGroup\n" + marker);
    // A NUL byte inside a line ends the description there and no line is lost.
    install.Write(cargo + "NulInside.cfg", "ZoDescription = O" + nul +
                                               "xygen bottles 480 kg\nMass = 480\n"
                                               "MeshName = CargoFuelTank\n" +
                                               marker);
    // Without a line feed the whole file is a single line. That one cause gives five reports: the
    // line ends, the missing mesh, mass and marker, and the description that stops at the first
    // carriage return.
    install.Write(cargo + "Mac.cfg", "ZoDescription = Mac\rMass = 480\rMeshName = CargoFuelTank\r" +
                                         std::string("BEGIN_ATTACHMENT\r") + "END_ATTACHMENT\r");
    install.Write("Sound/ZAZUROZ/InGameHelp.txt", "HELP\nKeys:\tE for EVA\nO" + nul + "xygen\n");
    install.Write("Config/VASKIdConfig/vaskA-cook-Cook.txt", "");
    install.Write("Scenarios/Mac.scn", "BEGIN_SHIPS\rISS:KorvaneStation\rEND\rEND_SHIPS\r");
    install.Write("Scenarios/Claims.scn", "BEGIN_FOCUS\n"                                     // 1
                                          "  Ship iss\n"                                      // 2
                                          "END_FOCUS\n"                                       // 3
                                          "BEGIN_SHIPS\n"                                     // 4
                                          "ISS:KorvaneStation\n"                              // 5
                                          "  FOOD_TANK 5O\n"                                  // 6
                                          "  VASKCREW Sci-Ana_Ruiz-4x7-70-70\n"               // 7
                                          "  VASKSENT VaskTISS2 Sci-Bob-30-70-70\n"           // 8
                                          "  VASKSENT VaskTISS2 Sci-Cy-30-70-70\n"            // 9
                                          "  ZOLB @@0,x,1,100,FuelTank,@@1,1,1,,FoodCrate,\n" // 10
                                          "  ZOLB @@@\n"                                      // 11
                                          "  ZOLB @@2,1,y,100,FuelTank,\n"                    // 12
                                          "END\n"                                             // 13
                                          "ISS2:KorvaneStation\n"                             // 14
                                          "  VASKSENT Other Sci-Dan-30-70-70\n"               // 15
                                          "END\n"                                             // 16
                                          "ISS3:KorvaneStation\n"                             // 17
                                          "  VASKSENT VaskTISS3 Sci-Ed Ho-30-70-70\n"         // 18
                                          "END\n"                                             // 19
                                          "OutA: Tender\n"                                    // 20
                                          "END\n"                                             // 21
                                          "END_SHIPS\n");
    const CheckRun r = Check();
    EXPECT_EQ(r.code, 1) << r.err;

    // The guide is read once, with its line breaks already evened out.
    const std::string guide = GuideText("add-on-guide.md");
    struct Claim {
        const char* guideSays; // "" where the case is the check's and the guide is general
        std::string place;
        const char* says;
    } const claims[] = {
        {"the mesh is the one of the\n  first `MeshName` line in any case",
         cargo + "FirstMesh.cfg:1: ",
         "the mesh file Meshes/NoSuchMesh.msh is missing: the simulator stops"},
        {"", cargo + "FirstMesh.cfg:2: ", "MeshName is given again: the simulator takes the first"},
        {"`Mass = 3OO` is 3 kg", cargo + "Long.cfg:3: ", "the mass \"3OO\" is read as 3 kg"},
        {"a vessel module or mesh file that is\n  missing",
         "Config/Vessels/LongMesh.cfg:3: ", "the mesh file Meshes/Missing2.msh is missing"},
        {"`GROUPS 0`: a mesh without a group is\n  none), each once, with every class file that "
         "names it",
         "Meshes/NoGroup.msh:2: ",
         "the mesh has no group (GROUPS 0): the simulator cannot load this mesh of "
         "Config/Vessels/ZOLB/Cargos/NoGroup1.cfg and Config/Vessels/ZOLB/Cargos/NoGroup2.cfg"},
        {"", cargo + "NoGroup1.cfg:3: ",
         "the mesh file Meshes/NoGroup.msh is no mesh the simulator loads: the station refuses "
         "the cargo"},
        {"", cargo + "NoGroup2.cfg:3: ",
         "the mesh file Meshes/NoGroup.msh is no mesh the simulator loads: the station refuses "
         "the cargo"},
        {"at a NUL or other control byte", cargo + "NulInside.cfg:1: ",
         "the description ends at the control byte <00>: the station shows \"O\""},
        {"line ends of a carriage return alone",
         cargo + "Mac.cfg:1: ", "the lines end in a carriage return alone (<0D>)"},
        {"", cargo + "Mac.cfg: ", "no MeshName entry"},
        {"", "Scenarios/Mac.scn:1: ", "the lines end in a carriage return alone (<0D>)"},
        {"", cargo + "Mac.cfg: ", "no Mass entry"},
        {"", cargo + "Mac.cfg: ", "no cargo marker line"},
        {"", cargo + "Mac.cfg:1: ", "the description ends at the control byte <0D>"},
        {"tabs or control bytes in it",
         "Sound/ZAZUROZ/InGameHelp.txt:2: ", "a tab (<09>): the help page cannot show it"},
        {"", "Sound/ZAZUROZ/InGameHelp.txt:3: ",
         "the control byte (<00>): the help page shows a blank in its place"},
        {"files that are no `.cfg` (the station passes\n  them over)",
         "Config/VASKIdConfig/vaskA-cook-Cook.txt: ", "this file is passed over"},
        {"a focus vessel named in another case than the vessel",
         "Scenarios/Claims.scn:2: ", "the focus vessel \"iss\" is found by its name with case"},
        {"`FOOD_TANK 5O` is 5 %", "Scenarios/Claims.scn:6: ", "FOOD_TANK: \"5O\" is read as 5"},
        {"`4x7` is 4", "Scenarios/Claims.scn:7: ", "the age \"4x7\" is read as 4"},
        {"a `VASKSENT` line that is dropped (a second one", "Scenarios/Claims.scn:9: ",
         "a second member in transfer: the station keeps one transfer at a time"},
        {"a usable flag or mass that is no number (read as usable", "Scenarios/Claims.scn:10: ",
         "cargo entry 1: the usable flag is no number: the station takes it as 1"},
        {"and as the cargo\n  file's mass", "Scenarios/Claims.scn:10: ",
         "cargo entry 2: the mass is no number: the station takes the cargo file's mass"},
        {"a slot\n  number that is no number",
         "Scenarios/Claims.scn:11: ", "cargo entry 1: the slot number is no number"},
        {"an occupied flag that is no number (read as what the\n  entry holds)",
         "Scenarios/Claims.scn:12: ",
         "cargo entry 1: the occupied flag is no number: the station reads the entry as a "
         "cargo when a mass and a name follow"},
        {"a vessel name without\n  `VaskT`", "Scenarios/Claims.scn:15: ",
         "the transfer vessel's name \"Other\" does not begin with VaskT"},
        {"a name with blanks",
         "Scenarios/Claims.scn:18: ", "the member's crew value holds a blank"},
        {"a blank after the colon of `NAME: CLASS`",
         "Scenarios/Claims.scn:20: ", "the class \" Tender\" holds a blank around it"},
    };
    // Each claim ties two things together: the guide still says it, and the check still does it.
    // If either changes alone, the test fails.
    for (const Claim& c : claims) {
        // The quotation goes through OneLine as the guide did, so the line breaks copied with it
        // do not matter. An empty quotation is found in any text, so those cases test the report
        // alone.
        EXPECT_NE(guide.find(OneLine(c.guideSays)), std::string::npos) << c.guideSays;
        ExpectOnce(r, c.place, c.says);
    }
    // Nothing else: the tetrahedron of the guide loads, and no cargo's mesh is the station's.
    ASSERT_EQ(r.lines.size(), std::size(claims) + 1) << r.out;
}

// One mistake of the station's class file is said once, at that file, in this platform's
// file names; each scenario's station of that class points to it.
TEST_F(CheckTest, AStationClassThatMakesNoStationIsOneMistake) {
    // In both cases the station's class names a file that is not there: first a misspelt module,
    // then a mesh that is removed after an entry for it has been added.
    struct Case {
        const char* from;
        const char* to;
        const char* removed; // a file taken out, or ""
        const char* says;
    } const cases[] = {
        {"Module = KorvaneStation", "Module = KorvaneStaton", "",
         "the vessel module KorvaneStaton"},
        {"Module = KorvaneStation", "Module = KorvaneStation\nMeshName = Korvane_ISS",
         "Meshes/Korvane_ISS.msh", "the mesh file Meshes/Korvane_ISS.msh is missing"},
    };
    const std::string station = install.Read("Config/Vessels/KorvaneStation.cfg");
    for (const Case& c : cases) {
        // The failures inside the loop would otherwise not show which case they belong to.
        SCOPED_TRACE(c.to);
        // The demo files are put back for each case. The first case replaces the Module entry that
        // the second one's Edit looks for, so without this the second would not find it.
        install.CopyDemo();
        Edit("Config/Vessels/KorvaneStation.cfg", c.from, c.to);
        // The first case has an empty text here and takes no file out.
        if (c.removed[0]) install.Remove(c.removed);
        // Two scenarios, so that the mistake could be repeated. Four lines are right: the class
        // file, one for each scenario and the summary.
        const CheckRun r = Check("Scenarios/Landed.scn Scenarios/Crew.scn");
        ASSERT_EQ(r.lines.size(), 4u) << r.out;
        EXPECT_EQ(r.lines[0].rfind("Config/Vessels/KorvaneStation.cfg:", 0), 0u) << r.out;
        EXPECT_NE(r.lines[0].find(c.says), std::string::npos) << r.out;
        for (size_t i : {1u, 2u})
            EXPECT_NE(r.lines[i].find("can be made (the problem of "
                                      "Config/Vessels/KorvaneStation.cfg is given above): the "
                                      "scenario does not load"),
                      std::string::npos)
                << r.out;
        EXPECT_EQ(r.out.find("StationCheck"), std::string::npos) << r.out;
#ifndef _WIN32
        EXPECT_EQ(r.out.find(".dll"), std::string::npos) << r.out;
#endif
    }
}
