// The display lines the station keeps ready for the HUD, and their sizes: crew lines,
// cargo lines, help lines and the last message. The station rebuilds them on events, so
// that the HUD formats none of them per frame.
#pragma once

#include "ui/StationSettings.h"

#include <cstdint>

constexpr int kMessageChars = 1000;
constexpr int kCrewLineCount = 10;
constexpr int kCrewLineChars = 255;
constexpr int kCargoLineCount = kStationCargoSlots; // one line per slot the station declares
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
