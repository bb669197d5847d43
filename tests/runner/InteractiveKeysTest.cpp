// The bytes a terminal sends, read as simulator keys by the interactive session, the
// screen's fitting of the HUD picture to the rows it has, and the resume command's words.
#include "runner/ScreenText.h"
#include "runner/ShellWord.h"
#include "runner/TerminalKeys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using runner::DecodeTerminalKey;
using runner::TerminalKey;

// One row of the decoding table: the bytes of a single key press and what they must decode to. A
// code of 0 stands for bytes that are taken but give no key.
struct KeyCase {
    const char* bytes;
    size_t length; // 0: strlen(bytes)
    unsigned code;
    bool shift, ctrl, alt;
    const char* why;
};

TEST(InteractiveKeys, TerminalBytesAreSimulatorKeys) {
    // Ctrl with a letter sends the letter's place in the alphabet, so 0x13 is 19, S. In sequences
    // such as "1;2D" the second parameter is one more than the modifier bits (Shift 1, Alt 2, Ctrl
    // 4): 6 gives 5, Shift and Ctrl. The literal of ESC before e is split because a hex escape
    // would take the e as another digit.
    const KeyCase cases[] = {
        {"e", 0, OAPI_KEY_E, false, false, false, "a letter"},
        {"C", 0, OAPI_KEY_C, true, false, false, "upper case is Shift"},
        {"9", 0, OAPI_KEY_9, false, false, false, "a digit"},
        {"(", 0, OAPI_KEY_9, true, false, false, "a shifted digit is Shift with the digit"},
        {")", 0, OAPI_KEY_0, true, false, false, "Shift+0"},
        {"!", 0, OAPI_KEY_1, true, false, false, "Shift+1"},
        {"\x13", 0, OAPI_KEY_S, false, true, false, "Ctrl+S, which flow control would eat"},
        {"\x0f", 0, OAPI_KEY_O, false, true, false, "Ctrl+O"},
        {"\x06", 0, OAPI_KEY_F, false, true, false, "Ctrl+F"},
        {"\x11", 0, OAPI_KEY_Q, false, true, false, "Ctrl+Q"},
        {"\r", 0, OAPI_KEY_RETURN, false, false, false, "Enter"},
        {"\x7f", 0, OAPI_KEY_BACK, false, false, false, "Backspace"},
        {"\t", 0, OAPI_KEY_TAB, false, false, false, "Tab is not Ctrl+I"},
        {"+", 0, OAPI_KEY_ADD, false, false, false, "plus is the numpad plus"},
        {"-", 0, OAPI_KEY_SUBTRACT, false, false, false, "minus is the numpad minus"},
        {" ", 0, OAPI_KEY_SPACE, false, false, false, "Space"},
        {"\x1bOk", 0, OAPI_KEY_ADD, false, false, false, "numpad plus, application keypad"},
        {"\x1bOm", 0, OAPI_KEY_SUBTRACT, false, false, false, "numpad minus, application keypad"},
        {"\x1b[A", 0, OAPI_KEY_UP, false, false, false, "Up"},
        {"\x1bOB", 0, OAPI_KEY_DOWN, false, false, false, "Down, application cursor mode"},
        {"\x1b[1;2D", 0, OAPI_KEY_LEFT, true, false, false, "Shift+Left"},
        {"\x1b[1;5C", 0, OAPI_KEY_RIGHT, false, true, false, "Ctrl+Right"},
        {"\x1bOP", 0, OAPI_KEY_F1, false, false, false, "F1, xterm"},
        {"\x1b[15~", 0, OAPI_KEY_F5, false, false, false, "F5"},
        {"\x1b[17~", 0, OAPI_KEY_F6, false, false, false, "F6 (16 is no key)"},
        {"\x1b[18~", 0, OAPI_KEY_F7, false, false, false, "F7"},
        {"\x1b[19~", 0, OAPI_KEY_F8, false, false, false, "F8"},
        {"\x1b[19;6~", 0, OAPI_KEY_F8, true, true, false, "Shift+Ctrl+F8"},
        {"\x1b[24~", 0, OAPI_KEY_F12, false, false, false, "F12"},
        {"\x1b[[E", 0, OAPI_KEY_F5, false, false, false, "F5, Linux console"},
        {"\x1b"
         "e",
         0, OAPI_KEY_E, false, false, true, "ESC before a key is Alt"},
        {"\x1b[3~", 0, 0, false, false, false, "Delete is no station key"},
        {"\xc3\xa9", 0, 0, false, false, false, "a character beyond ASCII is no key"},
        {"\0", 1, 0, false, false, false, "NUL is no key"},
    };
    for (const KeyCase& c : cases) {
        // The NUL row must give its length, since strlen would stop at its first byte and return
        // 0.
        const size_t length = c.length ? c.length : std::strlen(c.bytes);
        TerminalKey key;
        // The result is the number of bytes taken. Even bytes that are no key must be taken whole,
        // or their tail would be read as further keys. The false says that more bytes may still
        // come.
        EXPECT_EQ(DecodeTerminalKey(c.bytes, length, false, &key), length) << c.why;
        EXPECT_EQ(key.code, c.code) << c.why;
        EXPECT_EQ(key.shift, c.shift) << c.why;
        EXPECT_EQ(key.ctrl, c.ctrl) << c.why;
        EXPECT_EQ(key.alt, c.alt) << c.why;
    }
}

TEST(InteractiveKeys, EscapeWaitsForTheRestOfASequence) {
    TerminalKey key;
    // The start of a sequence waits while more may come ...
    for (const char* start : {"\x1b", "\x1b[", "\x1b[1", "\x1b[15", "\x1bO", "\x1b[["})
        EXPECT_EQ(DecodeTerminalKey(start, std::strlen(start), false, &key), 0u) << start + 1;
    // ... and ESC alone, when nothing came after it in time, is the Escape key.
    EXPECT_EQ(DecodeTerminalKey("\x1b", 1, true, &key), 1u);
    EXPECT_EQ(key.code, static_cast<unsigned>(OAPI_KEY_ESCAPE));
    EXPECT_FALSE(key.alt);
    // Two keys in one read are taken one at a time.
    const std::string two = "\x1b[17~s";
    // Five of the six bytes belong to F6; the result is the offset at which the next call starts,
    // on the s.
    EXPECT_EQ(DecodeTerminalKey(two.data(), two.size(), false, &key), 5u);
    EXPECT_EQ(key.code, static_cast<unsigned>(OAPI_KEY_F6));
    EXPECT_EQ(DecodeTerminalKey(two.data() + 5, 1, false, &key), 1u);
    EXPECT_EQ(key.code, static_cast<unsigned>(OAPI_KEY_S));
    // A long run of parameters cannot overrun anything and is no key.
    const std::string junk = "\x1b[" + std::string(200, '9') + ";;;;;;;;;;7~";
    // The whole run is taken, so none of its digits is left to arrive as a typed key.
    EXPECT_EQ(DecodeTerminalKey(junk.data(), junk.size(), false, &key), junk.size());
    EXPECT_EQ(key.code, 0u);
}

TEST(InteractiveKeys, PrintableTextForPromptsAndPagingKeys) {
    TerminalKey key;
    DecodeTerminalKey("O", 1, false, &key);
    // The text keeps the case as typed, while the key code carries it as Shift.
    EXPECT_EQ(key.text, 'O');
    DecodeTerminalKey("\x0f", 1, false, &key);
    EXPECT_EQ(key.text, 0) << "a control key types nothing into a prompt";
    DecodeTerminalKey("\x1b[5~", 4, false, &key);
    EXPECT_EQ(key.page, -1);
    DecodeTerminalKey("\x1b[6~", 4, false, &key);
    EXPECT_EQ(key.page, 1);
}

// Rows of a picture: "x" rows hold text, "." rows are blank.
std::vector<std::string> Picture(const std::string& pattern) {
    // Blank rows hold spaces and colour codes rather than being empty, so a blankness check has to
    // look past the escapes.
    std::vector<std::string> lines;
    for (char c : pattern)
        lines.push_back(c == 'x' ? "\x1b[38;2;1;2;3mtext\x1b[0m" : "\x1b[48;2;0;0;0m    \x1b[0m");
    return lines;
}

// Reverses Picture, so that a fitted picture can be compared as a short pattern.
std::string Pattern(const std::vector<std::string>& lines) {
    std::string pattern;
    for (const std::string& line : lines)
        pattern += runner::IsBlankAnsiLine(line) ? '.' : 'x';
    return pattern;
}

TEST(InteractiveScreen, HudRowsFitByTakingBlankRowsFromTheLongestGaps) {
    struct Case {
        const char* picture;
        int rows;
        const char* shown;
        const char* why;
    } cases[] = {
        {"x..x.x", 6, "x..x.x", "room for all: nothing changes"},
        {"x...x.x", 5, "x.x.x", "the long gap shrinks first, the blocks stay apart"},
        {"x.x.x", 3, "xxx", "every blank row goes when needed"},
        {"xxxx..", 2, "xxxx", "texts alone need more rows: all of them stay, to scroll"},
    };
    // In the second case 7 rows must become 5: the gap of three gives up two rows and the gap of
    // one stays. In the last, both blanks go and four rows remain, more than the two asked for.
    for (const Case& c : cases)
        EXPECT_EQ(Pattern(runner::FitLines(Picture(c.picture), c.rows)), c.shown) << c.why;
}

TEST(InteractiveScreen, LinesAreCutToTheTerminalWidthKeepingTheirColours) {
    const std::string line = "\x1b[48;2;0;0;0m\x1b[38;2;9;9;9mabcdef\x1b[0m";
    // Colour codes take no columns, so the width of 3 counts only abc. The expected line ends in
    // two resets where the input has one.
    EXPECT_EQ(runner::ClipAnsiLine(line, 3), "\x1b[48;2;0;0;0m\x1b[38;2;9;9;9mabc\x1b[0m\x1b[0m");
    // ESC, the tab and the byte 0xff each become one question mark; the rest of the sequence stays
    // as plain text.
    EXPECT_EQ(runner::PrintableText("a\x1b[2Jb\tc\xff"), "a?[2Jb?c?")
        << "outside text cannot steer the terminal";
}

TEST(InteractiveScreen, LastMessageRowsStayInSightUpToTheirLastText) {
    std::vector<std::string> lines = Picture("x.xx..");
    lines[2] = "\x1b[38;2;0;255;0mLast message:\x1b[0m";
    // The pair is the label's row and the number of rows from there: rows 2 and 3 hold text, and
    // the blank rows 4 and 5 are left out although three were allowed. The extra parentheses keep
    // the macro from splitting its arguments at the template's comma.
    EXPECT_EQ(runner::PinnedRows(lines, "Last message:", 3), (std::pair<size_t, size_t>{2, 2}));
    EXPECT_EQ(runner::PinnedRows(lines, "Last message:", 1), (std::pair<size_t, size_t>{2, 1}));
    // Without the label the count is 0; the first number is not checked.
    EXPECT_EQ(runner::PinnedRows(Picture("xx"), "Last message:", 3).second, 0u);
}

TEST(InteractiveScreen, DescriptionsWrapAtBlanks) {
    using Rows = std::vector<std::string>;
    EXPECT_EQ(runner::WrapText("one two three", 8), (Rows{"one two", "three"}));
    // A word longer than the width is cut at the width.
    EXPECT_EQ(runner::WrapText("abcdefghij", 4), (Rows{"abcd", "efgh", "ij"}));
    // Empty text still gives one row, an empty one.
    EXPECT_EQ(runner::WrapText("", 4), (Rows{""}));
}

TEST(InteractiveScreen, ResumeCommandWordsAreQuotedForTheShell) {
    EXPECT_EQ(runner::ShellWord("build/demo"), "build/demo");
    EXPECT_EQ(runner::ShellWord("Scenarios/(Current state).scn"),
              "'Scenarios/(Current state).scn'");
    // Nothing can be escaped inside single quotes, so the quote closes, an escaped quote follows
    // and a new quote opens. The dollar sign stays literal.
    EXPECT_EQ(runner::ShellWord("it's $HOME"), "'it'\\''s $HOME'");
    // Unquoted, an empty word would vanish from the command line and shift the arguments after it.
    EXPECT_EQ(runner::ShellWord(""), "''");
}

} // namespace
