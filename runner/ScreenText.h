// Text helpers of the interactive screen: lines of ANSI-coloured text cut to the
// terminal's width, and the HUD picture's rows fitted to the rows the terminal has.
// Header only, so that the tests can read it without the runner.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace runner {

// A number with this many decimals.
inline std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Simulation time as days and hh:mm:ss ("0d 00:01:05").
inline std::string DayClock(double seconds) {
    const double whole = std::floor(std::max(0.0, seconds));
    const long long total = whole < 9e15 ? static_cast<long long>(whole) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", total / 86400, total / 3600 % 24,
                  total / 60 % 60, total % 60);
    return text;
}

// Outside text (vessel names, the debug line, titles) as printable ASCII, so that it
// cannot move the terminal's cursor or change its settings.
inline std::string PrintableText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text)
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    return out;
}

// Length of the escape sequence starting at `i` ("ESC [ ... final"), 0 when none does.
inline size_t EscapeLength(const std::string& line, size_t i) {
    if (line[i] != '\x1b' || i + 1 >= line.size() || line[i + 1] != '[') return 0;
    size_t j = i + 2;
    while (j < line.size() && !(line[j] >= 0x40 && line[j] <= 0x7E))
        ++j;
    return j < line.size() ? j - i + 1 : line.size() - i;
}

// The line with at most `columns` visible characters; its escape sequences are kept, and
// the colours are reset at the end.
inline std::string ClipAnsiLine(const std::string& line, int columns) {
    std::string out;
    int visible = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t escape = EscapeLength(line, i);
        if (escape > 0) {
            out.append(line, i, escape);
            i += escape;
            continue;
        }
        if (line[i] == '\n') break;
        if (visible < columns) {
            out += line[i];
            ++visible;
        }
        ++i;
    }
    out += "\x1b[0m";
    return out;
}

// The characters of the line that the terminal shows, without its escape sequences.
inline std::string VisibleText(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        const size_t escape = EscapeLength(line, i);
        if (escape > 0) {
            i += escape;
            continue;
        }
        out += line[i++];
    }
    return out;
}

inline bool IsBlankAnsiLine(const std::string& line) {
    for (size_t i = 0; i < line.size();) {
        const size_t escape = EscapeLength(line, i);
        if (escape > 0) {
            i += escape;
            continue;
        }
        if (line[i] != ' ' && line[i] != '\n') return false;
        ++i;
    }
    return true;
}

// A line of plain text broken at blanks into rows of at most `columns` characters (a
// word longer than a row is cut); an empty line stays one empty row.
inline std::vector<std::string> WrapText(const std::string& line, int columns) {
    std::vector<std::string> rows;
    const size_t width = static_cast<size_t>(columns > 0 ? columns : 1);
    std::string rest = line;
    while (rest.size() > width) {
        size_t cut = rest.rfind(' ', width);
        if (cut == std::string::npos || cut == 0) cut = width;
        rows.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    }
    rows.push_back(rest);
    return rows;
}

// A row of ANSI text longer than `columns` broken at blanks into rows that fit, each in
// the colour the row starts with and indented as it is; a row that fits stays as it is.
inline std::vector<std::string> WrapAnsiLine(const std::string& line, int columns) {
    const std::string text = VisibleText(line);
    if (static_cast<int>(text.size()) <= columns) return {line};
    std::string colour;
    for (size_t i = 0; i < line.size();) {
        const size_t escape = EscapeLength(line, i);
        if (escape == 0) {
            if (line[i] != ' ') break;
            ++i;
            continue;
        }
        colour.append(line, i, escape);
        i += escape;
    }
    const size_t start = text.find_first_not_of(' ');
    const size_t indent = start == std::string::npos ? 0 : start;
    const int room = std::max(1, columns - static_cast<int>(indent));
    std::vector<std::string> rows;
    for (const std::string& row : WrapText(text.substr(indent), room))
        rows.push_back(colour + std::string(indent, ' ') + row);
    return rows;
}

// Splits a picture into its lines (without the line ends).
inline std::vector<std::string> SplitLines(const std::string& picture) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < picture.size()) {
        size_t end = picture.find('\n', start);
        if (end == std::string::npos) end = picture.size();
        lines.push_back(picture.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Fits the HUD's rows into `rows` terminal rows by taking out blank rows, always one
// from the longest run of blank rows, so that the texts keep their order and the blocks
// of the HUD stay apart as long as there is room to show it. When the texts alone need
// more rows than there are, every blank row goes and the caller scrolls.
inline std::vector<std::string> FitLines(std::vector<std::string> lines, int rows) {
    while (static_cast<int>(lines.size()) > rows) {
        size_t bestEnd = 0, bestLength = 0, runLength = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            runLength = IsBlankAnsiLine(lines[i]) ? runLength + 1 : 0;
            if (runLength > bestLength) {
                bestLength = runLength;
                bestEnd = i;
            }
        }
        if (bestLength == 0) break;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(bestEnd));
    }
    return lines;
}

// The rows of a HUD picture that stay in sight while the rest scrolls: the row that shows
// `marker` and the rows after it up to the last one that is not blank, at most `most`.
// Answers the first row and the number of rows; no rows when no row shows the marker.
inline std::pair<size_t, size_t> PinnedRows(const std::vector<std::string>& lines,
                                            const std::string& marker, size_t most) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (VisibleText(lines[i]).find(marker) == std::string::npos) continue;
        size_t count = 1;
        for (size_t j = i + 1; j < lines.size() && j - i < most; ++j)
            if (!IsBlankAnsiLine(lines[j])) count = j - i + 1;
        return {i, count};
    }
    return {0, 0};
}

} // namespace runner
