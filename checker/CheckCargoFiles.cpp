// The cargo files in `station-sim check`, each loaded by the station's cargo reader, whose
// report says what it did not take; and why a scenario's cargo would not come aboard.
#include "CheckParts.h"

#include "ClassFileKeys.h"
#include "InstallationFiles.h"

#include "cargo/CargoFiles.h"
#include "cargo/ClassMesh.h"
#include "platform/Paths.h"
#include "sim/Text.h"
#include "station/ShuttlePB.h"

#include <algorithm>

namespace checker {

namespace {

// What a cargo holds, as the station finds it in the description.
const char* const kContentWords[] = {"oxygen", "food", "fuel"};

// Takes the bare name as MeshName gives it, without folder or extension: "Box" stands for
// Meshes\Box.msh.
std::string MeshPath(const std::string& mesh) {
    return ShownPath("Meshes\\" + mesh + ".msh");
}

// What keeps a cargo's mesh out: the file is not there, or the simulator would load it
// as an empty mesh (not MSHX1 first, no group, its first group cut short).
std::string MeshFault(const std::string& mesh) {
    // Only picks the wording and does not test the mesh itself. Call it for a mesh already held to
    // blame, since a file that exists is reported as one the simulator does not load.
    return platform::FileExists(("Meshes\\" + mesh + ".msh").c_str())
               ? " is no mesh the simulator loads"
               : " is missing";
}

// Which mesh keeps a cargo whose entries are all there out: its own (the cargo system's
// MeshName), or the one the simulator takes for its vessel (the first MeshName line in any
// case). `of` names the cargo file after the mesh, when given.
std::string RefusedMesh(const CargoFileEntries& entries, const std::string& windowsPath,
                        const std::string& of = "") {
    // Empty when the caller's message already stands at the cargo file; otherwise " of " and the
    // file, to go between the mesh path and the fault.
    const std::string ofFile = of.empty() ? "" : " of " + of;
    // The cargo's own mesh is tested first. Once it is known to load, the class mesh is blamed by
    // elimination and without a test, so this may be called only for a cargo whose load failed
    // over a mesh.
    if (!MeshFileLoads(entries.meshName))
        return "the mesh file " + MeshPath(entries.meshName) + ofFile + MeshFault(entries.meshName);
    char classMesh[512];
    ReadClassMeshName(windowsPath.c_str(), classMesh, sizeof classMesh);
    return "the mesh file " + MeshPath(classMesh) + ofFile + MeshFault(classMesh) +
           " (the simulator takes the first MeshName line, in any case, for the cargo's vessel)";
}

// Turns a name with or without extension into the path below the cargo folder: "Box" becomes
// "Box.cfg", while "Box.CFG" stays as it is. The search finds ".cfg" at any place in the name, so
// a name that holds it in the middle gets no extension added.
std::string CargoFilePath(const std::string& normalisedName) {
    const bool hasExtension = FindTextNoCase(normalisedName.c_str(), ".cfg") != nullptr;
    return std::string(kCargoFolder) + normalisedName + (hasExtension ? "" : ".cfg");
}

// Loads the cargo into slot 0 of the probe station through its scenario line reader,
// which is where a scenario's cargo comes aboard; the answer is a CargoLoadResult.
CargoLoadResult LoadIntoProbe(ShuttlePB& probe, const std::string& name) {
    // For "Box.cfg" the line is "ZOLB @@0,1,1,0,Box.cfg,". The name is a field between commas, so
    // a name that holds a comma would end early; CheckCargoFiles keeps such names away from here.
    const std::string line = "ZOLB @@0,1,1,0," + name + ",";
    ScenarioLineReport report;
    // If the reader does not take the line for a cargo line, the cargo part of the report says
    // nothing about this file and is not looked at.
    if (probe.ReadScenarioLine(line.c_str(), &report) != ScenarioLineReader::Cargo)
        return CargoLoadResult::NotLoaded;
    // Only the fault NotLoaded carries a result from the loader that tells why. Any other fault
    // lies in the line itself and becomes the plain NotLoaded, for which ExplainCargoRefusal looks
    // for a reason.
    if (report.cargo.fault == CargoLineFault::None) return CargoLoadResult::Loaded;
    return report.cargo.fault == CargoLineFault::NotLoaded ? report.cargo.loadResult
                                                           : CargoLoadResult::NotLoaded;
}

// The report's line fields are 0 for an entry that was not found. The result is empty when nothing
// is missing.
std::string MissingEntries(const CargoFileReport& found) {
    std::vector<std::string> missing;
    if (!found.meshLine) missing.push_back("MeshName");
    if (!found.descriptionLine) missing.push_back("ZoDescription");
    if (!found.massLine) missing.push_back("Mass");
    if (!found.markerLine)
        missing.push_back("cargo marker line (P ... " + std::string(kCargoMarkerId) + ")");
    std::string text;
    // Commas between the items and "and" before the last: with the mesh, description and mass
    // missing, the text is "MeshName, ZoDescription and Mass".
    for (size_t i = 0; i < missing.size(); ++i)
        text += (i == 0 ? "" : (i + 1 == missing.size() ? " and " : ", ")) + missing[i];
    return text;
}

// Why a cargo file lacks an entry: a byte-order mark before it, a line that nearly is
// one, or none at all.
void ReportMissingEntry(const std::string& shown, const std::vector<std::string>& lines,
                        const std::string& key, CheckReport& report) {
    // The first line that can explain the missing entry is reported and ends the search, so each
    // missing entry gives one problem. Without such a line, the report after the loop says there
    // is none.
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
        // A line counts as a near miss only if the key it resembles is the one sought; a
        // misspelled Mass must not explain a missing MeshName.
        const bool nearly = nearKey && sim::EqualNoCase(nearKey->name, key) && written != key;
        // Two ways in: the line begins with the key in any case, such as "mass = 5", or its key is
        // a near miss. All other lines are passed over.
        if (!StartsWithNoCase(rest, key) && !nearly) continue;
        const int number = static_cast<int>(i) + 1;
        // The mark is blamed only when the key right after it is spelled exactly, because then
        // nothing else hides the entry. A marked line with a wrong spelling or leading blanks goes
        // on to the cases below.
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

// Called only when the reader found no marker line. A line that holds the marker's id all the same
// is therefore one the reader passed over, and the first such line is reported.
void ReportMissingMarker(const std::string& shown, const std::vector<std::string>& lines,
                         CheckReport& report) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A line with ";" in its first column is a comment, so an id in it is no attempt at a
        // marker line.
        if (line.find(kCargoMarkerId) == std::string::npos || (!line.empty() && line[0] == ';'))
            continue;
        report.Add(shown, static_cast<int>(i) + 1,
                   "the cargo marker line must start with P in the first column: the station "
                   "refuses the cargo; remove what comes before the P");
        return;
    }
    report.Add(shown, 0,
               "no cargo marker line: the station refuses the cargo; add \"P  0 0 0  0 1 0  0 0 "
               "1  " +
                   std::string(kCargoMarkerId) + "\" between BEGIN_ATTACHMENT and END_ATTACHMENT");
}

// The value of the last entry `key` (case-sensitive, first column) and its line, as the
// cargo system takes it: after the first "=", spaces skipped.
bool LastEntry(const std::vector<std::string>& lines, const std::string& key, std::string* value,
               int* number) {
    // Each match overwrites the one before, which leaves the last entry in the outputs. When
    // nothing matches, they keep what the caller put there, so they count only after a true
    // result.
    bool found = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // This compares the beginning of the line, not the whole key: "MassNote = 9000" counts as
        // a Mass entry here, just as the cargo system reads it (see CheckCargoKeyPrefixes).
        if (line.compare(0, key.size(), key) != 0) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Only spaces are skipped. A tab after "=" stays as the first character of the value, and
        // CheckCutTexts relies on that to report it. Text after the value stays too: "Mass =  300
        // kg" gives "300 kg".
        const size_t start = line.find_first_not_of(' ', eq + 1);
        *value = start == std::string::npos ? "" : line.substr(start);
        *number = static_cast<int>(i) + 1;
        found = true;
    }
    return found;
}

// A byte as a problem line names it.
std::string ByteName(unsigned char c) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "<%02X>", c);
    // The semicolon and the tab are named before the range test, since a tab is byte 9 and would
    // otherwise be called a control byte. CheckCutTexts stops only at bytes below 14, from 128 up,
    // or at ";", so what reaches the last return is a non-ASCII byte.
    if (c == ';') return "the \";\"";
    if (c == '\t') return "a tab (<09>)";
    if (c < 14) return std::string("the control byte ") + hex;
    return std::string("the non-ASCII byte ") + hex +
           " (a letter with an accent, a typographic "
           "quote or dash?)";
}

// Compares what the file says with what the station keeps of it, for the two texts it shortens.
// Both are taken from the last entry, the one that loading uses.
void CheckCutTexts(const std::string& shown, const std::vector<std::string>& lines,
                   CheckReport& report) {
    std::string value;
    int number = 0;
    if (LastEntry(lines, "ZoDescription", &value, &number)) {
        size_t length = 0;
        while (length < value.size()) {
            const unsigned char c = static_cast<unsigned char>(value[length]);
            // Finds the length of the text up to the first byte that ends it. If no byte does,
            // length equals the size of the value and the first report below is skipped.
            if (c < 14 || c >= 128 || c == ';') break;
            ++length;
        }
        const std::string rest = length < value.size() ? value.substr(length + 1) : "";
        // If only blanks follow the ending byte, nothing is lost: "Food crate ;" is accepted,
        // while "Food;dried" is reported as "Food". A value that ends at its very first byte is
        // reported in either case, because no description remains.
        const bool restBlank = rest.find_first_not_of(" \t") == std::string::npos;
        if (length < value.size() && (!restBlank || length == 0)) {
            // The length limit holds here as well, so the quoted text is what the station shows
            // even when the text before the ending byte is too long.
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
            // The messages spell out the limits of 29 and 7 characters, so a change to
            // kCargoDescriptionChars or kVesselNamePrefixChars needs the texts changed as well.
            const std::string kept = value.substr(0, kCargoDescriptionChars);
            std::string lost;
            // Looks for a content word that the full text has and the cut text has not.
            // "Pressurised container of liquid oxygen" is cut to "Pressurised container of liqu"
            // and loses "oxygen". If several words are lost, the last in the list is named.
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
        // The prefix is the first word of the value. Tabs are skipped too, because LastEntry
        // leaves them in.
        const size_t start = value.find_first_not_of(" \t");
        const size_t end = value.find_first_of(" \t", start);
        // When no blank follows the word, end is npos and substr takes the rest of the value.
        // "Tankers1 x" gives "Tankers1", which is 8 characters and is cut to "Tankers".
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
    // The fraction is dropped before comparing, so 300.7 kg agrees with a catalogue that shows
    // 300. The conversion fits an int because the caller passes only masses the reader accepted, 0
    // to 10000 kg.
    const int weighs = static_cast<int>(loadingMassKg);
    if (values.massKg == weighs) return;
    // Repeats the catalogue's choice of line to find where its number came from; number stays 0 if
    // no line qualifies.
    int number = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] != ';' && lines[i].find('=') != std::string::npos &&
            FindTextNoCase(lines[i].c_str(), "mass"))
            number = static_cast<int>(i) + 1;
    // Decides the advice. If the line chosen is a Mass entry, the way its number is written is at
    // fault: "Mass = 3e2" weighs 300 kg to the cargo system, but is no whole number in digits.
    // Otherwise a later line has taken its place.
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
    // Also serves as the flag for "none seen yet", as line numbers start at 1.
    int first = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // 13 is the length of "ZoDescription". As in LastEntry, a longer key that begins with it
        // counts too.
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
        // Only the second entry is reported, even if more follow.
        return;
    }
}

// A mass the cargo system reads only in part ("3OO" is 3 kg): strtod stops at the first
// character that is no part of a number.
void CheckMassText(const std::string& shown, const std::vector<std::string>& lines,
                   CheckReport& report) {
    std::string value;
    int number = 0;
    // A missing Mass entry is reported by ReportMissingEntry.
    if (!LastEntry(lines, "Mass", &value, &number)) return;
    const char* text = value.c_str();
    char* end = nullptr;
    const double mass = std::strtod(text, &end);
    if (end == text) return; // no number at all: the reader's own report says so
    const std::string rest = end;
    // A number followed by a blank, a tab or ";" was read whole, so "300 kg" and "300;full" pass.
    // In "3OO" the number ends before "OO", and the line is reported as 3 kg.
    if (rest.empty() || rest[0] == ' ' || rest[0] == '\t' || rest[0] == ';') return;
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
        // The blanks before "=" are trimmed off, or the usual "Mass = 300" would differ from its
        // own key and be reported.
        const std::string written(sim::Trim(std::string_view(line).substr(0, line.find('='))));
        if (written == key->name) continue;
        report.Add(shown, static_cast<int>(i) + 1,
                   Quoted(written) + " begins with " + key->name +
                       ": the cargo system reads the line as the cargo's " + key->name +
                       " entry; give the key a name that does not begin with " + key->name);
    }
}

} // namespace

// Tests the possible reasons in a fixed order and gives the first that holds: the file's contents,
// the result of the load, the name, then the cargo system. The reason and the remedy are fragments
// without a full stop, which the caller joins into its own sentence.
CargoRefusal ExplainCargoRefusal(const std::string& cargoName, CargoLoadResult loadResult) {
    char normalised[kCargoNameChars + 1];
    NormaliseCargoName(cargoName.c_str(), normalised, sizeof normalised);
    const std::string file = ShownPath(CargoFilePath(normalised));
    CargoFileEntries entries;
    CargoFileReport found;
    // Reads the file afresh rather than relying on the caller. Every status but Read returns from
    // the switch, so the code below it can count on complete entries and a mass within range.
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
    // The file has just been read with all its entries, so Incomplete from the loader can only be
    // put down to a mesh.
    if (loadResult == CargoLoadResult::Incomplete)
        return {RefusedMesh(entries, CargoFilePath(normalised), file),
                "add the mesh or correct its MeshName"};
    // The file's own mass has passed the switch, so this is about the total aboard.
    if (loadResult == CargoLoadResult::BadMass)
        return {"the cargo aboard would pass the station's mass limit", "take less cargo aboard"};
    // The two name tests come before the test for the marker file. Without the cargo system,
    // CheckCargoFiles sends names here that a scenario cannot keep, and they should be told about
    // the name, not that the cargo system is off.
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
    // Reached when none of the known reasons applies; it names the file without claiming a cause.
    return {"the station does not take " + Quoted(cargoName) + " into a slot", "mend " + file};
}

// The probe may be null. It is used only when cargoSystem is true, which includes the test for it.
void CheckCargoFiles(ShuttlePB* probe, CheckReport& report) {
    const std::vector<std::string> names =
        FindNames((std::string(kCargoFolder) + kCatalogueFiles).c_str());
    // Files past the catalogue's limit are still checked below; this only reports how many there
    // are.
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
        if (const int line = BareCarriageReturnLine(lines))
            report.Add(shown, line,
                       BareCarriageReturnText("the station reads the whole file as one line, "
                                              "with only its first entry"));

        CargoFileEntries entries;
        CargoFileReport found;
        // The file is read on its own before any load, so missing entries and a bad mass are found
        // with or without a probe station.
        const CargoFileStatus status = ReadCargoFile(name.c_str(), &entries, &found);
        CargoLoadResult loaded = CargoLoadResult::NotLoaded;
        // A name that a scenario line would break or that would load back as another file is not
        // tried without the cargo system. It stays NotLoaded, and ExplainCargoRefusal then gives
        // the reason.
        const bool nameKept =
            name.find_first_of(",;") == std::string::npos && CargoNameLoadsBack(name.c_str());
        // Without the cargo system, loading the cargo's own mesh stands in for the load into a
        // slot. An empty mesh name counts as Incomplete without asking the simulator. With the
        // cargo system the probe decides, except for names with a comma, which its line cannot
        // carry.
        if (status == CargoFileStatus::Read && !cargoSystem && nameKept)
            loaded = entries.meshName[0] != '\0' && oapiLoadMesh(entries.meshName)
                         ? CargoLoadResult::Loaded
                         : CargoLoadResult::Incomplete;
        else if (status == CargoFileStatus::Read && !cargoSystem)
            loaded = CargoLoadResult::NotLoaded;
        else if (cargoSystem && name.find(',') == std::string::npos)
            loaded = LoadIntoProbe(*probe, name);
        if (!lines.empty() && StartsWithByteOrderMark(lines[0]) &&
            !(status == CargoFileStatus::Incomplete && !lines[0].empty() &&
              CargoKeyOfLine(lines[0].substr(3))))
            report.Add(shown, 1,
                       ByteOrderMarkText(lines[0], "the readers take the mark as the start of "
                                                   "line 1's text"));
        // Covers a mass without any number, for which CheckMassText stays silent; that one covers
        // a mass read only in part.
        if (found.massNotNumberLine)
            report.AddOnce(shown, found.massNotNumberLine,
                           "the mass is not a number: write it in kg, as in \"Mass = 500\"");
        CheckMassText(shown, lines, report);
        CheckCargoKeyPrefixes(shown, lines, report);
        // The file's status is judged before the load result. The probe may have been given an
        // incomplete file as well, and its answer would be less exact than the entries named here.
        if (status == CargoFileStatus::Unreadable) {
            report.Add(shown, 0, "cannot be read");
        } else if (status == CargoFileStatus::Incomplete) {
            // Each missing entry gets a report of its own, so that one run shows all that has to
            // be added.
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
        } else if (loaded == CargoLoadResult::Incomplete) {
            // A cargo whose own mesh loads is refused for the mesh of its first MeshName
            // line, which the class files' mesh check reports at that line.
            const bool ownMeshLoads =
                entries.meshName[0] != '\0' && MeshFileLoads(entries.meshName);
            if (!ownMeshLoads)
                report.Add(shown, found.meshLine,
                           entries.meshName[0] == '\0'
                               ? std::string("MeshName names no mesh: the station refuses the "
                                             "cargo; name a mesh file of Meshes/")
                               : RefusedMesh(entries, windowsPath) +
                                     ": the station refuses the cargo; add the mesh or "
                                     "correct MeshName");
        } else if (loaded != CargoLoadResult::Loaded) {
            // What remains are refusals that are not put down to a mesh, such as a name with a
            // comma or the name that stands for no cargo.
            const CargoRefusal refusal = ExplainCargoRefusal(name, loaded);
            report.Add(shown, 0,
                       refusal.reason + ": the station refuses the cargo; " + refusal.remedy);
        }
        // These two scan the lines themselves, so they run for a refused file too and its other
        // problems show in the same run.
        CheckCutTexts(shown, lines, report);
        CheckDescriptionTwice(shown, lines, report);
        // Only a file with status Read has a mass that was accepted, and CheckCatalogueMass needs
        // one to compare with.
        if (status == CargoFileStatus::Read)
            CheckCatalogueMass(name, shown, lines, entries.massKg, report);
    }
}

} // namespace checker
