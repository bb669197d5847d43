// The interactive session's state and its parts: the loop that steps the host in real
// time and reads the terminal (SessionLoop.cpp), the keys as the simulator would take
// them (SessionKeys.cpp), and the command line with a long command's progress
// (SessionCommandLine.cpp). The screen is composed by SessionScreen, the line edited by
// LineEditor, the help text is SessionHelp's, and the end state saved by CurrentState.
#pragma once

#include "EventLog.h"
#include "KeyQueue.h"
#include "LineEditor.h"
#include "Options.h"
#include "Script.h"
#include "SessionScreen.h"
#include "Terminal.h"

#include "sim/Host.h"

#include <chrono>
#include <string>
#include <vector>

namespace runner {

class Session {
  public:
    using Clock = std::chrono::steady_clock;

    Session(sim::Host& host, EventLog& log, const Options& options, const std::string& startFolder);

    // Runs until the user quits or the simulator would end; answers the exit code.
    int Run();

  private:
    // Text shown instead of the HUD until a key is pressed (the description, :help);
    // while it `holds` the simulation waits.
    struct Overlay {
        std::vector<std::string> lines;
        bool holds = false;
        int scroll = 0;
    };
    // The command running now, for its progress.
    struct Running {
        std::string command;
        double done = 0;
        Clock::time_point lastShown{};
    };
    // The terminal's picture: its size, the HUD's first row shown, the frame on screen.
    struct Screen {
        int columns = 80, rows = 24;
        int hudScroll = 0;
        std::string lastFrame;
    };
    // What the row above the hint edits: the command line or the open input box's entry.
    struct PromptLine {
        Prompt kind = Prompt::None;
        LineEditor line;
        const sim::InputBoxInfo* box = nullptr;
    };

    // The loop.
    void FitHudToTerminal();
    void TakeInput(bool final);
    void Draw(bool force);

    // The keys.
    void OnKey(const TerminalKey& key);
    bool OnRunnerKey(const TerminalKey& key);
    void OnPromptKey(const TerminalKey& key);
    void OnEntry(const std::string& line);
    std::string RefusalText(const std::string& line) const;
    void FollowInputBox();
    void FocusNext();

    // The command line.
    void OnCommandLine(const std::string& line);
    bool OnProgress(double done);
    void ShowOverlay(std::vector<std::string> lines, bool holds);

    sim::Host& host_;
    EventLog& log_;
    const Options& options_;
    Script script_;
    Terminal terminal_;
    std::string printed_; // what the command running now printed
    Screen screen_;

    bool quit_ = false;
    bool paused_ = false;
    bool hudStale_ = false; // a key changed something: draw a fresh HUD frame

    PromptLine prompt_;
    std::string notice_;
    std::string hotkeyNote_; // what the simulator would do on the last key as well
    Overlay overlay_;
    Running running_;

    using LastSoundFunc = const char* (*)();
    LastSoundFunc lastSound_ = nullptr; // the sound engine's last sound played, when loaded

    KeyQueue keys_;
    // After an accepted entry, or a key the vessel took, the keys wait for the next step,
    // which may open a dialog's box; they go to that box, or to the vessel when none opens.
    bool holdForBox_ = false;
};

} // namespace runner
