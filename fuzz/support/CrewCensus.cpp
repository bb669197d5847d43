// The member-by-member census of the world targets.
#include "support/CrewCensus.h"

#include "crew/InboundScan.h"
#include "station/ShuttlePB.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace fuzzsupport {

namespace {

// Follows members by name between station rosters and crew vessels. Reset takes a first picture of
// both; Update takes a new one, pairs members who left the rosters with vessels that appeared,
// compares all names before and after, and keeps the new picture for the next call. Reset
// therefore comes first, and Update after each operation, since a departure and its vessel are
// paired only within one call. An empty answer means that everyone is accounted for.
constexpr const char* kUnknown = "?";
// Names are cut on the way (the roster holds fewer characters than a vessel name).
constexpr size_t kComparedChars = 16;

using Bag = std::multiset<std::string>;

// Takes away one copy per match, so {ann, ann, bob} minus {ann} leaves {ann, bob}. Erasing by
// value instead of by iterator would drop both anns and hide a lost namesake.
Bag Minus(const Bag& a, const Bag& b) {
    Bag out = a;
    for (const std::string& x : b) {
        auto it = out.find(x);
        if (it != out.end()) out.erase(it);
    }
    return out;
}

std::string List(const Bag& bag) {
    std::string out;
    for (const std::string& x : bag)
        out += (out.empty() ? "\"" : ", \"") + x + "\"";
    return out;
}

} // namespace

// A transfer vessel carries the member its sender keeps in transfer, when a station does.
std::string CrewCensus::Identity(sim::Host& host, const std::vector<std::string>& stations,
                                 const std::string& vesselName) {
    if (vesselName.rfind("VaskT", 0) == 0)
        for (const std::string& name : stations)
            if (ShuttlePB* s = host.Interface<ShuttlePB>(name))
                if (vesselName == s->Crew().GetPendingTransferVessel())
                    return Normal(s->Crew().GetPendingTransferName());
    return FromVesselName(vesselName);
}

// Brings roster and vessel spellings to one form: "Ann Lee" and "Ann-Lee.2" both give "annlee". A
// name without ASCII letters, such as "07", becomes empty.
std::string CrewCensus::Normal(const std::string& name) {
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128)
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A vessel name made unique gains "." and digits at its end (the "." is gone here).
    while (!out.empty() && std::isdigit(static_cast<unsigned char>(out.back())))
        out.pop_back();
    if (out.size() > kComparedChars) out.resize(kComparedChars);
    return out;
}

std::string CrewCensus::FromVesselName(const std::string& vesselName) {
    if (vesselName.rfind("VaskT", 0) == 0) return kUnknown;
    // The station reads the first 39 characters of the name and takes the five of the
    // prefix away, whatever they are.
    const std::string read = vesselName.substr(0, kInboundNameChars);
    std::string rest = read.size() > 5 ? read.substr(5) : std::string();
    const size_t dash = rest.find('-');
    if (dash != std::string::npos) rest = rest.substr(dash + 1);
    return Normal(rest);
}

CrewCensus::Roster CrewCensus::TakeRosters(sim::Host& host,
                                           const std::vector<std::string>& stations) {
    Roster roster;
    for (const std::string& name : stations) {
        ShuttlePB* s = host.Interface<ShuttlePB>(name);
        // Members of a station that is gone drop out of the roster, so Update sees them as
        // missing.
        if (!s) continue;
        for (int i = 0; i < s->Crew().GetCrewCount(); ++i)
            roster.members.emplace(Normal(s->Crew().GetCrewNameByIndex(i)),
                                   s->Crew().GetCrewPulseByIndex(i) == 0);
    }
    return roster;
}

std::vector<std::string> CrewCensus::CrewVessels(sim::Host& host) {
    std::vector<std::string> names;
    for (int i = 0; i < host.VesselCount(); ++i) {
        const sim::Vessel* v = host.VesselAt(i);
        // One marked for deletion is still listed until its frame ends: it is gone.
        if (v && !v->killPending && v->className == "Vask") names.push_back(v->name);
    }
    return names;
}

void CrewCensus::Reset(sim::Host& host, const std::vector<std::string>& stations) {
    aboard_ = TakeRosters(host, stations);
    vessels_.clear();
    withSender_.clear();
    const std::vector<std::string> live = CrewVessels(host);
    for (const std::string& name : live)
        vessels_[name] = Identity(host, stations, name);
    // A sender that waits for a transfer vessel the world does not hold.
    for (const std::string& station : stations)
        if (ShuttlePB* s = host.Interface<ShuttlePB>(station))
            if (s->Crew().HasPendingTransfer() &&
                std::find(live.begin(), live.end(), s->Crew().GetPendingTransferVessel()) ==
                    live.end()) {
                vessels_[s->Crew().GetPendingTransferVessel()] =
                    Normal(s->Crew().GetPendingTransferName());
                withSender_[s->Crew().GetPendingTransferVessel()] = station;
            }
}

void CrewCensus::KeepWithSender(const std::string& vesselName, const std::string& sender) {
    withSender_[vesselName] = sender;
}

// Empty for a vessel not in the last picture, unlike "?" for one whose member is unknown.
std::string CrewCensus::IdentityOf(const std::string& vesselName) const {
    auto it = vessels_.find(vesselName);
    return it == vessels_.end() ? std::string() : it->second;
}

std::string CrewCensus::Update(sim::Host& host, const std::vector<std::string>& stations,
                               const CrewAllowance& allow) {
    const Roster after = TakeRosters(host, stations);
    Bag before, now, dead;
    for (const auto& [who, isDead] : aboard_.members) {
        before.insert(who);
        if (isDead) dead.insert(who);
    }
    for (const auto& [who, isDead] : after.members)
        now.insert(who);
    Bag departed = Minus(before, now);

    // Vessels that came with this operation carry the members who left with it.
    std::map<std::string, std::string> vessels;
    for (const std::string& name : CrewVessels(host)) {
        auto known = vessels_.find(name);
        if (known != vessels_.end()) {
            vessels[name] = known->second;
            continue;
        }
        std::string identity = Identity(host, stations, name);
        if (!departed.empty()) {
            auto match = departed.find(identity);
            if (match == departed.end()) match = departed.begin();
            identity = *match;
            departed.erase(match);
        }
        vessels[name] = identity;
    }
    // Members whose transfer vessel is gone, while their sender still waits for them.
    for (auto it = withSender_.begin(); it != withSender_.end();) {
        const sim::Vessel* sender = host.Find(it->second);
        ShuttlePB* s = sender && !sender->killPending && sender->className == "KorvaneStation"
                           ? static_cast<ShuttlePB*>(sender->iface)
                           : nullptr;
        auto known = vessels_.find(it->first);
        // A station that took him aboard from the deleted vessel (still listed in its
        // frame) has him now; his sender learns it from the record.
        const bool takenAboard =
            known != vessels_.end() && now.count(known->second) > before.count(known->second);
        if (s && known != vessels_.end() && !vessels.count(it->first) && !takenAboard &&
            s->Crew().HasPendingTransfer() && it->first == s->Crew().GetPendingTransferVessel()) {
            vessels[it->first] = known->second;
            ++it;
        } else {
            it = withSender_.erase(it);
        }
    }

    Bag all0 = before, all1 = now;
    for (const auto& [name, who] : vessels_)
        all0.insert(who);
    for (const auto& [name, who] : vessels)
        all1.insert(who);
    const int unknown0 = static_cast<int>(all0.count(kUnknown));
    const int unknown1 = static_cast<int>(all1.count(kUnknown));
    all0.erase(kUnknown);
    all1.erase(kUnknown);

    Bag lost = Minus(all0, all1);
    const Bag extra = Minus(all1, all0);
    if (allow.deadDropped) lost = Minus(lost, dead);
    lost = Minus(lost, Bag(allow.removed.begin(), allow.removed.end()));
    const int extraAllowed = allow.membersMade + std::max(0, unknown0 - unknown1);

    aboard_ = after;
    vessels_ = vessels;
    std::string failure;
    if (!lost.empty()) failure = "member " + List(lost) + " lost";
    if (static_cast<int>(extra.size()) > extraAllowed) {
        Bag twice, made;
        for (const std::string& who : extra)
            (all0.count(who) ? twice : made).insert(who);
        if (!failure.empty()) failure += ", ";
        if (!twice.empty()) failure += "member " + List(twice) + " duplicated";
        if (!twice.empty() && !made.empty()) failure += ", ";
        if (!made.empty()) failure += "member " + List(made) + " made out of nothing";
    }
    return failure;
}

} // namespace fuzzsupport
