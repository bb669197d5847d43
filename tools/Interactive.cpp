// The interactive session: steps the host in real time, draws the focus vessel's HUD in
// its colours every frame, and takes keys as the simulator would: each key goes to the
// focus vessel first, and the session's own keys act only when the vessel leaves them.
//
// Screen: a status row (focus, simulation time, time acceleration), the debug line, the
// HUD, and a bottom row that is the open input box, the command line or the last notice.
//
// The session's keys:
//   Ctrl+Q, Ctrl+C   quit; the scenario is saved to "Scenarios\(Current state).scn"
//   :                the command line: any script command, or `quit`
//   t / r            time acceleration ten times up / down (when the vessel leaves them)
//   Ctrl+P           pause (when the vessel leaves it)
//   F3               the input focus to the next vessel (when the vessel leaves it)
//   Page Up / Down   scroll the HUD when the terminal is too small for it
#include "Interactive.h"

#include "HudPictures.h"
#include "Script.h"
#include "ScreenText.h"
#include "Terminal.h"
#include "TerminalKeys.h"

#include "platform/Paths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

namespace runner {

namespace {

using Clock = std::chrono::steady_clock;

// How long the rest of an escape sequence may take before ESC counts as the Escape key.
constexpr auto kEscapeWait = std::chrono::milliseconds(50);
// The longest wait for input between two looks at the clock and the signals.
constexpr int kMaxWaitMs = 100;
// The simulator's input boxes take at most this many characters.
constexpr size_t kMaxEntry = 255;
constexpr size_t kMaxHistory = 100;
constexpr int kHudLines = 60; // the station's line height is the HUD height / 60

const char kCurrentState[] = "Scenarios\\(Current state).scn";
const char kHints[] =
    "Ctrl+Q quit  : command  t/r warp up/down  Ctrl+P pause  F3 next vessel  PgUp/PgDn scroll";

enum class Prompt { None, Command, InputBox };

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string WarpText(double warp) {
    char text[64];
    std::snprintf(text, sizeof text, "%gx", warp);
    return text;
}

// A row of plain text, cut or padded to exactly `columns` characters.
std::string Row(const std::string& text, int columns) {
    std::string row = PrintableText(text);
    if (static_cast<int>(row.size()) > columns) row.resize(static_cast<size_t>(columns));
    row.append(static_cast<size_t>(columns) - row.size(), ' ');
    return row;
}

class Session {
  public:
    Session(sim::Host& host, EventLog& log, const Options& options, const std::string& startFolder)
        : host_(host), log_(log), options_(options), script_(host, log, options, startFolder) {
        script_.SetPrintTarget(&printed_);
    }

    int Run();

  private:
    void FitHudToTerminal();
    void TakeInput(bool final);
    void OnKey(const TerminalKey& key);
    void OnPromptKey(const TerminalKey& key);
    void OnCommandLine(const std::string& line);
    void OnRunnerKey(const TerminalKey& key);
    void FollowInputBox();
    void FocusNext();
    void Draw(bool force);
    std::string Compose();
    int SaveCurrentState();

    sim::Host& host_;
    EventLog& log_;
    const Options& options_;
    Script script_;
    Terminal terminal_;
    std::string printed_;

    int columns_ = 80, rows_ = 24;
    bool quit_ = false;
    bool paused_ = false;
    bool hudStale_ = false; // a key changed something: draw a fresh HUD frame
    int scroll_ = 0;

    Prompt prompt_ = Prompt::None;
    std::string entry_;
    const sim::InputBoxInfo* box_ = nullptr;
    std::vector<std::string> history_;
    size_t historyAt_ = 0;
    std::string notice_;

    std::string pending_; // bytes of a key sequence not complete yet
    Clock::time_point lastByte_{};
    std::string lastFrame_;
};

void Session::FitHudToTerminal() {
    terminal_.Size(&columns_, &rows_);
    // The HUD keeps its height (and so its line height) and takes the terminal's width,
    // one column per line height, as the simulator's HUD follows its window.
    const int lineHeight = std::max(1, options_.hudHeight / kHudLines);
    host_.SetHudSize(std::max(1, columns_) * lineHeight, options_.hudHeight);
    hudStale_ = true;
}

int Session::Run() {
    std::string error;
    if (!terminal_.Enter(&error)) {
        std::fprintf(stderr, "station-sim: %s\n", error.c_str());
        return 2;
    }
    FitHudToTerminal();
    FollowInputBox();
    auto stepLength = [&] {
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(host_.StepLength()));
    };
    Clock::time_point nextStep = Clock::now() + stepLength();
    host_.DrawHud();
    Draw(true);

    while (!quit_ && !Terminal::QuitRequested()) {
        if (Terminal::TakeContinued() || Terminal::TakeResized()) {
            FitHudToTerminal();
            Draw(true);
        }
        Clock::time_point now = Clock::now();
        int waitMs = kMaxWaitMs;
        if (!paused_)
            waitMs = static_cast<int>(std::clamp<long long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(nextStep - now).count(), 0,
                kMaxWaitMs));
        if (!pending_.empty()) waitMs = std::min(waitMs, static_cast<int>(kEscapeWait.count()));

        char buffer[256];
        const long n = terminal_.Read(buffer, sizeof buffer, waitMs);
        if (n < 0) break; // the terminal has gone: quit and save
        now = Clock::now();
        if (n > 0) {
            pending_.append(buffer, static_cast<size_t>(n));
            lastByte_ = now;
        }
        TakeInput(!pending_.empty() && now - lastByte_ >= kEscapeWait);

        // A step lasts the step length in real time; a run that falls behind (a long
        // command, a slow terminal) goes on from now instead of catching up.
        if (!paused_ && !quit_ && now >= nextStep) {
            host_.Step();
            log_.Catch(host_);
            hudStale_ = false; // the step drew a frame
            nextStep += stepLength();
            if (nextStep < now) nextStep = now + stepLength();
        }
        FollowInputBox();
        if (hudStale_) {
            host_.DrawHud();
            hudStale_ = false;
        }
        Draw(false);
    }

    terminal_.Leave();
    log_.Catch(host_);
    return SaveCurrentState();
}

void Session::TakeInput(bool final) {
    while (!pending_.empty() && !quit_) {
        TerminalKey key;
        const size_t taken = DecodeTerminalKey(pending_.data(), pending_.size(), final, &key);
        if (taken == 0) return; // wait for the rest of the sequence
        pending_.erase(0, taken);
        OnKey(key);
    }
}

void Session::OnKey(const TerminalKey& key) {
    if (key.code == OAPI_KEY_Q && key.ctrl && !key.shift && !key.alt) {
        quit_ = true;
        return;
    }
    if (key.page != 0) {
        scroll_ += key.page * std::max(1, rows_ - 4);
        scroll_ = std::max(0, scroll_);
        return;
    }
    if (prompt_ != Prompt::None) {
        OnPromptKey(key);
        return;
    }
    if (key.text == ':' && !key.alt) {
        prompt_ = Prompt::Command;
        entry_.clear();
        historyAt_ = history_.size();
        return;
    }
    if (key.code == 0) return;
    notice_.clear();
    const int answer = host_.PressKey(key.code, key.shift, key.ctrl, key.alt);
    log_.Catch(host_);
    hudStale_ = true;
    FollowInputBox();
    if (answer <= 0 && prompt_ == Prompt::None) OnRunnerKey(key);
}

// The simulator's own keys that the session has: only for keys the vessel left.
void Session::OnRunnerKey(const TerminalKey& key) {
    if (key.alt) return;
    const bool plain = !key.shift && !key.ctrl;
    if (plain && key.code == OAPI_KEY_T) {
        host_.SetWarp(host_.Warp() * 10);
    } else if (plain && key.code == OAPI_KEY_R) {
        host_.SetWarp(host_.Warp() / 10);
    } else if (key.ctrl && !key.shift && key.code == OAPI_KEY_P) {
        paused_ = !paused_;
    } else if (plain && key.code == OAPI_KEY_F3) {
        FocusNext();
    } else {
        return;
    }
    log_.Catch(host_);
}

void Session::FocusNext() {
    const int count = host_.VesselCount();
    if (count == 0) return;
    int index = 0;
    for (int i = 0; i < count; ++i)
        if (host_.VesselAt(i) == host_.FocusVessel()) index = (i + 1) % count;
    host_.Focus(host_.VesselAt(index)->name);
    notice_ = "focus: " + host_.VesselAt(index)->name;
    hudStale_ = true;
}

void Session::OnPromptKey(const TerminalKey& key) {
    if (key.code == OAPI_KEY_ESCAPE && !key.alt) {
        if (prompt_ == Prompt::InputBox) {
            host_.Escape();
            log_.Catch(host_);
            hudStale_ = true;
        }
        prompt_ = Prompt::None;
        entry_.clear();
        FollowInputBox();
        return;
    }
    if (key.code == OAPI_KEY_RETURN && !key.alt) {
        const std::string line = entry_;
        if (prompt_ == Prompt::InputBox) {
            const int result = host_.TypeText(line);
            log_.Catch(host_);
            hudStale_ = true;
            // A refused entry leaves the box open with the text, to be mended.
            notice_ = result == 0 ? "not accepted: \"" + line + "\", try again" : "";
            if (result != 0) {
                prompt_ = Prompt::None;
                entry_.clear();
            }
            FollowInputBox();
            return;
        }
        prompt_ = Prompt::None;
        entry_.clear();
        OnCommandLine(line);
        FollowInputBox();
        return;
    }
    notice_.clear();
    if (key.code == OAPI_KEY_BACK) {
        if (!entry_.empty()) entry_.pop_back();
        return;
    }
    if (prompt_ == Prompt::Command && (key.code == OAPI_KEY_UP || key.code == OAPI_KEY_DOWN)) {
        if (key.code == OAPI_KEY_UP && historyAt_ > 0) --historyAt_;
        if (key.code == OAPI_KEY_DOWN && historyAt_ < history_.size()) ++historyAt_;
        entry_ = historyAt_ < history_.size() ? history_[historyAt_] : "";
        return;
    }
    if (key.ctrl && key.code == OAPI_KEY_U) {
        entry_.clear();
        return;
    }
    if (key.text != 0 && !key.alt && entry_.size() < kMaxEntry) entry_ += key.text;
}

void Session::OnCommandLine(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return;
    if (history_.empty() || history_.back() != line) history_.push_back(line);
    if (history_.size() > kMaxHistory) history_.erase(history_.begin());
    const std::string command = line.substr(start, line.find_last_not_of(" \t") - start + 1);
    if (command == "quit" || command == "q") {
        quit_ = true;
        return;
    }
    printed_.clear();
    std::string reason;
    if (!script_.RunCommand(line, &reason)) {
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

// The bottom row follows the host's input box: one that opens takes the keyboard with
// its initial text; one that closes by itself (its vessel ended) gives it back.
void Session::FollowInputBox() {
    const sim::InputBoxInfo* box = host_.OpenInputBox();
    if (box && (prompt_ != Prompt::InputBox || box != box_)) {
        if (prompt_ == Prompt::Command) return; // the command line is finished first
        prompt_ = Prompt::InputBox;
        entry_ = box->initialText.substr(0, kMaxEntry);
    } else if (!box && prompt_ == Prompt::InputBox) {
        prompt_ = Prompt::None;
        entry_.clear();
    }
    box_ = box;
}

std::string Session::Compose() {
    std::string frame = "\x1b[H";
    auto rowAt = [&](int row) { frame += "\x1b[" + std::to_string(row) + ";1H"; };

    // Status row.
    const sim::Vessel* focus = host_.FocusVessel();
    std::string status = " " + (focus ? focus->name : std::string("(no vessel)")) + "   time " +
                         Fixed(host_.SimTime(), 1) + " s   warp " + WarpText(host_.Warp()) +
                         (paused_ ? "   PAUSED" : "");
    rowAt(1);
    frame += "\x1b[0;7m" + Row(status, columns_) + "\x1b[0m";

    // Debug line.
    rowAt(2);
    const std::string debug = host_.DebugLine();
    frame += "\x1b[0;33m" + Row(debug.empty() ? "" : "debug: " + debug, columns_) + "\x1b[0m";

    // HUD.
    const int hudRows = std::max(0, rows_ - 3);
    const std::vector<sim::HudText>& texts = host_.LastHud();
    std::vector<std::string> lines;
    if (texts.empty()) {
        lines.push_back(Row("", columns_));
        lines.push_back(Row("  " + (focus ? focus->name : std::string("No vessel")) +
                                " has no HUD of its own  (F3 or :focus NAME for another vessel)",
                            columns_));
    } else {
        const int lineHeight = std::max(1, options_.hudHeight / kHudLines);
        lines = FitLines(SplitLines(DrawHudAnsi(texts, columns_ * lineHeight, options_.hudHeight)),
                         hudRows);
    }
    const int maxScroll = std::max(0, static_cast<int>(lines.size()) - hudRows);
    scroll_ = std::min(scroll_, maxScroll);
    for (int r = 0; r < hudRows; ++r) {
        rowAt(3 + r);
        const size_t index = static_cast<size_t>(scroll_ + r);
        if (index < lines.size()) frame += ClipAnsiLine(lines[index], columns_);
        frame += "\x1b[0m\x1b[K";
    }

    // Bottom row: the prompt, or the last notice, or the keys.
    rowAt(rows_);
    // One column is left free so that the terminal never scrolls at the last cell.
    const int width = std::max(1, columns_ - 1);
    std::string bottom;
    if (prompt_ == Prompt::InputBox && box_) {
        bottom = PrintableText(box_->title) + ": ";
    } else if (prompt_ == Prompt::Command) {
        bottom = ":";
    }
    if (prompt_ != Prompt::None) {
        // The end of a long entry stays in sight.
        std::string shown = entry_;
        const int room = width - static_cast<int>(bottom.size()) - 1 -
                         (notice_.empty() ? 0 : static_cast<int>(notice_.size()) + 5);
        if (room > 0 && static_cast<int>(shown.size()) > room)
            shown = shown.substr(shown.size() - static_cast<size_t>(room));
        // A refused entry is said after it, until the entry changes.
        const std::string said = notice_.empty() ? "" : "   (" + notice_ + ")";
        frame += "\x1b[0;1m" + Row(bottom + shown + "_" + said, width) + "\x1b[0m";
    } else {
        std::string text = notice_.empty() ? kHints : notice_;
        if (maxScroll > 0 && notice_.empty())
            text =
                "HUD rows " + std::to_string(scroll_ + 1) + "-" +
                std::to_string(std::min<int>(static_cast<int>(lines.size()), scroll_ + hudRows)) +
                " of " + std::to_string(lines.size()) + " (PgUp/PgDn)   " + kHints;
        frame += "\x1b[0;2m" + Row(text, width) + "\x1b[0m";
    }
    return frame;
}

void Session::Draw(bool force) {
    if (rows_ < 4 || columns_ < 10) {
        const std::string small = "\x1b[H\x1b[2J\x1b[0mterminal too small";
        if (force || small != lastFrame_) terminal_.Write(small);
        lastFrame_ = small;
        return;
    }
    std::string frame = Compose();
    if (!force && frame == lastFrame_) return;
    // The terminal has gone when it takes no more: quit and save.
    if (!terminal_.Write(force ? "\x1b[0m\x1b[2J" + frame : frame)) quit_ = true;
    lastFrame_ = std::move(frame);
}

int Session::SaveCurrentState() {
    char path[4096];
    std::string error = "the scenario folder cannot be named";
    if (platform::ResolvePath(kCurrentState, path, sizeof path) && host_.Save(path, &error)) {
        std::printf("station-sim: the scenario is saved as Scenarios/(Current state).scn in %s\n",
                    options_.root.c_str());
        return 0;
    }
    std::fprintf(stderr, "station-sim: the scenario was not saved: %s\n", error.c_str());
    return 1;
}

} // namespace

bool InteractiveAvailable() {
#ifdef _WIN32
    return false; // the terminal is a POSIX one
#else
    return true;
#endif
}

bool InteractiveTerminal() {
    return Terminal::Available();
}

int RunInteractive(sim::Host& host, EventLog& log, const Options& options,
                   const std::string& startFolder) {
    try {
        Session session(host, log, options, startFolder);
        return session.Run();
    } catch (const std::exception& e) {
        // The session, and with it the terminal, was put back on the way out of the try.
        std::fprintf(stderr, "station-sim: the interactive session failed: %s\n", e.what());
        return 1;
    }
}

} // namespace runner
