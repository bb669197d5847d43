// The class files in `station-sim check`, read by the simulator's rules for their keys
// and by the host's class reader, whose report says which lines it passed over.
#include "CheckParts.h"

#include "ClassFileKeys.h"
#include "InstallationFiles.h"

#include "cargo/CargoFiles.h"
#include "platform/Paths.h"
#include "sim/Text.h"
#include "sim/VesselClass.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace checker {

namespace {

// The line of a key in a class file that the simulator takes, the first (keys there are
// matched without regard to case), or 0.
int KeyLine(const std::vector<std::string>& lines, const std::string& key) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Blanks before the key are allowed here, unlike in the cargo system, which wants its keys
        // in the first column.
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || !StartsWithNoCase(line.substr(start), key)) continue;
        // Only blanks may stand between the key and "=". Without this, "PropellantResource1" would
        // also be found in "PropellantResource10 = 5".
        const size_t after = line.find_first_not_of(" \t", start + key.size());
        if (after != std::string::npos && line[after] == '=') return static_cast<int>(i) + 1;
    }
    // 0 is also the line number that stands for the whole file, so callers can pass the result
    // straight to a report.
    return 0;
}

// Begins in lower case because it is joined on after "; " in the key reports, and follows the file
// name in the report of a missing tank.
const char kNoTank[] = "the station gets no propellant tank: its RCS tank shows empty and "
                       "Ctrl+S says \"ERROR NO PROPELLANT HANDLE\"";

// Null counts as no tank key. The numbered key is compared without its number, as the key table
// holds it: a file says "PropellantResource1", the table "PropellantResource".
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
    // Tells the caller that the missing tank is already explained at its line, so that it is not
    // reported a second time for the whole file.
    bool tankMissed = false;
    std::map<std::string, int> firstLine; // lower-case key -> the line the simulator takes
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const bool marked = i == 0 && StartsWithByteOrderMark(lines[0]);
        std::string_view text = lines[i];
        if (marked) text.remove_prefix(3);
        // In the simulator's reading a ";" anywhere ends the line, whereas the cargo checks treat
        // a line as a comment only if it starts with one.
        const size_t comment = text.find(';');
        if (comment != std::string_view::npos) text = text.substr(0, comment);
        // Both forms are needed: bare gives the key and the words, while text keeps its leading
        // blanks for the test of the first column below.
        const std::string_view bare = sim::Trim(text);
        if (bare.empty()) continue;
        const size_t eq = bare.find('=');
        const std::string key(sim::Trim(bare.substr(0, eq)));
        const std::vector<std::string> words = sim::SplitWords(bare);
        const std::string first = words.empty() ? "" : words[0];
        // A marked line is reported for the mark alone. Its key is not entered in firstLine, since
        // the simulator does not know it; a later line with the same key is then the first one
        // that counts.
        if (marked) {
            report.AddOnce(shown, number,
                           ByteOrderMarkText(lines[0], "the simulator reads line 1's key (or list) "
                                                       "with the mark before it and does not know "
                                                       "it"));
            continue;
        }
        // Rows inside a list have no "=" either and also come through here. They pass without a
        // report unless their first word is a known list's start or looks like one.
        if (eq == std::string_view::npos) {
            // A list: found only in the first column; a word nearly a list's name.
            const ClassFileKey* known = SimulatorKey(first);
            // The column is measured in text, with its blanks. A misspelled start is considered
            // only if it begins with BEGIN_ and stands alone on its line, which keeps ordinary
            // rows out.
            if (known && known->list && text.find_first_not_of(" \t") > 0 &&
                std::string_view(known->name).rfind("BEGIN_", 0) == 0)
                report.AddOnce(shown, number,
                               first + " must start in the first column: the simulator finds the "
                                       "list only there and reads none of its lines; remove the "
                                       "blanks before it");
            else if (!known && first.rfind("BEGIN_", 0) == 0 && words.size() == 1)
                if (const ClassFileKey* nearKey = NearKey(first); nearKey && nearKey->list) {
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
        if (known) continue;
        // Any spelling of a key that one of the readers takes is fine for that reader;
        // the cargo keys are judged with the cargo (CheckCargoFiles).
        if (CargoKeyOfLine(std::string(bare)) && cargoFile) continue;
        const ClassFileKey* nearKey = NearKey(key);
        // A key that differs from a known one only by case is no misspelling here. Unknown keys
        // that resemble nothing are passed over too.
        if (!nearKey || sim::EqualNoCase(nearKey->name, key)) continue;
        // Outside the cargo files, the cargo system's keys have no reader, so a near miss of one
        // is no reason for a report.
        if (nearKey->reader == KeyReader::CargoSystem && !cargoFile) continue;
        const bool tank = station && IsTankKey(nearKey);
        tankMissed = tankMissed || tank;
        // For a numbered key the advice adds "1", so a near miss of PropellantResource is told to
        // write PropellantResource1.
        report.AddOnce(shown, number,
                       Quoted(key) + " is no key that the simulator" +
                           (cargoFile ? " or the cargo system" : "") + " reads: the line does " +
                           "nothing" + (tank ? std::string("; ") + kNoTank : "") + "; write " +
                           nearKey->name + (nearKey->numbered ? "1" : ""));
    }
    return tankMissed;
}

} // namespace

// Finds the first line whose key is a near miss of the given one, and hands back its spelling for
// the caller's message. Without one it returns 0 and leaves written empty.
int NearKeyLine(const std::string& windowsPath, const std::string& key, std::string* written) {
    const std::vector<std::string> lines = FileLines(windowsPath);
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t eq = lines[i].find('=');
        if (eq == std::string::npos || (!lines[i].empty() && lines[i][0] == ';')) continue;
        const std::string_view text = std::string_view(lines[i]).substr(0, eq);
        *written = std::string(
            sim::Trim(i == 0 && StartsWithByteOrderMark(lines[0]) ? text.substr(3) : text));
        const ClassFileKey* nearKey = NearKey(*written);
        // The key itself, in any case, is not a near miss, as the simulator matches keys without
        // regard to case.
        if (nearKey && sim::EqualNoCase(nearKey->name, key) && !sim::EqualNoCase(*written, key))
            return static_cast<int>(i) + 1;
    }
    // The loop writes every key it looks at into written, so the last one has to be cleared when
    // none matched.
    written->clear();
    return 0;
}
void CheckClassFiles(CheckReport& report) {
    char native[4096];
    if (!platform::ResolvePath("Config\\Vessels", native, sizeof native)) return;
    // With an error_code the filesystem calls report failure instead of throwing, so a missing
    // folder becomes a problem line and does not end the program.
    std::error_code error;
    const std::filesystem::path folder(native);
    if (!std::filesystem::is_directory(folder, error)) {
        report.Add("Config/Vessels", 0, "the folder of class files is missing");
        return;
    }
    std::vector<std::string> classNames;
    // An error ends the walk, and the files found up to then are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (!it->is_regular_file(error)) continue;
        std::string extension = path.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".cfg") continue;
        // The class name is the path below the folder, without extension and with backslashes, as
        // scenario and module names use them here: Tugs/Mule.cfg becomes Tugs\Mule. generic_string
        // gives "/" on every platform, so one replacement is enough.
        std::filesystem::path relative = path.lexically_relative(folder);
        relative.replace_extension();
        std::string className = relative.generic_string();
        std::replace(className.begin(), className.end(), '/', '\\');
        classNames.push_back(className);
    }
    // The order in which a folder is walked is not specified; sorting gives the same order of
    // problems on each run.
    std::sort(classNames.begin(), classNames.end());

    for (const std::string& className : classNames) {
        const std::string windowsPath = "Config\\Vessels\\" + className + ".cfg";
        const std::string shown = ShownPath(windowsPath);
        report.FileRead();
        sim::VesselClass cls;
        std::string reason;
        std::vector<sim::ClassFileProblem> problems;
        // Without a class there is no module, tank or dock list to judge, so the remaining checks
        // are skipped for this file.
        if (!sim::LoadVesselClass(className, &cls, &reason, &problems)) {
            report.Add(shown, 0, "cannot be read");
            continue;
        }
        const std::vector<std::string> lines = FileLines(windowsPath);
        if (const int line = BareCarriageReturnLine(lines))
            report.AddOnce(shown, line,
                           BareCarriageReturnText("the simulator reads the whole file as one "
                                                  "line, with only its first key"));
        // A cargo file is a class file that the cargo system reads too.
        const bool cargoFile =
            FindTextNoCase(className.c_str(), kCargoClassPrefix) == className.c_str();
        const bool station = sim::EqualNoCase(cls.module, kStationModule);
        // Must run before the tank test below, which uses its answer: a misspelled tank key is
        // reported at its own line, not once more as a missing tank.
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
        // The number of docks comes from the class as loaded, while the keys are looked up in the
        // lines of the file.
        if (station) CheckStationDockKeys(shown, lines, static_cast<int>(cls.docks.size()), report);
        // A class that names no module needs no file. For a named one the report goes to the line
        // of its Module key, or to the whole file if KeyLine finds none.
        if (!cls.module.empty()) {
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

} // namespace checker
