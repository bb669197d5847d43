// Scenarios in `station-sim check`: the layout and the vessels' classes as the host reads
// them, every line of each station block offered to a fresh station made for the check,
// as loading offers it, and the lines that nothing reads once the scenario is loaded.
#include "CheckParts.h"

#include "InstallationFiles.h"
#include "ScenarioLineKeys.h"

#include "cargo/CargoManager.h"
#include "crew/CrewLimits.h"
#include "crew/CrewLine.h"
#include "crew/CrewManager.h"
#include "platform/Paths.h"
#include "sim/ScenarioFile.h"
#include "sim/Text.h"
#include "sim/VesselClass.h"
#include "station/Reserve.h"
#include "station/ShuttlePB.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace checker {

namespace {

// The probes of all station blocks share this name, so one block's probe has to be gone before the
// next block spawns its own; CheckStationBlock deletes it and steps the host for that.
constexpr const char* kProbeName = "StationCheck";

struct BlockLine {
    int number;       // in the file, from 1
    std::string text; // as the station is handed it: without comment and surrounding blanks
};

std::vector<BlockLine> PreparedLines(const sim::ShipBlock& ship) {
    std::vector<BlockLine> lines;
    for (size_t k = 0; k < ship.lines.size(); ++k) {
        std::string_view line = ship.lines[k];
        // The comment goes before the trim, so that the blanks in front of the ";" go with it:
        // "KEY 5  ; note" becomes "KEY 5".
        const size_t comment = line.find(';');
        if (comment != std::string_view::npos) line = line.substr(0, comment);
        const std::string_view bare = sim::Trim(line);
        if (!bare.empty())
            lines.push_back(
                BlockLine{ship.lineNumber + 1 + static_cast<int>(k), std::string(bare)});
    }
    return lines;
}

// "... line N: reason" as the host gives it, split; line 0 when there is no number.
void SplitLineError(const std::string& error, int* line, std::string* reason) {
    *line = 0;
    *reason = error;
    for (size_t at = error.find("line "); at != std::string::npos;
         at = error.find("line ", at + 1)) {
        const size_t digits = at + 5;
        const size_t colon = error.find(": ", digits);
        // The first character that is no digit must be the colon itself, which proves that
        // everything between is digits; colon == digits rules out "line : " with no number at all.
        if (colon == std::string::npos || colon == digits ||
            error.find_first_not_of("0123456789", digits) != colon)
            continue;
        *line = std::atoi(error.substr(digits, colon - digits).c_str());
        *reason = error.substr(colon + 2);
        return;
    }
}

// Gives an empty string for a line without words, so callers can compare the result without a
// check of their own.
std::string FirstWord(const std::string& text) {
    const std::vector<std::string> words = sim::SplitWords(text);
    return words.empty() ? "" : words[0];
}

// %g keeps six significant digits and drops trailing zeros, so 100.0 shows as "100" and 2.50 as
// "2.5"; larger values turn to exponent form, 1234567 to "1.23457e+06".
std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The value of a line after its key and blanks.
std::string ValueOf(const std::string& line) {
    // Expects a line without leading blanks, as PreparedLines makes it: a blank at the start would
    // be taken as the end of the key, and the key returned as part of the value. Blanks inside the
    // value are kept, which CrewFaultText needs to notice a name written with them.
    const size_t key = line.find_first_of(" \t");
    if (key == std::string::npos) return "";
    const size_t value = line.find_first_not_of(" \t", key);
    return value == std::string::npos ? "" : line.substr(value);
}

// What the crew reader's fault means for the add-on maker; empty for a line it took.
std::string CrewFaultText(const CrewLineReport& crew, const std::string& line) {
    const std::string form = "write VASKCREW code-name-age-pulse-weight, as in VASKCREW "
                             "Sci-Brannoc_Vey-39-72-81";
    const std::string dropped = ": the station drops the line; ";
    const std::string value = ValueOf(line);
    const bool blank = value.find_first_of(" \t") != std::string::npos;
    // Stays empty when the reader stopped before it had a name, so the message then begins with
    // the fault itself.
    const std::string member =
        crew.member.name[0] ? "crew member " + std::string(crew.member.name) + ": " : "";
    // The reader names one fault a line, and each text says what the station does with the line
    // and then how to write it. An empty result means "no crew fault" to the callers, so a fault
    // added to the enum needs a text here or it passes unreported.
    switch (crew.fault) {
    case CrewLineFault::None:
    case CrewLineFault::NotCrewLine:
        return "";
    case CrewLineFault::NotReady:
        return "the crew system is off (" + ShownPath(kCrewModuleFile) +
               " is missing): the member does not come aboard";
    case CrewLineFault::RosterFull:
        return member + "every seat is taken (" + std::to_string(kStationSeats) + ")" + dropped +
               "remove the line or another member's";
    case CrewLineFault::NoDash:
        return "the crew value has no \"-\"" + dropped + form;
    case CrewLineFault::NotPendingTransfer:
        return "a member in transfer is VASKSENT, his transfer vessel's name and his crew "
               "value, once per station" +
               dropped + "write it as in VASKSENT VaskTISS2 Sci-Brannoc_Vey-39-72-81";
    case CrewLineFault::EmptyName:
        return "the crew line has no name (only letters and digits count)" + dropped + form;
    case CrewLineFault::NoAge:
    case CrewLineFault::NoPulse:
    case CrewLineFault::NoWeight:
        // A blank explains a missing field better than the field does: the value is cut at the
        // blank, and whatever stood behind it seems to be absent. So this advice comes before the
        // one that names the field.
        if (blank)
            return "the crew value holds a blank (a name with blanks?)" + dropped +
                   "write the name's spaces as \"_\", as in Sci-Brannoc_Vey-39-72-81";
        return member + "the crew value ends before the " +
               (crew.fault == CrewLineFault::NoAge     ? "age"
                : crew.fault == CrewLineFault::NoPulse ? "pulse"
                                                       : "weight") +
               dropped + form;
    case CrewLineFault::AgeOutOfRange:
        return member + "the age " + std::to_string(crew.member.age) + " is outside " +
               std::to_string(kCrewAgeMin) + " to " + std::to_string(kCrewAgeMax) + dropped +
               "give an age from " + std::to_string(kCrewAgeMin) + " to " +
               std::to_string(kCrewAgeMax);
    case CrewLineFault::PulseOutOfRange:
        // A pulse of 0 gets its own words, since it stands for a dead member and is no slip of the
        // pen; a negative or too high pulse falls through to the range message below.
        if (crew.member.pulse == 0)
            return member +
                   "the pulse 0 is a dead member, whom the station does not load "
                   "again; remove the line or give a pulse from 1 to " +
                   std::to_string(kCrewPulseMax);
        return member + "the pulse " + std::to_string(crew.member.pulse) + " is outside 1 to " +
               std::to_string(kCrewPulseMax) + dropped + "give a pulse from 1 to " +
               std::to_string(kCrewPulseMax);
    case CrewLineFault::WeightOutOfRange:
        return member + "the weight " + Number(crew.member.weight) + " kg is outside " +
               std::to_string(kCrewWeightMin) + " to " + std::to_string(kCrewWeightMax) + dropped +
               "give a weight from " + std::to_string(kCrewWeightMin) + " to " +
               std::to_string(kCrewWeightMax) + " kg";
    }
    // Reached only by a fault value that has no case above; it counts as a line without a crew
    // fault.
    return "";
}

// The age, pulse and weight of a crew value that the station reads only in part: it
// takes the digits a field begins with ("4x7" is 4).
void ReportCrewNumbers(const std::string& line, const std::string& shown, int number,
                       CheckReport& report) {
    // Only the first word counts, since a crew value holds no blanks.
    const std::string value = FirstWord(ValueOf(line));
    static const char* const kFields[] = {"age", "pulse", "weight"};
    size_t dash = value.find('-');
    // The function code stands before the first dash and the name after it, so the count starts at
    // -1 for the name. In "Sci-A_B-4x7-72-81" the pieces are "A_B" at -1, "4x7" at 0, "72" at 1
    // and "81" at 2. A value with fewer dashes just ends the loop; missing fields are
    // CrewFaultText's matter.
    for (int field = -1; field < 3 && dash != std::string::npos; ++field) {
        const size_t next = value.find('-', dash + 1);
        const std::string text =
            value.substr(dash + 1, next == std::string::npos ? next : next - dash - 1);
        dash = next;
        if (field < 0) continue; // the name
        // Steps over leading blanks and plus signs, then finds the first character that is no
        // digit. "4x7" gives 1, so the report reads 4 and names "x7" as the rest; "72" gives npos,
        // a whole number with nothing to report.
        size_t digits = text.find_first_not_of(" \t+");
        digits =
            digits == std::string::npos ? digits : text.find_first_not_of("0123456789", digits);
        // Three cases are no partly read number: digits to the end (npos), no digit at the start
        // (0), and only signs or blanks before the stop, as in "+x". The cast is needed because
        // isdigit is undefined for a negative char.
        if (digits == std::string::npos || digits == 0 ||
            !std::isdigit(static_cast<unsigned char>(text[digits - 1])))
            continue;
        report.Add(shown, number,
                   std::string("the ") + kFields[field] + " " + Quoted(text) + " is read as " +
                       std::to_string(std::atoi(text.c_str())) + ": the number ends before " +
                       Quoted(text.substr(digits)) + "; write it in digits");
    }
}

// Why the station dropped a VASKSENT line: a second one (one transfer at a time), a
// transfer vessel's name that is none, or a member's value it cannot read.
std::string PendingTransferText(const std::string& line, bool sentTaken) {
    const std::string dropped = ": the station drops the line, and the member is in no roster";
    const std::string form = "; write it as in VASKSENT VaskTISS2 Sci-Brannoc_Vey-39-72-81";
    // Asked first, since a second transfer is dropped however well it is written; a remark on its
    // form would send the reader after the wrong thing.
    if (sentTaken)
        return "a second member in transfer: the station keeps one transfer at a time" + dropped +
               "; keep one VASKSENT line per station and make the other member a VASKCREW line";
    // A well-formed line splits into three words: the key, the transfer vessel's name and the crew
    // value. A fourth word can only come from a blank inside the crew value.
    const std::vector<std::string> words = sim::SplitWords(line);
    const std::string vessel = words.size() > 1 ? words[1] : "";
    // rfind with position 0 looks at the start of the name only, so this is a "begins with" test,
    // and it heeds case.
    if (vessel.rfind(kTransferVesselPrefix, 0) != 0)
        return "the transfer vessel's name " + Quoted(vessel) + " does not begin with " +
               kTransferVesselPrefix + dropped + form;
    if (words.size() > 3)
        return "the member's crew value holds a blank (a name with blanks?)" + dropped +
               "; write the name's spaces as \"_\"";
    // The crew value is put behind the crew key and given to the crew reader, so that a member in
    // transfer gets the same fault texts as a member aboard. "VASKSENT VaskTISS2 Sci-A_B-39-72" is
    // read as "VASKCREW Sci-A_B-39-72" and reported for its missing weight. The member read here
    // is thrown away.
    CrewMember member;
    CrewLineReport crew;
    ReadCrewLine((std::string(kCrewScenarioKey) + " " + (words.size() > 2 ? words[2] : "")).c_str(),
                 member, &crew);
    const std::string why = CrewFaultText(crew, "VASKCREW " + (words.size() > 2 ? words[2] : ""));
    // When the reader finds nothing wrong with the value, the cause is not known here, and only
    // the right form is given.
    return why.empty() ? "the station drops the line" + form : "the member's crew value: " + why;
}

// Called for lines the station took: the member comes aboard, though under a shortened name or
// code. Both reports can come from one line.
void ReportCrewLine(const CrewLineReport& crew, const std::string& shown, int number,
                    CheckReport& report) {
    if (crew.nameCut)
        report.Add(shown, number,
                   "the name is cut to its first " + std::to_string(kCrewNameChars) +
                       " characters, \"" + crew.member.name + "\"; shorten it");
    if (crew.codeCut)
        report.Add(shown, number,
                   "the function code is cut to its first " + std::to_string(kCrewCodeChars) +
                       " characters, \"" + crew.member.functionCode + "\"; shorten it");
}

void ReportRegistryLine(const SaveVarLineReport& registry, const std::string& line,
                        const std::string& shown, int number, CheckReport& report) {
    const std::string name = registry.name ? registry.name : "";
    // A SAVEVAR line carries packed items in place of a single number, so it leaves before the
    // checks of key, number and range. A badItem of 0 means that no item was refused.
    if (name == "SAVEVAR") {
        if (registry.badItem)
            report.Add(shown, number,
                       "packed item " + std::to_string(registry.badItem) +
                           " is not an index from 0 to 999, the section sign (the byte 0xA7), "
                           "a value and a comma: the items after it are not read");
        return;
    }
    const std::string key = FirstWord(line);
    // `name` is the key the station matched and `key` the word in the file; they differ when the
    // station's comparison was looser than a whole, exact word.
    if (!registry.exactKey)
        report.Add(shown, number, "the key " + key + " is read as " + name + "; write " + name);
    // The registry lines with one number are of two sorts, months of consumption and tank levels
    // in percent; this choice sets the upper limit and the wording for all the checks below.
    const bool months = name.rfind("CFG_MONTH", 0) == 0;
    const double max = months ? kMaxConsumptionMonths : kReserveFullPercent;
    const std::string range =
        months ? "the months as a number from 0 to " + Number(max) + " (0 turns consumption off)"
               : "the level in percent, a number from 0 to " + Number(max);
    if (registry.number) {
        // The station reads the number the value begins with and stops at anything else.
        const std::string value = ValueOf(line);
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        const std::string rest = end ? end : "";
        // Only a rest that follows the number directly is reported. For "12.5x" the rest is "x"
        // and its first non-blank is at 0, so it is reported; for "12.5 x" that place is 1 and the
        // line passes.
        if (!rest.empty() && rest.find_first_not_of(" \t") == 0)
            report.Add(shown, number,
                       name + ": " + Quoted(value) + " is read as " + Number(registry.value) +
                           ": the number ends before " + Quoted(rest) + "; write " + range);
    }
    // Separate from the check above, so a value that is both cut short and out of range gets two
    // reports.
    if (!registry.number) {
        const std::string value = ValueOf(line);
        report.Add(shown, number,
                   name + ": " +
                       (value.empty() ? "no value" : "\"" + value + "\" is not a number") +
                       "; write " + range);
    } else if (registry.value < 0 || registry.value > max) {
        // The station brings the value to the nearer limit: -3 is taken as 0, and anything above
        // max as max.
        report.Add(shown, number,
                   name + " " + Number(registry.value) + " is outside 0 to " + Number(max) +
                       ": the station takes " + Number(registry.value < 0 ? 0 : max) + "; write " +
                       range);
    } else if (months && registry.value > 0 && registry.value < kLeastConsumptionMonths) {
        // Exactly 0 is a proper way to turn consumption off and is not reported. Only a small
        // positive value is, because the station turns it into that same 0, which its writer may
        // not expect.
        report.Add(shown, number,
                   name + " " + Number(registry.value) + " is below " +
                       Number(kLeastConsumptionMonths) +
                       ": the station takes 0, which turns consumption off; write " + range);
    }
}

// Saved cargo masses are whole kilograms: the station reads the digits and stops at
// anything else, so "1e30" is 1 kg and "480.5" is 480 kg.
void ReportCargoMasses(const std::string& line, const std::string& shown, int number,
                       CheckReport& report) {
    // Counts every "@@" from 1, empty slots included, so that the number in the message matches
    // the entry's place on the line.
    int entry = 0;
    for (size_t at = line.find("@@"); at != std::string::npos; at = line.find("@@", at + 2)) {
        ++entry;
        const size_t next = line.find("@@", at + 2);
        const std::string fields =
            line.substr(at + 2, next == std::string::npos ? next : next - at - 2);
        std::vector<std::string> parts;
        // Splits at commas and keeps empty pieces, so the positions hold: "3,1,1,480.5,Ore," gives
        // slot 3, usable 1, occupied 1, mass 480.5, the name and an empty last piece. The loop
        // ends at the piece that has no comma after it.
        for (size_t start = 0;;) {
            const size_t comma = fields.find(',', start);
            parts.push_back(
                fields.substr(start, comma == std::string::npos ? comma : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // Only an occupied entry has a mass at index 3; in an empty slot's entry there is none to
        // judge.
        if (parts.size() < 4 || sim::Trim(parts[2]) != "1") continue;
        const std::string mass(sim::Trim(parts[3]));
        // One leading sign is stepped over, then the first character that is no digit is sought.
        // "480.5" stops at 3 and is reported as 480; "480" and "-5" run to the end and are left
        // alone here.
        size_t digits = mass.find_first_not_of("+-") == 0 ? 0 : 1;
        digits = mass.find_first_not_of("0123456789", digits);
        if (mass.empty() || digits == std::string::npos) continue;
        const int read = std::atoi(mass.c_str());
        report.AddOnce(shown, number,
                       "cargo entry " + std::to_string(entry) + ": the mass \"" + mass +
                           "\" is read as " + std::to_string(read) +
                           " kg: a saved cargo mass is whole kilograms in digits; write it so");
    }
}

void ReportCargoLine(const CargoLineReport& cargo, const std::string& shown, int number,
                     CheckReport& report) {
    // These three notes are about entries the station still reads with a value of its own
    // choosing, so they come before the fault check and may stand beside a fault on the same line.
    // Entries count from 1, and 0 means there was none.
    if (cargo.usableNoNumberEntry)
        report.Add(shown, number,
                   "cargo entry " + std::to_string(cargo.usableNoNumberEntry) +
                       ": the usable flag is no number: the station takes it as 1, usable; "
                       "write 0 or 1");
    if (cargo.occupiedNoNumberEntry)
        report.Add(shown, number,
                   "cargo entry " + std::to_string(cargo.occupiedNoNumberEntry) +
                       ": the occupied flag is no number: the station reads the entry as a "
                       "cargo when a mass and a name follow, else as an empty slot; write 0 "
                       "or 1");
    if (cargo.massNoNumberEntry)
        report.Add(shown, number,
                   "cargo entry " + std::to_string(cargo.massNoNumberEntry) +
                       ": the mass is no number: the station takes the cargo file's mass; write "
                       "the mass in whole kilograms");
    if (cargo.fault == CargoLineFault::None || cargo.fault == CargoLineFault::NotCargoLine) return;
    // The slot is named only when the reader got one; a negative slot means that it did not.
    const std::string entry = "cargo entry " + std::to_string(cargo.entry) +
                              (cargo.slot >= 0 ? " (slot " + std::to_string(cargo.slot) + ")" : "");
    // The faults after the slot number share this cost. BadSlot does not use it, as without a
    // valid number there is no slot that could be said to stay empty.
    const std::string rest = ": this slot stays empty and the entries after it on the line are "
                             "not read";
    const std::string form = "; write @@slot,usable,occupied,mass,name,";
    std::string text;
    switch (cargo.fault) {
    case CargoLineFault::BadSlot:
        // noNumber tells a missing or unreadable field from a number out of range; cargo.value is
        // quoted only in the second case, here and in the two flag cases below.
        text = (cargo.noNumber ? std::string("the slot number is no number")
                               : "the slot number " + std::to_string(cargo.value) +
                                     " is outside 0 to " + std::to_string(kCargoSlots - 1)) +
               ": this entry and the ones after it on the line are not read" + form;
        break;
    case CargoLineFault::BadUsable:
        text = (cargo.noNumber
                    ? std::string("no usable flag after the slot number")
                    : "the usable flag " + std::to_string(cargo.value) + " is neither 0 nor 1") +
               rest + form;
        break;
    case CargoLineFault::BadOccupied:
        text = (cargo.noNumber
                    ? std::string("no occupied flag after the usable flag")
                    : "the occupied flag " + std::to_string(cargo.value) + " is neither 0 nor 1") +
               rest + form;
        break;
    case CargoLineFault::NoMass:
        text = "no mass after the occupied flag" + rest + form;
        break;
    case CargoLineFault::BadMass:
        text = "the mass " + std::to_string(cargo.value) + " kg is outside 0 to 10000" + rest;
        break;
    case CargoLineFault::NoName:
        text = "the cargo name has no \",\" after it" + rest + form;
        break;
    case CargoLineFault::NameTooLong:
        text = "the cargo name is longer than " + std::to_string(kCargoNameChars) + " characters" +
               rest;
        break;
    case CargoLineFault::NotLoaded:
        // Two limits apply to a slot: the number must be below kCargoSlots to be read at all
        // (BadSlot above), and the station must have declared that slot. A number can pass the
        // first and still fail here.
        if (!cargo.slotDeclared)
            text = "the station has no slot " + std::to_string(cargo.slot) + rest +
                   "; use a slot from 0 to " + std::to_string(kStationCargoSlots - 1);
        else {
            // The slot exists, so the cargo itself was refused. The refusal brings its own remedy,
            // and the entry's form is left out because the entry was written correctly.
            const CargoRefusal refusal = ExplainCargoRefusal(cargo.name, cargo.loadResult);
            text = refusal.reason + rest + "; " + refusal.remedy;
        }
        break;
    default:
        return;
    }
    report.Add(shown, number, entry + ": " + text);
}

// A line of the kind that the station reads: crew, cargo, reserves, settings, packed
// variables.
bool IsStationLine(const std::string& line) {
    // Compares only the start of the first word, without case, so one prefix covers a family of
    // keys: "CFG_MONTH" stands for every key that begins with it. The length check keeps a shorter
    // word such as "ZOL" from matching.
    const std::string key = FirstWord(line);
    for (const char* prefix : {"VASKCREW", "ZOLB", "O2_TANK", "FOOD_TANK", "CFG_MONTH", "SAVEVAR"})
        if (key.size() >= std::strlen(prefix) &&
            sim::EqualNoCase(key.substr(0, std::strlen(prefix)), prefix))
            return true;
    return false;
}

// Why nothing reads a line whose first word is `key`: a key that only begins with one of
// the simulator's, which the simulator reads and the host does not, or none at all.
std::string UnreadLineText(const std::string& key, const std::string& readers) {
    // A key that equals the simulator's key as a whole goes to the last message: its name is
    // right, so the likely cause is its value.
    const char* simulatorKey = SimulatorScenarioKey(key);
    if (simulatorKey && !sim::EqualNoCase(key, simulatorKey))
        return "nothing here reads this line: " + key + " begins with " + simulatorKey +
               ", which the simulator reads as its " + simulatorKey +
               " line (it compares only the start of a key), but the host compares whole "
               "words; write " +
               simulatorKey;
    return "nothing reads this line: " + key + " is no key of " + readers +
           ", or its value cannot be read; correct it or remove it";
}

// Compared without case, so a class file that spells the module in other letters still makes a
// station.
bool IsStationClass(const sim::VesselClass& cls) {
    return sim::EqualNoCase(cls.module, kStationModule);
}

// One station block, line by line, through a fresh station made in the probe scenario.
// `unread` holds the lines that the loaded scenario left to nobody (none when it did not
// load); those that no reader of the station explains are reported as read by nobody.
// `offSaid` holds, per scenario file, the parts whose being off was said already (crew,
// cargo): that is said once, at the first line it drops.
struct PartsOff {
    // CheckScenario makes one of these per scenario and hands it to each station block, so a
    // second station does not repeat the remark.
    bool crew = false;
    bool cargo = false;
};

// All lines of the block go to one probe in file order, because the answers depend on what came
// before: seats fill up, and a transfer already taken refuses the next one. `unread` is only
// looked at; the counts made from it are used up instead.
void CheckStationBlock(sim::Host& host, const sim::ShipBlock& ship, const std::string& shown,
                       const std::string& classFile, std::vector<std::string>* unread,
                       PartsOff* offSaid, CheckReport& report) {
    std::string error;
    if (!host.Spawn(kProbeName, ship.className, "Earth", _V(7.0e6, 0, 0), &error)) {
        // A vessel made in part still holds the name until the frame's end.
        if (host.Delete(kProbeName)) host.Step();
        // The class file's own problem (its module or mesh) is said there, and the
        // scenario's load at this vessel.
        if (!report.HasFile(classFile) && !report.Has(shown, ship.lineNumber))
            report.Add(shown, ship.lineNumber, "vessel " + ship.name + ": " + error);
        return;
    }
    ShuttlePB* probe = StationProbe(host, kProbeName);
    // The class was spawned but did not give a station, so there is nothing to offer the lines to.
    if (!probe) {
        host.Delete(kProbeName);
        return;
    }
    const bool cargoSystem = platform::FileExists(kCargoMarkerFile);
    bool sentTaken = false; // a VASKSENT line of this block was taken
    // How many times each line is left to nobody: one look-up a line, whatever its count.
    std::unordered_map<std::string, int> unreadCount;
    // Counts are needed because the same text can stand twice in a block. If it does and the
    // loaded scenario left it over once, the count is 1, and only the first copy that gets to the
    // look-up below is treated as unread.
    for (const std::string& text : *unread)
        ++unreadCount[text];
    for (const BlockLine& line : PreparedLines(ship)) {
        ScenarioLineReport r;
        const ScenarioLineReader reader = probe->ReadScenarioLine(line.text.c_str(), &r);
        const std::string key = FirstWord(line.text);
        if (reader == ScenarioLineReader::Crew) {
            // Set only by a transfer line that was taken. One refused for its form leaves it
            // false, so a later VASKSENT line is judged on its own form and not called a second
            // transfer.
            sentTaken = sentTaken || sim::EqualNoCase(key, kPendingTransferKey);
            // The station took the line although its key is neither of the two crew keys, for
            // instance "VASKCREWS", whose first eight letters match.
            if (!sim::EqualNoCase(key, kCrewScenarioKey) &&
                !sim::EqualNoCase(key, kPendingTransferKey))
                report.Add(shown, line.number,
                           "the key " + key + " is read as " + kCrewScenarioKey +
                               " (the station compares only its first 8 letters); write " +
                               kCrewScenarioKey);
            ReportCrewLine(r.crew, shown, line.number, report);
            ReportCrewNumbers(line.text, shown, line.number, report);
            continue;
        }
        if (reader == ScenarioLineReader::Registry) {
            ReportRegistryLine(r.registry, line.text, shown, line.number, report);
            continue;
        }
        if (reader == ScenarioLineReader::Cargo) {
            // Compared with case and as a whole word: in "NOTE ZOLB @@..." the first word is NOTE,
            // yet the station finds its cargo mark further on and reads the line.
            if (key != "ZOLB")
                report.Add(shown, line.number,
                           "the line is read as a cargo line, ZOLB, since it holds \"ZOLB @@\" "
                           "(the station looks for that anywhere in a line); begin it with "
                           "ZOLB");
            ReportCargoLine(r.cargo, shown, line.number, report);
            ReportCargoMasses(line.text, shown, line.number, report);
            continue;
        }
        // A used cargo vessel's mass: a vessel of that name that is not there drops it.
        if (reader == ScenarioLineReader::UsedCargo) continue;
        if (reader == ScenarioLineReader::Kept) {
            // Chooses which of the two parts is off. `said` refers to the flag that is kept for
            // the whole file, so setting it silences the later lines of the same sort, in other
            // blocks too.
            const bool crewLine = CrewManager::IsCrewLine(line.text.c_str());
            bool& said = crewLine ? offSaid->crew : offSaid->cargo;
            if (said) continue;
            said = true;
            report.Add(
                shown, line.number,
                std::string(crewLine ? "the crew system is off (" : "the cargo system is off (") +
                    ShownPath(crewLine ? kCrewModuleFile : kCargoMarkerFile) + " is missing): " +
                    (crewLine ? "the member does not come aboard"
                              : "no cargo of this line comes aboard") +
                    "; the station keeps this line and every other such line of the file, and "
                    "saves them again as they are");
            continue;
        }
        // Nobody of the station took it: the host has it next.
        bool unknown = false;
        // Done before the reasons below are weighed, so that a line explained by one of them uses
        // up its count as well; otherwise an equal line later on would be taken for one more
        // unread.
        if (auto it = unreadCount.find(line.text); it != unreadCount.end() && it->second > 0) {
            --it->second;
            unknown = true;
        }
        const std::string crewText = CrewFaultText(r.crew, line.text);
        // The order goes from the particular to the general. A transfer line needs sentTaken for
        // its reason, a crew fault under a wrong key is first of all a matter of the key, and
        // cargo lines have a form of their own. Only a line that none of these explains is called
        // unread.
        if (sim::EqualNoCase(key, kPendingTransferKey)) {
            report.Add(shown, line.number, PendingTransferText(line.text, sentTaken));
        } else if (!crewText.empty() && !sim::EqualNoCase(key, kCrewScenarioKey)) {
            report.Add(shown, line.number,
                       "the key " + key + " is read as " + kCrewScenarioKey +
                           ", the rest of the word as the start of the crew value (the station "
                           "compares only the first 8 letters), and the station drops the "
                           "line; write " +
                           kCrewScenarioKey);
        } else if (!crewText.empty()) {
            report.Add(shown, line.number, crewText);
        } else if (sim::EqualNoCase(key, "ZOLB")) {
            // With the marker file missing this is said once per scenario, under the same flag as
            // for the kept lines above. With the cargo system on, every ZOLB line that was refused
            // is reported.
            if (!cargoSystem && offSaid->cargo) continue;
            offSaid->cargo = offSaid->cargo || !cargoSystem;
            report.Add(shown, line.number,
                       cargoSystem ? "a cargo line is ZOLB, one blank and its entries "
                                     "(@@slot,usable,occupied,mass,name,...): the station does "
                                     "not read this one"
                                   : "the cargo system is off (" + ShownPath(kCargoMarkerFile) +
                                         " is missing): no cargo of this line comes aboard");
        } else if (unknown) {
            // Lines the host took are not in the counts and pass in silence. If the scenario did
            // not load, the counts are empty and no line gets this report.
            report.Add(shown, line.number, UnreadLineText(key, "the station or the host"));
        }
    }
    host.Delete(kProbeName);
    host.Step(); // a deleted vessel ends, and frees its name, at the frame's end
}

} // namespace

// Works from the raw text inward: bytes, parsing, class files, focus, a real load, then the lines
// of each vessel. Text that cannot be read or parsed ends the check, while a failed load does not,
// so the station lines are still examined.
void CheckScenario(sim::Host& host, const std::string& path, const std::string& probeScenario,
                   CheckReport& report) {
    const std::string& shown = path;
    // Binary mode keeps the carriage returns, which text mode on Windows would fold into line ends
    // before the check below could see them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Add(shown, 0, "cannot be read");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    report.FileRead();

    if (StartsWithByteOrderMark(text.str())) {
        const std::string first = text.str().substr(0, text.str().find('\n'));
        report.Add(shown, 1,
                   ByteOrderMarkText(first, "the simulator takes the mark as part of line 1 "
                                            "and does not know the line"));
    }
    // A carriage return counts as bare when no line feed follows it, also as the very last byte:
    // "a\r\nb" passes, "a\rb" is reported. One report covers the file, so the loop stops at the
    // first.
    for (size_t at = text.str().find('\r'); at != std::string::npos;
         at = text.str().find('\r', at + 1))
        if (at + 1 >= text.str().size() || text.str()[at + 1] != '\n') {
            report.Add(shown, 1,
                       BareCarriageReturnText("the simulator reads the whole file as one line"));
            break;
        }
    sim::ScenarioFile file;
    std::string error;
    int number = 0;
    std::string reason;
    if (!sim::ParseScenarioText(text.str(), &file, &error)) {
        SplitLineError(error, &number, &reason);
        report.AddOnce(shown, number, reason + ": the scenario does not load");
        return;
    }

    // Parallel to file.ships by index. The loops further down take an empty path in an entry as
    // "no class file was found" and pass over that vessel.
    std::vector<sim::VesselClass> classes(file.ships.size());
    for (size_t s = 0; s < file.ships.size(); ++s) {
        const sim::ShipBlock& ship = file.ships[s];
        if (sim::LoadVesselClass(ship.className, &classes[s], nullptr)) continue;
        const bool cargoClass = sim::EqualNoCase(ship.className.substr(0, 12), kCargoClassPrefix);
        const std::string_view trimmed = sim::Trim(ship.className);
        // A blank around the class name is checked before the file is called missing: for " Foo"
        // the file Foo.cfg may well be there, and advice to add it would mislead.
        if (!trimmed.empty() && trimmed != ship.className) {
            report.Add(shown, ship.lineNumber,
                       "vessel " + ship.name + ": the class " + Quoted(ship.className) +
                           " holds a blank around it, which the simulator takes as part of the "
                           "class name, so it finds no class file: the scenario does not load; "
                           "write " +
                           ship.name + ":" + std::string(trimmed));
            continue;
        }
        report.Add(
            shown, ship.lineNumber,
            "vessel " + ship.name + ": " + (cargoClass ? "no cargo file " : "no class file ") +
                ShownPath("Config\\Vessels\\" + ship.className + ".cfg") + " for its class " +
                ship.className + ": the scenario does not load; add the file or correct the class");
    }

    // The focus vessel is found by its name with case.
    if (!file.focus.empty()) {
        const sim::ShipBlock* exact = nullptr;
        const sim::ShipBlock* nearly = nullptr;
        for (const sim::ShipBlock& ship : file.ships) {
            if (ship.name == file.focus) exact = &ship;
            if (sim::EqualNoCase(ship.name, file.focus)) nearly = &ship;
        }
        // An exact match also sets `nearly`, so both are tested. A focus name that matches no
        // vessel even without case gets no report here.
        if (!exact && nearly) {
            int focusLine = 0;
            // The text is read again only to find the line number for the report. If no line
            // consists of Ship and just that name, the number stays 0, which stands for the file
            // as a whole; if several do, the last one counts.
            std::istringstream lines(text.str());
            int at = 0;
            for (std::string l; std::getline(lines, l);) {
                ++at;
                const std::vector<std::string> words = sim::SplitWords(l);
                if (words.size() == 2 && sim::EqualNoCase(words[0], "Ship") &&
                    words[1] == file.focus)
                    focusLine = at;
            }
            report.Add(shown, focusLine,
                       "the focus vessel " + Quoted(file.focus) +
                           " is found by its name with case, and no vessel is named so (there "
                           "is " +
                           Quoted(nearly->name) + "), so the focus does not go to it; write Ship " +
                           nearly->name);
        }
    }

    // The scenario as the simulator loads it, the station with it: what it cannot load,
    // and the lines that no one read.
    std::vector<std::vector<std::string>> unread(file.ships.size());
    // A real load by the host, since the parse above does not show what each vessel's module does
    // with its lines.
    const bool loaded = host.LoadScenario(path, &error);
    if (!loaded) {
        SplitLineError(error, &number, &reason);
        // A vessel whose class file cannot make one: the class file's problem is said
        // there, in the words of this platform; here only what it costs.
        for (size_t s = 0; s < file.ships.size(); ++s) {
            const std::string classFile = ShownPath(classes[s].path);
            // The load error belongs to the vessel whose header has the same line number. Only if
            // its class file was found and already has a report is the host's reason replaced by a
            // pointer to that report.
            if (file.ships[s].lineNumber != number || classes[s].path.empty() ||
                !report.HasFile(classFile))
                continue;
            reason = "vessel " + file.ships[s].name + ": no vessel of its class " +
                     file.ships[s].className + " can be made (the problem of " + classFile +
                     " is given above)";
        }
        // A class file that was not found has already been reported at the vessel's header line,
        // so a load error at that line is not said twice.
        if (!report.Has(shown, number))
            report.Add(shown, number, reason + ": the scenario does not load");
    } else {
        // The lines are copied out now, before the probe scenario is loaded into the same host. A
        // vessel that is no longer found keeps an empty list.
        for (size_t s = 0; s < file.ships.size(); ++s)
            if (const sim::Vessel* v = host.Find(file.ships[s].name)) unread[s] = v->unknownLines;
    }

    // Loaded whether or not the scenario itself did, so that every station block meets the same
    // surroundings and is checked even in a scenario that fails.
    if (!host.LoadScenario(probeScenario, &error)) {
        report.Add(shown, 0, "the check cannot make a station: " + error);
        return;
    }
    PartsOff offSaid;
    for (size_t s = 0; s < file.ships.size(); ++s) {
        const sim::ShipBlock& ship = file.ships[s];
        if (classes[s].path.empty()) continue;
        if (IsStationClass(classes[s])) {
            CheckStationBlock(host, ship, shown, ShownPath(classes[s].path), &unread[s], &offSaid,
                              report);
            continue;
        }
        // Another vessel: its lines that the host did not take, in order. The station's
        // lines in the block of a class that names no module are one mistake, the class
        // file's, said once at the vessel.
        size_t next = 0;
        int stationLines = 0, firstStationLine = 0;
        for (const BlockLine& line : PreparedLines(ship)) {
            if (next >= unread[s].size()) break;
            // Walks both lists together, as the unread lines are a subset in the same order: with
            // A, B, C in the block and B, C unread, A is passed over, then B and C match in turn.
            // This needs the host's texts to be stripped just as PreparedLines strips them; a text
            // that never matched would hold `next` in place and silence the lines after it.
            if (line.text != unread[s][next]) continue;
            ++next;
            // Only counted here, as the missing module is one cause for all of them. If the class
            // does name a module, such a line is reported singly like any other.
            if (classes[s].module.empty() && IsStationLine(line.text)) {
                if (stationLines++ == 0) firstStationLine = line.number;
                continue;
            }
            report.Add(shown, line.number,
                       UnreadLineText(FirstWord(line.text), "the host or the vessel's module"));
        }
        const std::string classFile = ShownPath(classes[s].path);
        // Reported at the vessel's header, with the first such line for orientation. The advice
        // depends on whether the class file has a report already: then the reader is sent to it,
        // else told what to add.
        if (stationLines > 0)
            report.Add(
                shown, ship.lineNumber,
                "vessel " + ship.name + ": nothing reads its " + std::to_string(stationLines) +
                    " station line" + (stationLines == 1 ? "" : "s") + " (from line " +
                    std::to_string(firstStationLine) + "): the class file " + classFile +
                    " names no vessel module, so the vessel is no station; " +
                    (report.HasFile(classFile)
                         ? "mend that file (its problem is given above)"
                         : "give the class file a line \"Module = " + std::string(kStationModule) +
                               "\" or correct the class"));
    }
}

} // namespace checker
