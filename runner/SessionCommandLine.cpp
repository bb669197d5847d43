// The session's command line: any script command, `help` or `quit`; a long command's
// progress drawn between its steps, and Ctrl+C to stop it.
#include "Session.h"

#include "ScreenText.h"
#include "SessionHelp.h"

namespace runner {

namespace {

// A long command shows its progress this often.
constexpr auto kProgressEvery = std::chrono::milliseconds(100);

} // namespace

void Session::OnCommandLine(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return;
    prompt_.line.Remember(line);
    const std::string command = line.substr(start, line.find_last_not_of(" \t") - start + 1);
    if (command == "quit" || command == "q") {
        quit_ = true;
        return;
    }
    if (command == "help") {
        ShowOverlay(SessionHelpLines(), false);
        return;
    }
    printed_.clear();
    std::string reason;
    running_.command = command;
    running_.done = 0;
    running_.lastShown = Clock::now();
    const bool done = script_.RunCommand(line, &reason);
    running_.command.clear();
    if (script_.TakeStopped()) {
        notice_ = "stopped: " + command + " at " + DayClock(host_.SimTime()) +
                  "; the steps it took are kept";
    } else if (!done) {
        notice_ = "error: " + reason;
    } else if (!printed_.empty()) {
        notice_ = printed_.substr(0, printed_.find_last_not_of('\n') + 1);
        const size_t lastLine = notice_.rfind('\n');
        if (lastLine != std::string::npos) notice_ = notice_.substr(lastLine + 1);
    } else {
        notice_ = "done: " + command;
    }
    hudStale_ = true;
}

// A long command's progress, between its steps: drawn every kProgressEvery; Ctrl+C
// stops the command (the session goes on), a hang-up or termination stops it and quits.
bool Session::OnProgress(double done) {
    if (Terminal::TakeInterrupt()) return false;
    if (Terminal::QuitRequested()) return false;
    const Clock::time_point now = Clock::now();
    if (now - running_.lastShown < kProgressEvery) return true;
    running_.lastShown = now;
    running_.done = done;
    if (Terminal::TakeResized()) FitHudToTerminal();
    log_.Catch(host_);
    Draw(false);
    return true;
}

void Session::ShowOverlay(std::vector<std::string> lines, bool holds) {
    overlay_.lines = std::move(lines);
    overlay_.holds = holds;
    overlay_.scroll = 0;
}

} // namespace runner
