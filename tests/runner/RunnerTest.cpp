// The runner station-sim as a user runs it: scripts with their outputs, the event log,
// exit codes with their one-line reasons, and a saved scenario that loads again.
#include "support/Scenario.h"
#include "support/StationSimTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

using RunResult = testsupport::StationSimRun;

// x<TAB>y<TAB>RRGGBB<TAB>L|C|R<TAB>text
bool IsHudLine(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    // The size test stands before getline, so reading stops after four fields and the text is
    // never split: tabs inside the text do no harm.
    for (std::string f; fields.size() < 4 && std::getline(in, f, '\t');)
        fields.push_back(f);
    // getline also yields a last field that has no tab after it, so `1<TAB>2<TAB>FFFFFF<TAB>L`
    // fills four fields with only three tabs. The tab count turns that line down, while an empty
    // text after a fourth tab passes. The size test also guards the indexing below.
    if (fields.size() != 4 || std::count(line.begin(), line.end(), '\t') < 4) return false;
    auto integer = [](const std::string& f) {
        // A minus is skipped only when something follows it. For "-5" the digits are checked from
        // index 1; a lone "-" keeps index 0 and fails the digit search, and an empty field fails
        // `i < f.size()`.
        size_t i = f.size() > 1 && f[0] == '-' ? 1 : 0;
        return i < f.size() && f.find_first_not_of("0123456789", i) == std::string::npos;
    };
    // The colour must be six upper-case hex digits, so "ff00aa" is refused.
    return integer(fields[0]) && integer(fields[1]) && fields[2].size() == 6 &&
           fields[2].find_first_not_of("0123456789ABCDEF") == std::string::npos &&
           (fields[3] == "L" || fields[3] == "C" || fields[3] == "R");
}

// Scenarios and class files go into `install`, scripts and outputs into `work`. Run here hides the
// base class's Run, so a test that wants a start without the installation as root has to name
// StationSimTest::Run.
class RunnerTest : public testsupport::StationSimTest {
  protected:
    void SetUp() override {
        // The override replaces the base's set-up, so it has to be called by name.
        StationSimTest::SetUp();
        // The velocity of 1 along z is what moves the last coordinate from 1.000 to 6.000 in the
        // vessel lists below.
        install.Write("Scenarios/Test.scn", testsupport::StationScenario({"RVEL 0 0 1"}));
    }

    // Runs station-sim from the work folder with the installation as root.
    RunResult Run(const std::string& args) { return RunIn(args); }
};

TEST_F(RunnerTest, ScriptWritesVesselsHudAndPrints) {
    work.Write("s.txt", "# two steps, then look\n"
                        "step 2\n"
                        "vessels vessels.txt\n"
                        "hud hud.txt   # one frame\n"
                        "warp 10\n"
                        "run 1\n"
                        "print time\n"
                        "print warp\n"
                        "print focus\n"
                        "spawn Box2 KorvaneStation ISS 0 100 0\n"
                        "vessels after.txt\n");
    // The script, the log and the files the script names are relative to the work folder; the
    // scenario is found under the installation.
    const RunResult r = Run("--dt 0.5 --script s.txt --log log.txt Scenarios/Test.scn");
    ASSERT_EQ(r.code, 0) << r.err;
    // Two steps of 0.5 s bring the clock to 1.000. The warped step is not cut down to the one
    // second that `run 1` asks for, so the clock ends at 6.000.
    EXPECT_EQ(r.out, "6.000\n10\nISS\n") << "run 1 at 0.5 s x 10 is one step of 5 s";
    // The station drifts at 1 m/s along z while it falls from rest along x: 4.35 m in
    // the first second, 156.5 m in six.
    EXPECT_EQ(work.Read("vessels.txt"),
              "ISS\tKorvaneStation\t450000.000\t470000.000\t6770995.653 0.000 1.000\n");
    // The spawn offset 0 100 0 is added to the station's position at that moment: Box2 shares its
    // x and z and stands at y 100. It is listed at once, without a step in between.
    EXPECT_EQ(work.Read("after.txt"),
              "ISS\tKorvaneStation\t450000.000\t470000.000\t6770843.503 0.000 6.000\n"
              "Box2\tKorvaneStation\t450000.000\t470000.000\t6770843.503 100.000 6.000\n");
    // Whatever the station draws, every line has the hud format.
    std::istringstream hud(work.Read("hud.txt"));
    for (std::string line; std::getline(hud, line);)
        EXPECT_TRUE(IsHudLine(line)) << line;
    // The loop above checks nothing when there are no lines to read, so the file's existence is
    // tested on its own.
    EXPECT_TRUE(work.Exists("hud.txt"));
    // Each entry carries the simulated time at which it happened: loading at 0, the warp after two
    // steps, the spawn after the warped one. Steps and prints leave no entry.
    EXPECT_EQ(work.Read("log.txt"), "0.000\tcreate\tISS\tKorvaneStation\n"
                                    "0.000\tfocus\tISS\n"
                                    "1.000\twarp\t10\n"
                                    "6.000\tcreate\tBox2\tKorvaneStation\n");
}

TEST_F(RunnerTest, SavedScenarioLoadsAgainAndSavesTheSameText) {
    work.Write("s.txt", "step 5\nkey M\nstep\n");
    RunResult r = Run("--script s.txt --save out.scn Scenarios/ISS.scn");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string first = work.Read("out.scn");
    // Without this check, two saved texts that both lacked the station would still compare equal.
    ASSERT_NE(first.find("ISS:KorvaneStation"), std::string::npos) << first;
    // This run has no script and so takes no steps; whatever differs in the second text comes from
    // loading and saving alone.
    r = Run("--save again.scn '" + work.Path("out.scn") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(work.Read("again.scn"), first);
}

TEST_F(RunnerTest, FailuresExitWithTheirCodeAndOneLine) {
    struct Case {
        const char* script; // null: no script
        const char* args;
        int code;
        const char* message;
    } const cases[] = {
        {"step\nfrobnicate\n", "Scenarios/Test.scn", 1,
         "script line 2: unknown command \"frobnicate\"\n"},
        {"type Bob\n", "Scenarios/Test.scn", 1, "script line 1: no input box is open\n"},
        {"escape\n", "Scenarios/Test.scn", 1, "script line 1: no input box is open\n"},
        {"key Hyper+Q\n", "Scenarios/Test.scn", 1, "script line 1: unknown key \"Hyper+Q\"\n"},
        {"\n# nothing\nfocus Nobody\n", "Scenarios/Test.scn", 1,
         "script line 3: no vessel Nobody\n"},
        {"place ISS Nobody 0 0 0\n", "Scenarios/Test.scn", 1,
         "script line 1: no vessel or body Nobody\n"},
        // A class without a file ends the simulator: the run stops as one that cannot go on.
        {"spawn X Nothing ISS 0 0 0\nstep\n", "Scenarios/Test.scn", 3,
         "station-sim: script line 1: the simulator ends here: Config\\Vessels\\Nothing.cfg: "
         "vessel class file not found (the class Nothing has no file)\n"},
        {"step -1\n", "Scenarios/Test.scn", 1, "script line 1: usage: step [N]\n"},
        {"print nothing\n", "Scenarios/Test.scn", 1,
         "script line 1: usage: print debug|warp|time|focus\n"},
        {nullptr, "Scenarios/Missing.scn", 3,
         "station-sim: scenario Scenarios/Missing.scn cannot be read\n"},
        {nullptr, "--plugin Nothing Scenarios/Test.scn", 3,
         "station-sim: plug-in Nothing: module file Modules\\Plugin\\Nothing.dll not found\n"},
        {nullptr, "", 2, nullptr},
        {nullptr, "--dt -1 Scenarios/Test.scn", 2, nullptr},
        {nullptr, "--seed x Scenarios/Test.scn", 2, nullptr},
        {nullptr, "--script missing.txt Scenarios/Test.scn", 2, nullptr},
    };
    for (const Case& c : cases) {
        std::string args = c.args;
        if (c.script) {
            // The cases share one work folder, and each script overwrites the one before.
            work.Write("s.txt", c.script);
            args = "--script s.txt " + args;
        }
        const RunResult r = Run(args);
        EXPECT_EQ(r.code, c.code) << args << "\n" << r.err;
        if (c.message)
            EXPECT_EQ(r.err, c.message) << args;
        else
            EXPECT_NE(r.err.find("usage: station-sim"), std::string::npos) << args << "\n" << r.err;
    }
    // A broken class file line in the scenario names the scenario's line.
    install.Write("Scenarios/Bad.scn",
                  "BEGIN_SHIPS\nISS:KorvaneStation\nEND\nX:Nothing\nEND\nEND_SHIPS\n");
    const RunResult r = Run("Scenarios/Bad.scn");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err,
              "station-sim: Scenarios/Bad.scn line 4: vessel X: Config\\Vessels\\Nothing.cfg: "
              "vessel class file not found (the class Nothing has no file)\n");
}

TEST_F(RunnerTest, HelpListsEveryOptionAndOutsideAnInstallationTheRootIsHinted) {
    const RunResult help = Run("--help");
    EXPECT_EQ(help.code, 0);
    // Each piece is searched for separately, so the order and wording around the options may
    // change freely.
    for (const char* option : {"usage: station-sim", "--root DIR", "--dt SECONDS", "--seed N",
                               "--hud-size WxH", "--plugin NAME", "--script FILE|-", "--log FILE",
                               "--save FILE", "--interactive", "Exit codes"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;

    // From a folder that is no installation, without --root.
    const RunResult bare = StationSimTest::Run("Scenarios/Crewed.scn");
    // The code is the same as for a scenario missing from a real installation; only the second
    // line of the message tells the two apart.
    EXPECT_EQ(bare.code, 3);
    EXPECT_EQ(bare.err,
              "station-sim: scenario Scenarios/Crewed.scn cannot be read\n"
              "station-sim: . is no installation (it has no Config or Modules folder); name one "
              "with --root DIR, e.g. --root build/demo\n");
}

TEST_F(RunnerTest, TypeTakesTheRestOfTheLineAsItStands) {
    // The generic vessel has no input box of its own; a refused key shows that keys
    // and comments parse, and `type` with a "#" still reaches the box check.
    install.Write("Config/Vessels/Box.cfg", "Mass = 10\n");
    install.Write("Scenarios/Box.scn", "BEGIN_SHIPS\nB:Box\nEND\nEND_SHIPS\n");
    work.Write("s.txt", "key Shift+Ctrl+Alt+F12   # all modifiers\nkey 0x1e\ntype a # b\n");
    const RunResult r = Run("--script s.txt Scenarios/Box.scn");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "script line 3: no input box is open\n");
}

} // namespace
