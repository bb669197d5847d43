// The line the session's bottom row edits: the command line or an open input box's
// entry, and the command line's history of earlier commands.
#pragma once

#include "TerminalKeys.h"

#include <string>
#include <vector>

namespace runner {

class LineEditor {
  public:
    // The simulator's input boxes take at most this many characters.
    static constexpr size_t kMostChars = 255;
    static constexpr size_t kMostRemembered = 100;

    const std::string& Text() const { return text_; }
    void Clear() { text_.clear(); }
    // An input box's entry, starting from its initial text (cut to what a box takes).
    void StartEntry(const std::string& initialText);
    // The command line, empty; Up goes back from the newest command kept.
    void StartCommand();
    // One key of editing: Backspace deletes a character, Ctrl+U the whole line, a
    // printable character is added; with `history`, Up and Down go through the earlier
    // commands.
    void Edit(const TerminalKey& key, bool history);
    // Keeps a command line that was run, unless it repeats the newest one kept.
    void Remember(const std::string& line);

  private:
    std::string text_;
    std::vector<std::string> history_;
    size_t historyAt_ = 0;
};

} // namespace runner
