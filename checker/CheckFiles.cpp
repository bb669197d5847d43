// The installation's own files in `station-sim check`: cargo files, class files,
// identity file names and the help text, each read by the reader that the station (or,
// for class files, the host) uses, whose report says what it did not take.
#include "CheckParts.h"

#include "ClassFileKeys.h"

#include "cargo/CargoFiles.h"
#include "crew/CrewIdentity.h"
#include "platform/BoundedText.h"
#include "platform/FileSearch.h"
#include "platform/Paths.h"
#include "sim/Text.h"
#include "sim/VesselClass.h"
#include "station/ShuttlePB.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>

namespace checker {

namespace {

// Finds what the readers of cargo files, class files, identity file names and the help text leave
// out or refuse, and adds report lines that say where, what it costs and how to mend it. The four
// check functions at the end, declared outside the unnamed namespace, drive the helpers above
// them: a reader judges the file first, then the raw lines from FileLines are searched for the
// line number and the likely cause. Line number 0 stands for the file or folder as a whole. Cargo
// files go through a probe station when there is one, so the verdict is that of the station's own
// loading code.
constexpr const char* kStationModuleName = "KorvaneStation";
// What a cargo holds, as the station finds it in the description.
const char* const kContentWords[] = {"oxygen", "food", "fuel"};

// The installation's folders as the simulator and the add-on spell them, for paths that
// are not on disk (the station writes "sound\\ZAZUROZ", the folder is "Sound/ZAZUROZ").
const char* const kFolderNames[] = {"Config", "Vessels", "ZOLB",         "Cargos",
                                    "Meshes", "Modules", "Plugin",       "Scenarios",
                                    "Sound",  "ZAZUROZ", "VASKIdConfig", "Drevanik"};

// The names that the platform's file search finds for a pattern, in its order.
std::vector<std::string> FindNames(const char* pattern) {
    // The order of the names is kept as the search gives it. CheckIdentityFiles depends on that
    // order to tell which of two files with the same code comes first, so sorting here would
    // change its answer.
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    // A missing folder and a folder without a match look the same to the callers: both give an
    // empty list. There is no search handle to close in that case.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        // The length is bounded by the size of the array, so a name that fills it without a
        // closing NUL is not read past its end.
        names.emplace_back(found.cFileName,
                           platform::BoundedLength(found.cFileName, sizeof found.cFileName));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// The lines of a file of the installation without their line ends; empty when it
// cannot be read.
std::vector<std::string> FileLines(const std::string& windowsPath) {
    // Entry i of the result is line i + 1 of the file, and the checks compute their line numbers
    // from that. Blank lines therefore stay in the list as empty strings; dropping them would
    // shift the numbers after them.
    std::vector<std::string> lines;
    FILE* file = platform::OpenFile(windowsPath.c_str(), "r");
    if (!file) return lines;
    std::string line;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, file)) {
        // fgets hands over at most 1023 characters at a time, so a long line arrives in pieces
        // that are joined until its line end comes. A line of 2500 characters and its "\n" comes
        // as 1023, 1023 and 455 bytes and is still one entry.
        line += buffer;
        // A NUL byte at the start of a line leaves nothing of it in the text.
        if (!line.empty() && line.back() != '\n' && !std::feof(file)) continue;
        // Both characters are taken off because a file with Windows line ends keeps its "\r" when
        // it is read on another platform, and the "\r" would then count as part of a value.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
        line.clear();
    }
    std::fclose(file);
    return lines;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // The size test keeps the index below inside the text. The casts to unsigned char matter too:
    // std::tolower is undefined for the negative values that bytes above 127 have where char is
    // signed.
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

std::string MeshPath(const std::string& mesh) {
    return ShownPath("Meshes\\" + mesh + ".msh");
}

std::string CargoFilePath(const std::string& normalisedName) {
    // A name that has the extension already, in upper or lower case, is left as it is: "Box"
    // becomes "Box.cfg" in the cargo folder, while "Box.CFG" gets nothing added.
    const bool hasExtension = FindTextNoCase(normalisedName.c_str(), ".cfg") != nullptr;
    return std::string(kCargoFolder) + normalisedName + (hasExtension ? "" : ".cfg");
}

// Loads the cargo into slot 0 of the probe station through its scenario line reader,
// which is where a scenario's cargo comes aboard; the answer is a CargoLoadResult.
int LoadIntoProbe(ShuttlePB& probe, const std::string& name) {
    // The name stands between commas in this line, so a name with a comma of its own would be
    // split into two fields. CheckCargoFiles keeps such names away from this call.
    const std::string line = "ZOLB @@0,1,1,0," + name + ",";
    ScenarioLineReport report;
    // A line not taken as cargo, like a cargo fault other than NotLoaded, comes back as plain
    // CargoNotLoaded. Just the NotLoaded fault carries a load result that tells more, and
    // ExplainCargoRefusal uses it to choose its reason.
    if (probe.ReadScenarioLine(line.c_str(), &report) != ScenarioLineReader::Cargo)
        return CargoNotLoaded;
    if (report.cargo.fault == CargoLineFault::None) return CargoLoaded;
    return report.cargo.fault == CargoLineFault::NotLoaded ? report.cargo.loadResult
                                                           : CargoNotLoaded;
}

std::string MissingEntries(const CargoFileReport& found) {
    // The separators depend on the final count, so the names are collected first and joined
    // afterwards. Three missing entries read "MeshName, ZoDescription and Mass", two are joined by
    // " and ", and one stands alone. With nothing missing the text is empty.
    std::vector<std::string> missing;
    if (!found.meshLine) missing.push_back("MeshName");
    if (!found.descriptionLine) missing.push_back("ZoDescription");
    if (!found.massLine) missing.push_back("Mass");
    if (!found.markerLine) missing.push_back("cargo marker line (P ... ZOLBCG)");
    std::string text;
    for (size_t i = 0; i < missing.size(); ++i)
        text += (i == 0 ? "" : (i + 1 == missing.size() ? " and " : ", ")) + missing[i];
    return text;
}

// Why a cargo file lacks an entry: a byte-order mark before it, a line that nearly is
// one, or none at all.
void ReportMissingEntry(const std::string& shown, const std::vector<std::string>& lines,
                        const std::string& key, CheckReport& report) {
    // Stops at the first line that could be meant as the entry and reports that one cause. The
    // report without a line number at the end is reached when no line comes near the key. Call it
    // for entries that the cargo reader did not find, since the messages take the refusal for
    // granted.
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool marked = i == 0 && StartsWithByteOrderMark(lines[0]);
        const std::string line = marked ? lines[0].substr(3) : lines[i];
        if (!line.empty() && line[0] == ';') continue;
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        const std::string rest = line.substr(start);
        const size_t eq = rest.find('=');
        if (eq == std::string::npos) continue;
        const std::string written(sim::Trim(std::string_view(rest).substr(0, eq)));
        const ClassFileKey* nearKey = NearKey(written);
        // The comparison with the key is exact here, because the cargo system reads its keys with
        // case: "MESHNAME" counts as a near miss of "MeshName", although the names are equal
        // without regard to case.
        const bool nearly = nearKey && sim::EqualNoCase(nearKey->name, key) && written != key;
        if (!StartsWithNoCase(rest, key) && !nearly) continue;
        const int number = static_cast<int>(i) + 1;
        // The mark is given as the cause when it alone hides the entry: key in the first column
        // and spelt exactly. With blanks or a wrong spelling as well, the branches below name
        // those, since removing the mark would not be enough.
        if (marked && start == 0 && rest.compare(0, key.size(), key) == 0) {
            report.Add(shown, number,
                       ByteOrderMarkText(lines[0], "the cargo system does not see the " + key +
                                                       " entry of line 1, so the station "
                                                       "refuses the cargo"));
        } else if (start > 0) {
            report.Add(shown, number,
                       key + " must start in the first column: the cargo system does not read "
                             "it, so the station refuses the cargo; remove the blanks before it");
        } else {
            // The key starts in the first column here, so what is left is its spelling. For
            // "meshname = Box" the message quotes "meshname" and asks for "MeshName".
            report.Add(shown, number,
                       Quoted(written) + " is not read: the cargo system reads the key " + key +
                           " exactly, with case, so the station refuses the cargo; write " + key);
        }
        return;
    }
    report.Add(shown, 0,
               "no " + key + " entry: the station refuses the cargo; add a line \"" + key +
                   " = ...\" starting in the first column");
}

void ReportMissingMarker(const std::string& shown, const std::vector<std::string>& lines,
                         CheckReport& report) {
    // The first line that mentions ZOLBCG and does not begin with ";" is taken for the intended
    // marker line. The reader has found no marker by the time this is called, which is why such a
    // line is reported rather than accepted.
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find("ZOLBCG") == std::string::npos || (!line.empty() && line[0] == ';')) continue;
        report.Add(shown, static_cast<int>(i) + 1,
                   "the cargo marker line must start with P in the first column: the station "
                   "refuses the cargo; remove what comes before the P");
        return;
    }
    report.Add(shown, 0,
               "no cargo marker line: the station refuses the cargo; add \"P  0 0 0  0 1 0  0 0 "
               "1  ZOLBCG\" between BEGIN_ATTACHMENT and END_ATTACHMENT");
}

// The value of the last entry `key` (case-sensitive, first column) and its line, as the
// cargo system takes it: after the first "=", spaces skipped.
bool LastEntry(const std::vector<std::string>& lines, const std::string& key, std::string* value,
               int* number) {
    // There is no early exit from the loop, so a later entry overwrites an earlier one. The key is
    // matched as a prefix: with "Mass = 300" followed by "MassNote = 9000" the value is "9000" and
    // the number is that of the second line. When nothing matches, the caller's value and number
    // stay untouched.
    bool found = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.compare(0, key.size(), key) != 0) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Spaces are skipped but tabs are not, so "ZoDescription =<tab>Fuel" gives a value that
        // begins with the tab. CheckCutTexts relies on this to report a description that ends
        // right after the "=".
        const size_t start = line.find_first_not_of(' ', eq + 1);
        *value = start == std::string::npos ? "" : line.substr(start);
        *number = static_cast<int>(i) + 1;
        found = true;
    }
    return found;
}

// A byte as a problem line names it.
std::string ByteName(unsigned char c) {
    // The order of the tests below matters: a tab is below 14 too and would be called a control
    // byte if it were not tested first. CheckCutTexts passes just the bytes that stop its scan, so
    // what falls through to the last return is 128 or more.
    char hex[8];
    std::snprintf(hex, sizeof hex, "<%02X>", c);
    if (c == ';') return "the \";\"";
    if (c == '\t') return "a tab (<09>)";
    if (c < 14) return std::string("the control byte ") + hex;
    return std::string("the non-ASCII byte ") + hex +
           " (a letter with an accent, a typographic "
           "quote or dash?)";
}

void CheckCutTexts(const std::string& shown, const std::vector<std::string>& lines,
                   CheckReport& report) {
    // Two texts are judged here independently of one another, the description and the name prefix.
    // They share the value and number variables, which LastEntry fills anew when it finds the
    // second key.
    std::string value;
    int number = 0;
    if (LastEntry(lines, "ZoDescription", &value, &number)) {
        // Counts the characters up to the first byte that ends a description: one below 14, one of
        // 128 or more, or a ";". If none stops the scan, length equals the size of the value.
        size_t length = 0;
        while (length < value.size()) {
            const unsigned char c = static_cast<unsigned char>(value[length]);
            if (c < 14 || c >= 128 || c == ';') break;
            ++length;
        }
        // The byte that stopped the scan is itself left out of the rest. A blank rest means that
        // no text was lost, so "Food ;" is not reported, while "Food ; dried" is. A stop at length
        // 0 is reported either way, because then the station has no description at all.
        const std::string rest = length < value.size() ? value.substr(length + 1) : "";
        const bool restBlank = rest.find_first_not_of(" \t") == std::string::npos;
        if (length < value.size() && (!restBlank || length == 0)) {
            // Both limits can apply to one value, so the text quoted as kept is cut at the
            // stopping byte and also at the station's length limit.
            const std::string kept =
                value.substr(0, std::min<size_t>(length, kCargoDescriptionChars));
            report.Add(shown, number,
                       "the description ends at " +
                           ByteName(static_cast<unsigned char>(value[length])) +
                           (length == 0 ? " right after \"=\"" : "") + ": the station shows " +
                           Quoted(kept) + (kept.empty() ? " (no description)" : "") +
                           (value[length] == '\t' && length == 0
                                ? "; the cargo system skips only spaces after \"=\", so write "
                                  "spaces there"
                                : "; write the description in ASCII, without \";\", tabs or "
                                  "control bytes"));
        } else if (length > static_cast<size_t>(kCargoDescriptionChars)) {
            // Reached also when a stopping byte follows but only blanks come after it, so length,
            // not the size of the value, is what counts as the description.
            const std::string kept = value.substr(0, kCargoDescriptionChars);
            // Looks for a content word that the full description has and the cut one has not.
            // "Standard supply container with fuel" is cut to "Standard supply container wit", so
            // "fuel" is lost and the station would not find the cargo as fuel. If several words
            // are lost, the last of kContentWords is named.
            std::string lost;
            for (const char* content : kContentWords)
                if (FindTextNoCase(value.substr(0, length).c_str(), content) &&
                    !FindTextNoCase(kept.c_str(), content))
                    lost = content;
            report.Add(shown, number,
                       "the description is cut to its first 29 characters, " + Quoted(kept) +
                           (lost.empty() ? ""
                                         : ", without the word \"" + lost +
                                               "\", so that the station does not take it for " +
                                               lost + " cargo") +
                           "; shorten it to 29 characters");
        }
    }
    if (LastEntry(lines, "zoForceName", &value, &number)) {
        // The prefix is the first word of the value. "Container 2" gives "Container", 9
        // characters, which is reported as cut to "Contain"; "Supply Module" gives "Supply" and
        // passes. When no blank follows the word, end is npos and substr takes the remainder of
        // the value.
        const size_t start = value.find_first_not_of(" \t");
        const size_t end = value.find_first_of(" \t", start);
        const std::string word = start == std::string::npos ? "" : value.substr(start, end - start);
        if (word.size() > static_cast<size_t>(kVesselNamePrefixChars))
            report.Add(shown, number,
                       "the name prefix is cut to its first 7 characters, " +
                           Quoted(word.substr(0, kVesselNamePrefixChars)) +
                           "; shorten it to 7 characters");
    }
}

// The catalogue (key 9) takes its mass from the last line that holds "mass" in any case
// and a "=": a description or another key that says "mass" shows another mass there.
void CheckCatalogueMass(const std::string& name, const std::string& shown,
                        const std::vector<std::string>& lines, double loadingMassKg,
                        CheckReport& report) {
    CatalogueLineValues values;
    if (!ReadCatalogueLineValues(name.c_str(), &values)) return;
    // The fraction is dropped before comparing, so a cargo of 250.7 kg for which the catalogue
    // shows 250 is not reported. The caller runs this check for files with status Read, whose mass
    // has passed the range test, so the value fits an int.
    const int weighs = static_cast<int>(loadingMassKg);
    if (values.massKg == weighs) return;
    // Repeats the catalogue's choice of line to find where its number came from. The loop runs to
    // the end because the last matching line counts.
    int number = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] != ';' && lines[i].find('=') != std::string::npos &&
            FindTextNoCase(lines[i].c_str(), "mass"))
            number = static_cast<int>(i) + 1;
    // Tells two causes apart. If the line chosen is a Mass entry, the way the number is written is
    // to blame; if not, another line that mentions mass has taken its place. The test for number >
    // 0 must come first, since 0 - 1 would become a huge index.
    const bool massEntry =
        number > 0 && lines[static_cast<size_t>(number - 1)].rfind("Mass", 0) == 0;
    report.AddOnce(shown, number,
                   "the catalogue (key 9) shows " + std::to_string(values.massKg) +
                       " kg for this cargo of " + std::to_string(weighs) + " kg: " +
                       (massEntry ? std::string("it reads the mass as a whole number in digits; "
                                                "write it so")
                                  : "it takes the last line that holds \"mass\" in any case "
                                    "and a \"=\", which is this one; keep the word mass out of "
                                    "the lines after the Mass entry"));
}

// A description given twice: loading takes the last, the search for oxygen, food or fuel
// cargo the first.
void CheckDescriptionTwice(const std::string& shown, const std::vector<std::string>& lines,
                           CheckReport& report) {
    // Zero can mean "none seen yet" because line numbers start at 1. The second entry ends the
    // check, so a third is not reported until the second is gone. The 13 in the comparison is the
    // length of "ZoDescription".
    int first = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, 13, "ZoDescription") != 0 ||
            lines[i].find('=') == std::string::npos)
            continue;
        if (first == 0) {
            first = static_cast<int>(i) + 1;
            continue;
        }
        report.AddOnce(shown, static_cast<int>(i) + 1,
                       "a second ZoDescription: the slot shows the last, but the search for "
                       "oxygen, food or fuel cargo reads the first, on line " +
                           std::to_string(first) + "; give it once");
        return;
    }
}

// A mass the cargo system reads only in part ("3OO" is 3 kg): strtod stops at the first
// character that is no part of a number.
void CheckMassText(const std::string& shown, const std::vector<std::string>& lines,
                   CheckReport& report) {
    std::string value;
    int number = 0;
    if (!LastEntry(lines, "Mass", &value, &number)) return;
    const char* text = value.c_str();
    char* end = nullptr;
    // For "3OO" strtod gives 3 and leaves end at "OO", which is reported. "300 kg" passes because
    // a blank follows the number, while "300kg" is reported with the rest "kg".
    const double mass = std::strtod(text, &end);
    if (end == text) return; // no number at all: the reader's own report says so
    const std::string rest = end;
    if (rest.empty() || rest[0] == ' ' || rest[0] == '\t' || rest[0] == ';') return;
    // With %g the message says "3 kg" rather than "3.000000 kg".
    char read[64];
    std::snprintf(read, sizeof read, "%g", mass);
    report.AddOnce(shown, number,
                   "the mass " + Quoted(value.substr(0, value.find_first_of(" \t"))) +
                       " is read as " + read + " kg: the number ends before " + Quoted(rest) +
                       "; write the mass in digits, as in \"Mass = 300\"");
}

// Lines that begin with a cargo key without being it ("MassNote = 9000"): the cargo
// system reads them as that key all the same.
void CheckCargoKeyPrefixes(const std::string& shown, const std::vector<std::string>& lines,
                           CheckReport& report) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line[0] == ';') continue;
        const ClassFileKey* key = CargoKeyOfLine(line);
        if (!key) continue;
        // CargoKeyOfLine tells which cargo key the line is read as; the text before the "=" is
        // what was written. Only an exact match, with case, is the key itself, so for "MassNote =
        // 9000" the written "MassNote" differs from "Mass" and is reported.
        const std::string written(sim::Trim(std::string_view(line).substr(0, line.find('='))));
        if (written == key->name) continue;
        report.Add(shown, static_cast<int>(i) + 1,
                   Quoted(written) + " begins with " + key->name +
                       ": the cargo system reads the line as the cargo's " + key->name +
                       " entry; give the key a name that does not begin with " + key->name);
    }
}

// The line of a key in a class file that the simulator takes, the first (keys there are
// matched without regard to case), or 0.
int KeyLine(const std::vector<std::string>& lines, const std::string& key) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || !StartsWithNoCase(line.substr(start), key)) continue;
        // After the key there may be blanks but then the "=" must follow. This keeps
        // "PropellantResource10 = 5" from being taken for "PropellantResource1", since the
        // character after the key is "0". Unlike LastEntry, this search accepts blanks before the
        // key.
        const size_t after = line.find_first_not_of(" \t", start + key.size());
        if (after != std::string::npos && line[after] == '=') return static_cast<int>(i) + 1;
    }
    return 0;
}

// Shared by the near-miss messages of CheckClassKeys and the missing-tank message of
// CheckClassFiles, so that the station's loss is described in the same words. It is joined into
// longer sentences and therefore has no final stop.
const char kNoTank[] = "the station gets no propellant tank: its RCS tank shows empty and "
                       "Ctrl+S says \"ERROR NO PROPELLANT HANDLE\"";

// Null is allowed, so the result of a key lookup can be passed straight in. The names stand
// without a number: a class file writes PropellantResource1, while the table entry is
// PropellantResource with its numbered flag set.
bool IsTankKey(const ClassFileKey* key) {
    return key && (std::string_view(key->name) == "PropellantResource" ||
                   std::string_view(key->name) == "MaxFuel");
}

// The class file's lines as the simulator reads keys from them: a key nearly one it
// knows, a list start it does not find, a key given twice; and the byte-order mark.
// True when a near miss of a tank's key was reported (in the station's class, with
// what it costs the station).
bool CheckClassKeys(const std::string& shown, const std::vector<std::string>& lines, bool cargoFile,
                    bool station, CheckReport& report) {
    // Handed back so that CheckClassFiles does not add its own missing-tank line when a misspelt
    // tank key has already been reported with the same consequence.
    bool tankMissed = false;
    std::map<std::string, int> firstLine; // lower-case key -> the line the simulator takes
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const bool marked = i == 0 && StartsWithByteOrderMark(lines[0]);
        std::string_view text = lines[i];
        // The mark is cut off before the test for an empty line, so a first line with nothing but
        // the mark, or the mark and a comment, is passed over here.
        if (marked) text.remove_prefix(3);
        // The comment goes before the search for "=", so an "=" inside a comment cannot turn the
        // line into a key.
        const size_t comment = text.find(';');
        if (comment != std::string_view::npos) text = text.substr(0, comment);
        const std::string_view bare = sim::Trim(text);
        if (bare.empty()) continue;
        const size_t eq = bare.find('=');
        // Without an "=" eq is npos and key holds the whole line. That is harmless because such
        // lines are handled as list lines and left before key is used.
        const std::string key(sim::Trim(bare.substr(0, eq)));
        const std::vector<std::string> words = sim::SplitWords(bare);
        const std::string first = words.empty() ? "" : words[0];
        if (marked) {
            report.AddOnce(shown, number,
                           ByteOrderMarkText(lines[0], "the simulator reads line 1's key (or list) "
                                                       "with the mark before it and does not know "
                                                       "it"));
            // A marked first line ends here and its key does not enter firstLine. The simulator
            // does not know that key, so the same key further down is the one it takes and must
            // not be reported as given again.
            continue;
        }
        if (eq == std::string_view::npos) {
            // A list: found only in the first column; a word nearly a list's name.
            const ClassFileKey* known = SimulatorKey(first);
            // The blanks are looked for in text, because bare has been trimmed and would hide
            // them. Only names that begin with BEGIN_ are held to the first column here; other
            // list words may be indented without a report.
            if (known && known->list && text.find_first_not_of(" \t") > 0 &&
                std::string_view(known->name).rfind("BEGIN_", 0) == 0)
                report.AddOnce(shown, number,
                               first + " must start in the first column: the simulator finds the "
                                       "list only there and reads none of its lines; remove the "
                                       "blanks before it");
            else if (!known && first.rfind("BEGIN_", 0) == 0 && words.size() == 1)
                if (const ClassFileKey* nearKey = NearKey(first); nearKey && nearKey->list) {
                    // The cost to the tank is mentioned for the station's class alone; in another
                    // class the same slip is reported without it.
                    const bool tank = station && IsTankKey(nearKey);
                    tankMissed = tankMissed || tank;
                    report.AddOnce(shown, number,
                                   Quoted(first) + " is no list that is read: none of its lines " +
                                       "counts" + (tank ? std::string("; ") + kNoTank : "") +
                                       "; write " + nearKey->name);
                }
            continue;
        }
        if (key.empty()) continue;
        const ClassFileKey* known = SimulatorKey(key);
        if (known && !known->list) {
            const std::string value(sim::Trim(bare.substr(eq + 1)));
            std::string lower = key;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const auto [earlier, added] = firstLine.emplace(lower, number);
            if (!added && !value.empty())
                report.AddOnce(shown, number,
                               key + " is given again: the simulator takes the first, on line " +
                                   std::to_string(earlier->second) +
                                   (cargoFile && sim::EqualNoCase(key, "Mass")
                                        ? ", the cargo system the last"
                                        : "") +
                                   "; give it once");
            continue;
        }
        // What is left here is a list's name in a line with an "=". The simulator knows the word,
        // so it is not examined as a misspelling.
        if (known) continue;
        // Any spelling of a key that one of the readers takes is fine for that reader;
        // the cargo keys are judged with the cargo (CheckCargoFiles).
        if (CargoKeyOfLine(std::string(bare)) && cargoFile) continue;
        const ClassFileKey* nearKey = NearKey(key);
        // A near key that equals the written one but for case is no mistake to report, since case
        // does not matter to the simulator.
        if (!nearKey || sim::EqualNoCase(nearKey->name, key)) continue;
        // A word that resembles a cargo key says nothing in a class file that the cargo system
        // does not read, so it is reported for cargo files alone.
        if (nearKey->reader == KeyReader::CargoSystem && !cargoFile) continue;
        const bool tank = station && IsTankKey(nearKey);
        tankMissed = tankMissed || tank;
        // For a numbered key the remedy adds a "1", because the table holds the name without its
        // number: the reader of the report is told to write PropellantResource1, not
        // PropellantResource.
        report.AddOnce(shown, number,
                       Quoted(key) + " is no key that the simulator" +
                           (cargoFile ? " or the cargo system" : "") + " reads: the line does " +
                           "nothing" + (tank ? std::string("; ") + kNoTank : "") + "; write " +
                           nearKey->name + (nearKey->numbered ? "1" : ""));
    }
    return tankMissed;
}

std::string IdentityFaultText(IdentityNameFault fault, const std::string& name) {
    const std::string skipped = ": the station skips the file";
    switch (fault) {
    case IdentityNameFault::MeshPartTooLong:
        return "the mesh part " + Quoted(name.substr(0, name.find('-'))) +
               " is longer than 18 characters" + skipped + "; shorten it";
    case IdentityNameFault::CodeTooShort:
    case IdentityNameFault::CodeTooLong: {
        // The code lies between the second hyphen and the next dot, and both hyphens must be
        // present for this arithmetic. In "vaskMED-surgeon-Surge.cfg" the hyphens are at 7 and 15
        // and the dot at 21, so substr(16, 5) gives "Surge", one character too long.
        const size_t second = name.find('-', name.find('-') + 1);
        const std::string code = name.substr(second + 1, name.find('.', second) - second - 1);
        return "the function code " + Quoted(code) + " must have 2 to 4 characters" + skipped;
    }
    // Covers the faults without a text of their own. They have no single part of the name to
    // quote, so the whole pattern is shown instead.
    default:
        return "the name does not fit meshpart-description-code.cfg (as in "
               "vaskMED-surgeon-Surg.cfg)" +
               skipped + "; rename it";
    }
}

} // namespace

int NearKeyLine(const std::string& windowsPath, const std::string& key, std::string* written) {
    // Finds the first line whose key is a near miss of the one asked for and hands back the file's
    // own spelling in *written. A key that matches apart from case is not a near miss here, unlike
    // in ReportMissingEntry, where case counts.
    const std::vector<std::string> lines = FileLines(windowsPath);
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t eq = lines[i].find('=');
        if (eq == std::string::npos || (!lines[i].empty() && lines[i][0] == ';')) continue;
        const std::string_view text = std::string_view(lines[i]).substr(0, eq);
        *written = std::string(
            sim::Trim(i == 0 && StartsWithByteOrderMark(lines[0]) ? text.substr(3) : text));
        const ClassFileKey* nearKey = NearKey(*written);
        if (nearKey && sim::EqualNoCase(nearKey->name, key) && !sim::EqualNoCase(*written, key))
            return static_cast<int>(i) + 1;
    }
    written->clear();
    return 0;
}

std::string ShownPath(const std::string& windowsPath) {
    // Builds the path as a report shows it: resolved for the platform, with "/" between the parts,
    // and with the spelling found on disk where there is one. A path that does not exist still
    // gives a usable text, so it can serve in messages about missing files.
    std::string asked = windowsPath;
#ifndef _WIN32
    // The station names its module files as Windows does; here they are ".so" files.
    if (StartsWithNoCase(asked, "Modules\\") && asked.size() > 4 &&
        StartsWithNoCase(asked.substr(asked.size() - 4), ".dll"))
        asked.replace(asked.size() - 4, 4, ".so");
#endif
    char native[4096];
    // If the path cannot be resolved, the spelling asked for is used and goes through the same
    // steps.
    std::string path =
        platform::ResolvePath(asked.c_str(), native, sizeof native) ? std::string(native) : asked;
    std::replace(path.begin(), path.end(), '\\', '/');
    // Each folder and file as it is spelt on disk (Windows keeps the spelling asked for).
    std::string shown;
    // Turns false at the first part that is not found and stays so, since nothing below a missing
    // folder can be on disk. The parts after it are then not looked up in directories but compared
    // with kFolderNames.
    bool onDisk = true;
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        // Moves past the separator before the empty and "." parts are skipped; the continue below
        // would otherwise repeat the same part forever. At the last part start becomes size + 1,
        // which ends the loop.
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (onDisk) {
            // With an error code, opening a folder that cannot be read gives an empty range
            // instead of an exception, and the part then counts as not on disk.
            std::error_code error;
            bool matched = false;
            for (const auto& entry : std::filesystem::directory_iterator(
                     shown.empty() ? std::filesystem::path(".") : std::filesystem::path(shown),
                     error)) {
                const std::string name = entry.path().filename().string();
                // Equal length together with the prefix test makes this a comparison of whole
                // names without case. With the prefix test alone, "Meshes2" would match "Meshes".
                if (name.size() == part.size() && StartsWithNoCase(name, part)) {
                    part = name;
                    matched = true;
                    break;
                }
            }
            onDisk = matched;
        }
        if (!onDisk)
            for (const char* folder : kFolderNames)
                if (part.size() == std::strlen(folder) && StartsWithNoCase(part, folder))
                    part = folder;
        // The next round searches the folder named by what has been put together so far, so the
        // parts must be added in order and in their disk spelling, which matters on a file system
        // that distinguishes case.
        shown += (shown.empty() ? "" : "/") + part;
    }
    return shown;
}

CargoRefusal ExplainCargoRefusal(const std::string& cargoName, int loadResult) {
    // Causes are tried from the file outwards: the file's own contents, then what the load result
    // tells, then the name, and last the cargo system being off. The first that applies is
    // returned, as a reason and a remedy that the caller joins into one sentence.
    char normalised[kCargoNameChars + 1];
    NormaliseCargoName(cargoName.c_str(), normalised, sizeof normalised);
    const std::string file = ShownPath(CargoFilePath(normalised));
    CargoFileEntries entries;
    CargoFileReport found;
    // The file is read again here, so a fault in it takes precedence over the load result passed
    // in. Only the Read status goes on to the tests after the switch.
    switch (ReadCargoFile(normalised, &entries, &found)) {
    case CargoFileStatus::Refused:
        return {"the name \"none\" stands for no cargo", "remove the entry's name"};
    case CargoFileStatus::Unreadable:
        return {"no cargo file matches " + Quoted(cargoName) + " (there is no " + file + ")",
                "add the file or correct the name"};
    case CargoFileStatus::Incomplete:
        return {file + " has no " + MissingEntries(found), "mend that file"};
    case CargoFileStatus::BadMass:
        return {"the mass in " + file + " is outside 0 to 10000 kg", "mend that file"};
    case CargoFileStatus::Read:
        break;
    }
    if (loadResult == CargoIncomplete)
        return {"the mesh file " + MeshPath(entries.meshName) + " of " + file + " is missing",
                "add the mesh or correct its MeshName"};
    if (loadResult == CargoBadMass)
        return {"the cargo aboard would pass the station's mass limit", "take less cargo aboard"};
    // The name tests stand before the test for the marker file. When the cargo system is off, a
    // file with an unusable name thus still gets the reason that belongs to it.
    if (!CargoNameLoadsBack(normalised))
        return {"the name " + Quoted(cargoName) +
                    " holds \".cfg\" before its extension, which a saved scenario would read "
                    "as another file",
                "rename " + file};
    if (!CargoNameFitsScenarioLine(normalised))
        return {"the name " + Quoted(cargoName) +
                    " holds a \",\", a \";\", a blank or a control character, which a "
                    "scenario line cannot keep",
                "rename " + file};
    if (!platform::FileExists(kCargoMarkerFile))
        return {"the cargo system is off (" + ShownPath(kCargoMarkerFile) + " is missing)",
                "install the cargo system"};
    return {"the station does not take " + Quoted(cargoName) + " into a slot", "mend " + file};
}

void CheckCargoFiles(ShuttlePB* probe, CheckReport& report) {
    const std::vector<std::string> names = FindNames(kCataloguePattern);
    // The limit concerns the catalogue's display; the files beyond it are checked below like the
    // others.
    if (names.size() > static_cast<size_t>(kCatalogueEntries))
        report.Add(ShownPath(kCargoFolder), 0,
                   std::to_string(names.size()) +
                       " cargo files: the catalogue (key 9) lists only the first 98");
    // Without the cargo system (or a station) nothing is loaded into a slot: the files are
    // read alone, and the missing marker file is said once (by the caller), not for every
    // file.
    const bool cargoSystem = probe && platform::FileExists(kCargoMarkerFile);
    for (const std::string& name : names) {
        const std::string windowsPath = std::string(kCargoFolder) + name;
        const std::string shown = ShownPath(windowsPath);
        report.FileRead();
        const std::vector<std::string> lines = FileLines(windowsPath);

        CargoFileEntries entries;
        CargoFileReport found;
        const CargoFileStatus status = ReadCargoFile(name.c_str(), &entries, &found);
        // Stays CargoNotLoaded when the cargo system is on but the name holds a comma, as such a
        // name cannot go through the probe's scenario line. A readable file then reaches
        // ExplainCargoRefusal, which finds the reason in the name.
        int loaded = CargoNotLoaded;
        // Used when there is no probe loading: it tests the name directly for things that would
        // keep a scenario from giving the cargo back.
        const bool nameKept =
            name.find_first_of(",;") == std::string::npos && CargoNameLoadsBack(name.c_str());
        if (status == CargoFileStatus::Read && !cargoSystem && nameKept)
            loaded = entries.meshName[0] != '\0' && oapiLoadMesh(entries.meshName)
                         ? CargoLoaded
                         : CargoIncomplete;
        else if (status == CargoFileStatus::Read && !cargoSystem)
            loaded = CargoNotLoaded;
        else if (cargoSystem && name.find(',') == std::string::npos)
            loaded = LoadIntoProbe(*probe, name);
        if (!lines.empty() && StartsWithByteOrderMark(lines[0]) &&
            !(status == CargoFileStatus::Incomplete && !lines[0].empty() &&
              CargoKeyOfLine(lines[0].substr(3))))
            report.Add(shown, 1,
                       ByteOrderMarkText(lines[0], "the readers take the mark as the start of "
                                                   "line 1's text"));
        if (found.massNotNumberLine)
            report.AddOnce(shown, found.massNotNumberLine,
                           "the mass is not a number: write it in kg, as in \"Mass = 500\"");
        // Complements the report above: this check returns silently when there is no number at all
        // and speaks up when the number ends too early.
        CheckMassText(shown, lines, report);
        CheckCargoKeyPrefixes(shown, lines, report);
        // From here one branch gives the main reason for a refusal, beginning with what the reader
        // found and then turning to the load. The separate text checks after the chain run
        // whichever branch was taken.
        if (status == CargoFileStatus::Unreadable) {
            report.Add(shown, 0, "cannot be read");
        } else if (status == CargoFileStatus::Incomplete) {
            // An incomplete file gets a report for each entry it lacks, so that it can be mended
            // in one go. A line number of 0 in found means that the reader did not see the entry.
            if (!found.meshLine) ReportMissingEntry(shown, lines, "MeshName", report);
            if (!found.descriptionLine) ReportMissingEntry(shown, lines, "ZoDescription", report);
            if (!found.massLine) ReportMissingEntry(shown, lines, "Mass", report);
            if (!found.markerLine) ReportMissingMarker(shown, lines, report);
        } else if (status == CargoFileStatus::BadMass) {
            char mass[64];
            std::snprintf(mass, sizeof mass, "%g", entries.massKg);
            report.AddOnce(shown, found.massLine,
                           std::string("the mass ") + mass +
                               " kg is outside 0 to 10000: the station refuses the cargo; give a "
                               "mass from 0 to 10000 kg");
        } else if (loaded == CargoIncomplete) {
            report.Add(shown, found.meshLine,
                       entries.meshName[0] == '\0'
                           ? std::string("MeshName names no mesh: the station refuses the "
                                         "cargo; name a mesh file of Meshes/")
                           : "the mesh file " + MeshPath(entries.meshName) +
                                 " is missing: the station refuses the cargo; add the mesh or "
                                 "correct MeshName");
        } else if (loaded != CargoLoaded) {
            // The remaining refusals have no line of their own in the file, so the explanation is
            // worked out from the name and the load result and reported for the file as a whole.
            const CargoRefusal refusal = ExplainCargoRefusal(name, loaded);
            report.Add(shown, 0,
                       refusal.reason + ": the station refuses the cargo; " + refusal.remedy);
        }
        // These run for refused files too, so that further problems show up in the same report. A
        // file that could not be opened has no lines, and they then find nothing.
        CheckCutTexts(shown, lines, report);
        CheckDescriptionTwice(shown, lines, report);
        // The comparison needs a mass that was read and accepted, which the other statuses do not
        // promise.
        if (status == CargoFileStatus::Read)
            CheckCatalogueMass(name, shown, lines, entries.massKg, report);
    }
}

void CheckClassFiles(CheckReport& report) {
    char native[4096];
    if (!platform::ResolvePath("Config\\Vessels", native, sizeof native)) return;
    // The calls with an error code report trouble through it instead of throwing. In the walk
    // below, an error from the iterator ends the loop, and the classes found so far are still
    // checked.
    std::error_code error;
    const std::filesystem::path folder(native);
    if (!std::filesystem::is_directory(folder, error)) {
        report.Add("Config/Vessels", 0, "the folder of class files is missing");
        return;
    }
    std::vector<std::string> classNames;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (!it->is_regular_file(error)) continue;
        std::string extension = path.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".cfg") continue;
        // A class is named by its path below the folder, without extension and with backslashes:
        // "ZOLB/Box.cfg" there becomes the class "ZOLB\Box". The subfolder has to stay in the name
        // because the cargo test below looks at how the name begins.
        std::filesystem::path relative = path.lexically_relative(folder);
        relative.replace_extension();
        std::string className = relative.generic_string();
        std::replace(className.begin(), className.end(), '/', '\\');
        classNames.push_back(className);
    }
    // The order of a directory walk is unspecified; sorting keeps the report the same from run to
    // run and between platforms.
    std::sort(classNames.begin(), classNames.end());

    for (const std::string& className : classNames) {
        const std::string windowsPath = "Config\\Vessels\\" + className + ".cfg";
        const std::string shown = ShownPath(windowsPath);
        report.FileRead();
        sim::VesselClass cls;
        std::string reason;
        std::vector<sim::ClassFileProblem> problems;
        // Loading comes before the key checks because cls.module decides whether this is the
        // station's class, and the tank messages depend on that.
        if (!sim::LoadVesselClass(className, &cls, &reason, &problems)) {
            report.Add(shown, 0, "cannot be read");
            continue;
        }
        const std::vector<std::string> lines = FileLines(windowsPath);
        // A cargo file is a class file that the cargo system reads too.
        const bool cargoFile =
            FindTextNoCase(className.c_str(), kCargoClassPrefix) == className.c_str();
        const bool station = sim::EqualNoCase(cls.module, kStationModuleName);
        // The result holds back the advice to add a PropellantResource1 line: when a misspelt tank
        // key was reported, correcting it is the remedy, and a second line would be the wrong one.
        const bool tankMissed = CheckClassKeys(shown, lines, cargoFile, station, report);
        for (const sim::ClassFileProblem& problem : problems)
            report.AddOnce(shown, problem.line, problem.text);
        // A tank as the simulator gives one, or as the host reads it while it differs.
        if (station && !tankMissed && cls.tankMaxMass.empty() &&
            KeyLine(lines, "PropellantResource1") == 0 && KeyLine(lines, "MaxFuel") == 0)
            report.Add(shown, 0,
                       std::string(kNoTank) +
                           "; add a line \"PropellantResource1 = 20000\" (the tank's mass "
                           "in kg)");
        if (!cls.module.empty()) {
            // The module is looked up under its Windows name. ShownPath turns ".dll" into ".so"
            // for the message on other platforms, so the message names the file that belongs
            // there.
            const std::string moduleFile = "Modules\\" + cls.module + ".dll";
            if (!platform::FileExists(moduleFile.c_str()))
                report.Add(shown, KeyLine(lines, "Module"),
                           "the vessel module " + cls.module + " (" + ShownPath(moduleFile) +
                               ") is missing: no vessel of this class can be made; install it "
                               "or correct Module");
        }
        // A class's mesh is judged with the meshes (CheckMeshFiles).
    }
}

void CheckIdentityFiles(CheckReport& report) {
    const std::string folder = "config\\VASKIdConfig\\";
    // Filled in the order of the file search, so the file kept for a code is the first one found.
    // Later files with that code are reported against it.
    std::map<std::string, std::string> codes; // code -> the file that gave it first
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
        // Counts the names that parse, including those whose code turns out to be taken already.
        // Names that do not fit are left out of the count compared with the limit at the end.
        ++fitting;
        const size_t first = name.find('-');
        const size_t second = name.find('-', first + 1);
        // The description lies between the two hyphens: in "vaskMED-surgeon-Surg.cfg" they are at
        // 7 and 15, which gives 15 - 7 - 1 = 7 characters. The length comes from the file name
        // because entry.description has been cut already.
        if (second - first - 1 > static_cast<size_t>(kIdentityDescriptionChars))
            report.Add(shown, 0,
                       "the description is cut to its first 24 characters, " +
                           Quoted(entry.description) + "; shorten it");
        // emplace does not replace an existing entry, so earlier names the file that holds the
        // code, and this one is reported as unused.
        const auto [earlier, added] = codes.emplace(entry.code, shown);
        if (!added)
            report.Add(shown, 0,
                       "the function code " + Quoted(entry.code) + " is given already by " +
                           earlier->second +
                           ", which the station finds first: this file is "
                           "never used; give it another code or remove it");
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
    // The station's own loader fills the report, so the limits on line length and line count are
    // the ones it applies. The raw lines read afterwards serve just to look for a byte-order mark.
    probe.LoadHelpText(kHelpTextPath, &help);
    if (!help.opened) {
        report.Add(shown, 0, "the help text is missing: the help page (F5) stays empty");
        return;
    }
    report.FileRead();
    const std::vector<std::string> lines = FileLines(kHelpTextPath);
    if (!lines.empty() && StartsWithByteOrderMark(lines[0]))
        report.Add(shown, 1,
                   ByteOrderMarkText(lines[0], "the help page shows the mark as the first "
                                               "characters of its first line"));
    // Zero means that no line was too long, and only the first such line is reported. The same
    // holds for firstLineNotShown below.
    if (help.firstLongLine)
        report.Add(shown, help.firstLongLine,
                   "a line longer than 499 characters goes on in the next help line; break it");
    if (help.firstLineNotShown)
        report.Add(shown, help.firstLineNotShown,
                   "the help page shows 50 lines: the text from here on is not shown; shorten "
                   "the help text");
}

} // namespace checker
