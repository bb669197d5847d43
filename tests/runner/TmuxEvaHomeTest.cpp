// A player's EVA, measured as a user meets it: the interactive session runs in a tmux
// terminal of 80x24 with the sound engine, the test presses keys there and reads the
// screen as tmux shows it. A member goes out, the crew vessel gets the focus, flies out
// of the airlock box and back with its keys, and is aboard again: on the screen, and in
// the state saved at the end. Skipped when tmux is not installed.
#ifndef _WIN32 // a POSIX terminal; the Windows build has no interactive session
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A shell command's standard output.
std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// One tmux server of the test's own (its own socket), with one window.
class TmuxTerminal {
  public:
    TmuxTerminal() : socket_("station-eva-" + std::to_string(::getpid())) {}
    ~TmuxTerminal() { Tmux("kill-server"); }

    bool Start(const std::string& folder, const std::string& command, int columns, int rows) {
        // The window stays after the runner ends, so that what it printed can be read.
        return std::system(("cd " + Quote(folder) + " && env -u TMUX tmux -L " + socket_ +
                            " -f /dev/null new-session -d -x " + std::to_string(columns) + " -y " +
                            std::to_string(rows) + " " +
                            Quote(command + "; echo \"runner ended: $?\"; sleep 600"))
                               .c_str()) == 0;
    }

    // Presses tmux key names (F6, Up, Space, C-q) or types text (with literal).
    void Keys(const std::string& keys, bool literal = false) {
        Tmux("send-keys -t 0 " + std::string(literal ? "-l " : "") + keys);
    }

    // Lines the terminal wrapped are joined (-J), so that a text is found wherever the
    // width cut it: the resume command holds the build folder's path, of any length.
    std::string Screen() { return Tmux("capture-pane -p -J -t 0"); }

    // Waits until the screen shows `text`; false with the last screen when it did not.
    bool WaitFor(const std::string& text, std::string* screen, int timeoutMs = 20000) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            *screen = Screen();
            if (screen->find(text) != std::string::npos) return true;
            if (Clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

  private:
    std::string Tmux(const std::string& arguments) {
        return Output("env -u TMUX tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
    }

    std::string socket_;
};

TEST(TmuxSession, PlayerFliesAnEvaMemberHomeWithKeys) {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "tmux is not installed: the EVA is not played in a terminal";
    testsupport::TempInstall install;
    install.CopyDemo();
    TmuxTerminal terminal;
    ASSERT_TRUE(terminal.Start(
        install.Root(), STATION_BINARY_DIR "/station-sim --plugin Tembrel Scenarios/Crewed.scn", 80,
        24));
    std::string screen;
    ASSERT_TRUE(terminal.WaitFor("any key goes on", &screen)) << screen;
    terminal.Keys("x");
    ASSERT_TRUE(terminal.WaitFor("[F5]=Help", &screen)) << screen;

    // Out through dock 1's airlock.
    terminal.Keys("F6");
    ASSERT_TRUE(terminal.WaitFor("[F6]=Vask", &screen)) << screen;
    terminal.Keys("1");
    ASSERT_TRUE(terminal.WaitFor("Selected for EVA or Transfer", &screen)) << screen;
    terminal.Keys("e", true);
    ASSERT_TRUE(terminal.WaitFor("left the ship", &screen)) << screen;
    const size_t said = screen.find("EVA OK - ");
    ASSERT_NE(said, std::string::npos) << screen;
    const std::string member =
        screen.substr(said + 9, screen.find(" left the ship", said) - said - 9);

    // The crew vessel with the focus shows its own HUD.
    terminal.Keys("F3");
    ASSERT_TRUE(terminal.WaitFor("CREW MEMBER ON EVA: Vask_", &screen)) << screen;
    EXPECT_NE(screen.find("Active dock: 1 (airlock open"), std::string::npos) << screen;

    // Back out of the box, more than 2 m from the door, and stopped there.
    terminal.Keys("Down Down Down");
    ASSERT_TRUE(terminal.WaitFor("Outside the airlock box", &screen)) << screen;
    terminal.Keys("Space");
    ASSERT_TRUE(terminal.WaitFor("Speed against ISS: 0.00 m/s", &screen)) << screen;
    EXPECT_EQ(screen.find("INSIDE"), std::string::npos) << screen;

    // Home: into the box, aboard, and the station has the focus again.
    terminal.Keys("Up Up Up");
    ASSERT_TRUE(terminal.WaitFor(" entered into our ship", &screen)) << screen;
    EXPECT_NE(screen.find(member), std::string::npos) << screen;
    EXPECT_EQ(screen.find("CREW MEMBER ON EVA"), std::string::npos) << screen;
    EXPECT_NE(screen.find(" ISS "), std::string::npos) << screen;
    EXPECT_NE(screen.find("sound ding.wav"), std::string::npos) << "the last sound played\n"
                                                                << screen;

    terminal.Keys("C-q");
    ASSERT_TRUE(terminal.WaitFor("runner ended: 0", &screen)) << screen;
    EXPECT_NE(screen.find("'Scenarios/(Current state).scn'"), std::string::npos) << screen;
    const std::string saved = install.Read("Scenarios/(Current state).scn");
    std::string crewLine = member;
    for (char& c : crewLine)
        if (c == ' ') c = '_';
    EXPECT_NE(saved.find("-" + crewLine + "-"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Vask_"), std::string::npos) << "no crew vessel is left outside\n"
                                                      << saved;
}

} // namespace
#endif
