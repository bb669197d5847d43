// The session's screen, row by row.
#include "SessionScreen.h"

#include "HudPictures.h"
#include "ScreenText.h"

#include <algorithm>
#include <cstdio>

namespace runner {

namespace {

// The key hints fit 80 columns.
const char kHints[] = "Ctrl+Q quit  : command  :help keys  t/r warp  Ctrl+P pause  F3 next vessel";
const char kScrollHints[] = "(PgUp/PgDn)  Ctrl+Q quit  : command  :help";
const char kOverlayHints[] = "any key goes on  PgUp/PgDn scroll  Ctrl+Q quit";
// The station's HUD row that heads its last message, kept in sight when the HUD scrolls.
const char kLastMessageMarker[] = "Last message:";
constexpr size_t kMostPinnedRows = 3;
// The rows above and below the HUD: status, debug line, prompt and hint.
constexpr int kRowsAroundHud = 4;

// A row of plain text, cut or padded to exactly `columns` characters.
std::string Row(const std::string& text, int columns) {
    std::string row = PrintableText(text);
    if (static_cast<int>(row.size()) > columns) row.resize(static_cast<size_t>(columns));
    row.append(static_cast<size_t>(columns) - row.size(), ' ');
    return row;
}

std::string WarpText(double warp) {
    char text[64];
    std::snprintf(text, sizeof text, "%gx", warp);
    return text;
}

// The focus, the simulation time as days and hh:mm:ss and as MJD, the time acceleration,
// the last sound played, and what else the session is in.
std::string StatusText(const ScreenContent& c) {
    std::string status = " " + (c.focus ? *c.focus : std::string("(no vessel)")) + "   " +
                         DayClock(c.simTime) + "  MJD " + Fixed(c.mjd, 5) + "   warp " +
                         WarpText(c.warp);
    if (c.lastSound) {
        std::string name = c.lastSound;
        const size_t slash = name.find_last_of("\\/");
        if (slash != std::string::npos) name = name.substr(slash + 1);
        status += "   sound " + name;
    }
    if (c.paused) status += "   PAUSED";
    if (!c.hotkeyNote.empty()) status += "   " + c.hotkeyNote;
    return status;
}

// The rows of the HUD's place: those that scroll, and those kept in sight below them.
struct HudArea {
    std::vector<std::string> lines;
    std::vector<std::string> pinned;
};

std::vector<std::string> OverlayLines(const ScreenContent& c) {
    std::vector<std::string> lines;
    for (const std::string& line : c.overlay)
        for (const std::string& row : WrapText(PrintableText(line), c.columns - 1))
            lines.push_back("\x1b[0m" + Row(row, c.columns));
    return lines;
}

std::vector<std::string> NoHudLines(const ScreenContent& c) {
    return {Row("", c.columns),
            Row("  " + (c.focus ? *c.focus : std::string("No vessel")) +
                    " has no HUD of its own  (F3 or :focus NAME for another vessel)",
                c.columns)};
}

// Breaks the station's last message into rows that fit the terminal's width, instead of
// cutting it. Answers the rows it takes now.
size_t WrapLastMessage(std::vector<std::string>& lines, int columns) {
    const std::pair<size_t, size_t> message =
        PinnedRows(lines, kLastMessageMarker, kMostPinnedRows);
    if (message.second == 0) return 0;
    std::vector<std::string> wrapped;
    for (size_t i = message.first; i < message.first + message.second; ++i)
        for (const std::string& row : WrapAnsiLine(lines[i], columns - 1))
            wrapped.push_back(row);
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(message.first);
    lines.erase(first, first + static_cast<std::ptrdiff_t>(message.second));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(message.first), wrapped.begin(),
                 wrapped.end());
    return wrapped.size();
}

// When the HUD has more rows than there is room for, its last message leaves the rows
// that scroll and stays below them.
void PinLastMessage(HudArea& area, int hudRows, size_t messageRows) {
    const std::pair<size_t, size_t> pin =
        PinnedRows(area.lines, kLastMessageMarker, kMostPinnedRows + messageRows);
    if (pin.second == 0) return;
    const auto first = area.lines.begin() + static_cast<std::ptrdiff_t>(pin.first);
    const auto last = first + static_cast<std::ptrdiff_t>(pin.second);
    area.pinned.assign(first, last);
    area.lines.erase(first, last);
    // On a terminal with very few rows the message itself stays, its heading goes, and
    // the HUD above it has at least one row when there is room.
    const size_t most = static_cast<size_t>(std::max(1, hudRows - 1));
    if (area.pinned.size() > most && area.pinned.size() > 1) area.pinned.erase(area.pinned.begin());
    if (area.pinned.size() > static_cast<size_t>(hudRows))
        area.pinned.resize(static_cast<size_t>(hudRows));
}

// The HUD in its colours, as wide as the terminal, fitted to `hudRows`.
HudArea HudLines(const ScreenContent& c, int hudRows) {
    HudArea area;
    const int lineHeight = StationLineHeight(c.hudHeight);
    area.lines = SplitLines(DrawHudAnsi(c.hud, c.columns * lineHeight, c.hudHeight));
    const size_t messageRows = WrapLastMessage(area.lines, c.columns);
    area.lines = FitLines(std::move(area.lines), hudRows);
    if (static_cast<int>(area.lines.size()) > hudRows) PinLastMessage(area, hudRows, messageRows);
    return area;
}

// The row above the hint: a long command's progress, the prompt, or the last notice.
std::string PromptRow(const ScreenContent& c, int width) {
    if (!c.running.empty())
        return "\x1b[0;1m" +
               Row("running " + c.running + ": " + Fixed(c.runningDone * 100, 0) +
                       " %   Ctrl+C stops it",
                   width) +
               "\x1b[0m";
    if (c.prompt == Prompt::None) return "\x1b[0m" + Row(c.notice, width);
    std::string prompt;
    if (c.prompt == Prompt::InputBox && c.boxTitle) {
        prompt = PrintableText(*c.boxTitle) + ": ";
    } else if (c.prompt == Prompt::Command) {
        prompt = ":";
    }
    // The cursor and the end of a long entry stay in sight: a long title gives up its end
    // first ("Enter new crew's na...: "), then the entry its start ("<...").
    const int least = std::min(20, width / 3);
    if (static_cast<int>(prompt.size() + c.entry.size()) + 1 > width &&
        static_cast<int>(prompt.size()) > width - least) {
        const int keep = std::max(4, width - least - 5);
        prompt = prompt.substr(0, static_cast<size_t>(keep)) + "...: ";
    }
    std::string shown = c.entry;
    const int room = width - static_cast<int>(prompt.size()) - 1;
    if (room > 1 && static_cast<int>(shown.size()) > room)
        shown = "<" + shown.substr(shown.size() - static_cast<size_t>(room - 1));
    return "\x1b[0;1m" + Row(prompt + shown + "_", width) + "\x1b[0m";
}

// The last rows: the key hint, which rows of the HUD are shown while it scrolls, or why
// an entry was refused (said under it, until the entry changes). A reason longer than the
// row goes on in rows above the last, at most `mostRows`.
std::vector<std::string> HintRows(const ScreenContent& c, int width, int scroll, int scrollRows,
                                  size_t lineCount, int mostRows) {
    std::string hint = kHints;
    if (!c.overlay.empty()) {
        hint = kOverlayHints;
    } else if (c.prompt != Prompt::None && c.running.empty() && !c.notice.empty()) {
        std::vector<std::string> rows;
        for (const std::string& row : WrapText(PrintableText("(" + c.notice + ")"), width)) {
            if (static_cast<int>(rows.size()) >= std::max(1, mostRows)) break;
            rows.push_back("\x1b[0;1m" + Row(row, width) + "\x1b[0m");
        }
        return rows;
    } else if (static_cast<int>(lineCount) > scrollRows) {
        hint = "HUD rows " + std::to_string(scroll + 1) + "-" +
               std::to_string(std::min<int>(static_cast<int>(lineCount), scroll + scrollRows)) +
               " of " + std::to_string(lineCount) + " " + kScrollHints;
    }
    return {"\x1b[0;2m" + Row(hint, width) + "\x1b[0m"};
}

// The status rows: the status broken at blanks into rows of the terminal's width, at
// most `mostRows`, so that nothing of it is cut at the right edge.
std::vector<std::string> StatusRows(const ScreenContent& c, int mostRows) {
    std::vector<std::string> rows;
    for (const std::string& row : WrapText(PrintableText(StatusText(c)), c.columns)) {
        if (static_cast<int>(rows.size()) >= std::max(1, mostRows)) break;
        rows.push_back("\x1b[0;7m" + Row(row, c.columns) + "\x1b[0m");
    }
    return rows;
}

} // namespace

std::string ComposeScreen(const ScreenContent& c, int* scroll) {
    std::string frame = "\x1b[H";
    auto rowAt = [&](int row) { frame += "\x1b[" + std::to_string(row) + ";1H"; };

    // Rows the status and a long reason take beyond one each, while the HUD keeps most.
    const int spareRows = std::max(0, (c.rows - kRowsAroundHud) / 4);
    const std::vector<std::string> status = StatusRows(c, 1 + spareRows / 2);
    int row = 1;
    for (const std::string& statusRow : status) {
        rowAt(row++);
        frame += statusRow;
    }
    rowAt(row++);
    frame += "\x1b[0;33m" + Row(c.debug.empty() ? "" : "debug: " + c.debug, c.columns) + "\x1b[0m";

    // One column is left free so that the terminal never scrolls at the last cell.
    const int width = std::max(1, c.columns - 1);
    const int hintRowsMost = 1 + spareRows - static_cast<int>(status.size() - 1);
    // The hint's rows depend on the HUD's scroll only in their text, not in their count.
    const size_t hintCount = HintRows(c, width, 0, 0, 0, hintRowsMost).size();

    // The HUD, or the text shown instead of it.
    const int hudRows = std::max(0, c.rows - kRowsAroundHud - static_cast<int>(status.size()) + 1 -
                                        static_cast<int>(hintCount) + 1);
    HudArea area;
    if (!c.overlay.empty()) {
        area.lines = OverlayLines(c);
    } else if (c.hud.empty()) {
        area.lines = NoHudLines(c);
    } else {
        area = HudLines(c, hudRows);
    }
    const int scrollRows = hudRows - static_cast<int>(area.pinned.size());
    const int maxScroll = std::max(0, static_cast<int>(area.lines.size()) - scrollRows);
    *scroll = std::min(*scroll, maxScroll);
    for (int r = 0; r < hudRows; ++r) {
        rowAt(row + r);
        if (r < scrollRows) {
            const size_t index = static_cast<size_t>(*scroll + r);
            if (index < area.lines.size()) frame += ClipAnsiLine(area.lines[index], c.columns);
        } else {
            frame += ClipAnsiLine(area.pinned[static_cast<size_t>(r - scrollRows)], c.columns);
        }
        frame += "\x1b[0m\x1b[K";
    }

    const std::vector<std::string> hint =
        HintRows(c, width, *scroll, scrollRows, area.lines.size(), hintRowsMost);
    rowAt(c.rows - static_cast<int>(hint.size()));
    frame += PromptRow(c, width);
    for (size_t h = 0; h < hint.size(); ++h) {
        rowAt(c.rows - static_cast<int>(hint.size()) + 1 + static_cast<int>(h));
        frame += hint[h];
    }
    return frame;
}

} // namespace runner
