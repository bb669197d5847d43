// The installation's own files in `station-sim check`: cargo files, class files,
// identity file names and the help text, each read by the reader that the station (or,
// for class files, the host) uses, whose report says what it did not take.
#include "CheckParts.h"

#include "cargo/CargoFiles.h"
#include "crew/CrewIdentity.h"
#include "platform/BoundedText.h"
#include "platform/FileSearch.h"
#include "platform/Paths.h"
#include "sim/VesselClass.h"
#include "station/ShuttlePB.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

namespace runner {

namespace {

// The names that the platform's file search finds for a pattern, in its order.
std::vector<std::string> FindNames(const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    // An empty answer stands for a search that found nothing as well as for one that failed; there
    // is no handle to close then.
    if (search == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileA has already delivered the first name, so the body must run before
    // FindNextFileA overwrites it.
    do {
        names.emplace_back(found.cFileName,
                           platform::BoundedLength(found.cFileName, sizeof found.cFileName));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// The lines of a file of the installation without their line ends; empty when it
// cannot be read.
std::vector<std::string> FileLines(const std::string& windowsPath) {
    std::vector<std::string> lines;
    FILE* file = platform::OpenFile(windowsPath.c_str(), "r");
    if (!file) return lines;
    std::string line;
    char buffer[1024];
    // One call takes at most 1023 characters, so a longer line arrives in pieces. They are
    // gathered in line until a piece ends in a newline or the file ends; a line of 1500 characters
    // comes as 1023 and then the rest, and still counts as one line.
    while (std::fgets(buffer, sizeof buffer, file)) {
        line += buffer;
        // A NUL byte at the start of a line leaves nothing of it in the text.
        if (!line.empty() && line.back() != '\n' && !std::feof(file)) continue;
        // Takes off "\r\n" as well as "\n", so files with either line end give the same text.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // Blank lines are kept too: callers take the index plus 1 as the line number that they
        // report.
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
    if (text.size() < prefix.size()) return false;
    // The casts matter: std::tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

std::string MeshPath(const std::string& mesh) {
    return ShownPath("Meshes\\" + mesh + ".msh");
}

// Adds the extension unless the name holds ".cfg" in any case: "Box" becomes "Box.cfg" in the
// cargo folder, while "Box.CFG" stays as it is. The search looks at the whole name, not just its
// end.
std::string CargoFilePath(const std::string& normalisedName) {
    const bool hasExtension = FindTextNoCase(normalisedName.c_str(), ".cfg") != nullptr;
    return std::string(kCargoFolder) + normalisedName + (hasExtension ? "" : ".cfg");
}

// Loads the cargo into slot 0 of the probe station through its scenario line reader,
// which is where a scenario's cargo comes aboard; the answer is a CargoLoadResult.
int LoadIntoProbe(ShuttlePB& probe, const std::string& name) {
    // The name is one field of a line split at commas, so a name that holds a comma must not be
    // passed in; CheckCargoFiles keeps such names back.
    const std::string line = "ZOLB @@0,1,1,0," + name + ",";
    ScenarioLineReport report;
    if (probe.ReadScenarioLine(line.c_str(), &report) != ScenarioLineReader::Cargo)
        return CargoNotLoaded;
    if (report.cargo.fault == CargoLineFault::None) return CargoLoaded;
    // The load result is taken only when the line was understood but the cargo did not load. Any
    // other fault of the line becomes the plain CargoNotLoaded.
    return report.cargo.fault == CargoLineFault::NotLoaded ? report.cargo.loadResult
                                                           : CargoNotLoaded;
}

std::string MissingEntries(const CargoFileReport& found) {
    std::vector<std::string> missing;
    if (!found.meshLine) missing.push_back("MeshName");
    if (!found.descriptionLine) missing.push_back("ZoDescription");
    if (!found.massLine) missing.push_back("Mass");
    if (!found.markerLine) missing.push_back("the cargo marker line (P ... ZOLBCG)");
    std::string text;
    // Joins the names as a sentence does: three missing entries give "MeshName, ZoDescription and
    // Mass", two give "MeshName and Mass".
    for (size_t i = 0; i < missing.size(); ++i)
        text += (i == 0 ? "" : (i + 1 == missing.size() ? " and " : ", ")) + missing[i];
    return text;
}

// Why a cargo file lacks an entry: a line that nearly is one, or none at all.
void ReportMissingEntry(const std::string& shown, const std::vector<std::string>& lines,
                        const std::string& key, CheckReport& report) {
    // Called once the cargo reader has missed the key, so a line that still has the key and a "="
    // must differ by blanks before it or by case. The first such line is reported and ends the
    // search; the report for the whole file is left for when there is none.
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line[0] == ';') continue;
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        const std::string rest = line.substr(start);
        if (!StartsWithNoCase(rest, key)) continue;
        // Only blanks may stand between key and "=", so that a longer key is not taken for this
        // one: for "Mass", the line "MassUnit = 3" has a "U" where the "=" should be and is passed
        // over.
        const size_t after = rest.find_first_not_of(" \t", key.size());
        if (after == std::string::npos || rest[after] != '=') continue;
        const int number = static_cast<int>(i) + 1;
        // Blanks are judged before case. The text spells the key as the cargo system wants it, so
        // a line with both faults still shows the right spelling.
        if (start > 0) {
            report.Add(shown, number,
                       key + " must start in the first column: the cargo system does not read "
                             "it, so the station refuses the cargo; remove the blanks before it");
        } else {
            report.Add(shown, number,
                       Quoted(rest.substr(0, key.size())) +
                           " is not read: the cargo system compares keys with case, so the "
                           "station refuses the cargo; write " +
                           key);
        }
        return;
    }
    report.Add(shown, 0,
               "no " + key + " entry: the station refuses the cargo; add a line \"" + key +
                   " = ...\" starting in the first column");
}

void ReportMissingMarker(const std::string& shown, const std::vector<std::string>& lines,
                         CheckReport& report) {
    // Runs only when the reader found no marker line. A line that holds ZOLBCG is therefore taken
    // for a marker whose beginning is wrong, and its number is given; lines that start with ";"
    // are left out.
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
    // The loop does not stop at a match, so a later entry replaces an earlier one. Without a
    // match, value and number keep what the caller put there, and only the answer tells.
    bool found = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Comparing from position 0 demands the key in the first column. It also holds for lines
        // shorter than the key, even empty ones, which simply compare unequal.
        if (line.compare(0, key.size(), key) != 0) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Skips spaces but not tabs, so a value may still begin with a tab. When nothing but
        // spaces follows the "=", start is npos and the value is empty.
        const size_t start = line.find_first_not_of(' ', eq + 1);
        *value = start == std::string::npos ? "" : line.substr(start);
        *number = static_cast<int>(i) + 1;
        found = true;
    }
    return found;
}

// These texts do not make the station refuse a cargo, it only shortens them, so they are judged
// apart from the reader's status. Both limits apply to the part of the value that counts, not to
// the whole line.
void CheckCutTexts(const std::string& shown, const std::vector<std::string>& lines,
                   CheckReport& report) {
    std::string value;
    int number = 0;
    if (LastEntry(lines, "ZoDescription", &value, &number)) {
        size_t length = 0;
        // The description ends at the first ";", byte below 14 (a tab is one) or byte from 128 up.
        // "Water tank; spare" counts as 10 characters, so a remark after the ";" cannot cause a
        // report.
        while (length < value.size()) {
            const unsigned char c = static_cast<unsigned char>(value[length]);
            if (c < 14 || c >= 128 || c == ';') break;
            ++length;
        }
        if (length > static_cast<size_t>(kCargoDescriptionChars))
            report.Add(shown, number,
                       "the description is cut to its first 29 characters, " +
                           Quoted(value.substr(0, kCargoDescriptionChars)) +
                           "; shorten it to 29 characters");
    }
    if (LastEntry(lines, "zoForceName", &value, &number)) {
        // The prefix is the first word only; tabs are skipped here because LastEntry leaves them
        // in.
        const size_t start = value.find_first_not_of(" \t");
        // If no blank follows the word, end is npos and end - start is larger than the text, so
        // substr takes the rest. A value without a word has start at npos, which substr would
        // answer with an exception; the condition below keeps it away.
        const size_t end = value.find_first_of(" \t", start);
        const std::string word = start == std::string::npos ? "" : value.substr(start, end - start);
        if (word.size() > static_cast<size_t>(kVesselNamePrefixChars))
            report.Add(shown, number,
                       "the name prefix is cut to its first 7 characters, " +
                           Quoted(word.substr(0, kVesselNamePrefixChars)) +
                           "; shorten it to 7 characters");
    }
}

// A key's line in a class file (keys there are matched without regard to case), or 0.
int KeyLine(const std::vector<std::string>& lines, const std::string& key) {
    int found = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || !StartsWithNoCase(line.substr(start), key)) continue;
        const size_t after = line.find_first_not_of(" \t", start + key.size());
        if (after != std::string::npos && line[after] == '=') found = static_cast<int>(i) + 1;
    }
    return found;
}

std::string IdentityFaultText(IdentityNameFault fault, const std::string& name) {
    const std::string skipped = ": the station skips the file";
    switch (fault) {
    case IdentityNameFault::MeshPartTooLong:
        return "the mesh part " + Quoted(name.substr(0, name.find('-'))) +
               " is longer than 18 characters" + skipped + "; shorten it";
    case IdentityNameFault::CodeTooShort:
    case IdentityNameFault::CodeTooLong: {
        // The code stands between the second dash and the first dot after it. In
        // "vaskMED-surgeon-S.cfg" the second dash is at 15 and the dot at 17, so 17 - 15 - 1 = 1
        // character is taken, "S", which is too short.
        const size_t second = name.find('-', name.find('-') + 1);
        const std::string code = name.substr(second + 1, name.find('.', second) - second - 1);
        return "the function code " + Quoted(code) + " must have 2 to 4 characters" + skipped;
    }
    // Takes the remaining faults, where the parts cannot be relied on to be there; so the text
    // quotes no part and shows the whole pattern instead.
    default:
        return "the name does not fit meshpart-description-code.cfg (as in "
               "vaskMED-surgeon-Surg.cfg)" +
               skipped + "; rename it";
    }
}

} // namespace

// Gives a path as the reports show it, with "/" between folders and the spelling found on disk.
// The file need not exist: if the path cannot be resolved, or from the first part that is not
// found, the spelling asked for is kept. Reports of missing files depend on that.
std::string ShownPath(const std::string& windowsPath) {
    char native[4096];
    std::string path = platform::ResolvePath(windowsPath.c_str(), native, sizeof native)
                           ? std::string(native)
                           : windowsPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    // Each folder and file as it is spelt on disk (Windows keeps the spelling asked for).
    std::string shown;
    // Turns false at the first part that is not found and stays false, since nothing below a
    // missing folder can be looked up.
    bool onDisk = true;
    // Cuts the path at each "/". Running while start <= size lets the last part through, after
    // which start is size + 1. Empty parts and "." are dropped, so "Meshes//./box.msh" is shown as
    // "Meshes/box.msh".
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (onDisk) {
            // With an error code, a folder that cannot be opened gives an empty listing instead of
            // an exception, and the part counts as not found.
            std::error_code error;
            bool matched = false;
            for (const auto& entry : std::filesystem::directory_iterator(
                     shown.empty() ? std::filesystem::path(".") : std::filesystem::path(shown),
                     error)) {
                const std::string name = entry.path().filename().string();
                // Equal length together with a matching prefix makes this a comparison of whole
                // names without regard to case.
                if (name.size() == part.size() && StartsWithNoCase(name, part)) {
                    part = name;
                    matched = true;
                    break;
                }
            }
            onDisk = matched;
        }
        shown += (shown.empty() ? "" : "/") + part;
    }
    return shown;
}

// Works out the reason by reading the file again. The order of the tests matters: faults of the
// file come first, then the load result, then the name, because each later reason is only right
// once the earlier ones are ruled out. The last return is reached by elimination.
CargoRefusal ExplainCargoRefusal(const std::string& cargoName, int loadResult) {
    char normalised[kCargoNameChars + 1];
    NormaliseCargoName(cargoName.c_str(), normalised, sizeof normalised);
    const std::string file = ShownPath(CargoFilePath(normalised));
    CargoFileEntries entries;
    CargoFileReport found;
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
    // The file has its entries at this point, so an incomplete cargo is put down to its mesh.
    if (loadResult == CargoIncomplete)
        return {"the mesh file " + MeshPath(entries.meshName) + " of " + file + " is missing",
                "add the mesh or correct its MeshName"};
    // The file's own mass has passed the range check above, so what is left is the station's
    // total.
    if (loadResult == CargoBadMass)
        return {"the cargo aboard would pass the station's mass limit", "take less cargo aboard"};
    if (!CargoNameLoadsBack(normalised))
        return {"the name " + Quoted(cargoName) +
                    " holds \".cfg\" before its extension, which a saved scenario would read "
                    "as another file",
                "rename " + file};
    return {"the name " + Quoted(cargoName) +
                " holds a \",\", a \";\", a blank or a control character, which a scenario "
                "line cannot keep",
            "rename " + file};
}

// Judges each cargo file twice: ReadCargoFile tells what the file itself lacks, and loading it
// into the probe shows what comes out only then, such as a missing mesh. The chain of branches
// puts the file's faults first, so that a refusal which follows from one of them is not reported
// again as a load failure.
void CheckCargoFiles(ShuttlePB& probe, CheckReport& report) {
    const std::vector<std::string> names = FindNames(kCataloguePattern);
    // Only the catalogue is limited; the loop below still checks the files beyond it.
    if (names.size() > static_cast<size_t>(kCatalogueEntries))
        report.Add(ShownPath(kCargoFolder), 0,
                   std::to_string(names.size()) +
                       " cargo files: the catalogue (key 9) lists only the first 98");
    for (const std::string& name : names) {
        const std::string windowsPath = std::string(kCargoFolder) + name;
        const std::string shown = ShownPath(windowsPath);
        report.FileRead();
        const std::vector<std::string> lines = FileLines(windowsPath);

        CargoFileEntries entries;
        CargoFileReport found;
        const CargoFileStatus status = ReadCargoFile(name.c_str(), &entries, &found);
        // A comma would end the name early in the probe's scenario line and another name would be
        // tried. Such a file counts as not loaded instead, and if nothing else is wrong with it
        // ExplainCargoRefusal gives the reason.
        const int loaded =
            name.find(',') == std::string::npos ? LoadIntoProbe(probe, name) : CargoNotLoaded;
        // Stands outside the chain below, so it is reported whatever the status is.
        if (found.massNotNumberLine)
            report.AddOnce(shown, found.massNotNumberLine,
                           "the mass is not a number: write it in kg, as in \"Mass = 500\"");
        if (status == CargoFileStatus::Unreadable) {
            report.Add(shown, 0, "cannot be read");
        } else if (status == CargoFileStatus::Incomplete) {
            // Each missing entry gets a report of its own, so all of them can be mended in one go.
            if (!found.meshLine) ReportMissingEntry(shown, lines, "MeshName", report);
            if (!found.descriptionLine) ReportMissingEntry(shown, lines, "ZoDescription", report);
            if (!found.massLine) ReportMissingEntry(shown, lines, "Mass", report);
            if (!found.markerLine) ReportMissingMarker(shown, lines, report);
        } else if (status == CargoFileStatus::BadMass) {
            char mass[64];
            std::snprintf(mass, sizeof mass, "%g", entries.massKg);
            report.Add(shown, found.massLine,
                       std::string("the mass ") + mass +
                           " kg is outside 0 to 10000: the station refuses the cargo; give a "
                           "mass from 0 to 10000 kg");
        } else if (loaded == CargoIncomplete) {
            // An empty MeshName needs its own text, since MeshPath would make a file called ".msh"
            // of it.
            report.Add(shown, found.meshLine,
                       entries.meshName[0] == '\0'
                           ? std::string("MeshName names no mesh: the station refuses the "
                                         "cargo; name a mesh file of Meshes/")
                           : "the mesh file " + MeshPath(entries.meshName) +
                                 " is missing: the station refuses the cargo; add the mesh or "
                                 "correct MeshName");
        } else if (loaded != CargoLoaded) {
            // What remains is a file that reads well and has not failed for its mesh; the reason
            // then lies in the station's mass limit or in the name.
            const CargoRefusal refusal = ExplainCargoRefusal(name, loaded);
            report.Add(shown, 0,
                       refusal.reason + ": the station refuses the cargo; " + refusal.remedy);
        }
        // Done for refused files too, from the lines themselves, as a text can be too long
        // whatever else is wrong.
        CheckCutTexts(shown, lines, report);
    }
}

// Collects the class names from the folder and its subfolders first, then loads each as the host
// does and looks for the module or mesh that it names.
void CheckClassFiles(CheckReport& report) {
    char native[4096];
    if (!platform::ResolvePath("Config\\Vessels", native, sizeof native)) return;
    std::error_code error;
    const std::filesystem::path folder(native);
    if (!std::filesystem::is_directory(folder, error)) {
        report.Add("Config/Vessels", 0, "the folder of class files is missing");
        return;
    }
    std::vector<std::string> classNames;
    // Advances with increment(error) because ++ would throw on a folder that cannot be read; an
    // error ends the walk, and the names found so far are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (!it->is_regular_file(error)) continue;
        std::string extension = path.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".cfg") continue;
        // A class is named by its path below the folder, without extension and with "\" between
        // folders: Config/Vessels/Sub/Box.cfg becomes "Sub\Box".
        std::filesystem::path relative = path.lexically_relative(folder);
        relative.replace_extension();
        std::string className = relative.generic_string();
        std::replace(className.begin(), className.end(), '/', '\\');
        classNames.push_back(className);
    }
    // The file system lists names in no fixed order; sorting makes the classes load in the same
    // order on each run.
    std::sort(classNames.begin(), classNames.end());

    for (const std::string& className : classNames) {
        const std::string windowsPath = "Config\\Vessels\\" + className + ".cfg";
        const std::string shown = ShownPath(windowsPath);
        report.FileRead();
        sim::VesselClass cls;
        std::string reason;
        std::vector<sim::ClassFileProblem> problems;
        if (!sim::LoadVesselClass(className, &cls, &reason, &problems)) {
            report.Add(shown, 0, "cannot be read");
            continue;
        }
        // AddOnce keeps the first problem of a line and drops further ones for the same line.
        for (const sim::ClassFileProblem& problem : problems)
            report.AddOnce(shown, problem.line, problem.text);
        // Read a second time as plain lines, so that KeyLine can find the line to report for a
        // module or mesh.
        const std::vector<std::string> lines = FileLines(windowsPath);
        // A cargo file's mesh is judged with the cargo (CheckCargoFiles).
        const bool cargoFile =
            FindTextNoCase(className.c_str(), kCargoClassPrefix) == className.c_str();
        // A class with a module is judged by that module alone; its mesh is looked at only when no
        // module is named.
        if (!cls.module.empty()) {
            const std::string moduleFile = "Modules\\" + cls.module + ".dll";
            if (!platform::FileExists(moduleFile.c_str()))
                report.Add(shown, KeyLine(lines, "Module"),
                           "the vessel module " + cls.module + " (" + ShownPath(moduleFile) +
                               ") is missing: no vessel of this class can be made; install it "
                               "or correct Module");
        } else if (!cls.meshName.empty() && !cargoFile && !oapiLoadMesh(cls.meshName.c_str())) {
            report.Add(shown, KeyLine(lines, "MeshName"),
                       "the mesh file " + MeshPath(cls.meshName) +
                           " is missing: vessels of this class are drawn without it; add the "
                           "mesh or correct MeshName");
        }
    }
}

// Checks the names only, not what is in the files. Names that do not fit are reported and then
// left out, so they neither claim a function code nor count towards the limit at the end.
void CheckIdentityFiles(CheckReport& report) {
    const std::string folder = "config\\VASKIdConfig\\";
    std::map<std::string, std::string> codes; // code -> the file that gave it first
    int fitting = 0;
    // The names must stay in the order of the search: the first file with a code is reported as
    // the one in use, so sorting them could blame the wrong file.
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
        // Measures the description between the two dashes in the file name, as entry.description
        // is already cut. In "vaskMED-surgeon-Surg.cfg" the dashes are at 7 and 15, which gives 15
        // - 7 - 1 = 7 characters.
        if (second - first - 1 > static_cast<size_t>(kIdentityDescriptionChars))
            report.Add(shown, 0,
                       "the description is cut to its first 24 characters, " +
                           Quoted(entry.description) + "; shorten it");
        // emplace leaves an existing entry alone, so for a repeated code added is false and
        // earlier still points to the file that gave it first. A third file with the code is
        // therefore also compared with the first, not the second.
        const auto [earlier, added] = codes.emplace(entry.code, shown);
        if (!added)
            report.Add(shown, 0,
                       "the function code " + Quoted(entry.code) + " is given already by " +
                           earlier->second +
                           ", which the station finds first: this file is "
                           "never used; give it another code or remove it");
    }
    // Files that repeat a code are included in this count, because it goes by names that fit.
    if (fitting >= kIdentityFilesWithoutBuiltIns)
        report.Add(ShownPath("config\\VASKIdConfig"), 0,
                   std::to_string(fitting) +
                       " identity files: with 14 or more the station leaves out its 16 "
                       "built-in function codes (Capt, Sci, Doc, ...); give those codes files "
                       "of their own or keep to 13 files");
}

// Lets the probe load the text as the station would and turns its report into problems. A missing
// file is not counted as read, so the count goes up only after the opened check.
void CheckHelpText(ShuttlePB& probe, CheckReport& report) {
    const std::string shown = ShownPath(kHelpTextPath);
    HelpTextReport help;
    probe.LoadHelpText(kHelpTextPath, &help);
    if (!help.opened) {
        report.Add(shown, 0, "the help text is missing: the help page (F5) stays empty");
        return;
    }
    report.FileRead();
    // Both line numbers are 0 when there is nothing to report, and both problems can occur in one
    // text.
    if (help.firstLongLine)
        report.Add(shown, help.firstLongLine,
                   "a line longer than 499 characters goes on in the next help line; break it");
    if (help.firstLineNotShown)
        report.Add(shown, help.firstLineNotShown,
                   "the help page shows 50 lines: the text from here on is not shown; shorten "
                   "the help text");
}

} // namespace runner
