// The station's in-game help text: where it is read from, and the reader that fills the
// help lines at start-up.
#pragma once

#include "ui/HudLines.h"

// The in-game help text read at start-up.
constexpr const char* kHelpTextPath = "sound\\ZAZUROZ\\InGameHelp.txt";

// What the help text reader made of the file; the station shows the page without a word
// on what it left out, the installation check tells the add-on maker.
struct HelpTextReport {
    bool opened;
    int firstLongLine;     // the first line (from 1) longer than kHelpReadChars, or 0
    int firstLineNotShown; // the line where text begins that the help lines leave out, or 0
};

// Reads the help text from `path`; lines it does not fill, or all of them when the file
// cannot be read, are empty. The report, when given, says what the lines leave out.
void LoadHelpText(HelpLines& lines, const char* path, HelpTextReport* report = nullptr);
