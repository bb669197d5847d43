// SVG and ANSI pictures of a recorded HUD frame.
#include "HudPictures.h"

#include "simapi/Sketchpad.h"

#include <algorithm>
#include <cstdio>

namespace runner {

namespace {

constexpr uint32_t kBackground = 0x0C1016; // a dark screen, as the HUD is seen over space

int LineHeight(int height) {
    return StationLineHeight(height);
}

// The canvas keeps the simulator's colours (blue in the high byte); pictures want red first.
uint32_t Rgb(COLORREF colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// Where a text starts, in columns, for its alignment and length.
int StartColumn(const sim::HudText& t, int columnWidth) {
    const int length = static_cast<int>(t.text.size());
    const int column = t.x / columnWidth;
    if (t.align == oapi::Sketchpad::CENTER) return column - length / 2;
    if (t.align == oapi::Sketchpad::RIGHT) return column - length;
    return column;
}

const char* SvgAnchor(unsigned align) {
    if (align == oapi::Sketchpad::CENTER) return " text-anchor=\"middle\"";
    if (align == oapi::Sketchpad::RIGHT) return " text-anchor=\"end\"";
    return "";
}

// Texts come from files and names on disk: anything that is not printable ASCII is
// written as a character reference (Latin-1), and control bytes, which XML does not
// allow, as a question mark.
void AppendXmlText(std::string& out, const std::string& text) {
    for (unsigned char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += '?';
            } else if (c >= 0x80) {
                char ref[12];
                std::snprintf(ref, sizeof ref, "&#x%X;", c);
                out += ref;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

std::string HexColour(uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
    return text;
}

} // namespace

std::string DrawHudSvg(const std::vector<sim::HudText>& texts, int width, int height) {
    const int a = LineHeight(height);
    std::string out;
    char head[512];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                  "viewBox=\"0 0 %d %d\">\n"
                  "<rect x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n"
                  "<g font-family=\"DejaVu Sans Mono, monospace\" font-size=\"%d\" "
                  "xml:space=\"preserve\">\n",
                  width, height, width, height, width, height, HexColour(kBackground).c_str(),
                  std::max(1, a - 1));
    out += head;
    for (const sim::HudText& t : texts) {
        if (t.text.empty()) continue;
        char tag[160];
        std::snprintf(
            tag, sizeof tag,
            "<text x=\"%d\" y=\"%d\" fill=\"%s\" dominant-baseline=\"text-before-edge\"%s>", t.x,
            t.y, HexColour(Rgb(t.colour)).c_str(), SvgAnchor(t.align));
        out += tag;
        AppendXmlText(out, t.text);
        out += "</text>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}

std::string DrawHudAnsi(const std::vector<sim::HudText>& texts, int width, int height) {
    const int a = LineHeight(height);
    const int rows = std::max(1, height / a);
    int columns = std::max(1, width / a);

    struct Cell {
        char c = ' ';
        uint32_t rgb = 0;
    };
    // Texts are laid out first, so that one reaching past the right edge widens the
    // picture instead of being cut.
    struct Placed {
        int row, column;
        const sim::HudText* text;
    };
    std::vector<Placed> placed;
    for (const sim::HudText& t : texts) {
        const int row = t.y / a;
        if (t.text.empty() || row < 0 || row >= rows) continue;
        const int length = static_cast<int>(t.text.size());
        const int column = std::max(0, StartColumn(t, a));
        columns = std::max(columns, column + length);
        placed.push_back({row, column, &t});
    }

    std::vector<std::vector<Cell>> grid(rows, std::vector<Cell>(columns));
    for (const Placed& p : placed) {
        int column = p.column;
        for (unsigned char c : p.text->text) {
            // Printable ASCII only: a control byte would move the terminal's cursor.
            grid[p.row][column].c = (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
            grid[p.row][column].rgb = Rgb(p.text->colour);
            ++column;
        }
    }

    std::string out;
    char escape[48];
    std::snprintf(escape, sizeof escape, "\x1b[48;2;%u;%u;%um", (kBackground >> 16) & 0xFF,
                  (kBackground >> 8) & 0xFF, kBackground & 0xFF);
    const std::string background = escape;
    for (const std::vector<Cell>& line : grid) {
        out += background;
        uint32_t current = 0xFFFFFFFFu;
        for (const Cell& cell : line) {
            if (cell.c != ' ' && cell.rgb != current) {
                current = cell.rgb;
                std::snprintf(escape, sizeof escape, "\x1b[38;2;%u;%u;%um", (current >> 16) & 0xFF,
                              (current >> 8) & 0xFF, current & 0xFF);
                out += escape;
            }
            out += cell.c;
        }
        out += "\x1b[0m\n";
    }
    return out;
}

} // namespace runner
