// The interactive session: steps the host in real time, draws the focus vessel's HUD in
// its colours every frame, and takes keys as the simulator would: each key goes to the
// focus vessel first, and the session's own keys act only when the vessel leaves them.
//
// Screen: a status row (focus, simulation time as days and hh:mm:ss and as MJD, time
// acceleration, the last sound played), the debug line, the HUD, a row for the open
// input box, the command line, a long command's progress or the last notice, and the
// key hint. On a terminal too small for the HUD the HUD scrolls; the station's last
// message stays in sight below it, as do the two bottom rows.
//
// At the start the scenario's description is shown (the simulation waits) until a key
// is pressed; `:help` shows the keys and commands the same way.
//
// The session's keys:
//   Ctrl+Q, Ctrl+C   quit; the scenario is saved to "Scenarios\(Current state).scn" and
//                    the command that goes on from it is printed
//   :                the command line: any script command, `help` or `quit`
//   t / r            time acceleration ten times up / down (when the vessel leaves them)
//   Ctrl+P           pause (when the vessel leaves it)
//   F3               the input focus to the next vessel (when the vessel leaves it)
//   Page Up / Down   scroll the HUD when the terminal is too small for it
//   Ctrl+C           while a long command runs: stop it, keeping the steps it took
#include "Interactive.h"

#include "HudPictures.h"
#include "Script.h"
#include "ScreenText.h"
#include "ShellWord.h"
#include "Terminal.h"
#include "TerminalKeys.h"

#include "platform/Paths.h"
#include "sim/Hotkeys.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

const char kCurrentState[] = "Scenarios\\(Current state).scn";
const char kCurrentStateShown[] = "Scenarios/(Current state).scn";
// The key hints fit 80 columns.
const char kHints[] = "Ctrl+Q quit  : command  :help keys  t/r warp  Ctrl+P pause  F3 next vessel";
const char kScrollHints[] = "(PgUp/PgDn)  Ctrl+Q quit  : command  :help";
const char kOverlayHints[] = "any key goes on  PgUp/PgDn scroll  Ctrl+Q quit";
// The station's HUD row that heads its last message, kept in sight when the HUD scrolls.
const char kLastMessageMarker[] = "Last message:";
constexpr size_t kMostPinnedRows = 3;
// A long command shows its progress this often.
constexpr auto kProgressEvery = std::chrono::milliseconds(100);
const char kSoundPlugin[] = "Tembrel";
const char kLastSoundSymbol[] = "TembrelLastPlayed";
typedef const char* (*LastSoundFunc)();

const char* const kHelpLines[] = {
    "KEYS AND COMMANDS OF THE SESSION",
    "",
    "Keys go to the vessel with the input focus first; these act on those it left:",
    "  t / r             time acceleration ten times up / down (0.1 to 100000)",
    "  Ctrl+P            pause and go on",
    "  F3                the input focus to the next vessel",
    "  Page Up / Down    scroll the HUD when the terminal is too small for it",
    "  :                 the command line (Up/Down: earlier commands, Escape closes)",
    "  Ctrl+Q, Ctrl+C    quit, saving Scenarios/(Current state).scn",
    "  Ctrl+C            while a long command runs: stop it, keeping what it did",
    "",
    "The station: F5 to F8 choose its page; F5 lists the station's own keys.",
    "A crew member on EVA, with the focus: Up/Down, Right/Left and + / - push him",
    "0.2 m/s along his axes, Space stops him against the station; his HUD shows",
    "the way to the active dock's airlock box.",
    "Input boxes: Enter confirms, Escape closes, Backspace deletes, Ctrl+U empties.",
    "Keys typed after an entry or M, before the station's next box opens, go to the box.",
    "A capital letter is Shift and the letter (C is Shift+C): type E, M and S as e, m, s.",
    "",
    "Commands, after ':'",
    "  step [N]   run SECONDS   dt SECONDS   warp FACTOR",
    "  key KEY   type TEXT   escape   focus NAME",
    "  place NAME REF X Y Z   spawn NAME CLASS REF X Y Z   delete NAME",
    "  dock NAME PORT NAME PORT   visual NAME",
    "  save FILE   hud FILE   hud-svg FILE   hud-ansi FILE   vessels FILE",
    "  print debug|warp|time|focus   echo TEXT   help   quit",
    "",
    "Every command and key is in docs/runner.md and docs/players-guide.md.",
};

enum class Prompt { None, Command, InputBox };

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Simulation time as days and hh:mm:ss ("0d 00:01:05").
std::string DayClock(double seconds) {
    const double whole = std::floor(std::max(0.0, seconds));
    const long long total = whole < 9e15 ? static_cast<long long>(whole) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", total / 86400, total / 3600 % 24,
                  total / 60 % 60, total % 60);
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
        script_.SetProgress([this](double done) { return OnProgress(done); });
        lastSound_ =
            reinterpret_cast<LastSoundFunc>(host_.PluginSymbol(kSoundPlugin, kLastSoundSymbol));
    }

    int Run();

  private:
    void FitHudToTerminal();
    void TakeInput(bool final);
    void OnKey(const TerminalKey& key);
    void OnPromptKey(const TerminalKey& key);
    void OnCommandLine(const std::string& line);
    std::string RefusalText(const std::string& line) const;
    bool OnRunnerKey(const TerminalKey& key);
    void FollowInputBox();
    void FocusNext();
    bool OnProgress(double done);
    void ShowOverlay(std::vector<std::string> lines, bool holds);
    void Draw(bool force);
    std::string Compose();
    std::string StatusRow();
    int SaveCurrentState();
    std::string ResumeCommand() const;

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
    std::string hotkeyNote_; // what the simulator would do on the last key as well

    // Text shown instead of the HUD until a key is pressed (the description, :help);
    // while `overlayHolds_` the simulation waits.
    std::vector<std::string> overlay_;
    bool overlayHolds_ = false;
    int overlayScroll_ = 0;

    // The command running now, for its progress.
    std::string running_;
    double runningDone_ = 0;
    Clock::time_point lastProgress_{};

    LastSoundFunc lastSound_ = nullptr;

    std::string pending_; // bytes of a key sequence not complete yet
    // After an accepted entry, or a key the vessel took, the keys wait for the next step,
    // which may open a dialog's box; they go to that box, or to the vessel when none opens.
    bool holdForBox_ = false;
    Clock::time_point lastByte_{};
    std::string lastFrame_;
};

void Session::FitHudToTerminal() {
    terminal_.Size(&columns_, &rows_);
    // The HUD keeps its height (and so its line height) and takes the terminal's width,
    // one column per line height, as the simulator's HUD follows its window.
    const int lineHeight = StationLineHeight(options_.hudHeight);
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
    if (!host_.Description().empty()) {
        std::vector<std::string> lines = {
            "ABOUT THIS SCENARIO (" + options_.scenario + ")   any key starts it", ""};
        lines.insert(lines.end(), host_.Description().begin(), host_.Description().end());
        ShowOverlay(std::move(lines), true);
    }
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
        const bool stepping = !paused_ && !overlayHolds_;
        int waitMs = kMaxWaitMs;
        if (stepping)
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
        if (host_.Ended()) break; // the simulator would end here: so does the session
        if (!paused_ && !overlayHolds_ && !quit_ && now >= nextStep) {
            host_.Step();
            log_.Catch(host_);
            hudStale_ = false; // the step drew a frame
            nextStep += stepLength();
            if (nextStep < now) nextStep = now + stepLength();
            if (holdForBox_) {
                holdForBox_ = false;
                FollowInputBox();
                TakeInput(!pending_.empty() && now - lastByte_ >= kEscapeWait);
            }
        } else if (overlayHolds_ || paused_) {
            nextStep = now + stepLength();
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
    if (host_.Ended()) {
        std::fprintf(stderr, "station-sim: the simulator ends here: %s\n",
                     host_.EndReason().c_str());
        return 3;
    }
    return SaveCurrentState();
}

void Session::TakeInput(bool final) {
    while (!pending_.empty() && !quit_ && !(holdForBox_ && !paused_)) {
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
    if (!overlay_.empty()) {
        if (key.page != 0) {
            overlayScroll_ = std::max(0, overlayScroll_ + key.page * std::max(1, rows_ - 6));
            return;
        }
        overlay_.clear();
        overlayHolds_ = false;
        return;
    }
    if (key.page != 0) {
        scroll_ += key.page * std::max(1, rows_ - 6);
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
    // The simulator acts on its own keys first and still passes them on: say so.
    const char* simulatorToo = sim::SimulatorHotkey(key.code, key.shift, key.ctrl, key.alt);
    hotkeyNote_ = simulatorToo ? std::string("simulator ") + simulatorToo : std::string();
    const int answer = host_.PressKey(key.code, key.shift, key.ctrl, key.alt);
    log_.Catch(host_);
    hudStale_ = true;
    FollowInputBox();
    // A key the vessel took may arm a dialog (M) whose first box opens at the next step:
    // what is typed until then is the dialog's too.
    if (answer > 0 && prompt_ == Prompt::None) holdForBox_ = true;
    if (answer > 0 || prompt_ != Prompt::None || OnRunnerKey(key)) return;
    // The HUDs print their keys in capitals (E=eva, S=info): a capital typed for one is
    // Shift and the letter, which the vessel may not know.
    if (key.shift && !key.ctrl && !key.alt && key.text >= 'A' && key.text <= 'Z') {
        const sim::Vessel* focus = host_.FocusVessel();
        const char lower = static_cast<char>(key.text - 'A' + 'a');
        notice_ = std::string("Shift+") + key.text + " (a capital " + key.text +
                  ") does nothing on " + (focus ? focus->name : std::string("the vessel")) +
                  "; its key " + key.text + " is typed " + lower;
    }
}

// The simulator's own keys that the session has: only for keys the vessel left. True
// when the key was one of them.
bool Session::OnRunnerKey(const TerminalKey& key) {
    if (key.alt) return false;
    const bool plain = !key.shift && !key.ctrl;
    if (plain && key.code == OAPI_KEY_T) {
        host_.SetWarp(host_.Warp() * 10);
    } else if (plain && key.code == OAPI_KEY_R) {
        host_.SetWarp(host_.Warp() / 10);
    } else if (key.ctrl && !key.shift && key.code == OAPI_KEY_P) {
        paused_ = !paused_;
        host_.SetPaused(paused_); // no key reaches a vessel while paused
    } else if (plain && key.code == OAPI_KEY_F3) {
        FocusNext();
    } else {
        return false;
    }
    log_.Catch(host_);
    return true;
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
            notice_ = result == 0 ? RefusalText(line) : "";
            if (result != 0) {
                prompt_ = Prompt::None;
                entry_.clear();
                // The station opens its next box a step later: what is typed until that step
                // has run (a pasted line, the next entry typed ahead) is the dialog's.
                holdForBox_ = true;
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

// What the session says of an entry that the box refused: the entry itself stands in the
// row above, so the reason comes first and fits 80 columns.
std::string Session::RefusalText(const std::string& line) const {
    const std::string title = box_ ? box_->title : "";
    std::string text = "not accepted (" + std::to_string(line.size()) + " character" +
                       (line.size() == 1 ? "" : "s") + ")";
    size_t least = 0, most = 0;
    if (InputBoxEntryChars(title.c_str(), &least, &most)) {
        if (line.size() < least) {
            text += ": the box takes " + std::to_string(least) + " characters or more";
            if (title.find("age") != std::string::npos) text += ", so an age of 7 is typed 07";
        } else if (line.size() > most) {
            text += ": the box takes at most " + std::to_string(most) + " characters";
        }
    }
    return text + "; mend it and press Enter, or Escape";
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
    if (command == "help") {
        ShowOverlay(std::vector<std::string>(std::begin(kHelpLines), std::end(kHelpLines)), false);
        return;
    }
    printed_.clear();
    std::string reason;
    running_ = command;
    runningDone_ = 0;
    lastProgress_ = Clock::now();
    const bool done = script_.RunCommand(line, &reason);
    running_.clear();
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
    if (now - lastProgress_ < kProgressEvery) return true;
    lastProgress_ = now;
    runningDone_ = done;
    if (Terminal::TakeResized()) FitHudToTerminal();
    log_.Catch(host_);
    Draw(false);
    return true;
}

void Session::ShowOverlay(std::vector<std::string> lines, bool holds) {
    overlay_ = std::move(lines);
    overlayHolds_ = holds;
    overlayScroll_ = 0;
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

std::string Session::StatusRow() {
    const sim::Vessel* focus = host_.FocusVessel();
    std::string status = " " + (focus ? focus->name : std::string("(no vessel)")) + "   " +
                         DayClock(host_.SimTime()) + "  MJD " + Fixed(host_.Mjd(), 5) + "   warp " +
                         WarpText(host_.Warp());
    if (lastSound_) {
        const char* played = lastSound_();
        if (played) {
            std::string name = played;
            const size_t slash = name.find_last_of("\\/");
            if (slash != std::string::npos) name = name.substr(slash + 1);
            status += "   sound " + name;
        }
    }
    if (paused_) status += "   PAUSED";
    if (!hotkeyNote_.empty()) status += "   " + hotkeyNote_;
    return status;
}

std::string Session::Compose() {
    std::string frame = "\x1b[H";
    auto rowAt = [&](int row) { frame += "\x1b[" + std::to_string(row) + ";1H"; };

    rowAt(1);
    frame += "\x1b[0;7m" + Row(StatusRow(), columns_) + "\x1b[0m";

    // Debug line.
    rowAt(2);
    const std::string debug = host_.DebugLine();
    frame += "\x1b[0;33m" + Row(debug.empty() ? "" : "debug: " + debug, columns_) + "\x1b[0m";

    // HUD, or the text shown instead of it; the station's last message stays in sight.
    const sim::Vessel* focus = host_.FocusVessel();
    const int hudRows = std::max(0, rows_ - 4);
    std::vector<std::string> lines;
    std::vector<std::string> pinned;
    int* scroll = &scroll_;
    if (!overlay_.empty()) {
        for (const std::string& line : overlay_)
            for (const std::string& row : WrapText(PrintableText(line), columns_ - 1))
                lines.push_back("\x1b[0m" + Row(row, columns_));
        scroll = &overlayScroll_;
    } else if (host_.LastHud().empty()) {
        lines.push_back(Row("", columns_));
        lines.push_back(Row("  " + (focus ? focus->name : std::string("No vessel")) +
                                " has no HUD of its own  (F3 or :focus NAME for another vessel)",
                            columns_));
    } else {
        const int lineHeight = StationLineHeight(options_.hudHeight);
        lines = SplitLines(DrawHudAnsi(host_.LastHud(), columns_ * lineHeight, options_.hudHeight));
        // The last message is broken into rows that fit the terminal's width, not cut.
        const std::pair<size_t, size_t> message =
            PinnedRows(lines, kLastMessageMarker, kMostPinnedRows);
        size_t messageRows = 0;
        if (message.second > 0) {
            std::vector<std::string> wrapped;
            for (size_t i = message.first; i < message.first + message.second; ++i)
                for (const std::string& row : WrapAnsiLine(lines[i], columns_ - 1))
                    wrapped.push_back(row);
            const auto first = lines.begin() + static_cast<std::ptrdiff_t>(message.first);
            lines.erase(first, first + static_cast<std::ptrdiff_t>(message.second));
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(message.first),
                         wrapped.begin(), wrapped.end());
            messageRows = wrapped.size();
        }
        lines = FitLines(std::move(lines), hudRows);
        if (static_cast<int>(lines.size()) > hudRows) {
            const std::pair<size_t, size_t> pin =
                PinnedRows(lines, kLastMessageMarker, kMostPinnedRows + messageRows);
            if (pin.second > 0) {
                const auto first = lines.begin() + static_cast<std::ptrdiff_t>(pin.first);
                const auto last = first + static_cast<std::ptrdiff_t>(pin.second);
                pinned.assign(first, last);
                lines.erase(first, last);
                // On a terminal with very few rows the message itself stays, its heading
                // goes, and the HUD above it has at least one row when there is room.
                const size_t most = static_cast<size_t>(std::max(1, hudRows - 1));
                if (pinned.size() > most && pinned.size() > 1) pinned.erase(pinned.begin());
                if (pinned.size() > static_cast<size_t>(hudRows))
                    pinned.resize(static_cast<size_t>(hudRows));
            }
        }
    }
    const int scrollRows = hudRows - static_cast<int>(pinned.size());
    const int maxScroll = std::max(0, static_cast<int>(lines.size()) - scrollRows);
    *scroll = std::min(*scroll, maxScroll);
    for (int r = 0; r < hudRows; ++r) {
        rowAt(3 + r);
        if (r < scrollRows) {
            const size_t index = static_cast<size_t>(*scroll + r);
            if (index < lines.size()) frame += ClipAnsiLine(lines[index], columns_);
        } else {
            frame += ClipAnsiLine(pinned[static_cast<size_t>(r - scrollRows)], columns_);
        }
        frame += "\x1b[0m\x1b[K";
    }

    // One column is left free so that the terminal never scrolls at the last cell.
    const int width = std::max(1, columns_ - 1);

    // The row above the hint: a long command's progress, the prompt, or the last notice.
    rowAt(rows_ - 1);
    std::string prompt;
    if (prompt_ == Prompt::InputBox && box_) {
        prompt = PrintableText(box_->title) + ": ";
    } else if (prompt_ == Prompt::Command) {
        prompt = ":";
    }
    if (!running_.empty()) {
        frame += "\x1b[0;1m" +
                 Row("running " + running_ + ": " + Fixed(runningDone_ * 100, 0) +
                         " %   Ctrl+C stops it",
                     width) +
                 "\x1b[0m";
    } else if (prompt_ != Prompt::None) {
        // The cursor and the end of a long entry stay in sight: a long title gives up its
        // end first ("Enter new crew's na...: "), then the entry its start ("<...").
        const int least = std::min(20, width / 3);
        if (static_cast<int>(prompt.size() + entry_.size()) + 1 > width &&
            static_cast<int>(prompt.size()) > width - least) {
            const int keep = std::max(4, width - least - 5);
            prompt = prompt.substr(0, static_cast<size_t>(keep)) + "...: ";
        }
        std::string shown = entry_;
        const int room = width - static_cast<int>(prompt.size()) - 1;
        if (room > 1 && static_cast<int>(shown.size()) > room)
            shown = "<" + shown.substr(shown.size() - static_cast<size_t>(room - 1));
        frame += "\x1b[0;1m" + Row(prompt + shown + "_", width) + "\x1b[0m";
    } else {
        frame += "\x1b[0m" + Row(notice_, width);
    }

    // The key hint.
    rowAt(rows_);
    std::string hint = kHints;
    if (!overlay_.empty()) {
        hint = kOverlayHints;
    } else if (prompt_ != Prompt::None && running_.empty() && !notice_.empty()) {
        // A refused entry is said under it, until the entry changes.
        frame += "\x1b[0;1m" + Row("(" + notice_ + ")", width) + "\x1b[0m";
        return frame;
    } else if (maxScroll > 0) {
        hint = "HUD rows " + std::to_string(*scroll + 1) + "-" +
               std::to_string(std::min<int>(static_cast<int>(lines.size()), *scroll + scrollRows)) +
               " of " + std::to_string(lines.size()) + " " + kScrollHints;
    }
    frame += "\x1b[0;2m" + Row(hint, width) + "\x1b[0m";
    return frame;
}

void Session::Draw(bool force) {
    if (rows_ < 6 || columns_ < 10) {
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
        std::printf("station-sim: to go on from there: %s\n", ResumeCommand().c_str());
        return 0;
    }
    std::fprintf(stderr, "station-sim: the scenario was not saved: %s\n", error.c_str());
    return 1;
}

// The command that starts a session from the saved state: STATION_SIM_RESUME (set by a
// wrapper such as demo.sh, as its own command) and the scenario, or this runner with the
// options that shape the session.
std::string Session::ResumeCommand() const {
    const char* wrapper = std::getenv("STATION_SIM_RESUME");
    if (wrapper && *wrapper) return std::string(wrapper) + " " + ShellWord(kCurrentStateShown);
    std::string command = ShellWord(options_.program.empty() ? "station-sim" : options_.program);
    // Appended piece by piece: GCC 12 at -O3 takes `" " + ShellWord(word)`, an insert at
    // the front, for an overlapping copy (-Wrestrict) that cannot happen.
    auto add = [&](const std::string& word) { command.append(" ").append(ShellWord(word)); };
    if (options_.root != ".") {
        add("--root");
        add(options_.root);
    }
    for (const std::string& plugin : options_.plugins) {
        add("--plugin");
        add(plugin);
    }
    const Options defaults;
    if (options_.dt != defaults.dt) add("--dt=" + Fixed(options_.dt, 6));
    if (options_.seed != defaults.seed) add("--seed=" + std::to_string(options_.seed));
    if (options_.hudWidth != defaults.hudWidth || options_.hudHeight != defaults.hudHeight)
        add("--hud-size=" + std::to_string(options_.hudWidth) + "x" +
            std::to_string(options_.hudHeight));
    add(kCurrentStateShown);
    return command;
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
