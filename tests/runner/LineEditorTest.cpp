// The session's line editor: the command history that Up and Down go through, and the
// entry's limits and editing keys.
#include "runner/LineEditor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using runner::LineEditor;
using runner::TerminalKey;

// The code says which key was pressed, the text which character it gives; a text of 0 is a key
// that types nothing, such as Up or Backspace.
TerminalKey Key(unsigned code, char text = 0, bool ctrl = false, bool alt = false) {
    TerminalKey key;
    key.code = code;
    key.text = text;
    key.ctrl = ctrl;
    key.alt = alt;
    return key;
}

TEST(LineEditor, UpAndDownGoThroughTheCommandsKeptOnceEach) {
    LineEditor line;
    // "step" is remembered twice in a row but kept once, so three commands remain and the third Up
    // already reaches "warp 10".
    for (const char* command : {"warp 10", "step", "step", "run 60"})
        line.Remember(command);
    line.StartCommand();
    // The presses follow on from one another: a fourth Up stays at the oldest command, Down past
    // the newest gives the empty line, and the next Up starts again at "run 60".
    struct Case {
        unsigned key;
        const char* shows;
    } const cases[] = {
        {OAPI_KEY_UP, "run 60"},  {OAPI_KEY_UP, "step"},   {OAPI_KEY_UP, "warp 10"},
        {OAPI_KEY_UP, "warp 10"}, {OAPI_KEY_DOWN, "step"}, {OAPI_KEY_DOWN, "run 60"},
        {OAPI_KEY_DOWN, ""},      {OAPI_KEY_DOWN, ""},     {OAPI_KEY_UP, "run 60"},
    };
    for (const Case& c : cases) {
        line.Edit(Key(c.key), true);
        EXPECT_EQ(line.Text(), c.shows);
    }
    // An input box has no history: Up leaves its entry as it is.
    line.StartEntry("Liora");
    line.Edit(Key(OAPI_KEY_UP), false);
    EXPECT_EQ(line.Text(), "Liora");
}

TEST(LineEditor, TheHistoryKeepsTheNewestHundred) {
    LineEditor line;
    // This remembers 101 commands, "step 0" to "step 100"; the oldest is dropped, and 200 presses
    // of Up stop at "step 1".
    for (int i = 0; i <= 100; ++i)
        line.Remember("step " + std::to_string(i));
    line.StartCommand();
    for (int i = 0; i < 200; ++i)
        line.Edit(Key(OAPI_KEY_UP), true);
    EXPECT_EQ(line.Text(), "step 1");
}

TEST(LineEditor, AnEntryTakesWhatABoxTakesAndItsEditingKeys) {
    LineEditor line;
    line.StartEntry(std::string(300, 'x'));
    EXPECT_EQ(line.Text().size(), LineEditor::kMostChars);
    line.Edit(Key(OAPI_KEY_Y, 'y'), false);
    EXPECT_EQ(line.Text(), std::string(LineEditor::kMostChars, 'x'))
        << "a full entry takes no more";
    line.Edit(Key(OAPI_KEY_BACK), false);
    line.Edit(Key(OAPI_KEY_Y, 'y'), false);
    line.Edit(Key(OAPI_KEY_Z, 'z', false, true), false); // Alt+z is no character
    EXPECT_EQ(line.Text(), std::string(LineEditor::kMostChars - 1, 'x') + "y");
    // Ctrl+U empties the entry, and Backspace on an empty entry must leave it empty.
    line.Edit(Key(OAPI_KEY_U, 0, true), false);
    EXPECT_EQ(line.Text(), "");
    line.Edit(Key(OAPI_KEY_BACK), false);
    EXPECT_EQ(line.Text(), "");
}

} // namespace
