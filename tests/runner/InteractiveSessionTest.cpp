// The interactive session end to end, in a pseudo-terminal: the scenario's description
// comes first, keys reach the station and change its HUD page, an input box takes a
// typed name, the command line runs script commands (a long one shows its progress and
// stops at Ctrl+C), a small terminal keeps the last message and the hint in sight, and
// every way of leaving puts the terminal back, keeps the scenario and says how to resume.
#ifndef _WIN32 // a POSIX terminal; the Windows build has no interactive session
#include "PtyRunner.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

constexpr char kF5[] = "\x1b[15~";
constexpr char kF6[] = "\x1b[17~";
constexpr char kF7[] = "\x1b[18~";
constexpr char kCtrlQ[] = "\x11";
constexpr char kCtrlS[] = "\x13";
constexpr char kCurrentState[] = "Scenarios/(Current state).scn";

class InteractiveTest : public ::testing::Test {
  protected:
    void SetUp() override { install.CopyDemo(); }

    void Start(int columns = 120, int rows = 72, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"--root", install.Root(), "--log", "log.txt"};
        args.insert(args.end(), more.begin(), more.end());
        args.push_back("Scenarios/ISS.scn");
        ASSERT_TRUE(pty.Start(work.Root(), args, columns, rows));
        // The scenario's description waits for a key, which does nothing else.
        ASSERT_TRUE(
            pty.WaitFor("The station alone, in a circular orbit 400 km above the Earth.", 0));
        EXPECT_TRUE(pty.WaitFor("any key goes on", 0));
        Expect("s", "[F5]=Help");
    }

    // Types the keys and waits for the text to be drawn.
    void Expect(const std::string& keys, const std::string& text) {
        const size_t mark = pty.Mark();
        pty.Type(keys);
        EXPECT_TRUE(pty.WaitFor(text, mark)) << "after typing the keys, no \"" << text << "\"";
    }

    void ExpectRestored() {
        const termios now = pty.Settings();
        EXPECT_EQ(testsupport::Describe(now), testsupport::Describe(pty.Before()));
        const std::string& out = pty.Output();
        const size_t left = out.rfind("\x1b[?1049l");
        ASSERT_NE(left, std::string::npos) << "the alternate screen was not left";
        EXPECT_NE(out.find("\x1b[?25h", out.rfind("\x1b[?1049h")), std::string::npos)
            << "the cursor is hidden still";
    }

    testsupport::TempInstall install;
    testsupport::TempInstall work;
    testsupport::PtyRunner pty;
};

TEST_F(InteractiveTest, KeysReachTheStationAndAnInputBoxTakesAName) {
    Start();
    ASSERT_TRUE(pty.WaitFor("[F5]=Help", 0)) << "the session starts on the help page";
    EXPECT_TRUE(pty.WaitFor("0d 00:00:0", 0)) << "the time as days and hh:mm:ss";
    EXPECT_TRUE(pty.WaitFor("MJD 60000.0000", 0));

    // During the session the terminal is raw, without flow control.
    const termios raw = pty.Settings();
    EXPECT_FALSE(raw.c_lflag & ICANON);
    EXPECT_FALSE(raw.c_lflag & ECHO);
    EXPECT_FALSE(raw.c_iflag & IXON) << "Ctrl+S and Ctrl+Q must reach the session";
    EXPECT_TRUE(raw.c_lflag & ISIG) << "Ctrl+C still interrupts";

    Expect(kF6, "[F6]=Vask");
    Expect("s", "0 souls aboard ISS, 8 seats available");
    Expect("+", "Active dock number changed to: 2");
    Expect("\x1bOm", "Active dock number changed to: 1"); // the numpad's own minus
    Expect(kCtrlS, "[F7]=Consumable");                    // Ctrl+S goes to the fuel cargo
    // ... and the simulator would quicksave first: the status row says so.
    EXPECT_TRUE(pty.WaitFor("simulator quicksaves the scenario", 0));
    Expect(kF5, "[F5]=Help");

    // M arms the add-crew dialog; its boxes open on the bottom row one after the other.
    Expect("m", "Enter new crew's name (or escape): _");
    Expect("Tamsin", "(or escape): Tamsin_");
    Expect("\x7f\x7fy Orl", "(or escape): Tamsy Orl_"); // Backspace mends the entry
    Expect("\r", "Enter crew's age: _");
    // One character is refused, and the session says why.
    Expect("7\r", "not accepted (1 character): the box takes 2 characters or more, so an age of 7 "
                  "is typed 07");
    Expect("\x7f"
           "ab\r",
           "not accepted (2 characters): the box takes a number");
    Expect("\x7f\x7f"
           "42\r",
           "Enter function (Surg,Cmdr,Bot,Rob,Capt,Ast,Sec,Vip,Sci,Bio,Doc,");
    Expect("Sci\r", "Crew \"Tamsy Orl\" aged 42 added to vessel");
    Expect("s", "1 souls aboard ISS, 7 seats available");
    Expect("C", "Cargo not released (empty slot?)"); // Shift by upper case

    // Escape closes a box without an entry.
    Expect("m", "Enter new crew's name (or escape): _");
    Expect("\x1b", "Ctrl+Q quit");

    // The simulator's time acceleration keys, and the command line.
    Expect("t", "warp 10x");
    Expect(":warp 100\r", "warp 100x");
    Expect(":print focus\r", "ISS");
    Expect(":save mine.scn\r", "done: save mine.scn");
    Expect(":no such\r", "error: unknown command \"no\"");
    Expect(":help\r", "KEYS AND COMMANDS OF THE SESSION");
    Expect("x", "Ctrl+Q quit");

    const size_t mark = pty.Mark();
    pty.Type(kCtrlQ);
    const int status = pty.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(pty.WaitFor("the scenario is saved", mark, 1000));
    EXPECT_TRUE(pty.WaitFor("to go on from there: " STATION_BINARY_DIR "/station-sim --root " +
                                install.Root() + " 'Scenarios/(Current state).scn'",
                            mark, 1000))
        << pty.Output().substr(mark);
    ExpectRestored();

    // The state at the end is saved, with the crew member who came aboard.
    const std::string saved = install.Read(kCurrentState);
    EXPECT_NE(saved.find("ISS:KorvaneStation"), std::string::npos) << saved;
    EXPECT_NE(saved.find("VASKCREW Sci-Tamsy_Orl-42-70-70"), std::string::npos) << saved;
    EXPECT_NE(work.Read("mine.scn").find("Tamsy_Orl"), std::string::npos);
    // The event log of the session.
    const std::string log = work.Read("log.txt");
    EXPECT_NE(log.find("inputbox\tEnter new crew's name (or escape)\t30"), std::string::npos)
        << log;
    EXPECT_NE(log.find("warp\t100"), std::string::npos) << log;

    // The saved state loads again.
    sim::Host host;
    std::string error;
    EXPECT_TRUE(host.Load(install.Root(), kCurrentState, &error)) << error;
    host.Unload();
}

// At 80 columns: a long entry keeps its cursor in sight, a refusal is said under it,
// lines pasted into the add-crew dialog all go to its boxes, a long message is broken
// into rows, a capital that the station does not know is said to do nothing, and at six
// rows the last message is still shown.
TEST_F(InteractiveTest, EightyColumnsKeepEntryMessageAndReplyInSight) {
    Start(80, 24);
    Expect("m", "Enter new crew's name (or escape): _");
    const std::string tail = "0123456789abcdefghij";
    Expect(std::string(40, 'x') + tail, tail + "_");
    Expect("\r", "(not accepted (60 characters): the box takes at most 38 characters; mend it");
    // A reason longer than the row goes on in the row above it, whole.
    Expect("\x15x\r", "press Enter, or Escape)");
    Expect("\x15", "Enter new crew's name (or escape): _"); // Ctrl+U empties the entry

    // The name, age and function typed ahead in one go, as pasted: each goes to its box.
    Expect("Tamsin Orlova Brightwater\r42\rSci\r",
           "Crew \"Tamsin Orlova Brightwater\" aged 42 added to vessel");
    const size_t selected = pty.Mark();
    Expect("1", "Selected for EVA");
    EXPECT_TRUE(pty.WaitFor("to EVA", pty.Output().find("Selected for EVA", selected) + 10, 2000))
        << "the message is cut at 80 columns:\n"
        << pty.Output().substr(selected);

    Expect("S", "Shift+S (a capital S) does nothing on ISS; its key S is typed s");

    // What is typed right after M, before its first box is open, goes to the boxes too.
    Expect("mEve Lind\r31\rDoc\r", "Crew \"Eve Lind\" aged 31 added to vessel");

    pty.Resize(80, 6);
    Expect("s", "2 souls aboard ISS, 6 seats available");

    pty.Type(kCtrlQ);
    ASSERT_TRUE(WIFEXITED(pty.Wait()));
    EXPECT_NE(install.Read(kCurrentState).find("VASKCREW Sci-Tamsin_Orlova_Brightwater-42-70-70"),
              std::string::npos);
}

// At 40 columns the status goes on in a second row instead of losing its end at the
// terminal's edge; the HUD begins below it.
TEST_F(InteractiveTest, NarrowTerminalBreaksTheStatusIntoRows) {
    ASSERT_TRUE(pty.Start(work.Root(), {"--root", install.Root(), "Scenarios/ISS.scn"}, 40, 24));
    ASSERT_TRUE(pty.WaitFor("any key goes on", 0));
    const size_t mark = pty.Mark();
    pty.Type("s");
    ASSERT_TRUE(pty.WaitFor("[F5]=Help", mark));
    const std::string frame = pty.Output().substr(pty.Output().rfind("\x1b[H"));
    auto row = [&](int n) {
        const size_t at = frame.find("\x1b[" + std::to_string(n) + ";1H");
        const size_t end = frame.find("\x1b[" + std::to_string(n + 1) + ";1H");
        return at == std::string::npos ? std::string() : frame.substr(at, end - at);
    };
    EXPECT_NE(row(1).find("ISS"), std::string::npos) << frame;
    EXPECT_NE(row(2).find("warp 1x"), std::string::npos) << frame;
    pty.Type(kCtrlQ);
    ASSERT_TRUE(WIFEXITED(pty.Wait()));
}

TEST_F(InteractiveTest, SmallTerminalScrollsTheHudAndResizingRedraws) {
    Start(80, 24, {"--plugin", "Tembrel"});
    ASSERT_TRUE(pty.WaitFor("[F5]=Help", 0));
    EXPECT_TRUE(pty.WaitFor("(PgUp/PgDn)", 0)) << "the help page does not fit in 24 rows";
    Expect("\x1b[6~", "ALL REQUIRED KEYBOARD KEY ARE LISTED IN EACH SCREEN");

    // On the longest pages the station's last message keeps its rows above the prompt
    // and the hint, which fits the 80 columns whole.
    Expect("\x1b[5~\x1b[18~", "[F7]=Consumable");
    Expect("9", "1-Food crate 480 kg mass:480kg [FoodCrate] - selected");
    const std::string frame = pty.Output().substr(pty.Output().rfind("\x1b[H"));
    auto row = [&](int n) {
        const size_t at = frame.find("\x1b[" + std::to_string(n) + ";1H");
        const size_t end = frame.find("\x1b[" + std::to_string(n + 1) + ";1H");
        return at == std::string::npos ? std::string() : frame.substr(at, end - at);
    };
    EXPECT_NE(row(21).find("Last message:"), std::string::npos) << frame;
    EXPECT_NE(row(22).find("1-Food crate 480 kg"), std::string::npos) << frame;
    EXPECT_NE(row(24).find("HUD rows 1-18 of 24 (PgUp/PgDn)  Ctrl+Q quit"), std::string::npos)
        << frame;
    EXPECT_NE(row(1).find("sound ding.wav"), std::string::npos) << "the message's sound\n" << frame;
    Expect("\x1b[17~", "[F6]=Vask");
    Expect("s", "0 souls aboard ISS, 8 seats available");

    const size_t mark = pty.Mark();
    pty.Resize(120, 72);
    ASSERT_TRUE(pty.WaitFor("\x1b[2J", mark)) << "a resize redraws the whole screen";
    ASSERT_TRUE(pty.WaitFor("Ctrl+Q quit", mark));
    const std::string after = pty.Output().substr(pty.Output().rfind("\x1b[2J"));
    EXPECT_EQ(after.find("(PgUp/PgDn)"), std::string::npos) << "72 rows hold the whole HUD";

    pty.Type(kCtrlQ);
    ASSERT_TRUE(WIFEXITED(pty.Wait()));
    ExpectRestored();
}

// Every way out puts the terminal back; those that let the session finish save the state.
TEST_F(InteractiveTest, EveryExitRestoresTheTerminal) {
    struct Exit {
        const char* name;
        const char* keys; // typed, or
        int signal;       // sent
        bool saves;
    } exits[] = {
        {"Ctrl+Q", kCtrlQ, 0, true},        {"Ctrl+C", "\x03", 0, true},
        {":quit", ":quit\r", 0, true},      {"termination", nullptr, SIGTERM, true},
        {"hang-up", nullptr, SIGHUP, true}, {"a crash", nullptr, SIGABRT, false},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.name);
        install.Remove(kCurrentState);
        testsupport::PtyRunner run;
        ASSERT_TRUE(
            run.Start(work.Root(), {"--root", install.Root(), "Scenarios/ISS.scn"}, 100, 40));
        ASSERT_TRUE(run.WaitFor("any key goes on", 0));
        run.Type("x");
        ASSERT_TRUE(run.WaitFor("[F5]=Help", 0));
        run.Type(kF7);
        ASSERT_TRUE(run.WaitFor("[F7]=Consumable", 0));
        if (e.keys) run.Type(e.keys);
        if (e.signal) run.Signal(e.signal);
        const int status = run.Wait();
        ASSERT_NE(status, -1) << "the runner did not end";
        EXPECT_EQ(testsupport::Describe(run.Settings()), testsupport::Describe(run.Before()));
        EXPECT_NE(run.Output().rfind("\x1b[?1049l"), std::string::npos);
        if (e.saves) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_NE(install.Read(kCurrentState).find("ISS:KorvaneStation"), std::string::npos);
        } else {
            EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
    }
}

TEST_F(InteractiveTest, LongCommandShowsProgressAndCtrlCStopsItKeepingItsSteps) {
    Start(100, 40);
    Expect(":run 864000\r", "running run 864000: ");
    EXPECT_TRUE(pty.WaitFor("Ctrl+C stops it", 0));
    // Ctrl+C once the progress has moved, so that there are steps to keep: on a loaded
    // machine the first progress row can be drawn before the first step.
    const auto moved = [this] {
        const std::string row = "running run 864000: ";
        const std::string& out = pty.Output();
        for (size_t at = out.find(row); at != std::string::npos; at = out.find(row, at + 1)) {
            const char digit = at + row.size() < out.size() ? out[at + row.size()] : '0';
            if (digit >= '1' && digit <= '9') return true;
        }
        return false;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!moved() && std::chrono::steady_clock::now() < until)
        pty.WaitFor("\x01", pty.Mark(), 50);
    ASSERT_TRUE(moved()) << "the run's progress never moved";
    Expect("\x03", "stopped: run 864000 at ");
    // The session goes on, with the time the command reached.
    Expect(":print time\r", ".");
    // The answer replaces the typed command on the last row, maybe after other rows were
    // redrawn: read that row until it holds a number, as a player would.
    double time = 0;
    for (int tries = 0; tries < 100 && time <= 0; ++tries) {
        const std::string& out = pty.Output();
        const size_t shown = out.rfind("\x1b[39;1H");
        if (shown != std::string::npos) time = std::atof(out.c_str() + shown + 11);
        if (time <= 0) pty.WaitFor("\x1b[39;1H", pty.Mark(), 100);
    }
    EXPECT_GT(time, 1.0);
    EXPECT_LT(time, 864000.0);

    const size_t mark = pty.Mark();
    pty.Type(kCtrlQ);
    const int status = pty.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ExpectRestored();
    EXPECT_TRUE(pty.WaitFor("the scenario is saved", mark, 1000));
}

TEST_F(InteractiveTest, InteractiveWithoutATerminalIsBadUsage) {
    const std::string command = "'" STATION_BINARY_DIR "/station-sim' --root '" + install.Root() +
                                "' --interactive Scenarios/ISS.scn </dev/null >'" +
                                work.Path("out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(work.Read("out.txt").find("needs a terminal"), std::string::npos);
}

} // namespace
#endif
