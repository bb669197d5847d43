// Seeded random runs through the headless host: keys with any modifiers, texts typed
// into whatever box is open, steps at changing time acceleration, crew and cargo
// vessels spawned and moved about two docked stations, focus changes, and saves with
// reloads. After every operation both stations must keep their invariants, and no crew
// member or cargo may vanish unless the operation is one that may take it away.
//
// Members and cargo are counted aboard and as vessels (testsupport::Census): a death
// keeps a member listed, and only a reload may drop members, those with a pulse of 0,
// which a load does not take back. Cargo may go only when it is consumed (the refill
// keys); cargo is made by the catalogue key and by the food refill's trash. The members
// of the scenario are also followed by name, aboard, on EVA and in transfer, so that a
// transfer that loses one member and brings another aboard twice is caught too. Among
// the operations are transfers between the docked stations pressed in quick
// succession, cargo whose file name holds dots, an exchange file that cannot be written
// (a folder in its place) or read, and an older save loaded after the world went on,
// whose members must be as they were when it was saved. Every other seed names the
// stations alike in their first 33 characters, with a third of that name far away.
//
// The mass is counted too (testsupport::MassCensus): every kilogram of cargo and
// propellant in a slot, a tank or a cargo vessel, a refill adding what the cargo it took
// held. The generator reaches what loses or makes mass and crew in crowds and at speed:
// swarms of 30 to 60 cargo vessels about a station whose propellant tank is empty, two
// members of one name (the one selected is the one E sends), a tender docked to ISS that
// takes nobody, a transfer vessel deleted while its sender waits, warp up to 100 000, the
// start scenario loaded again into the running host, cargo files whose mesh the
// simulator cannot load, a cargo flag and texts that are no number (they change no
// consumption setting), and function codes holding a "-" (a reload gives every member
// back as he was).
#include "crew/CrewTransferRecord.h"
#include "support/ExchangeRecord.h"
#include "support/MassCensus.h"
#include "station/ShuttlePB.h"
#include "support/BusyScenario.h"
#include "support/HostTest.h"
#include "support/StationInvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The stations of a run: the docked pair first, then one far away (like-named runs).
std::vector<std::string> kStationList = {"ISS", "ISS2"};

// Stations whose names a transfer vessel's name cannot tell apart.
const std::string kLikeName = "Station_with_a_name_that_runs_on_";

// The keys the stations answer to, often, and now and then any key code at all.
constexpr DWORD kStationKeys[] = {
    OAPI_KEY_E,  OAPI_KEY_1,    OAPI_KEY_2,  OAPI_KEY_S,  OAPI_KEY_SUBTRACT, OAPI_KEY_ADD,
    OAPI_KEY_M,  OAPI_KEY_F5,   OAPI_KEY_F6, OAPI_KEY_F7, OAPI_KEY_F8,       OAPI_KEY_9,
    OAPI_KEY_UP, OAPI_KEY_DOWN, OAPI_KEY_C,  OAPI_KEY_O,  OAPI_KEY_F,
};

const char* const kTexts[] = {
    "Bob",
    "Al",
    "07",
    "03",
    "150",
    "abc",
    "Captain",
    "x",
    "",
    "12",
    "0",
    "-3",
    "2.5",
    "12345",
    "Mary-Ann O'Doe",
    "Cap;t",
    "    ",
    "Name_With_Underscores",
    "123456789012345678901234567890123456789",
    "12345678901234567890123456789012345678",
    "Sec",
    "Doc",
    "Pax",
    "A-b",
};

using testsupport::Allowance;
using testsupport::Census;
using testsupport::MassAllowance;
using testsupport::MassCensus;

// Transfer vessels deleted while their sender waited, by vessel name: the sender, and how
// many of the member's name were aboard the other stations then. The member stays the
// sender's for as long as the sender keeps him in transfer.
struct KeptMember {
    std::string sender, member;
    int elsewhere = 0;
};
std::map<std::string, KeptMember> gWithSender;

// How many members of the name are aboard the stations other than `sender`.
int AboardElsewhere(sim::Host& host, const std::string& name, const std::string& sender) {
    int count = 0;
    for (const std::string& station : kStationList)
        if (ShuttlePB* other = station != sender ? host.Interface<ShuttlePB>(station) : nullptr)
            for (int i = 0; i < other->Crew().GetCrewCount(); ++i)
                count += name == other->Crew().GetCrewNameByIndex(i);
    return count;
}

// The member a sender keeps in transfer whose transfer vessel was deleted, if it still
// waits for that vessel.
std::string KeptBySender(sim::Host& host, const std::string& vessel, const KeptMember& kept) {
    const std::string& sender = kept.sender;
    // A new transfer vessel of the same name carries the member its sender sends now.
    const sim::Vessel* flying = host.Find(vessel);
    if (flying && !flying->killPending) return "";
    const sim::Vessel* v = host.Find(sender);
    ShuttlePB* s = v && !v->killPending ? host.Interface<ShuttlePB>(sender) : nullptr;
    if (!s || !s->Crew().HasPendingTransfer() || vessel != s->Crew().GetPendingTransferVessel())
        return "";
    // A station that took him aboard from the deleted vessel, still listed in its frame,
    // has him now; his sender learns it from the record.
    const std::string name = s->Crew().GetPendingTransferName();
    if (name != kept.member) return "";
    return AboardElsewhere(host, name, sender) > kept.elsewhere ? "" : name;
}

Census TakeCensus(sim::Host& host) {
    Census census = testsupport::TakeCensus(host, kStationList);
    for (const auto& [vessel, sender] : gWithSender)
        if (!KeptBySender(host, vessel, sender).empty()) ++census.crewVessels;
    return census;
}

MassCensus TakeMass(sim::Host& host) {
    return testsupport::TakeMassCensus(host, kStationList);
}

// Cargo files whose mesh the simulator cannot load as a vessel's: one names a file that
// is no mesh, one has a lower-case mesh line before the cargo system's own.
constexpr const char* kNoMeshCargo = "FuelNoMesh";
constexpr const char* kLowerMeshCargo = "FuelLowerMesh";

// The members of the busy scenario, followed by name wherever they are.
const char* const kScenarioMembers[] = {"Ann Lee", "Bo", "Cy", "Dee", "Eve", "Fay"};

// A cargo file whose name holds dots, for the catalogue and for cargo vessels.
constexpr const char* kDottedCargo = "Oxy.v2.b";

// The member a crew vessel's name stands for: what follows the prefix and the function
// code, "_" as a space, without the "." and number that made the name free.
std::string MemberOfVesselName(std::string text) {
    const size_t dash = text.find('-');
    if (dash != std::string::npos) text = text.substr(dash + 1);
    for (char& c : text)
        if (c == '_') c = ' ';
    const size_t dot = text.rfind('.');
    if (dot != std::string::npos &&
        text.find_first_not_of("0123456789", dot + 1) == std::string::npos)
        text.erase(dot);
    return text;
}

// How often each scenario member is aboard a station or outside as a crew vessel; a
// transfer vessel stands for the member its sender keeps in transfer, or else for the
// member of the transfer record that names it.
std::map<std::string, int> FindScenarioMembers(sim::Host& host, const std::string& recordFile,
                                               std::vector<std::string>* deadAboard) {
    std::map<std::string, int> found;
    for (const char* name : kScenarioMembers)
        found[name] = 0;
    auto count = [&](const std::string& name) {
        auto at = found.find(name);
        if (at != found.end()) ++at->second;
    };

    // The file may be a folder in its place, which holds no record.
    CrewTransferRecord record{};
    std::error_code ignored;
    std::string bytes;
    if (std::filesystem::is_regular_file(recordFile, ignored)) {
        std::ifstream in(recordFile, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const bool haveRecord = DecodeTransferRecord(
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), record);

    for (int i = 0; i < host.VesselCount(); ++i) {
        const sim::Vessel* v = host.VesselAt(i);
        // One deleted is gone at the frame's end (its member, if any, stays with his sender).
        if (!v || v->killPending || v->className != "Vask") continue;
        if (v->name.rfind("VaskT", 0) == 0) {
            std::string sent;
            for (const std::string& station : kStationList)
                if (ShuttlePB* s = host.Interface<ShuttlePB>(station))
                    if (v->name == s->Crew().GetPendingTransferVessel())
                        sent = s->Crew().GetPendingTransferName();
            if (!sent.empty())
                count(sent);
            else if (haveRecord && v->name == record.mesh)
                count(MemberOfVesselName(std::string(record.name).substr(5)));
        } else if (v->name.rfind("Vask_", 0) == 0) {
            count(MemberOfVesselName(v->name.substr(5)));
        }
    }
    for (const auto& [vessel, sender] : gWithSender)
        count(KeptBySender(host, vessel, sender));
    for (const std::string& station : kStationList) {
        ShuttlePB* s = host.Interface<ShuttlePB>(station);
        if (!s) continue;
        for (int i = 0; i < s->Crew().GetCrewCount(); ++i) {
            const std::string name = s->Crew().GetCrewNameByIndex(i);
            count(name);
            if (deadAboard && s->Crew().GetCrewPulseByIndex(i) == 0) deadAboard->push_back(name);
        }
    }
    return found;
}

class Monkey {
  public:
    Monkey(sim::Host& host, const std::string& install, unsigned seed)
        : host_(host), install_(install), scratch_(install + "/Scenarios/MonkeyRoundTrip.scn"),
          recordFile_(install + "/" + testsupport::kTransferFile), random_(seed) {}

    // One random operation; answers its description for the failure report.
    std::string Operate(Allowance& allow) {
        replaced_ = nullptr;
        failure_.clear();
        mass_ = MassAllowance{};
        const int pick = Uniform(0, 199);
        if (host_.OpenInputBox()) return TypeOrEscape();
        if (pick < 8) return TransferInQuickSuccession(allow);
        if (pick < 80) return PressKey(allow);
        if (pick < 140) return StepOn(allow);
        if (pick < 156) return MoveCrewVessel();
        if (pick < 164) return SpawnCrewVessel(allow);
        if (pick < 176) return MoveCargoVessel();
        if (pick < 182) return SpawnCargoVessel(allow);
        if (pick < 188) return SwitchFocus();
        if (pick < 190) return BlockOrFreeExchangeFile();
        if (pick < 192 && older_.taken) return ReloadOlderSave();
        if (pick < 193) return SpawnSwarm(allow);
        if (pick < 195 && !TransferVessels().empty()) return DeleteTransferVessel();
        if (pick < 196) return LoadStartAgain();
        return SaveAndReload(allow);
    }

    std::string LastFailure() const { return failure_; }
    const MassAllowance& Mass() const { return mass_; }

    // A save as it was when it was taken: its text, and who was where then.
    struct OlderSave {
        bool taken = false;
        std::string text;
        Census census;
        MassCensus mass;
        std::map<std::string, int> members;
        std::map<std::string, KeptMember> withSender;
    };
    // Set by an operation that loaded an older save or the start again: the world to
    // compare with.
    const OlderSave* Replaced() const { return replaced_; }
    // The world as the start scenario loads, for loading it again.
    void KeepStart(const std::string& scenarioPath) {
        start_.taken = true;
        startPath_ = scenarioPath;
        start_.census = TakeCensus(host_);
        start_.mass = TakeMass(host_);
        start_.members = FindScenarioMembers(host_, recordFile_, nullptr);
    }

  private:
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    std::string PressKey(Allowance& allow) {
        const DWORD key = Uniform(0, 9) == 0
                              ? static_cast<DWORD>(Uniform(0, 255))
                              : kStationKeys[Uniform(0, std::size(kStationKeys) - 1)];
        const int modifiers = Uniform(0, 19);
        const bool shift = modifiers >= 12 && modifiers != 19;
        const bool ctrl = modifiers >= 16;
        const bool alt = Uniform(0, 9) == 0;
        testsupport::AllowForKey(key, shift, ctrl, allow);
        const sim::Vessel* focus = host_.FocusVessel();
        mass_ = testsupport::MassAllowanceForKey(key, shift, ctrl, focus ? focus->name : "");
        PressCheckingWhoGoes(key, shift, ctrl, alt);
        std::ostringstream what;
        what << "key 0x" << std::hex << key << (shift ? " shift" : "") << (ctrl ? " ctrl" : "")
             << (alt ? " alt" : "");
        return what.str();
    }

    // E pressed two to four times on a station whose active port holds the other,
    // within one step or a step apart, each time on any member.
    std::string TransferInQuickSuccession(Allowance& allow) {
        const char* station = AnyStation();
        ShuttlePB* s = host_.Interface<ShuttlePB>(station);
        if (!s) return "no station to transfer from";
        host_.Focus(station);
        mass_.kind = MassAllowance::Kind::Step;
        // ISS's second port holds the tender, which takes nobody.
        const int port = station == kStationList[0] ? Uniform(0, 1) : 0;
        s->ApplyDockPort(port);
        std::string what =
            std::string("transfers from ") + station + " port " + std::to_string(port) + ":";
        for (int n = Uniform(2, 4); n > 0; --n) {
            for (int k = Uniform(0, 2); k > 0; --k)
                host_.PressKey(OAPI_KEY_1);
            PressCheckingWhoGoes(OAPI_KEY_E, false, false, false);
            what += " E";
            if (Uniform(0, 1) == 0) {
                // A step also finishes an add-crew dialog that was answered before.
                testsupport::AllowForStep(host_, kStationList, allow);
                host_.Step();
                what += " step";
            }
        }
        return what;
    }

    std::string TypeOrEscape() {
        if (Uniform(0, 4) == 0) {
            host_.Escape();
            return "escape";
        }
        std::string text = kTexts[Uniform(0, std::size(kTexts) - 1)];
        if (Uniform(0, 9) == 0) {
            text.clear();
            for (int n = Uniform(0, 45); n > 0; --n)
                text += static_cast<char>(Uniform(1, 255));
        }
        const std::string settings = Settings();
        host_.TypeText(text);
        // A text that is no number changes no consumption setting.
        char* end = nullptr;
        std::strtod(text.c_str(), &end);
        if (end == text.c_str() && Settings() != settings)
            failure_ = "a text with no number changed a consumption setting: " + settings +
                       " became " + Settings();
        return "type \"" + text + "\"";
    }

    std::string StepOn(Allowance& allow) {
        if (Uniform(0, 5) == 0) {
            const double warps[] = {1, 10, 100, 1000, 100000};
            host_.SetWarp(warps[Uniform(0, 4)]);
        }
        testsupport::AllowForStep(host_, kStationList, allow);
        mass_.kind = MassAllowance::Kind::Step;
        const int steps = Uniform(1, 30);
        host_.Step(steps);
        return "step " + std::to_string(steps) + " at warp " + std::to_string(host_.Warp());
    }

    std::vector<std::string> VesselsOfClass(bool crew) const {
        std::vector<std::string> names;
        for (int i = 0; i < host_.VesselCount(); ++i) {
            const sim::Vessel* v = host_.VesselAt(i);
            if (!v) continue;
            const bool isCrew = v->className == "Vask";
            const bool isCargo = v->className.rfind("ZOLB\\Cargos\\", 0) == 0;
            if ((crew && isCrew) || (!crew && isCargo)) names.push_back(v->name);
        }
        return names;
    }

    // Somewhere about a station: often inside the airlock box of its active port.
    VECTOR3 NearStation(ShuttlePB* station, double spread) {
        if (station && Uniform(0, 2) != 0) {
            const DockPortRow row = station->DockPort(station->ActiveDock());
            return _V((row.airlockBox[0] + row.airlockBox[1]) / 2,
                      (row.airlockBox[2] + row.airlockBox[3]) / 2,
                      (row.airlockBox[4] + row.airlockBox[5]) / 2);
        }
        return _V(Real(-spread, spread), Real(-spread, spread), Real(-spread, spread));
    }

    const char* AnyStation() { return kStationList[Uniform(0, 1)].c_str(); }

    std::string MoveCrewVessel() {
        const std::vector<std::string> crew = VesselsOfClass(true);
        if (crew.empty()) return "no crew vessel to move";
        const std::string& name = crew[Uniform(0, static_cast<int>(crew.size()) - 1)];
        const char* station = AnyStation();
        std::string error;
        host_.Place(name, station, NearStation(host_.Interface<ShuttlePB>(station), 40), &error);
        return "place " + name + " at " + station;
    }

    std::string SpawnCrewVessel(Allowance& allow) {
        const std::string name = "Vask_Monkey" + std::to_string(++spawned_);
        const char* station = AnyStation();
        std::string error;
        if (host_.Spawn(name, "Vask", station, NearStation(nullptr, 30), &error))
            ++allow.membersMade;
        return "spawn " + name;
    }

    std::string MoveCargoVessel() {
        const std::vector<std::string> cargo = VesselsOfClass(false);
        if (cargo.empty()) return "no cargo vessel to move";
        const std::string& name = cargo[Uniform(0, static_cast<int>(cargo.size()) - 1)];
        std::string error;
        host_.Place(name, AnyStation(), NearStation(nullptr, 60), &error);
        return "place " + name;
    }

    std::string SpawnCargoVessel(Allowance& allow) {
        const char* kinds[] = {"FuelTank", "FoodCrate", "OxygenTank", "CargoSpaceTrashR34",
                               kDottedCargo};
        const std::string name = "CARGM" + std::to_string(++spawned_);
        const std::string kind = kinds[Uniform(0, 4)];
        std::string error;
        if (host_.Spawn(name, "ZOLB\\Cargos\\" + kind, AnyStation(), NearStation(nullptr, 55),
                        &error)) {
            ++allow.cargoMade;
            mass_.madeKg += host_.Find(name)->Mass();
        }
        return "spawn " + name + " of " + kind;
    }

    // 30 to 60 cargo vessels of one kind within 25 m of a station, while fewer than 60
    // float about.
    std::string SpawnSwarm(Allowance& allow) {
        if (VesselsOfClass(false).size() >= 60) return "no swarm: enough cargo vessels";
        const char* kinds[] = {"FuelTank", "FoodCrate", "OxygenTank"};
        const std::string kind = kinds[Uniform(0, 2)];
        const char* station = AnyStation();
        const int count = Uniform(30, 60);
        for (int k = 0; k < count; ++k) {
            const std::string name = "CARGS" + std::to_string(++spawned_);
            std::string error;
            const VECTOR3 at = _V((k % 4) * 8.0 - 12, (k / 4 % 4) * 8.0 - 12, (k / 16) * 8.0 - 12);
            if (host_.Spawn(name, "ZOLB\\Cargos\\" + kind, station, at, &error)) {
                ++allow.cargoMade;
                mass_.madeKg += host_.Find(name)->Mass();
            }
        }
        return "swarm of " + std::to_string(count) + " " + kind + " at " + station;
    }

    std::vector<std::string> TransferVessels() const {
        std::vector<std::string> names;
        for (int i = 0; i < host_.VesselCount(); ++i) {
            const sim::Vessel* v = host_.VesselAt(i);
            if (v && !v->killPending && v->className == "Vask" && v->name.rfind("VaskT", 0) == 0)
                names.push_back(v->name);
        }
        return names;
    }

    // A transfer vessel deleted (by someone else) while its sender waits.
    std::string DeleteTransferVessel() {
        const std::vector<std::string> vessels = TransferVessels();
        const std::string& name = vessels[Uniform(0, static_cast<int>(vessels.size()) - 1)];
        for (const std::string& station : kStationList)
            if (ShuttlePB* s = host_.Interface<ShuttlePB>(station))
                if (s->Crew().HasPendingTransfer() && name == s->Crew().GetPendingTransferVessel())
                    gWithSender[name] = {
                        station, s->Crew().GetPendingTransferName(),
                        AboardElsewhere(host_, s->Crew().GetPendingTransferName(), station)};
        // A transfer vessel nobody waits for carries a member the census cannot name.
        if (!gWithSender.count(name)) return "no transfer vessel whose sender waits";
        host_.Delete(name);
        return "delete " + name;
    }

    // The start scenario loaded again into the running host: the world is as it began.
    std::string LoadStartAgain() {
        std::string error;
        if (!host_.LoadScenario(startPath_, &error)) {
            failure_ = "the start scenario does not load again: " + error;
            return "load the start again";
        }
        gWithSender.clear();
        replaced_ = &start_;
        return "load the start again";
    }

    std::string Settings() {
        std::ostringstream out;
        for (const std::string& name : kStationList)
            if (ShuttlePB* s = host_.Interface<ShuttlePB>(name))
                out << name << " " << s->Oxygen().Months() << " " << s->Food().Months() << "; ";
        return out.str();
    }

    // The member the roster holds at `index`: function, name and age.
    static std::string MemberAt(const ShuttlePB& s, int index) {
        return std::string(s.Crew().GetCrewFunctionByIndex(index)) + " \"" +
               s.Crew().GetCrewNameByIndex(index) + "\" aged " +
               std::to_string(s.Crew().GetCrewAgeByIndex(index));
    }

    std::multiset<std::string> Roster(const std::string& station, bool livingOnly) {
        std::multiset<std::string> members;
        if (ShuttlePB* s = host_.Interface<ShuttlePB>(station))
            for (int i = 0; i < s->Crew().GetCrewCount(); ++i)
                if (!livingOnly || s->Crew().GetCrewPulseByIndex(i) != 0)
                    members.insert(station + ": " + MemberAt(*s, i));
        return members;
    }

    // A key pressed on the focus; for E, whoever leaves the roster is the one selected.
    void PressCheckingWhoGoes(DWORD key, bool shift, bool ctrl, bool alt) {
        const sim::Vessel* focus = host_.FocusVessel();
        ShuttlePB* s = focus && focus->className == "KorvaneStation" && key == OAPI_KEY_E &&
                               !shift && !ctrl && !alt
                           ? static_cast<ShuttlePB*>(focus->iface)
                           : nullptr;
        const int selected = s ? s->SelectedCrewIndex() : -1;
        const bool chose = s && selected >= 0 && selected < s->Crew().GetCrewCount();
        const std::string name = focus ? focus->name : "";
        const std::string chosen = chose ? name + ": " + MemberAt(*s, selected) : "";
        const std::multiset<std::string> before =
            chose ? Roster(name, false) : std::multiset<std::string>();
        host_.PressKey(key, shift, ctrl, alt);
        if (!chose) return;
        const std::multiset<std::string> after = Roster(name, false);
        for (const std::string& member : before)
            if (before.count(member) > after.count(member) && member != chosen && failure_.empty())
                failure_ = member + " left, but " + chosen + " was selected";
    }

    std::string SwitchFocus() {
        const char* station = AnyStation();
        host_.Focus(station);
        return std::string("focus ") + station;
    }

    std::string SaveAndReload(Allowance& allow) {
        allow.membersDropped = TakeCensus(host_).deadAboard;
        mass_.kind = MassAllowance::Kind::Reload;
        const double warp = host_.Warp();
        std::multiset<std::string> members;
        for (const std::string& station : kStationList) {
            const std::multiset<std::string> one = Roster(station, true);
            members.insert(one.begin(), one.end());
        }
        failure_ = testsupport::CheckRoundTrip(host_, scratch_);
        host_.SetWarp(warp);
        std::multiset<std::string> after;
        for (const std::string& station : kStationList) {
            const std::multiset<std::string> one = Roster(station, true);
            after.insert(one.begin(), one.end());
        }
        // Every member comes back as he was: function, name and age.
        for (const std::string& member : members)
            if (failure_.empty() && after.count(member) < members.count(member))
                failure_ = "a reload did not give back " + member;
        // Now and then the save is kept, to be loaded again after the world went on.
        if (failure_.empty() && Uniform(0, 2) == 0) {
            older_.taken = true;
            older_.text = host_.SaveText();
            older_.census = TakeCensus(host_);
            older_.mass = TakeMass(host_);
            older_.members = FindScenarioMembers(host_, recordFile_, nullptr);
            older_.withSender = gWithSender;
        }
        return "save and reload";
    }

    // The kept save loaded again; the exchange files are as the world since left them.
    std::string ReloadOlderSave() {
        {
            std::ofstream out(scratch_, std::ios::binary | std::ios::trunc);
            out << older_.text;
        }
        std::string error;
        if (!host_.LoadScenario(scratch_, &error)) {
            failure_ = "an older save does not load: " + error;
            return "reload an older save";
        }
        gWithSender = older_.withSender;
        replaced_ = &older_;
        return "reload an older save";
    }

    // An exchange file that cannot be written, nor read: a folder with a file in it in
    // its place (a file of root's cannot be kept from root otherwise); or the file again.
    std::string BlockOrFreeExchangeFile() {
        const std::string file =
            install_ + "/" + (Uniform(0, 1) ? testsupport::kTransferFile : testsupport::kEvaFile);
        std::error_code ignored;
        if (std::filesystem::is_directory(file, ignored)) {
            std::filesystem::remove_all(file, ignored);
            return "free " + file;
        }
        std::filesystem::remove(file, ignored);
        std::filesystem::create_directories(file, ignored);
        std::ofstream(file + "/keep") << "";
        return "block " + file;
    }

    sim::Host& host_;
    std::string install_;
    std::string scratch_;
    std::string recordFile_;
    std::mt19937 random_;
    OlderSave older_, start_;
    std::string startPath_;
    const OlderSave* replaced_ = nullptr;
    MassAllowance mass_;
    int spawned_ = 0;
    std::string failure_;
};

class MonkeyTest : public testsupport::HostTest {
  protected:
    // Runs `operations` random operations from `seed`; stops at the first failure.
    void Run(unsigned seed, int operations) {
        install.CopyDemo();
        install.Write("Config/Vessels/ZOLB/Cargos/" + std::string(kDottedCargo) + ".cfg",
                      "ZoDescription = Oxygen bottles, dotted\nMass = 480\n"
                      "MeshName = CargoOxygenTank\nBEGIN_ATTACHMENT\n"
                      "P  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT\n");
        for (const char* cargo : {kNoMeshCargo, kLowerMeshCargo})
            install.Write(
                "Config/Vessels/ZOLB/Cargos/" + std::string(cargo) + ".cfg",
                std::string("ZoDescription = Fuel whose mesh does not load\nMass = 400\n") +
                    (cargo == kNoMeshCargo ? "MeshName = NotAMesh\n"
                                           : "meshname = Missing\nMeshName = CargoFuelTank\n") +
                    "BEGIN_ATTACHMENT\nP  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT\n");
        install.Write("Meshes/NotAMesh.msh", "not a mesh\n");
        std::string scenario = testsupport::BusyScenario();
        // A dotted cargo aboard from the start, in the slot after the scenario's three.
        const std::string oxygen = "@@2,1,1,480,OxygenTank,";
        scenario.insert(scenario.find(oxygen) + oxygen.size(),
                        "@@3,1,1,480," + std::string(kDottedCargo) + ",");
        // ISS's propellant tank empty, for the swarms of fuel tanks; a namesake of Bo.
        const std::string lastOfIss = "  VASKCREW -Cy-29-70-70\n";
        scenario.insert(scenario.find(lastOfIss) + lastOfIss.size(),
                        "  PRPLEVEL 0:0\n  VASKCREW Sci-Bo-25-72-60\n");
        // On ISS2 a cargo whose usable flag is no number.
        const std::string lastOfIss2 = "  VASKCREW Tech-Dee-50-70-90\n";
        scenario.insert(scenario.find(lastOfIss2) + lastOfIss2.size(),
                        "  ZOLB @@3,x,1,480,FoodCrate,\n");
        // A tender docked at ISS's second port: a vessel that takes nobody.
        scenario.insert(scenario.find("END_SHIPS"),
                        "Tender1:Tender\n  STATUS Orbiting Earth\n  RPOS 6771000 20 0\n"
                        "  RVEL 0 0 7672.598648\n  DOCKINFO 0:1,ISS\nEND\n");
        kStationList = {"ISS", "ISS2"};
        if (seed % 2 == 0) {
            // The docked pair named alike, and a third of that name 5 km away, an outpost
            // whose airlocks its own class file gives.
            kStationList = {kLikeName + "A", kLikeName + "B", kLikeName + "Far"};
            for (const char* from : {"ISS2", "ISS"})
                for (size_t at; (at = scenario.find(from)) != std::string::npos;)
                    scenario.replace(at, std::strlen(from), from[3] ? "@B" : "@A");
            for (const char* mark : {"@A", "@B"})
                for (size_t at; (at = scenario.find(mark)) != std::string::npos;)
                    scenario.replace(at, 2, kLikeName + mark[1]);
            scenario.insert(scenario.find("END_SHIPS"), kLikeName +
                                                            "Far:Outpost\n  STATUS Orbiting Earth\n"
                                                            "  RPOS 6771000 5000 0\n  RVEL 0 0 0\n"
                                                            "  VASKCREW Sci-Fay-44-70-66\nEND\n");
        }
        install.Write("Scenarios/Monkey.scn", scenario);
        UseLinkedStation();
        ASSERT_TRUE(Load("Scenarios/Monkey.scn"));
        host.SetSeed(seed);
        ASSERT_TRUE(CheckAll("the start"));
        // The flag that is no number does not make a slot whose cargo can never leave.
        if (ShuttlePB* iss2 = host.Interface<ShuttlePB>(kStationList[1])) {
            const CargoSlot* slot = iss2->Cargo().GetSlot(3);
            EXPECT_FALSE(slot->occupied && !slot->usable)
                << "the cargo of ISS2's slot 3 is aboard in a slot made unusable by a flag "
                   "that is no number";
        }
        gWithSender.clear();

        Monkey monkey(host, install.Root(), seed);
        monkey.KeepStart(install.Path("Scenarios/Monkey.scn"));
        std::vector<std::string> recent;
        const std::string recordFile = install.Path(testsupport::kTransferFile);
        for (int op = 0; op < operations; ++op) {
            const Census before = TakeCensus(host);
            const MassCensus massBefore = TakeMass(host);
            std::vector<std::string> deadBefore;
            const std::map<std::string, int> membersBefore =
                FindScenarioMembers(host, recordFile, &deadBefore);
            Allowance allow;
            const std::string what = monkey.Operate(allow);
            recent.push_back(what);
            if (recent.size() > 12) recent.erase(recent.begin());
            const std::string when = "seed " + std::to_string(seed) + ", operation " +
                                     std::to_string(op) + " (" + what + ")";
            ASSERT_EQ(monkey.LastFailure(), "") << when;
            ASSERT_TRUE(CheckAll(when)) << History(recent);
            const Census after = TakeCensus(host);
            const MassCensus massAfter = TakeMass(host);
            const std::map<std::string, int> membersAfter =
                FindScenarioMembers(host, recordFile, nullptr);
            // Members kept by a sender that no longer waits are aboard again, or lost.
            for (auto it = gWithSender.begin(); it != gWithSender.end();)
                it = KeptBySender(host, it->first, it->second).empty() ? gWithSender.erase(it)
                                                                       : std::next(it);
            if (const Monkey::OlderSave* older = monkey.Replaced()) {
                // Everybody is where the older save had him, whatever happened since.
                ASSERT_TRUE(Conserved(older->census, after, Allowance{}, when)) << History(recent);
                ASSERT_TRUE(EachMemberOnce(older->members, membersAfter, {}, false, when))
                    << History(recent);
                MassAllowance reload;
                reload.kind = MassAllowance::Kind::Reload;
                ASSERT_EQ(testsupport::CheckMass(older->mass, massAfter, reload), "")
                    << when << "\n"
                    << History(recent);
                continue;
            }
            ASSERT_TRUE(Conserved(before, after, allow, when)) << History(recent);
            ASSERT_EQ(testsupport::CheckMass(massBefore, massAfter, monkey.Mass()), "")
                << when << "\n"
                << History(recent);
            ASSERT_TRUE(EachMemberOnce(membersBefore, membersAfter, deadBefore,
                                       allow.membersDropped > 0, when))
                << History(recent);
        }
    }

    // Every scenario member is where he was counted before, as often (two of one name
    // count twice), unless a reload left him out dead.
    static bool EachMemberOnce(const std::map<std::string, int>& before,
                               const std::map<std::string, int>& after,
                               const std::vector<std::string>& deadBefore, bool reloaded,
                               const std::string& when) {
        for (const auto& [name, count] : after) {
            const int was = before.at(name);
            // Namesakes: as many of the name may go as were dead.
            const int dead =
                static_cast<int>(std::count(deadBefore.begin(), deadBefore.end(), name));
            const bool droppedDead = reloaded && count < was && count >= was - dead;
            if (count == was || droppedDead) continue;
            ADD_FAILURE() << when << ": " << name << " was there " << was << " times, now "
                          << count;
            return false;
        }
        return true;
    }

    bool CheckAll(const std::string& when) {
        // The simulator ends only when its last vessel goes, which no operation does.
        if (host.Ended()) {
            ADD_FAILURE() << when << ": the simulator ended: " << host.EndReason();
            return false;
        }
        for (const std::string& name : kStationList) {
            const std::string failure = testsupport::CheckStation(host, name);
            if (!failure.empty()) {
                ADD_FAILURE() << when << ": " << name << ": " << failure;
                return false;
            }
            ShuttlePB* station = host.Interface<ShuttlePB>(name);
            const std::string reserves =
                station ? testsupport::CheckReservesAfterStep(*station) : "";
            if (!reserves.empty()) {
                ADD_FAILURE() << when << ": " << name << ": " << reserves;
                return false;
            }
        }
        return true;
    }

    static bool Conserved(const Census& before, const Census& after, const Allowance& allow,
                          const std::string& when) {
        const std::string failure = testsupport::CheckCensus(before, after, allow);
        if (failure.empty()) return true;
        ADD_FAILURE() << when << ": " << failure;
        return false;
    }

    static std::string History(const std::vector<std::string>& recent) {
        std::string text = "operations before it:";
        for (const std::string& what : recent)
            text += "\n  " + what;
        return text;
    }
};

// A few seeds with enough operations each to reach EVAs, returns, transfers between
// the docked stations, deaths, grapples, releases and refills. STATION_MONKEY_SEEDS=N
// runs seeds 1..N instead, for a longer hunt by hand (from STATION_MONKEY_FIRST, if set).
TEST_F(MonkeyTest, SeededRunsKeepEveryInvariant) {
#ifdef _WIN32
    // Under Wine the host's file work is many times slower: one seed keeps that stage
    // short, while the native and sanitizer runs go through four.
    unsigned seeds = 1;
#else
    unsigned seeds = 4;
#endif
    if (const char* wanted = std::getenv("STATION_MONKEY_SEEDS"))
        seeds = std::strtoul(wanted, nullptr, 10);
    unsigned first = 1;
    if (const char* wanted = std::getenv("STATION_MONKEY_FIRST"))
        first = std::strtoul(wanted, nullptr, 10);
    for (unsigned seed = first; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Run(seed, 2500);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
        host.Unload();
    }
}

} // namespace
