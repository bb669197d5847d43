// What the guides and `station-sim --help` say that can be run, run: the options and
// their defaults, the exit codes, the page each key of the player's guide shows, and what
// the cargo keys say without the cargo system. Where a claim is a table of a guide, the
// table is read from the guide, so that the guide and the test cannot part.
#include "support/HostTest.h"
#include "support/Scenario.h"
#include "support/StationSimTest.h"
#include "runner/EventLog.h"
#include "runner/Options.h"
#include "runner/Script.h"
#include "runner/SessionHelp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Guide(const std::string& name) {
    std::ifstream in(STATION_SOURCE_DIR "/docs/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of the table that follows the line `heading` in a guide, cells trimmed.
std::vector<std::vector<std::string>> TableAfter(const std::string& guide,
                                                 const std::string& heading) {
    std::vector<std::vector<std::string>> rows;
    const size_t at = guide.find(heading);
    if (at == std::string::npos) return rows;
    std::istringstream in(guide.substr(at));
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("|", 0) != 0) {
            if (inTable) break;
            continue;
        }
        if (!inTable) { // the header row and the rule under it
            inTable = true;
            std::getline(in, line);
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            const size_t start = cell.find_first_not_of(' ');
            const size_t end = cell.find_last_not_of(' ');
            cells.push_back(start == std::string::npos ? "" : cell.substr(start, end - start + 1));
        }
        rows.push_back(cells);
    }
    return rows;
}

// A key as the player's guide writes it ("SHIFT+9", "numpad +") as a script's key.
std::string ScriptKey(std::string key) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"SHIFT+", "Shift+"},
                                   {"CTRL+", "Ctrl+"},
                                   {"numpad +", "NumPlus"},
                                   {"numpad \xE2\x88\x92", "NumMinus"}})
        if (const size_t at = key.find(from); at != std::string::npos)
            key.replace(at, from.size(), to);
    return key;
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return parts;
        start = at + by.size();
    }
}

class GuideClaims : public testsupport::StationSimTest {
  protected:
    using Run = testsupport::StationSimRun;

    // station-sim with these words; the script, when given, is written to a file first.
    Run StationSim(const std::string& words, const std::string& script = "") {
        if (script.empty()) return StationSimTest::Run(words);
        work.Write("run.script", script);
        return StationSimTest::Run("--script run.script " + words);
    }
    std::string Root() const { return "--root '" + install.Root() + "' "; }
};

// The options of --help (and the runner reference's table), each doing what it says.
TEST_F(GuideClaims, TheHelpTextsOptionsDoWhatTheySay) {
    const Run help = StationSim("--help");
    EXPECT_EQ(help.code, 0);
    struct Case {
        const char* claim; // as --help words it
        std::string words;
        std::string script;
        int code;
        const char* out; // on standard output, or "" for none to look for
    } const cases[] = {
        {"--dt SECONDS      real time per simulation step (default 0.1)",
         Root() + "Scenarios/ISS.scn", "step\nprint time\n", 0, "0.100\n"},
        {"Options take their value as the next argument or after \"=\" (--dt=0.5)",
         Root() + "--dt=0.5 Scenarios/ISS.scn", "step\nprint time\n", 0, "0.500\n"},
        {"--seed N          seed of the host's random numbers, 0 to 4294967295",
         Root() + "--seed 4294967295 Scenarios/ISS.scn", "print time\n", 0, "0.000\n"},
        {"--seed N          seed of the host's random numbers, 0 to 4294967295",
         Root() + "--seed 4294967296 Scenarios/ISS.scn", "", 2, ""},
        {"--hud-size WxH    the HUD's size in pixels (default 1024x768)",
         Root() + "Scenarios/ISS.scn", "key F6\nhud -\n", 0, "512\t10\t"}, // centred on W / 2
        {"--hud-size WxH    the HUD's size in pixels (default 1024x768)",
         Root() + "--hud-size 800x600 Scenarios/ISS.scn", "key F6\nhud -\n", 0, "400\t10\t"},
        {"--save FILE       save the scenario to FILE at the end",
         Root() + "--save saved.scn Scenarios/ISS.scn", "step\n", 0, ""},
        {"Exit codes: 0 done; 1 a script line failed", Root() + "Scenarios/ISS.scn",
         "type nothing is open\n", 1, ""},
        {"2 bad usage", Root() + "--frobnicate Scenarios/ISS.scn", "", 2, ""},
        {"3 the scenario or the installation could not be loaded", Root() + "Scenarios/NoSuch.scn",
         "", 3, ""},
        {"Example: station-sim --root build/demo Scenarios/Crewed.scn",
         Root() + "Scenarios/Crewed.scn", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        EXPECT_NE(help.out.find(c.claim), std::string::npos) << "--help no longer says it";
        const Run r = StationSim(c.words, c.script);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    }
    EXPECT_NE(work.Read("saved.scn").find("ISS:KorvaneStation"), std::string::npos);
    // Without a terminal and a script the runner loads the scenario, saves it when --save
    // asks, and exits: nothing on standard output.
    EXPECT_NE(Guide("runner.md")
                  .find("Without a script and without a terminal, `station-sim` "
                        "loads the scenario, saves it when\n`--save` asks, and "
                        "exits."),
              std::string::npos);
    EXPECT_EQ(StationSim(Root() + "--save quiet.scn Scenarios/Crewed.scn").out, "");
    EXPECT_NE(work.Read("quiet.scn").find("VASKCREW Capt-Idra_Solm"), std::string::npos);
    // A folder that is no installation is named with --root in a second line.
    const Run lost = StationSim("Scenarios/Crewed.scn");
    EXPECT_EQ(lost.code, 3);
    EXPECT_NE(lost.err.find("is no installation (it has no Config or Modules folder); name one "
                            "with --root DIR"),
              std::string::npos)
        << lost.err;
    EXPECT_NE(Guide("runner.md")
                  .find("is no installation (it has no Config or Modules folder); "
                        "name one with --root DIR"),
              std::string::npos);
}

// The runner reference's ranges and rules for script lines.
TEST_F(GuideClaims, TheRunnerReferencesScriptRulesHold) {
    const std::string runner = Guide("runner.md");
    struct Case {
        const char* claim; // in the runner reference
        const char* script;
        int code;
        const char* out;
    } const cases[] = {
        {"`warp FACTOR` | time acceleration, 0.1 to 100000", "warp 100000\nprint warp\n", 0,
         "100000"},
        {"`warp FACTOR` | time acceleration, 0.1 to 100000", "warp 100001\n", 1, ""},
        {"`dt SECONDS` | real time per step, 0.001 to 60", "dt 61\n", 1, ""},
        {"`#` starts a comment (except in `type` and `echo`", "echo a # b\n# none\n", 0, "a # b\n"},
        {"fails while an input box is open", "key M\nstep\nkey F5\n", 1, ""},
        {"fails when none is open", "type Liora\n", 1, ""},
        {"The file name `-` writes to standard output", "print focus\nvessels -\n", 0,
         "ISS\tKorvaneStation\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        EXPECT_NE(runner.find(c.claim), std::string::npos) << "the reference no longer says it";
        const Run r = StationSim(Root() + "Scenarios/ISS.scn", c.script);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        if (c.code == 1) {
            EXPECT_NE(r.err.find("script line "), std::string::npos) << r.err;
        }
    }
    EXPECT_EQ(StationSim(Root() + "--dt 61 Scenarios/ISS.scn").code, 2);
}

// Each key of the player's guide's table switches to the page it names (or leaves it).
TEST_F(GuideClaims, EveryKeyShowsThePageThePlayersGuideNames) {
    const std::map<std::string, std::string> titles = {{"help", "[F5]=Help"},
                                                       {"crew", "[F6]=Vask"},
                                                       {"consumables", "[F7]=Consumable"},
                                                       {"settings", "[F8]=Config"}};
    const auto rows = TableAfter(Guide("players-guide.md"), "## Every key");
    ASSERT_GE(rows.size(), 15u);
    int checked = 0;
    for (const auto& row : rows) {
        ASSERT_GE(row.size(), 2u);
        const std::vector<std::string> keys = Split(row[0], ", ");
        const std::vector<std::string> pages = Split(row[1], ", ");
        for (size_t k = 0; k < keys.size(); ++k) {
            const std::string page = pages.size() == keys.size() ? pages[k] : pages[0];
            SCOPED_TRACE(keys[k] + " -> " + page);
            // From another page than the one named; "(unchanged)" keeps the one before.
            const bool unchanged = page == "(unchanged)";
            ASSERT_TRUE(unchanged || titles.count(page)) << page;
            const std::string before = unchanged || page != "settings" ? "F8" : "F5";
            const std::string shows = unchanged ? titles.at("settings") : titles.at(page);
            const Run r = StationSim(Root() + "Scenarios/Crewed.scn",
                                     "key " + before + "\nkey " + ScriptKey(keys[k]) + "\nhud -\n");
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_NE(r.out.find(shows), std::string::npos) << r.out;
            ++checked;
        }
    }
    EXPECT_GE(checked, 20);
    // "A key with both SHIFT and CTRL ... does nothing": no page, no message.
    EXPECT_NE(Guide("players-guide.md").find("A key with both SHIFT and CTRL"), std::string::npos);
    const Run both =
        StationSim(Root() + "Scenarios/Crewed.scn", "key F8\nkey Shift+Ctrl+C\nhud -\n");
    EXPECT_NE(both.out.find("[F8]=Config"), std::string::npos) << both.out;
    EXPECT_NE(both.out.find("Welcome in VASK & ZOLB ISS"), std::string::npos) << both.out;
}

// The player's guide on the selection that nothing shows: the first member at the start
// and after an EVA, and 1 steps to the second.
TEST_F(GuideClaims, TheFirstMemberIsSelectedAtTheStartAndAfterAnEva) {
    EXPECT_NE(Guide("players-guide.md")
                  .find("the first member\nof the crew list is selected, so E "
                        "alone sends the first member and 1 selects the\n"
                        "second"),
              std::string::npos);
    const Run one = StationSim(Root() + "Scenarios/Crewed.scn", "key 1\nhud -\n");
    EXPECT_NE(one.out.find("Sci \"Brannoc Vey\" aged 39 Selected"), std::string::npos) << one.out;
    // After an EVA the first of the crew list as it is then shown goes next.
    const Run r =
        StationSim(Root() + "Scenarios/Crewed.scn", "key E\nstep\nhud -\nkey E\nstep\nhud -\n");
    EXPECT_EQ(r.code, 0) << r.err;
    const size_t first = r.out.find("EVA OK - Idra Solm left the ship");
    const size_t listed = r.out.find("\tKesh Morrow - technician");
    const size_t second = r.out.find("EVA OK - Kesh Morrow left the ship", first);
    EXPECT_NE(first, std::string::npos) << r.out;
    EXPECT_NE(listed, std::string::npos) << r.out;
    EXPECT_LT(listed, r.out.find("\tBrannoc Vey - scientist")) << r.out;
    EXPECT_NE(second, std::string::npos) << r.out;
}

// The player's guide's rules of the input boxes, typed into them.
TEST_F(GuideClaims, TheInputBoxesTakeWhatThePlayersGuideSays) {
    const std::string guide = Guide("players-guide.md");
    for (const char* claim :
         {"2 to 38 characters; the roster keeps the first 25",
          "(type 07 for seven: a single character is refused)",
          "the first\n   four are the "
          "function code",
          "the brackets listing the function codes that have a\n   description",
          "at most four\ncharacters starting with a number; that whole number counts (2.5 gives "
          "2)",
          "an entry without a number (a typo such as\n`abc`) is refused, the box stays open and "
          "the setting stays as it was",
          "Every scenario starts on the help page"})
        EXPECT_NE(guide.find(claim), std::string::npos) << claim;
    const std::string name38 = "Abcdefghij Klmnopqrst Uvwxyzabcd Efghij"; // 39: one too many
    const Run r =
        StationSim(Root() + "Scenarios/ISS.scn",
                   "hud -\nkey M\nstep\ntype A\ntype " + name38 + "\ntype " + name38.substr(0, 38) +
                       "\nstep\ntype 7\ntype 07\nstep\ntype Captain\nstep\n"
                       "key Shift+O\ntype 12345\ntype 2.5\nkey F8\nhud -\n"
                       "key Shift+F\ntype lots\nescape\nhud -\nsave -\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("[F5]=Help"), std::string::npos);
    EXPECT_NE(r.out.find("VASKCREW Capt-Abcdefghij_Klmnopqrst_Uvw-7-70-70"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Current O2 consumption setting in month: 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Current Food consumption setting in month: 6"), std::string::npos)
        << "a typo changes nothing: " << r.out;
}

// Without the cargo marker the cargo keys post what the player's guide lists, and the
// debug line advertises the cargo system for the first 30 seconds.
TEST_F(GuideClaims, WithoutTheCargoSystemTheCargoKeysSayWhatTheGuideLists) {
    install.Remove("Meshes/Drevanik/bin/ConfigDarkScreen.msh");
    // Every reserve and the tank half empty, so that each refill looks for cargo.
    install.Write("Scenarios/Half.scn",
                  testsupport::StationScenario({"PRPLEVEL 0:0.5", "O2_TANK 50", "FOOD_TANK 50"}));
    const auto rows =
        TableAfter(Guide("players-guide.md"), "| key | message without the cargo system |");
    ASSERT_EQ(rows.size(), 7u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        const Run r =
            StationSim(Root() + "Scenarios/Half.scn", "key " + ScriptKey(row[0]) + "\nhud -\n");
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("\t" + row[1] + "\n"), std::string::npos) << r.out;
    }
    const Run debug = StationSim(Root() + "Scenarios/Half.scn",
                                 "step\nprint debug\nrun 29\nprint debug\nrun 2\nprint debug\n");
    const std::vector<std::string> lines = Split(debug.out, "\n");
    ASSERT_GE(lines.size(), 3u) << debug.out;
    EXPECT_NE(lines[0].find("Drevanik"), std::string::npos) << debug.out;
    EXPECT_NE(lines[1].find("Drevanik"), std::string::npos) << debug.out;
    EXPECT_EQ(lines[2], "") << debug.out;
}

// The session's keys and commands as `:help` lists them are those of the runner
// reference: the table of the session's own keys, the scripts' table and the session's
// `:help` and `:quit`; each script command of the help is one that scripts run; and
// --help and :help list the script's commands.
class SessionHelpClaims : public testsupport::HostTest {};

TEST_F(SessionHelpClaims, TheHelpListsTheKeysAndCommandsOfTheRunnerReference) {
    const std::string reference = Guide("runner.md");
    auto unticked = [](std::string text) {
        std::erase(text, '`');
        return text;
    };
    std::set<std::string> helpKeys, referenceKeys;
    for (const runner::SessionKeyHelp& key : runner::SessionKeys())
        for (const std::string& each : Split(key.keys, ", "))
            helpKeys.insert(each);
    for (const auto& row : TableAfter(reference, "The session's own keys"))
        for (const std::string& each : Split(row.at(0), ", "))
            referenceKeys.insert(unticked(each));
    EXPECT_EQ(helpKeys, referenceKeys);

    // "print debug|warp|time|focus" is "print debug", "print warp", ... in the reference.
    const auto sessionOnly = runner::SessionOnlyCommands();
    std::set<std::string> helpCommands, referenceCommands;
    for (const std::string& usage : runner::SessionCommands()) {
        if (std::find(sessionOnly.begin(), sessionOnly.end(), usage) != sessionOnly.end()) continue;
        const size_t last = usage.rfind(' ');
        if (last != std::string::npos && usage.find('|', last) != std::string::npos) {
            for (const std::string& word : Split(usage.substr(last + 1), "|"))
                helpCommands.insert(usage.substr(0, last + 1) + word);
        } else {
            helpCommands.insert(usage);
        }
    }
    for (const auto& row : TableAfter(reference, "## Scripts"))
        for (const std::string& each : Split(row.at(0), ", "))
            referenceCommands.insert(unticked(each));
    EXPECT_EQ(helpCommands, referenceCommands);
    for (const char* only : sessionOnly)
        EXPECT_NE(reference.find(std::string("`:") + only + "`"), std::string::npos) << only;

    // --help and :help list every command of the script's table, each usage whole.
    const std::string help = runner::HelpText();
    std::string sessionHelp;
    for (const std::string& line : runner::SessionHelpLines())
        sessionHelp += line + "\n";
    for (const runner::ScriptCommand& command : runner::Script::Commands()) {
        EXPECT_NE(help.find(command.usage), std::string::npos) << command.usage;
        EXPECT_NE(sessionHelp.find(command.usage), std::string::npos) << command.usage;
    }

    // Run bare, each script command answers its usage or its own refusal, never that it
    // is unknown; the session's own commands are no script's.
    install.CopyDemo();
    ASSERT_TRUE(Load("Scenarios/ISS.scn"));
    runner::EventLog log;
    const runner::Options options;
    runner::Script script(host, log, options, install.Root());
    std::string printed;
    script.SetPrintTarget(&printed);
    for (const std::string& usage : runner::SessionCommands()) {
        const std::string word = usage.substr(0, usage.find(' '));
        std::string reason;
        script.RunCommand(word, &reason);
        const bool only =
            std::find(sessionOnly.begin(), sessionOnly.end(), word) != sessionOnly.end();
        EXPECT_EQ(reason.rfind("unknown command", 0) == 0, only) << word << ": " << reason;
    }
}

} // namespace
