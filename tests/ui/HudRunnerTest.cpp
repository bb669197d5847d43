// The HUD as the runner writes it: the plain dump, the SVG picture and the ANSI text of
// the same frames, from a script that walks the pages.
#include "support/GoldenFile.h"
#include "support/TextLines.h"
#include "support/StationSimTest.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

// The terminal text with its colour escapes taken out and the padding at the end of
// each row dropped.
std::vector<std::string> PlainRows(const std::string& ansi) {
    std::vector<std::string> rows;
    for (std::string line : testsupport::TextLines(ansi)) {
        std::string plain;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\x1b') {
                while (i < line.size() && line[i] != 'm')
                    ++i;
                continue;
            }
            plain += line[i];
        }
        plain.erase(plain.find_last_not_of(' ') + 1);
        rows.push_back(plain);
    }
    return rows;
}

// Every "&" in the picture starts one of the character references the picture uses.
bool AmpersandsAreEscapes(const std::string& svg) {
    for (size_t at = svg.find('&'); at != std::string::npos; at = svg.find('&', at + 1)) {
        const std::string rest = svg.substr(at, 8);
        bool known = false;
        for (const char* ref : {"&amp;", "&lt;", "&gt;", "&quot;", "&#x"})
            known = known || rest.rfind(ref, 0) == 0;
        if (!known) return false;
    }
    return true;
}

class HudRunner : public testsupport::StationSimTest {
  protected:
    void SetUp() override {
        StationSimTest::SetUp();
        // A docked vessel whose name holds characters that neither XML nor a terminal
        // takes as they are.
        install.Write("Config/Vessels/Tug.cfg",
                      "Mass = 5000\nBEGIN_DOCKLIST\n0 0 2  0 0 1  0 1 0\nEND_DOCKLIST\n");
        // The tug's name holds characters that the SVG picture must escape.
        install.Write("Scenarios/Test.scn",
                      testsupport::Scenario(
                          testsupport::OrbitingShip("ISS", "KorvaneStation", {"RVEL 0 0 0"}) +
                          testsupport::OrbitingShip("T<&>\xE9", "Tug",
                                                    {"RVEL 0 0 0", "DOCKINFO 0:4,ISS"}, -30)));
        work.Write("pages.txt", "hud help.txt\n"
                                "hud-svg help.svg\n"
                                "key NumPlus\n"
                                "key NumPlus\n"
                                "hud crew.txt\n"
                                "hud-svg crew.svg\n"
                                "hud-ansi crew.ansi\n"
                                "key F7\n"
                                "hud-svg consumables.svg\n"
                                "hud-ansi consumables.ansi\n"
                                "key F8\n"
                                "hud-svg config.svg\n");
        const testsupport::StationSimRun r =
            RunIn({"--hud-size", "1024x600", "--script", "pages.txt", "Scenarios/Test.scn"});
        ASSERT_EQ(r.code, 0) << r.err;
    }
};

// The `hud` dumps of the help page (the demo's help text) and of the crew page (dock 3
// active after two NumPlus, the tug at dock 5), line height 10 at a HUD height of 600,
// as tests/golden/hud-runner/ holds them; update-golden rewrites them.
TEST_F(HudRunner, TextDumpsAreTheGoldenFiles) {
    for (const char* page : {"help.txt", "crew.txt"})
        EXPECT_TRUE(
            testsupport::MatchesGoldenFile(std::string("hud-runner/") + page, work.Read(page)));
}

TEST_F(HudRunner, SvgShowsEachTextInItsColourAndPlace) {
    for (const char* page : {"help.svg", "crew.svg", "consumables.svg", "config.svg"}) {
        const std::string svg = work.Read(page);
        EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1024\" "
                            "height=\"600\"",
                            0),
                  0u)
            << page;
        EXPECT_NE(svg.find("</svg>"), std::string::npos) << page;
        EXPECT_TRUE(AmpersandsAreEscapes(svg)) << page;
    }
    const std::string crew = work.Read("crew.svg");
    EXPECT_NE(crew.find("<text x=\"512\" y=\"10\" fill=\"#E4C800\" "
                        "dominant-baseline=\"text-before-edge\" text-anchor=\"middle\">"
                        "CAMERA ON ACTIVE DOCK 3</text>"),
              std::string::npos);
    EXPECT_NE(crew.find("<text x=\"15\" y=\"120\" fill=\"#E4E4E4\" "
                        "dominant-baseline=\"text-before-edge\">Dock 3 status: free</text>"),
              std::string::npos);
    EXPECT_NE(crew.find(">Dock 5 status: T&lt;&amp;&gt;&#xE9;</text>"), std::string::npos);
    EXPECT_NE(crew.find(">VASK &amp; ZOLB ISS</text>"), std::string::npos);

    const std::string consumables = work.Read("consumables.svg");
    EXPECT_NE(consumables.find("fill=\"#E4E4E4\" dominant-baseline=\"text-before-edge\">"
                               "Cargo slot 1: none  (C=Grapple SHF+C=release)</text>"),
              std::string::npos);
}

TEST_F(HudRunner, AnsiLaysTextOutByLineHeight) {
    const std::string ansi = work.Read("crew.ansi");
    const std::vector<std::string> rows = PlainRows(ansi);
    ASSERT_EQ(rows.size(), 60u);
    // One column and one row per line height: x = 15 is column 1, y = 120 row 12, and
    // a width of 1024 gives 102 columns.
    EXPECT_EQ(rows[2], "VASK & ZOLB ISS");
    EXPECT_EQ(rows[12], " Dock 3 status: free");
    EXPECT_EQ(rows[14], " Dock 5 status: T<&>?");
    const size_t camera = rows[1].find("CAMERA ON ACTIVE DOCK 3");
    EXPECT_EQ(camera, 102u / 2 - 23 / 2) << "centred on the middle column";
    EXPECT_NE(ansi.find("\x1b[38;2;228;228;228mDock 3 status: free"), std::string::npos);
    EXPECT_NE(ansi.find("\x1b[38;2;0;228;0mDock 4 status: free"), std::string::npos);
    const auto control = [](char c) {
        return c != '\x1b' && c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F);
    };
    EXPECT_EQ(std::count_if(ansi.begin(), ansi.end(), control), 0);
}

} // namespace
