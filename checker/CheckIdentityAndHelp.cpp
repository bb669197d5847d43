// The identity file names and the help text in `station-sim check`, each read by the
// station's own reader, whose report says what it did not take.
#include "CheckParts.h"

#include "InstallationFiles.h"

#include "crew/CrewIdentity.h"
#include "platform/Paths.h"
#include "sim/Text.h"
#include "station/ShuttlePB.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace checker {

namespace {

// Turns what the station's readers say about identity file names and the help text into problem
// lines of a CheckReport. Each identity file name goes through ParseIdentityFileName: a refused
// name gets its wording from IdentityFaultText, an accepted one is tested further for a cut
// description and for a code already taken. A second pass over the same folder reports files with
// another extension. The help text is loaded through the probe station first, and its raw lines
// are then read again for a byte-order mark, bare carriage returns and control bytes.
std::string IdentityFaultText(IdentityNameFault fault, const std::string& name) {
    const std::string skipped = ": the station skips the file";
    switch (fault) {
    case IdentityNameFault::MeshPartTooLong:
        return "the mesh part " + Quoted(name.substr(0, name.find('-'))) +
               " is longer than 18 characters" + skipped + "; shorten it";
    case IdentityNameFault::CodeTooShort:
    case IdentityNameFault::CodeTooLong: {
        // The code lies between the second hyphen and the next dot. In vaskMED-surgeon-Surg.cfg
        // these are at 15 and 20, so substr(16, 4) gives "Surg".
        const size_t second = name.find('-', name.find('-') + 1);
        const std::string code = name.substr(second + 1, name.find('.', second) - second - 1);
        return "the function code " + Quoted(code) + " must have 2 to 4 characters" + skipped;
    }
    default:
        return "the name does not fit meshpart-description-code.cfg (as in "
               "vaskMED-surgeon-Surg.cfg)" +
               skipped + "; rename it";
    }
}

} // namespace

void CheckIdentityFiles(CheckReport& report) {
    const std::string folder = "config\\VASKIdConfig\\";
    std::map<std::string, std::string> codes; // code -> the file that gave it first
    // Counts every name that parses, also one whose code is a duplicate; refused names are left
    // out.
    int fitting = 0;
    for (const std::string& name : FindNames(kIdentityFilePattern)) {
        const std::string shown = ShownPath(folder + name);
        report.FileRead();
        CrewIdentity entry;
        IdentityNameFault fault = IdentityNameFault::None;
        if (!ParseIdentityFileName(name.c_str(), entry, &fault)) {
            report.Add(shown, 0, IdentityFaultText(fault, name));
            continue;
        }
        ++fitting;
        const size_t first = name.find('-');
        const size_t second = name.find('-', first + 1);
        // The length is taken from the name itself, since entry.description holds the text already
        // cut. For vaskMED-surgeon-Surg.cfg it is 15 - 7 - 1 = 7.
        if (second - first - 1 > static_cast<size_t>(kIdentityDescriptionChars))
            report.Add(shown, 0,
                       "the description is cut to its first 24 characters, " +
                           Quoted(entry.description) + "; shorten it");
        // emplace leaves an existing entry alone, so a third file with the same code is still
        // reported against the first one. This relies on FindNames giving the names in the order
        // in which the station meets them.
        const auto [earlier, added] = codes.emplace(entry.code, shown);
        if (!added)
            report.Add(shown, 0,
                       "the function code " + Quoted(entry.code) + " is given already by " +
                           earlier->second +
                           ", which the station finds first: this file is "
                           "never used; give it another code or remove it");
    }
    // Files the station's search for "*.cfg" passes over.
    for (const std::string& name : FindNames((folder + "*").c_str())) {
        char native[4096];
        std::error_code error;
        const std::string path = folder + name;
        // The size test comes first because size() - 4 would wrap around for a shorter name and
        // make substr throw.
        if (name.size() >= 4 && sim::EqualNoCase(name.substr(name.size() - 4), ".cfg")) continue;
        // Folders and names that do not resolve are passed over without a problem line. The
        // error_code overload keeps a failing file query from throwing and ending the check.
        if (!platform::ResolvePath(path.c_str(), native, sizeof native) ||
            !std::filesystem::is_regular_file(native, error))
            continue;
        // The suggested name replaces the last extension: "notes.txt" becomes "notes.cfg". A name
        // without a dot, or with its one dot in front, is kept whole, so "README" becomes
        // "README.cfg".
        const size_t dot = name.rfind('.');
        report.Add(ShownPath(path), 0,
                   "the station reads only the .cfg files of this folder: this file is passed "
                   "over; rename it " +
                       name.substr(0, dot == std::string::npos || dot == 0 ? name.size() : dot) +
                       ".cfg");
    }
    if (fitting >= kIdentityFilesWithoutBuiltIns)
        report.Add(ShownPath("config\\VASKIdConfig"), 0,
                   std::to_string(fitting) +
                       " identity files: with 14 or more the station leaves out its 16 "
                       "built-in function codes (Capt, Sci, Doc, ...); give those codes files "
                       "of their own or keep to 13 files");
}

void CheckHelpText(ShuttlePB& probe, CheckReport& report) {
    const std::string shown = ShownPath(kHelpTextPath);
    HelpTextReport help;
    // Loads the text into the probe itself and fills `help` with what the reader noticed; the line
    // numbers used at the end come from there.
    probe.LoadHelpText(kHelpTextPath, &help);
    if (!help.opened) {
        // Returns before FileRead, so a missing help text does not count among the files read.
        report.Add(shown, 0, "the help text is missing: the help page (F5) stays empty");
        return;
    }
    report.FileRead();
    const std::vector<std::string> lines = FileLines(kHelpTextPath);
    if (!lines.empty() && StartsWithByteOrderMark(lines[0]))
        report.Add(shown, 1,
                   ByteOrderMarkText(lines[0], "the help page shows the mark as the first "
                                               "characters of its first line"));
    if (const int line = BareCarriageReturnLine(lines))
        report.Add(shown, line,
                   BareCarriageReturnText("the help page shows the whole text as one line"));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Any byte below 32 but the carriage return (said above), and 127.
        const auto control = std::find_if(line.begin(), line.end(), [](char c) {
            const unsigned char byte = static_cast<unsigned char>(c);
            return (byte < 32 && byte != '\r') || byte == 127;
        });
        // One problem is given per line, for its first control byte; others on that line show up
        // after it is mended and the check is run again.
        const size_t at =
            control == line.end() ? std::string::npos : static_cast<size_t>(control - line.begin());
        if (at == std::string::npos) continue;
        char hex[8];
        std::snprintf(hex, sizeof hex, "<%02X>", static_cast<unsigned char>(line[at]));
        report.Add(shown, static_cast<int>(i) + 1,
                   std::string(line[at] == '\t' ? "a tab (" : "the control byte (") + hex +
                       (line[at] == '\0'
                            ? "): the help page shows a blank in its place; remove it"
                            : "): the help page cannot show it and draws another sign in its "
                              "place; write spaces"));
    }
    // In both fields 0 stands for none, and each gives at most one problem: the first line
    // concerned.
    if (help.firstLongLine)
        report.Add(shown, help.firstLongLine,
                   "a line longer than 499 characters goes on in the next help line; break it");
    if (help.firstLineNotShown)
        report.Add(shown, help.firstLineNotShown,
                   "the help page shows 50 lines: the text from here on is not shown; shorten "
                   "the help text");
}

} // namespace checker
