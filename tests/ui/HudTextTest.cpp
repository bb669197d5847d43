// The station's prepared display text through the headless host: crew lines with their
// identity descriptions and living count, cargo slot lines, the help text and the
// welcome message.
#include "platform/BoundedText.h"
#include "station/ShuttlePB.h"
#include "support/ModuleFiles.h"
#include "support/StationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Path inside the test install. HelpTextPieces names the same file to the station with backslashes
// and a small s in "sound".
constexpr const char* kHelpFile = "Sound/ZAZUROZ/InGameHelp.txt";

// What a test changes in install before LoadStation is what the station finds when it starts; a
// later change counts only once the test calls the method that reads it.
class HudTextTest : public testsupport::StationTest {
  protected:
    // The demo's own station scenario.
    void LoadStation() {
        ASSERT_TRUE(LoadScenarioFile("Scenarios/ISS.scn"));
        ASSERT_NE(station, nullptr);
    }
    // A std::string, so that EXPECT_EQ compares the characters and not addresses.
    std::string HelpLine(int i) const { return station->HelpText()[i]; }
};

TEST_F(HudTextTest, CrewLines) {
    LoadStation();
    EXPECT_EQ(station->CrewHudLines().count, 0);
    struct Member {
        const char* name;
        int age;
        int pulse;
        const char* code;
        const char* line;
        const char* why;
    };
    // The table's order is the roster's order, so entry i must come out as crew line i.
    const Member members[] = {
        {"Ann", 40, 5, "Doc", "Ann - doctor  aged 40 (dead!!!)", "a pulse of 5 is dead"},
        {"Bob", 41, 6, "Doc", "Bob - doctor  aged 41", "a pulse of 6 is living"},
        {"Mira", 30, 70, "Abcd", "Mira - Abcd  aged 30", "an unknown code is shown as itself"},
        {"Pax", 25, 70, "", "Pax - crew  aged 25", "the \"passenger\" entry is shown as crew"},
        {"Lee", 50, 70, "doc", "Lee - doc  aged 50", "codes are looked up with their case"},
    };
    for (const Member& m : members)
        ASSERT_EQ(station->Crew().AddCrewMember(m.name, m.age, m.pulse, 70, m.code), 1) << m.name;
    station->RebuildCrewLines();

    // Five lines but four living: Ann is dead and still has a line.
    EXPECT_EQ(station->CrewHudLines().count, 5);
    EXPECT_EQ(station->LivingCrewCount(), 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(station->CrewHudLines().lines[i], members[i].line) << members[i].why;

    // The lines show the roster as it was at the last rebuild, not as it is now.
    station->Crew().SetCrewPulseByIndex(1, 0);
    // Bob, index 1, has just been given a pulse of 0; the count moves from 4 to 3 only with the
    // rebuild below.
    EXPECT_EQ(station->LivingCrewCount(), 4);
    station->RebuildCrewLines();
    EXPECT_EQ(station->LivingCrewCount(), 3);
    EXPECT_STREQ(station->CrewHudLines().lines[1], "Bob - doctor  aged 41 (dead!!!)");
}

TEST_F(HudTextTest, NoCrewLinesWithoutCrewSystem) {
    // Without the crew vessel module the roster is never set up.
    install.Remove("Modules/" + testsupport::ModuleFile("Vask"));
    LoadStation();
    EXPECT_EQ(station->Crew().AddCrewMember("Ann", 40, 70, 70, "Doc"), 0);
    // Still called with no roster: the call must leave no lines rather than fail.
    station->RebuildCrewLines();
    EXPECT_EQ(station->CrewHudLines().count, 0);
    EXPECT_EQ(station->LivingCrewCount(), 0);
}

TEST_F(HudTextTest, CargoLines) {
    LoadStation();
    for (int slot = 0; slot < kCargoLineCount; ++slot)
        EXPECT_EQ(station->CargoHudLines()[slot],
                  "Cargo slot " + std::to_string(slot + 1) + ": none");

    install.Write("Config/Vessels/ZOLB/Cargos/Probe.cfg",
                  "ZoDescription = Probe crate\nMass = 250.5\nMeshName = CargoFoodCrate\n"
                  "BEGIN_ATTACHMENT\nP  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT\n");
    // The cargo is named by its file without ".cfg"; slot index 1 is the one shown as slot 2. The
    // file was written after the station was loaded, so it must be found without a restart.
    ASSERT_EQ(station->Cargo().AddCargo("Probe", 1), CargoLoadResult::Loaded);
    station->RebuildCargoLines();
    EXPECT_STREQ(station->CargoHudLines()[1], "Cargo slot 2: Probe crate (250.50kg)");
    EXPECT_STREQ(station->CargoHudLines()[2], "Cargo slot 3: none");

    // A slot keeps 29 characters of a longer description, and its line shows all of them.
    install.Write("Config/Vessels/ZOLB/Cargos/Long.cfg",
                  "ZoDescription = Long-haul container of spare parts\nMass = 12\n"
                  "MeshName = CargoFoodCrate\n"
                  "BEGIN_ATTACHMENT\nP  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT\n");
    ASSERT_EQ(station->Cargo().AddCargo("Long", 2), CargoLoadResult::Loaded);
    station->RebuildCargoLines();
    // The 29th kept character is the blank after "spare"; with the blank before the bracket it
    // makes two.
    EXPECT_STREQ(station->CargoHudLines()[2],
                 "Cargo slot 3: Long-haul container of spare  (12.00kg)");
}

TEST_F(HudTextTest, HelpTextIsReadAtStart) {
    std::string text;
    // Ten lines more than the 50 slots: help 50 to help 59 have to be dropped.
    for (int i = 0; i < 60; ++i)
        text += "help " + std::to_string(i) + "\n";
    install.Write(kHelpFile, text);
    LoadStation();
    // The first 50 lines, without their line feeds.
    for (int i = 0; i < kHelpLineCount; ++i)
        EXPECT_EQ(HelpLine(i), "help " + std::to_string(i));
}

TEST_F(HudTextTest, HelpTextPieces) {
    LoadStation();
    const std::string long700(700, 'h');
    struct Case {
        bool present; // false: no help file at all
        // A std::string rather than a C string, since one case holds a NUL byte.
        std::string file;
        std::vector<std::string> lines; // the first lines; all others empty
        const char* why;
    };
    // A slot takes 499 characters, so 700 are split into 499 and 201. In the last case the length
    // 13 counts the NUL: "O", NUL, "xygen" and LF are 8 bytes, "next" and LF 5 more; without it
    // the string would end after "O".
    const Case cases[] = {
        {true,
         long700 + "\nnext\n",
         {std::string(499, 'h'), std::string(201, 'h'), "next"},
         "a long line continues in the next slot"},
        {true, "one\r\ntwo\r\n", {"one", "two"}, "CR LF line ends read as line feeds"},
        {true,
         std::string(498, 'h') + "\r\nnext\r\n",
         {std::string(498, 'h'), "next"},
         "a CR LF line end that falls on the 499th character still ends the line"},
        {true,
         std::string(499, 'h') + "\r\nnext\r\n",
         {std::string(499, 'h'), "", "next"},
         "a full piece is followed by the empty rest of its line"},
        {true,
         "\n\nthird",
         {"", "", "third"},
         "empty lines keep their slot; a last line without LF"},
        {false, "", {}, "a missing file leaves every line empty"},
        {true,
         std::string("O\0xygen\nnext\n", 13),
         {"O xygen", "next"},
         "a NUL byte shows as a blank and neither hides the rest of its line nor joins the next"},
    };
    // All cases load into the same station, so each load must also clear what the one before left.
    for (const Case& c : cases) {
        if (c.present)
            install.Write(kHelpFile, c.file);
        else
            install.Remove(kHelpFile);
        station->LoadHelpText("sound\\ZAZUROZ\\InGameHelp.txt");
        // Runs over all slots, not just the listed ones, so a leftover such as "next" from the
        // case before is caught.
        for (int i = 0; i < kHelpLineCount; ++i) {
            const std::string expected = i < static_cast<int>(c.lines.size()) ? c.lines[i] : "";
            EXPECT_EQ(HelpLine(i), expected) << c.why << ", line " << i;
        }
    }
}

TEST_F(HudTextTest, WelcomeMessageIsTheFirstMessage) {
    LoadStation();
    EXPECT_STREQ(station->MessageText(), "Welcome in VASK & ZOLB ISS");
    // A post replaces the whole text.
    station->PostMessage("Hi");
    EXPECT_STREQ(station->MessageText(), "Hi");
}

} // namespace
