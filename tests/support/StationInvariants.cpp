// The station's invariants, checked from outside through the host and the station's
// public state.
#include "support/StationInvariants.h"

#include "support/TextLines.h"

#include "crew/CrewLimits.h"
#include "sim/ScenarioHandles.h"
#include "sim/VesselClass.h"
#include "station/ShuttlePB.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

// Checks a station through the host and its public state, and answers with an empty string or the
// first thing found wrong. CheckStation saves the station to text in memory, then compares roster,
// seats, cargo, mass, reserves, texts and selections with each other. TakeCensus and CheckCensus
// count crew and cargo before and after an operation, within an Allowance that AllowForKey and
// AllowForStep widen. CheckRoundTrip saves the world, loads that save into the same host and
// compares a second save with it, so the host holds the reloaded world afterwards.
constexpr double kMassToleranceKg = 1e-3;

// Looks at no more than size bytes, so a text without a terminator is not read past its buffer.
// The size includes the terminator.
bool Terminated(const char* text, size_t size) {
    return std::memchr(text, '\0', size) != nullptr;
}

// Collects the first failure; later ones are dropped so the report names the cause.
class Report {
  public:
    // The parts are written with nothing between them, so callers supply the blanks. Failing does
    // not end the caller's check; where going on needs sound data, the caller asks Failed() and
    // returns.
    template <typename... Parts> void Fail(const Parts&... parts) {
        if (!text_.empty()) return;
        std::ostringstream out;
        (out << ... << parts);
        text_ = out.str();
    }
    bool Failed() const { return !text_.empty(); }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

void CheckText(Report& report, const char* what, int index, const char* text, size_t size) {
    if (!Terminated(text, size)) report.Fail(what, " ", index, " is not terminated within ", size);
}

// "  VASKCREW code-name-age-pulse-weight" as the crew saver writes it; false for any
// other line.
bool ParseCrewLine(const std::string& line, SavedCrewMember* member) {
    // The two leading blanks belong to the key, so a line without that indentation is not taken
    // for a crew line.
    const std::string key = "  VASKCREW ";
    if (line.compare(0, key.size(), key) != 0) return false;
    const std::string value = line.substr(key.size());
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t dash = value.find('-', start);
        // The second argument is a length: up to the next dash, or npos for the rest of the text.
        // Empty fields are kept, so "-Ann_Lee-30-70-60" gives an empty code and four more fields.
        fields.push_back(value.substr(start, dash == std::string::npos ? dash : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    // A dash inside a name, or a negative number, makes a sixth field and the line is refused. The
    // member is written only after this test.
    if (fields.size() != 5) return false;
    member->code = fields[0];
    member->name = fields[1];
    // Undoes the saved form of a name, in which an underscore stands for a blank.
    for (char& c : member->name)
        if (c == '_') c = ' ';
    member->age = std::atoi(fields[2].c_str());
    member->pulse = std::atoi(fields[3].c_str());
    member->weight = std::atoi(fields[4].c_str());
    return true;
}

void CheckReserve(Report& report, const char* what, double level, double months, double rate,
                  double ratePerMonth) {
    // The range is tested in the positive and then negated, so a level that is not a number fails
    // too.
    if (!(level >= 0.0 && level <= 100.0)) report.Fail(what, " level ", level, " outside 0..100");
    if (!(months >= 0.0 && months <= 100.0))
        report.Fail(what, " months ", months, " outside 0..100");
    // Zero months stand for no use at all and avoid a division by zero. Otherwise a monthly rate
    // of 6 over 3 months expects 2.
    const double expected = months > 0 ? ratePerMonth / months : 0.0;
    // The tolerance is relative because the rates may be very small. With an expected rate of 0
    // only the tiny constant remains, so the rate must in effect be 0.
    if (!(std::fabs(rate - expected) <= 1e-12 * std::fabs(expected) + 1e-300))
        report.Fail(what, " rate ", rate, " does not follow from ", months, " months (", expected,
                    ")");
}

void CheckCrew(Report& report, ShuttlePB& s, const std::vector<SavedCrewMember>& saved) {
    const int count = s.Crew().GetCrewCount();
    if (count < 0 || count > kStationSeats)
        report.Fail("crew count ", count, " outside 0..", kStationSeats);
    // Counts are compared only when crew lines were found; with none, the per-member comparisons
    // below are passed over too.
    if (!saved.empty() && static_cast<int>(saved.size()) != count)
        report.Fail("crew count ", count, " but ", saved.size(), " crew lines saved");

    int living = 0;
    // The count may already have been reported as out of range without ending the check, so the
    // loop is also held to kMaxCrew.
    for (int i = 0; i < count && i < kMaxCrew; ++i) {
        const char* name = s.Crew().GetCrewNameByIndex(i);
        const char* code = s.Crew().GetCrewFunctionByIndex(i);
        if (!Terminated(name, kCrewNameChars + 1)) report.Fail("crew name ", i, " too long");
        if (!Terminated(code, kCrewCodeChars + 1)) report.Fail("crew code ", i, " too long");
        // The loop over the characters of the name needs a terminator, so a failure has to end the
        // check here. A failure from an earlier member ends it as well.
        if (report.Failed()) return;
        if (name[0] == '\0') report.Fail("crew member ", i, " has an empty name");
        // A name may hold ASCII letters, digits and blanks. The cast is needed because isalnum
        // must not be given a negative value, and the limit of 128 shuts out letters that a locale
        // might add.
        for (const char* c = name; *c; ++c)
            if (!(std::isalnum(static_cast<unsigned char>(*c)) &&
                  static_cast<unsigned char>(*c) < 128) &&
                *c != ' ')
                report.Fail("crew name ", i, " \"", name, "\" holds byte ",
                            static_cast<int>(static_cast<unsigned char>(*c)));
        const int age = s.Crew().GetCrewAgeByIndex(i);
        const int pulse = s.Crew().GetCrewPulseByIndex(i);
        if (age < kCrewAgeMin || age > kCrewAgeMax) report.Fail("crew age ", i, " is ", age);
        if (pulse < kCrewPulseMin || pulse > kCrewPulseMax)
            report.Fail("crew pulse ", i, " is ", pulse);
        // A pulse of 6 counts as living and 5 does not. This has to agree with the station's own
        // LivingCrewCount, compared below.
        if (pulse > 5) ++living;
        // Line i is held against roster member i, so the saver must write the crew in roster
        // order. The weight is taken from the saved line alone.
        if (i < static_cast<int>(saved.size())) {
            const SavedCrewMember& m = saved[i];
            if (m.weight < kCrewWeightMin || m.weight > kCrewWeightMax)
                report.Fail("crew weight ", i, " is ", m.weight);
            if (m.age != age || m.pulse != pulse)
                report.Fail("crew line ", i, " does not match the roster");
        }
    }

    // The display and life support read these; every roster change rebuilds them.
    const int lines = count > kCrewLineCount ? kCrewLineCount : count;
    if (s.CrewHudLines().count != lines)
        report.Fail("crew lines count ", s.CrewHudLines().count, " for ", count, " members");
    if (s.LivingCrewCount() != living)
        report.Fail("living crew count ", s.LivingCrewCount(), " but ", living, " alive");
    for (int i = 0; i < lines && i < kCrewLineCount; ++i)
        CheckText(report, "crew line", i, s.CrewHudLines().lines[i], kCrewLineChars);

    // The selection must point at a member, 0 to count - 1. An empty roster has no such index and
    // must rest at 0.
    if (s.SelectedCrewIndex() < 0 || (count > 0 && s.SelectedCrewIndex() >= count) ||
        (count == 0 && s.SelectedCrewIndex() != 0))
        report.Fail("selected crew index ", s.SelectedCrewIndex(), " for ", count, " members");
}

void CheckSeats(Report& report, ShuttlePB& s) {
    const int count = s.Crew().GetCrewCount();
    // The crew system publishes its seats once it has an airlock; without the crew
    // module there is no point and nothing to check.
    for (DWORD i = 0; i < s.AttachmentCount(false); ++i) {
        ATTACHMENTHANDLE point = s.GetAttachmentHandle(false, i);
        const char* id = s.GetAttachmentId(point);
        // Attachment points with another id, or none, are passed over; the first one with this id
        // settles the check.
        if (!id || std::strcmp(id, "Vask") != 0) continue;
        VECTOR3 pos, dir, rot;
        s.GetAttachmentParams(point, pos, dir, rot);
        // The z component of the rotation vector carries a number here, not a direction: with 2
        // members aboard it must be kStationSeats - 2.
        if (rot.z != kStationSeats - count)
            report.Fail("published free seats ", rot.z, " for ", count, " members aboard");
        return;
    }
}

// Counts the slots afresh and compares the result with the totals the cargo system keeps. The sum
// goes out through cargoMass for the empty mass check; a return on failure leaves the caller's
// value as it was.
void CheckCargo(Report& report, ShuttlePB& s, double* cargoMass) {
    int count = 0;
    double mass = 0.0;
    for (int slot = 0; slot < kCargoSlots; ++slot) {
        const CargoSlot* c = s.Cargo().GetSlot(slot);
        if (!c) {
            report.Fail("no cargo slot ", slot);
            return;
        }
        CheckText(report, "cargo description", slot, c->description, sizeof c->description);
        CheckText(report, "cargo name", slot, c->cargoName, sizeof c->cargoName);
        CheckText(report, "cargo name prefix", slot, c->vesselNamePrefix,
                  sizeof c->vesselNamePrefix);
        // This also sees a failure reported before the cargo check began, in which case the loop
        // ends at the first slot.
        if (report.Failed()) return;
        // The first kStationCargoSlots slots must be declared and the rest must not be. The
        // undeclared ones are then left out of the checks of content and the totals.
        if (c->declared != (slot < kStationCargoSlots ? 1 : 0))
            report.Fail("cargo slot ", slot, " declared ", c->declared);
        if (c->occupied != 0 && c->occupied != 1)
            report.Fail("cargo slot ", slot, " occupied ", c->occupied);
        if (!c->declared) continue;
        if (c->occupied && !(c->mass >= 0.0 && c->mass <= kCargoMaxMassKg))
            report.Fail("cargo slot ", slot, " holds ", c->mass, " kg");
        if (c->occupied && c->cargoName[0] == '\0')
            report.Fail("cargo slot ", slot, " is occupied by a cargo without a name");
        // The bounds are strict, unlike those of the range check above: an occupied slot of 0 kg
        // or of exactly kCargoMaxMassKg is valid but adds nothing to the count or the mass. The
        // totals compared below must follow the same rule.
        if (c->occupied && !c->outsideTotals && c->mass > 0.0 && c->mass < kCargoMaxMassKg) {
            ++count;
            mass += c->mass;
        }
    }
    // The totals are compared only while the cargo system is present; the slots themselves are
    // checked either way.
    if (s.Cargo().IsSystemPresent()) {
        if (s.Cargo().GetCargoCount() != count)
            report.Fail("cargo count ", s.Cargo().GetCargoCount(), " but ", count, " counted");
        if (std::fabs(s.Cargo().GetCargoMass() - mass) > kMassToleranceKg)
            report.Fail("cargo mass ", s.Cargo().GetCargoMass(), " but ", mass, " counted");
    }
    *cargoMass = mass;
    for (int line = 0; line < kCargoLineCount; ++line)
        CheckText(report, "cargo line", line, s.CargoHudLines()[line], kCargoLineChars);
}

} // namespace

// Calls the station's own save callback with a writer that collects the text in memory, so no file
// is touched and the block holds just what the station itself writes.
std::string StationBlock(ShuttlePB& station) {
    sim::ScenarioWriter writer;
    station.clbkSaveState(&writer);
    return writer.text;
}

// Keeps the order of the lines, on which CheckCrew relies when it pairs them with the roster.
std::vector<SavedCrewMember> SavedCrew(const std::string& block) {
    std::vector<SavedCrewMember> crew;
    for (const std::string& line : TextLines(block)) {
        SavedCrewMember member;
        if (ParseCrewLine(line, &member)) crew.push_back(member);
    }
    return crew;
}

// The empty mass a station of the class starts with: its class file's Mass, which
// overrides the module's, or the module's.
double BaseMassKg(const std::string& className) {
    sim::VesselClass cls;
    std::string error;
    return sim::LoadVesselClass(className, &cls, &error) && cls.hasEmptyMass ? cls.emptyMass
                                                                             : kStationEmptyMass;
}

// The name must be that of a KorvaneStation vessel, because its interface is cast without a check
// of the class. A missing vessel, or one without an interface, is reported as a failure.
std::string CheckStation(sim::Host& host, const std::string& name) {
    Report report;
    sim::Vessel* vessel = host.Find(name);
    if (!vessel || !vessel->iface) return "no station " + name;
    ShuttlePB& s = *static_cast<ShuttlePB*>(vessel->iface);

    // One save serves two checks: CheckCrew compares it with the roster, and the crew's weights
    // are added up from it for the mass.
    const std::vector<SavedCrewMember> saved = SavedCrew(StationBlock(s));
    CheckCrew(report, s, saved);
    CheckSeats(report, s);
    double cargoMass = 0.0;
    CheckCargo(report, s, &cargoMass);

    double crewMass = 0.0;
    for (const SavedCrewMember& m : saved)
        crewMass += m.weight;
    const double base = BaseMassKg(vessel->className);
    // With a base of 10000 kg, 500 kg of counted cargo and two members of 70 and 80 kg, the vessel
    // must weigh 10650 kg empty. A change of crew or cargo that does not update the vessel's mass
    // shows up here.
    const double expected = base + cargoMass + crewMass;
    if (!(std::fabs(vessel->emptyMass - expected) <= kMassToleranceKg))
        report.Fail("empty mass ", vessel->emptyMass, " but base ", base, " + cargo ", cargoMass,
                    " + crew ", crewMass, " = ", expected);

    CheckReserve(report, "oxygen", s.Oxygen().Level(), s.Oxygen().Months(), s.Oxygen().Rate(),
                 kOxygenRatePerMonth);
    CheckReserve(report, "food", s.Food().Level(), s.Food().Months(), s.Food().Rate(),
                 kFoodRatePerMonth);

    CheckText(report, "message line", 0, s.MessageText(), kMessageChars);
    for (int i = 0; i < kHelpLineCount; ++i)
        CheckText(report, "help line", i, s.HelpText()[i], kHelpLineChars);
    if (s.CrewDialog().state > DialogFunctionReceived)
        report.Fail("add-crew dialog state ", static_cast<int>(s.CrewDialog().state));
    // The texts are filled as the dialog goes; a later state holds every earlier text.
    if (s.CrewDialog().state >= DialogNameReceived)
        CheckText(report, "dialog name", 0, s.CrewDialog().nameText, kDialogTextChars);
    if (s.CrewDialog().state >= DialogAgeReceived)
        CheckText(report, "dialog age", 0, s.CrewDialog().ageText, kDialogTextChars);
    if (s.CrewDialog().state >= DialogFunctionReceived)
        CheckText(report, "dialog function", 0, s.CrewDialog().functionText, kDialogTextChars);

    // A station without ports is held to a bound of 1, so 0 is then the one valid index.
    if (s.ActiveDock() < 0 || s.ActiveDock() >= (s.PortCount() > 0 ? s.PortCount() : 1))
        report.Fail("active dock ", s.ActiveDock());
    if (s.SelectedCargoSlot() < 0 || s.SelectedCargoSlot() >= kStationCargoSlots)
        report.Fail("selected cargo slot ", s.SelectedCargoSlot());
    // Compared as a number, since an enum variable can hold a value outside its named pages. Help
    // and Config must stay the first and last of them.
    const int page = static_cast<int>(s.Page());
    if (page < static_cast<int>(HudPage::Help) || page > static_cast<int>(HudPage::Config))
        report.Fail("HUD page ", page);

    if (!report.Failed()) {
        const std::string debug = CheckDebugLine(host);
        if (!debug.empty()) report.Fail(debug);
    }
    return report.Text();
}

// A short check of the two reserves through their getters, without the save and the class file
// that CheckStation goes through.
std::string CheckReservesAfterStep(ShuttlePB& s) {
    Report report;
    if (!(s.Oxygen().Level() >= 0.0 && s.Oxygen().Level() <= 100.0))
        report.Fail("oxygen level ", s.Oxygen().Level(), " after a step");
    if (!(s.Food().Level() >= 0.0 && s.Food().Level() <= 100.0))
        report.Fail("food level ", s.Food().Level(), " after a step");
    // Refuses infinities as well as values that are not numbers, which a division by a zero time
    // or rate could produce.
    if (!std::isfinite(s.Oxygen().UsedLastStep()) || !std::isfinite(s.Food().UsedLastStep()))
        report.Fail("use of the last step ", s.Oxygen().UsedLastStep(), ", ",
                    s.Food().UsedLastStep());
    return report.Text();
}

std::string CheckDebugLine(sim::Host&) {
    char* line = oapiDebugString();
    // Without a debug line there is nothing to check, and that counts as success.
    if (!line) return "";
    return Terminated(line, kDebugStringChars) ? "" : "the debug line is not terminated";
}

std::string WithoutDeadCrew(const std::string& saveText) {
    std::string out;
    for (const std::string& line : TextLines(saveText)) {
        SavedCrewMember member;
        // Only a pulse of exactly 0 drops the line. A member with a pulse of 3 is not counted as
        // living in CheckCrew, yet is kept here.
        if (ParseCrewLine(line, &member) && member.pulse == 0) continue;
        out += line;
        out += '\n';
    }
    return out;
}

namespace {

// Two saves of one vessel line agree. A docked or attached vessel is placed at load by its
// port or attachment from its parent's rounded position and attitude, as the simulator
// places it, so its position, velocity and attitude may move in the last written digit
// once; every other line, the station's own among them, must be the same text.
bool SameSavedLine(const std::string& a, const std::string& b) {
    // Equal text settles most lines at once; numbers are read only for the three keys that may
    // differ.
    if (a == b) return true;
    std::istringstream first(a), second(b);
    std::string keyA, keyB;
    first >> keyA;
    second >> keyB;
    if (keyA != keyB || (keyA != "RPOS" && keyA != "RVEL" && keyA != "AROT")) return false;
    double x = 0, y = 0;
    int numbers = 0;
    while (first >> x) {
        // Fails when the second line has fewer numbers or one is off by more than 0.01: 41 and
        // 41.005 agree, 41 and 41.02 do not.
        if (!(second >> y) || std::fabs(x - y) > 0.01) return false;
        ++numbers;
    }
    // Exactly three numbers must have been read. eof tells that the first line ended there and did
    // not stop at some other text, and the last read makes sure the second has no fourth number.
    return numbers == 3 && first.eof() && !(second >> y);
}

} // namespace

std::string SaveDifference(const std::string& expected, const std::string& actual) {
    if (actual == expected) return "";
    const std::vector<std::string> a = TextLines(expected), b = TextLines(actual);
    size_t i = 0;
    // Stops at the first pair of lines that disagree or where the shorter text ends.
    while (i < a.size() && i < b.size() && SameSavedLine(a[i], b[i]))
        ++i;
    // Both texts ran out together, so they differ at most in what SameSavedLine lets pass.
    if (i == a.size() && i == b.size()) return "";
    // Lines are counted from 1 in the texts as given. From CheckRoundTrip the expected text has
    // lost its dead crew, so the number may be lower than in the saved file. A text that ended
    // early shows as "(end)".
    return "at line " + std::to_string(i + 1) + ": \"" +
           (i < a.size() ? a[i] : std::string("(end)")) + "\" became \"" +
           (i < b.size() ? b[i] : std::string("(end)")) + "\"";
}

std::string CheckRoundTrip(sim::Host& host, const std::string& scratchPath) {
    const std::string first = host.SaveText();
    {
        // The enclosing block closes the stream before LoadScenario opens the file, so all of the
        // text is on disk by then. Binary mode keeps the line ends as they are.
        std::ofstream out(scratchPath, std::ios::binary | std::ios::trunc);
        out << first;
        if (!out) return "cannot write " + scratchPath;
    }
    std::string error;
    if (!host.LoadScenario(scratchPath, &error)) return "the save does not load: " + error;
    // Only the first save is stripped of dead crew. A dead member still found in the second save
    // therefore shows as a difference.
    const std::string difference = SaveDifference(WithoutDeadCrew(first), host.SaveText());
    return difference.empty() ? "" : "the save changes when loaded and saved again " + difference;
}

Census TakeCensus(sim::Host& host, const std::vector<std::string>& stations) {
    Census c;
    for (int i = 0; i < host.VesselCount(); ++i) {
        const sim::Vessel* v = host.VesselAt(i);
        // One marked for deletion is still listed until its frame ends: it is gone.
        if (!v || v->killPending) continue;
        if (v->className == "Vask") ++c.crewVessels;
        if (v->className.rfind("ZOLB\\Cargos\\", 0) == 0) ++c.cargoVessels;
    }
    for (const std::string& name : stations) {
        // A station that is gone or has no such interface adds nothing, so names may stay in the
        // list after a deletion.
        ShuttlePB* s = host.Interface<ShuttlePB>(name);
        if (!s) continue;
        for (int i = 0; i < s->Crew().GetCrewCount(); ++i) {
            ++c.crewAboard;
            if (s->Crew().GetCrewPulseByIndex(i) == 0) ++c.deadAboard;
        }
        // Goes over all kCargoSlots and counts by occupancy alone, whatever the mass, so this
        // number can be higher than the total CheckCargo compares.
        for (int slot = 0; slot < kCargoSlots; ++slot)
            if (s->Cargo().IsCargoSlotOccupied(slot)) ++c.cargoAboard;
    }
    return c;
}

void AllowForKey(DWORD key, bool shift, bool ctrl, Allowance& allow) {
    // Any key with Ctrl alone may use up cargo here, refill or not. MassAllowanceForKey is
    // narrower and names the three refill keys.
    if (ctrl && !shift) allow.cargoConsumed = true;
    // Allowances add up, so several keys may be gathered in one Allowance before the census is
    // compared.
    if (ctrl && !shift && key == OAPI_KEY_F) allow.cargoMade += 8;
    if (shift && !ctrl && key == OAPI_KEY_9) allow.cargoMade += 1;
}

void AllowForStep(sim::Host& host, const std::vector<std::string>& stations, Allowance& allow) {
    for (const std::string& name : stations) {
        ShuttlePB* s = host.Interface<ShuttlePB>(name);
        // The state is read as it stands at the call, so the call belongs before the step: a
        // dialog that holds all its texts may then turn into one member, one for each station.
        if (s && s->CrewDialog().state == DialogFunctionReceived) ++allow.membersMade;
    }
}

std::string CheckCensus(const Census& before, const Census& after, const Allowance& allow) {
    Report report;
    // With 5 members before, one that may be dropped and none that may be made, 4 or 5 afterwards
    // pass while 3 or 6 fail.
    const int lowestMembers = before.Members() - allow.membersDropped;
    const int highestMembers = before.Members() + allow.membersMade;
    if (after.Members() < lowestMembers || after.Members() > highestMembers)
        report.Fail(before.Members(), " members became ", after.Members(), " (aboard ",
                    before.crewAboard, " -> ", after.crewAboard, ", crew vessels ",
                    before.crewVessels, " -> ", after.crewVessels, ")");
    // How many cargos an operation uses up is not recorded, only that it may, so the lower bound
    // then falls to 0. The upper bound holds in either case.
    const int lowestCargo = allow.cargoConsumed ? 0 : before.Cargo();
    const int highestCargo = before.Cargo() + allow.cargoMade;
    if (after.Cargo() < lowestCargo || after.Cargo() > highestCargo)
        report.Fail(before.Cargo(), " cargo became ", after.Cargo(), " (aboard ",
                    before.cargoAboard, " -> ", after.cargoAboard, ", cargo vessels ",
                    before.cargoVessels, " -> ", after.cargoVessels, ")");
    return report.Text();
}

} // namespace testsupport
