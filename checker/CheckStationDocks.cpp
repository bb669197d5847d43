// The station's own dock keys in a station class file ("KorvaneDock2AirlockMin = ..."),
// read as the station reads them in clbkSetClassCaps: the simulator's item rules (the
// first line of a key counts, without regard to case, up to END_PARSE), three numbers
// for a vector. Each problem is said at its line; a dock that has no airlock of its own
// while the class gives others is said for the file.
#include "CheckParts.h"

#include "InstallationFiles.h"

#include "sim/Text.h"
#include "station/ClassDockKeys.h"
#include "ui/StationSettings.h"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace checker {

namespace {

// Gathers the dock keys in one pass over the lines, then judges them in later passes, because
// whether an airlock or camera is complete is known only once the last line is read. The first
// pass fills one DockKeys per dock number and reports what a single line shows. The second looks
// at each dock's set of keys and counts the complete airlocks, and that count decides whether
// docks without one are reported at all. A DockKey cast to int indexes both the arrays of size
// kParts and kDockKeyParts, so the enum and that table must keep the same order.
constexpr int kParts = static_cast<int>(DockKey::Count);

std::string KeyName(int dock, DockKey key) {
    char name[64];
    FormatDockKey(name, sizeof name, dock, key);
    return name;
}

std::string PartList() {
    std::string list;
    for (const DockKeyPart& part : kDockKeyParts)
        list += std::string(list.empty() ? "" : ", ") + part.name;
    return list;
}

// One dock's keys as the station takes them: the line of each (0: not given) and
// whether its value reads.
struct DockKeys {
    int line[kParts] = {};
    bool reads[kParts] = {};
    // Meaningful only where reads is true: a failed read can leave the first numbers filled, as "1
    // 2" does for a vector.
    double value[kParts][3] = {};

    bool Usable(DockKey key) const {
        const int k = static_cast<int>(key);
        // Both tests are needed, since a key whose value does not read still has its line
        // recorded.
        return line[k] > 0 && reads[k];
    }
    // The first line of the keys from..to (all of them by default), or 0.
    int FirstLine(DockKey from = DockKey::AirlockMin, DockKey to = DockKey::CameraTilt) const {
        int first = 0;
        for (int k = static_cast<int>(from); k <= static_cast<int>(to); ++k)
            if (line[k] > 0 && (first == 0 || line[k] < first)) first = line[k];
        return first;
    }
};

bool BoxInOrder(const DockKeys& keys) {
    const double* low = keys.value[static_cast<int>(DockKey::AirlockMin)];
    const double* high = keys.value[static_cast<int>(DockKey::AirlockMax)];
    // Equal coordinates pass, so a flat box is in order. Keys that were not read would compare as
    // zeros, so the caller first makes sure that both corners are usable.
    return low[0] <= high[0] && low[1] <= high[1] && low[2] <= high[2];
}

// What a dock's airlock or camera lacks, as the names of the keys missing or unread.
std::string Missing(int dock, const DockKeys& keys, std::initializer_list<DockKey> needed) {
    std::string missing;
    for (DockKey key : needed)
        if (!keys.Usable(key)) missing += (missing.empty() ? "" : " and ") + KeyName(dock, key);
    return missing;
}

} // namespace

void CheckStationDockKeys(const std::string& shown, const std::vector<std::string>& lines,
                          int classDocks, CheckReport& report) {
    std::map<int, DockKeys> docks;
    std::set<int> lacking; // docks past the dock list, said at their first key
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines count from 1, which leaves 0 free to mean "not given" in DockKeys and "the whole
        // file" in the report.
        const int number = static_cast<int>(i) + 1;
        std::string_view text = lines[i];
        // The comment is cut off before anything is matched, so a "=" or END_PARSE behind a ";"
        // has no effect.
        if (const size_t c = text.find(';'); c != std::string_view::npos) text = text.substr(0, c);
        text = sim::Trim(text);
        // Only the first nine characters are compared, so a line with more text after END_PARSE
        // ends the reading too.
        if (text.size() >= 9 && sim::EqualNoCase(text.substr(0, 9), "END_PARSE")) break;
        const size_t eq = text.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string written(sim::Trim(text.substr(0, eq)));
        int dock = 0;
        DockKey key = DockKey::Count;
        if (!ParseDockKey(written.c_str(), &dock, &key)) continue;
        // ParseDockKey can accept a key and still leave the dock at 0 or the part at Count. Such a
        // key must stop here, because Count as an index would lie past the end of the arrays.
        if (dock == 0 || key == DockKey::Count) {
            report.AddOnce(shown, number,
                           Quoted(written) +
                               " is no key that the station reads: the line does "
                               "nothing; write " +
                               kDockKeyPrefix + " with the dock's number (from 1) and one of " +
                               PartList());
            continue;
        }
        const int k = static_cast<int>(key);
        // The key as FormatDockKey spells it, for the advice; "written" keeps the file's own
        // spelling.
        const std::string name = KeyName(dock, key);
        // This makes an entry even if the value turns out empty, so a dock's presence in the map
        // does not prove that it has a key. The later passes ask FirstLine or Missing instead.
        DockKeys& keys = docks[dock];
        if (keys.line[k] > 0) {
            report.AddOnce(shown, number,
                           written + " is given again: the station takes the first, on line " +
                               std::to_string(keys.line[k]) + "; give it once");
            continue;
        }
        const std::string value(sim::Trim(text.substr(eq + 1)));
        // An empty value is no entry: the next line of the key would count.
        if (value.empty()) {
            report.AddOnce(shown, number,
                           written + " has no value: the station takes it as not given; give " +
                               (kDockKeyParts[k].numbers == 3 ? "three numbers" : "a number"));
            continue;
        }
        keys.line[k] = number;
        double* out = keys.value[k];
        // sscanf returns how many numbers it converted. "1 2" gives 2 and "1,2,3" gives 1, so both
        // fail, while "1 2 3 4" passes because text after the third number is not looked at.
        keys.reads[k] =
            kDockKeyParts[k].numbers == 3
                ? std::sscanf(value.c_str(), "%lf%lf%lf", &out[0], &out[1], &out[2]) == 3
                : std::sscanf(value.c_str(), "%lf", &out[0]) == 1;
        if (!keys.reads[k])
            report.AddOnce(shown, number,
                           written + " = " + Quoted(value) + " is not " +
                               (kDockKeyParts[k].numbers == 3 ? "three numbers" : "a number") +
                               ": the station reads nothing from it; write " + name + " = " +
                               (kDockKeyParts[k].numbers == 3 ? "x y z" : "radians"));
        if (dock > kMaxDockPorts)
            report.AddOnce(shown, number,
                           "dock " + std::to_string(dock) + ": the station keeps at most " +
                               std::to_string(kMaxDockPorts) +
                               " docks and never reads this key; remove it");
        else if (dock > classDocks && lacking.insert(dock).second)
            report.AddOnce(shown, number,
                           "an airlock key for dock " + std::to_string(dock) +
                               ", which the class lacks (its dock list has " +
                               std::to_string(classDocks) +
                               "): the station never uses it; add the dock to "
                               "BEGIN_DOCKLIST or remove the key");
    }

    // Counts docks whose three airlock keys read and whose box is in order.
    int airlocks = 0;
    for (const auto& [dock, keys] : docks) {
        if (dock > kMaxDockPorts) continue;
        // The range takes in DoorRotation, which is not among the needed keys: a dock may omit it,
        // but giving it alone still counts as an airlock begun and is reported as incomplete.
        const bool anyAirlock = keys.FirstLine(DockKey::AirlockMin, DockKey::DoorRotation) > 0;
        const std::string missing =
            Missing(dock, keys, {DockKey::AirlockMin, DockKey::AirlockMax, DockKey::Door});
        // Missing must be empty before BoxInOrder is asked, which also ensures that AirlockMin has
        // a line to report at. Corners 1 0 0 and 0 2 2 fail on x, and that dock is not counted as
        // an airlock.
        if (missing.empty() && !BoxInOrder(keys))
            report.AddOnce(shown, keys.line[static_cast<int>(DockKey::AirlockMin)],
                           "the airlock box of dock " + std::to_string(dock) +
                               " has its corners the wrong way round: the station makes the "
                               "airlock from the dock instead; give the lowest corner as " +
                               KeyName(dock, DockKey::AirlockMin) + " and the highest as " +
                               KeyName(dock, DockKey::AirlockMax));
        else if (missing.empty())
            ++airlocks;
        else if (anyAirlock)
            report.AddOnce(shown, keys.FirstLine(DockKey::AirlockMin, DockKey::DoorRotation),
                           "the airlock of dock " + std::to_string(dock) + " lacks " + missing +
                               ": the station makes the airlock from the dock instead; give " +
                               "all three");
        // Judged apart from the airlock, so one dock can get both messages. CameraTilt is
        // optional, but a tilt alone starts a camera that lacks its other two keys.
        const bool anyCamera = keys.FirstLine(DockKey::Camera, DockKey::CameraTilt) > 0;
        const std::string cameraMissing =
            Missing(dock, keys, {DockKey::Camera, DockKey::CameraDirection});
        if (anyCamera && !cameraMissing.empty())
            report.AddOnce(shown, keys.FirstLine(DockKey::Camera, DockKey::CameraTilt),
                           "the camera of dock " + std::to_string(dock) + " lacks " +
                               cameraMissing +
                               ": the station puts the camera at the port instead; give both");
    }
    if (airlocks > 0) {
        const int ports = classDocks < kMaxDockPorts ? classDocks : kMaxDockPorts;
        // Walks the dock numbers rather than the map, because a dock without any key has no entry
        // there.
        for (int dock = 1; dock <= ports; ++dock) {
            const auto found = docks.find(dock);
            if (found != docks.end() &&
                Missing(dock, found->second,
                        {DockKey::AirlockMin, DockKey::AirlockMax, DockKey::Door})
                    .empty())
                continue;
            // A dock with airlock keys that do not make one is said at them.
            if (found != docks.end() &&
                found->second.FirstLine(DockKey::AirlockMin, DockKey::DoorRotation) > 0)
                continue;
            // Reached by docks with no entry, with camera keys only, or with airlock keys whose
            // values were all empty.
            report.Add(shown, 0,
                       "dock " + std::to_string(dock) +
                           " has no airlock of its own while the class gives others: the "
                           "station makes one in front of the port; give " +
                           KeyName(dock, DockKey::AirlockMin) + ", " +
                           KeyName(dock, DockKey::AirlockMax) + " and " +
                           KeyName(dock, DockKey::Door));
        }
    }
    // Stands outside the airlock test, so a list that is too long is reported even when the class
    // gives no airlock.
    if (classDocks > kMaxDockPorts)
        report.Add(shown, 0,
                   "the dock list has " + std::to_string(classDocks) +
                       " docks: the station uses the first " + std::to_string(kMaxDockPorts));
}

} // namespace checker
