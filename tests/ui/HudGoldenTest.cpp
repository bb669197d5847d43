// The HUD pages as the host's canvas records them, each staged state compared with its
// golden file tests/golden/hud/<case>.txt: every text drawn, in the order drawn, with its
// position, colour, alignment and background mode. A change that alters a page on
// purpose rewrites the files with `cmake --build build --target update-golden`.
#include "StagedReserves.h"
#include "StationHudTest.h"
#include "support/GoldenFile.h"
#include "support/StationTestAccess.h"

#include "platform/BoundedText.h"
#include "sim/Canvas.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace {

using Staging = void (*)(ShuttlePB& station, sim::Host& host);

// A case runs in a fixed order: setup shapes the files the station is loaded from, stage then
// changes the loaded station, and only after that is one frame drawn at width by height. What the
// station must find while loading belongs in setup; what can be set on the live object belongs in
// stage.
struct HudCase {
    // Also the test's name once its hyphens become underscores, so it keeps to letters, digits and
    // hyphens and appears once in the table.
    const char* name;  // tests/golden/hud/<name>.txt
    // Part of the compared text: a change of wording here fails the comparison until the golden
    // file is rewritten, even if the page is the same.
    const char* shows; // the file's first line
    int width, height;
    StationSetup setup;
    Staging stage;
};

// The fixture's station: five docks, nothing docked, the scenario's lines alone.
StationSetup FiveDocks() {
    return {};
}

StationSetup DocksInClassFile(int docks) {
    StationSetup setup;
    setup.docks = docks;
    return setup;
}

StationSetup TugDockedAtDock2() {
    StationSetup setup;
    // DOCKINFO 0:1,ISS joins the tug's dock 0 to index 1 of the ISS; indices count from zero, so
    // the page calls it dock 2.
    setup.extraVessels = "Cargo-Tug_7:Tug\n  STATUS Orbiting Earth\n  RPOS 6771000 -30 0\n"
                         "  RVEL 0 0 0\n  DOCKINFO 0:1,ISS\nEND\n";
    return setup;
}

StationSetup HalfThePropellant() {
    StationSetup setup;
    setup.stationLines = "  PRPLEVEL 0:0.5\n";
    return setup;
}

// Two members aboard, as the crew dialog adds them, and the crew lines made again.
void TwoMembersAboard(ShuttlePB& station) {
    // An ASSERT in a helper leaves only that helper and its caller runs on; the test body looks at
    // HasFatalFailure after staging, so a refused member still stops the case before it is drawn.
    ASSERT_EQ(station.Crew().AddCrewMember("Mira", 30, 70, 70, "Abcd"), 1);
    ASSERT_EQ(station.Crew().AddCrewMember("Olek", 41, 70, 70, "Abcd"), 1);
    station.RebuildCrewLines();
}

// Both members of TwoMembersAboard dead, and a step run since.
void TwoDeadMembersAboard(ShuttlePB& station, sim::Host& host) {
    TwoMembersAboard(station);
    // Indices follow the order of adding. A pulse of 0 counts as dead; the limit lies between 5
    // and 6, as HudTextTest checks.
    for (int i = 0; i < 2; ++i)
        station.Crew().SetCrewPulseByIndex(i, 0);
    station.RebuildCrewLines();
    host.Step();
}

// A full crew of eight; the fifth is dead.
void FullCrewAboard(ShuttlePB& station, sim::Host& host) {
    const struct {
        const char* name;
        int age;
        const char* function;
    } members[] = {
        {"John_Doe", 35, "Capt"}, {"Mary_Ann", 29, "Doc"}, {"Bob", 41, "Eng"},
        {"Lee", 38, "Tech"},      {"Idra", 47, "Sci"},     {"Tomas", 52, "Eng"},
        {"Ana", 26, "Tech"},      {"Yusuf", 33, "Pilo"},
    };
    for (const auto& m : members)
        ASSERT_EQ(station.Crew().AddCrewMember(m.name, m.age, 70, 70, m.function), 1) << m.name;
    // Index 4 is the fifth entry, Idra. The pulse is set before the rebuild so that the lines and
    // the living count show the death.
    station.Crew().SetCrewPulseByIndex(4, 0);
    station.RebuildCrewLines();
    host.Step();
}

// Members aboard by their crew line count, all of them dead.
void DeadCrewLinesOnly(ShuttlePB& station) {
    SetReserves(station, {.living = 0});
    // Sets the count alone: no member is added and no line text is written, which lets three lines
    // stand beside a living count of 0.
    StationTestAccess::CrewLinesOf(station).count = 3;
}

// Each case starts from StationHudTest::Load with its setup; the line height is the HUD
// height over sixty (10 at 600, 12 at 768).
const HudCase kCases[] = {
    {"help-first-and-last-line", "help page of a fresh station, its first and last help line set",
     1024, 600, FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         platform::CopyText(StationTestAccess::HelpTextOf(station)[0], kHelpLineChars,
                            "first help line");
         platform::CopyText(StationTestAccess::HelpTextOf(station)[49], kHelpLineChars,
                            "last help line");
     }},
    {"crew-active-dock-3-message", "crew page, active dock 3 of five, a message", 1000, 600,
     FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         station.SetPage(HudPage::Crew);
         // Zero-based: 2 is the dock shown as 3.
         StationTestAccess::ActiveDock(station) = 2;
         platform::CopyText(StationTestAccess::MessageLine(station), kMessageChars, "a message");
     }},
    {"crew-three-docks-active-port-4",
     "crew page, three docks in the class file, the active port one without a dock", 1024, 600,
     DocksInClassFile(3),
     [](ShuttlePB& station, sim::Host&) {
         station.SetPage(HudPage::Crew);
         StationTestAccess::ActiveDock(station) = 3;
     }},
    {"crew-docked-vessel", "crew page, a vessel docked at dock 2", 1024, 600, TugDockedAtDock2(),
     [](ShuttlePB& station, sim::Host&) { station.SetPage(HudPage::Crew); }},
    {"crew-two-lines", "crew page, two crew lines", 1024, 600, FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         station.SetPage(HudPage::Crew);
         CrewLines& crew = StationTestAccess::CrewLinesOf(station);
         // Count and texts are written straight into the prepared lines, so the page is tested
         // without a roster; "(dead!!!)" is mere text here.
         crew.count = 2;
         platform::CopyText(crew.lines[0], kCrewLineChars, "Mira - Abcd  aged 30");
         platform::CopyText(crew.lines[1], kCrewLineChars, "Olek - crew  aged 41 (dead!!!)");
     }},
    {"crew-two-dead-members", "crew page, two members aboard who died, a step since", 1024, 600,
     FiveDocks(),
     [](ShuttlePB& station, sim::Host& host) {
         TwoDeadMembersAboard(station, host);
         station.SetPage(HudPage::Crew);
     }},
    {"crew-full-crew", "crew page, a full crew of eight, one dead, a step since", 1024, 600,
     FiveDocks(),
     [](ShuttlePB& station, sim::Host& host) {
         FullCrewAboard(station, host);
         station.SetPage(HudPage::Crew);
     }},
    {"consumables-low-oxygen",
     "consumables page, oxygen below five percent (4990 s left), food for 5430 s", 1024, 600,
     FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         // Time left is level over use: 4.99 / 0.001 = 4990 s of oxygen, and a food level of 50
         // used at 50 / 5430 lasts 5430 s. The level of 4.99 lies just under 5, where the oxygen
         // text is green again.
         SetReserves(station, {.o2Level = 4.99, .o2Used = 0.001, .foodUsed = 50.0 / 5430});
     }},
    {"consumables-both-reserves-on", "consumables page, both reserves consumed", 1024, 600,
     FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         SetReserves(station, {.o2Used = 1e-4, .foodUsed = 1e-4});
     }},
    {"consumables-oxygen-off", "consumables page, oxygen consumption disabled", 1024, 600,
     FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         // The use stays at 1e-4, so the disabled text rests on the zero months and not on a
         // missing measurement, which consumables-unmeasured stages.
         SetReserves(station, {.o2Months = 0, .o2Used = 1e-4, .foodUsed = 1e-4});
     }},
    {"consumables-food-off", "consumables page, food consumption disabled", 1024, 600, FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         SetReserves(station, {.foodMonths = 0, .o2Used = 1e-4, .foodUsed = 1e-4});
     }},
    {"consumables-both-reserves-off", "consumables page, both consumptions disabled", 1024, 600,
     FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         SetReserves(station, {.o2Months = 0, .foodMonths = 0, .o2Used = 1e-4, .foodUsed = 1e-4});
     }},
    {"consumables-dead-crew-lines", "consumables page, three crew lines and no living member", 1024,
     600, FiveDocks(), [](ShuttlePB& station, sim::Host&) { DeadCrewLinesOnly(station); }},
    {"consumables-unmeasured", "consumables page, three living, nothing used in the last step",
     1024, 600, FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         DeadCrewLinesOnly(station);
         // Runs after DeadCrewLinesOnly and replaces its living count of 0 by 3, so that the crew
         // lines and the living members agree.
         SetReserves(station, {.o2Used = 0, .foodUsed = 0, .living = 3});
     }},
    {"consumables-two-members-before-a-step", "consumables page, two members added and no step run",
     1024, 600, FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         TwoMembersAboard(station);
         station.SetPage(HudPage::Consumables);
     }},
    {"consumables-two-members-after-a-step",
     "consumables page, two members aboard, one step run (six months for eight)", 1024, 600,
     FiveDocks(),
     [](ShuttlePB& station, sim::Host& host) {
         TwoMembersAboard(station);
         station.SetPage(HudPage::Consumables);
         host.Step();
     }},
    {"consumables-two-dead-members", "consumables page, two members aboard who died, a step since",
     1024, 600, FiveDocks(),
     [](ShuttlePB& station, sim::Host& host) {
         TwoDeadMembersAboard(station, host);
         station.SetPage(HudPage::Consumables);
     }},
    {"consumables-full-crew", "consumables page, a full crew of eight, one dead, a step since",
     1024, 600, FiveDocks(),
     [](ShuttlePB& station, sim::Host& host) {
         FullCrewAboard(station, host);
         station.SetPage(HudPage::Consumables);
     }},
    {"consumables-cargo-slot-4", "consumables page, half the propellant, cargo slot 4 selected",
     1024, 600, HalfThePropellant(),
     [](ShuttlePB& station, sim::Host&) {
         SetReserves(station, {});
         // Writes the lines directly, so the page does not depend on cargo files; s = 3 gives
         // "Cargo slot 4: none", the one selected below.
         for (int s = 0; s < kCargoLineCount; ++s)
             platform::FormatText(StationTestAccess::CargoLinesOf(station)[s], kCargoLineChars,
                                  "Cargo slot %i: none", s + 1);
         station.SelectCargoSlot(3);
     }},
    {"config-o2-12-food-0", "config page, oxygen 12 months, food disabled, line height 12", 1024,
     768, FiveDocks(),
     [](ShuttlePB& station, sim::Host&) {
         station.SetPage(HudPage::Config);
         station.Oxygen().SetMonths(12);
         station.Food().SetMonths(0);
     }},
};

// Failures name the case rather than its bytes.
void PrintTo(const HudCase& c, std::ostream* os) {
    *os << c.name;
}

// A text between quotes, with quotes, backslashes and bytes outside printable ASCII
// escaped, so that the file is plain ASCII and one line per text.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Plain char may be signed: the byte 0xE9 would then be -23, pass as below 0x20 and print
        // as FFFFFFE9. As unsigned it gives \xE9.
        const unsigned char byte = static_cast<unsigned char>(c);
        // The backslash must be escaped as well, or a text holding the four characters \xE9 would
        // read the same as an escaped byte.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string AlignName(unsigned align) {
    switch (align) {
    case oapi::Sketchpad::LEFT:
        return "L";
    case oapi::Sketchpad::CENTER:
        return "C";
    case oapi::Sketchpad::RIGHT:
        return "R";
    // An unexpected value is written as its number, so it shows up as a difference in the golden
    // file instead of being taken for a known alignment.
    default:
        return std::to_string(align);
    }
}

std::string BackgroundName(int mode) {
    switch (mode) {
    case oapi::Sketchpad::BK_TRANSPARENT:
        return "T";
    case oapi::Sketchpad::BK_OPAQUE:
        return "O";
    default:
        return std::to_string(mode);
    }
}

// The golden file's text of one frame.
std::string GoldenText(const HudCase& c, const Frame& frame) {
    std::string out = std::string("# ") + c.shows + "\n";
    out += "# HUD " + std::to_string(c.width) + "x" + std::to_string(c.height) +
           ", one line per text drawn: x y colour (RRGGBB) align (L, C, R) background "
           "(T transparent, O opaque) \"text\"\n";
    // Room for the widest values: two ints of 11 characters, 6 hex digits, an align number of 10,
    // a mode of 11 and 5 blanks make 54, plus the end.
    char head[64];
    for (const sim::HudText& t : frame.texts) {
        // Red is the low byte of the colour: 0x00C8E4 is written as E4C800. The names' temporary
        // strings live until the end of this statement, so their c_str() pointers hold for the
        // call.
        std::snprintf(head, sizeof head, "%4d %4d %02X%02X%02X %s %s ", t.x, t.y,
                      static_cast<unsigned>(t.colour & 0xFF),
                      static_cast<unsigned>((t.colour >> 8) & 0xFF),
                      static_cast<unsigned>((t.colour >> 16) & 0xFF), AlignName(t.align).c_str(),
                      BackgroundName(t.bkMode).c_str());
        // The text is joined as a std::string, outside the fixed buffer, so its length has no
        // limit here.
        out += head + Quoted(t.text) + "\n";
    }
    return out;
}

const std::string kHudFolder = "hud/";

class HudGolden : public StationHudTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudGolden, PageIsTheGoldenFile) {
    const HudCase& c = GetParam();
    Load(c.setup);
    // Load may fail inside its own ASSERT, which does not leave this body; the staging below
    // dereferences station, so the check has to stand here.
    ASSERT_FALSE(HasFatalFailure());
    c.stage(*station, host);
    ASSERT_FALSE(HasFatalFailure());
    const Frame frame = Draw(c.width, c.height);
    EXPECT_TRUE(testsupport::MatchesGoldenFile(kHudFolder + c.name + ".txt", GoldenText(c, frame)));
}

INSTANTIATE_TEST_SUITE_P(Pages, HudGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HudCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest names allow letters, digits and underscores only:
                             // help-first-and-last-line runs as help_first_and_last_line, while
                             // its golden file keeps the hyphens.
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// A golden file no case writes would go on unchecked: rewriting the files removes it,
// comparing them fails on it.
TEST(HudGoldenFiles, EachFileIsACase) {
    std::set<std::string> names;
    // Collects the expected file names and catches a repeated one on the way: two cases with one
    // name would share a single golden file.
    for (const HudCase& c : kCases)
        EXPECT_TRUE(names.insert(std::string(c.name) + ".txt").second) << "twice: " << c.name;
    const std::filesystem::path folder = testsupport::GoldenFolder() + kHudFolder;
    // With an error_code a missing folder is reported here rather than thrown.
    std::error_code error;
    std::filesystem::directory_iterator files(folder, error);
    if (error) {
        // Before the first rewrite there is no folder yet; the cases make it.
        if (!testsupport::UpdatingGoldenFiles()) ADD_FAILURE() << folder << ": " << error.message();
        return;
    }
    // Collected first and removed later, because whether a running directory_iterator still sees
    // changes to its folder is unspecified.
    std::vector<std::filesystem::path> strays;
    for (const auto& entry : files)
        if (!names.count(entry.path().filename().string())) strays.push_back(entry.path());
    for (const std::filesystem::path& stray : strays) {
        if (testsupport::UpdatingGoldenFiles()) {
            std::filesystem::remove(stray);
            continue;
        }
        ADD_FAILURE() << "tests/golden/hud/" << stray.filename().string()
                      << " is no case's; cmake --build build --target update-golden removes it";
    }
}

} // namespace
