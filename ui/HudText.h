// Ready-made display text of the station: crew lines, cargo lines, help text and the
// last message, rebuilt on events so that the HUD formats none of it per frame.
#pragma once

#include "cargo/CargoManager.h"
#include "crew/CrewManager.h"
#include "ui/StationSettings.h"

#include <cstdint>

constexpr int kMessageChars = 1000;
constexpr int kCrewLineCount = 10;
constexpr int kCrewLineChars = 255;
constexpr int kCargoLineCount = kStationCargoSlots; // one line per slot the station declares
static_assert(kStationCargoSlots <= kCargoSlots, "the station declares slots of the cargo system");
constexpr int kCargoLineChars = 256;
constexpr int kHelpLineCount = 50;
constexpr int kHelpLineChars = 512;
// A physical line of the help file longer than this goes on in the next help line.
constexpr int kHelpReadChars = 499;

struct CrewLines {
    int32_t count;
    char lines[kCrewLineCount][kCrewLineChars];
};

using CargoLines = char[kCargoLineCount][kCargoLineChars];
using HelpLines = char[kHelpLineCount][kHelpLineChars];

// The in-game help text read at start-up.
constexpr const char* kHelpTextPath = "sound\\ZAZUROZ\\InGameHelp.txt";

// What the help text reader made of the file; the station shows the page without a word
// on what it left out, the installation check tells the add-on maker.
struct HelpTextReport {
    bool opened;
    int firstLongLine;     // the first line (from 1) longer than kHelpReadChars, or 0
    int firstLineNotShown; // the line where text begins that the help lines leave out, or 0
};

// Formats one line per member (at most kCrewLineCount) and answers the number of living
// members, which counts every member of the roster.
int FormatCrewLines(CrewLines& lines, const CrewManager& crew);
// One line per cargo slot of the display, occupied or not.
void FormatCargoLines(CargoLines& lines, const CargoManager& cargo);
// Reads the help text from `path`; lines it does not fill, or all of them when the file
// cannot be read, are empty. The report, when given, says what the lines leave out.
void LoadHelpText(HelpLines& lines, const char* path, HelpTextReport* report = nullptr);
