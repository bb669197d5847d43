// The session's line editor and its history.
#include "LineEditor.h"

namespace runner {

// Edits one line of text, a key at a time, for input boxes and the command line alike, with a
// history walked by an index that equals the history's size while no earlier command is shown.
void LineEditor::StartEntry(const std::string& initialText) {
    text_ = initialText.substr(0, kMostChars);
}

void LineEditor::StartCommand() {
    text_.clear();
    historyAt_ = history_.size();
}

void LineEditor::Edit(const TerminalKey& key, bool history) {
    if (key.code == OAPI_KEY_BACK) {
        if (!text_.empty()) text_.pop_back();
        return;
    }
    if (history && (key.code == OAPI_KEY_UP || key.code == OAPI_KEY_DOWN)) {
        if (key.code == OAPI_KEY_UP && historyAt_ > 0) --historyAt_;
        if (key.code == OAPI_KEY_DOWN && historyAt_ < history_.size()) ++historyAt_;
        // Going down past the newest command empties the line; text typed before the first Up is
        // not kept.
        text_ = historyAt_ < history_.size() ? history_[historyAt_] : "";
        return;
    }
    if (key.ctrl && key.code == OAPI_KEY_U) {
        text_.clear();
        return;
    }
    if (key.text != 0 && !key.alt && text_.size() < kMostChars) text_ += key.text;
}

void LineEditor::Remember(const std::string& line) {
    if (history_.empty() || history_.back() != line) history_.push_back(line);
    if (history_.size() > kMostRemembered) history_.erase(history_.begin());
}

} // namespace runner
