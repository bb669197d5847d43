// The session's keys, taken as the simulator would: each key goes to the focus vessel
// first, and the session's own keys act only when the vessel leaves them. While a prompt
// is open, the keys edit its line.
#include "Session.h"

#include "sim/Hotkeys.h"
#include "ui/Dialogs.h"

#include <algorithm>

namespace runner {

void Session::OnKey(const TerminalKey& key) {
    if (key.code == OAPI_KEY_Q && key.ctrl && !key.shift && !key.alt) {
        quit_ = true;
        return;
    }
    if (!overlay_.lines.empty()) {
        if (key.page != 0) {
            overlay_.scroll =
                std::max(0, overlay_.scroll + key.page * std::max(1, screen_.rows - 6));
            return;
        }
        overlay_.lines.clear();
        overlay_.holds = false;
        return;
    }
    if (key.page != 0) {
        screen_.hudScroll += key.page * std::max(1, screen_.rows - 6);
        screen_.hudScroll = std::max(0, screen_.hudScroll);
        return;
    }
    if (prompt_.kind != Prompt::None) {
        OnPromptKey(key);
        return;
    }
    if (key.text == ':' && !key.alt) {
        prompt_.kind = Prompt::Command;
        prompt_.line.StartCommand();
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
    if (answer > 0 && prompt_.kind == Prompt::None) holdForBox_ = true;
    if (answer > 0 || prompt_.kind != Prompt::None || OnRunnerKey(key)) return;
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

// A key while the command line or an input box is open: Escape closes it, Enter runs
// the command or confirms the entry, any other key edits the line.
void Session::OnPromptKey(const TerminalKey& key) {
    if (key.code == OAPI_KEY_ESCAPE && !key.alt) {
        if (prompt_.kind == Prompt::InputBox) {
            host_.Escape();
            log_.Catch(host_);
            hudStale_ = true;
        }
        prompt_.kind = Prompt::None;
        prompt_.line.Clear();
        FollowInputBox();
        return;
    }
    if (key.code == OAPI_KEY_RETURN && !key.alt) {
        const std::string line = prompt_.line.Text();
        if (prompt_.kind == Prompt::InputBox) {
            OnEntry(line);
            return;
        }
        prompt_.kind = Prompt::None;
        prompt_.line.Clear();
        OnCommandLine(line);
        FollowInputBox();
        return;
    }
    notice_.clear();
    prompt_.line.Edit(key, prompt_.kind == Prompt::Command);
}

// An entry confirmed in the open input box.
void Session::OnEntry(const std::string& line) {
    const int result = host_.TypeText(line);
    log_.Catch(host_);
    hudStale_ = true;
    // A refused entry leaves the box open with the text, to be mended.
    notice_ = result == 0 ? RefusalText(line) : "";
    if (result != 0) {
        prompt_.kind = Prompt::None;
        prompt_.line.Clear();
        // The station opens its next box a step later: what is typed until that step has
        // run (a pasted line, the next entry typed ahead) is the dialog's.
        holdForBox_ = true;
    }
    FollowInputBox();
}

// What the session says of an entry that the box refused: the entry itself stands in the
// row above, so the reason comes first and fits 80 columns.
std::string Session::RefusalText(const std::string& line) const {
    const std::string title = prompt_.box ? prompt_.box->title : "";
    std::string text = "not accepted (" + std::to_string(line.size()) + " character" +
                       (line.size() == 1 ? "" : "s") + ")";
    size_t least = 0, most = 0;
    if (InputBoxEntryChars(title.c_str(), &least, &most)) {
        if (line.size() < least) {
            text += ": the box takes " + std::to_string(least) + " characters or more";
            if (title.find("age") != std::string::npos) text += ", so an age of 7 is typed 07";
        } else if (line.size() > most) {
            text += ": the box takes at most " + std::to_string(most) + " characters";
        } else if (InputBoxTakesNumber(title.c_str())) {
            text += ": the box takes a number";
        }
    }
    return text + "; mend it and press Enter, or Escape";
}

// The bottom row follows the host's input box: one that opens takes the keyboard with
// its initial text; one that closes by itself (its vessel ended) gives it back.
void Session::FollowInputBox() {
    const sim::InputBoxInfo* box = host_.OpenInputBox();
    if (box && (prompt_.kind != Prompt::InputBox || box != prompt_.box)) {
        if (prompt_.kind == Prompt::Command) return; // the command line is finished first
        prompt_.kind = Prompt::InputBox;
        prompt_.line.StartEntry(box->initialText);
    } else if (!box && prompt_.kind == Prompt::InputBox) {
        prompt_.kind = Prompt::None;
        prompt_.line.Clear();
    }
    prompt_.box = box;
}

} // namespace runner
