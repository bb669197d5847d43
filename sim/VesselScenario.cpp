// The scenario as the world loads and saves it: vessels created in file order with
// their blocks handed to clbkLoadStateEx, the host's own vessel lines read back through
// ParseScenarioLineEx and written by SaveDefaultState, docks and attachments bound
// once every vessel exists.
//
// The host's vessel lines (keys without regard to case):
//   STATUS Orbiting BODY | STATUS Landed BODY
//   RPOS x y z (m)  RVEL x y z (m/s)  AROT x y z (degrees)  VROT x y z (degrees/s)
//   POS lon lat (degrees) and HEADING deg, for landed vessels
//   DOCKINFO dock:matedock,MATE ...   ATTACHED point:parentpoint,PARENT
//   PRPLEVEL tank:fraction ...        AFCMODE value (the aerodynamic control mode)
//
// As in the simulator, a vessel read from a scenario starts with every tank empty and
// takes its levels from PRPLEVEL alone; a save names only the tanks holding something.
#include "sim/Rotations.h"
#include "sim/Text.h"
#include "sim/World.h"
#include "sim/VesselCalls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <unordered_set>

namespace sim {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kDefaultAltitude = 400000.0; // a vessel without a position line
constexpr double kLeastSavedSpin = 1e-8;      // rad^2/s^2: a slower spin is not saved

// A vector whose length does not fit a double is refused: the motion could not turn or
// move by it without turning the vessel's state into NaN.
bool ReadVector(const std::vector<std::string>& words, VECTOR3* v) {
    return words.size() == 4 && ParseNumber(words[1], &v->x) && ParseNumber(words[2], &v->y) &&
           ParseNumber(words[3], &v->z) && std::isfinite(v->x * v->x + v->y * v->y + v->z * v->z);
}

// "INDEX:VALUE" or "INDEX:VALUE,NAME": a port and the other vessel's port (DOCKINFO,
// ATTACHED) or a tank and its level (PRPLEVEL).
bool ReadPair(const std::string& text, bool withName, int* index, double* value,
              std::string* name) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    long first = 0;
    if (!ParseInt(text.substr(0, colon), &first) || first < 0 || first > 1000) return false;
    std::string rest = text.substr(colon + 1);
    if (withName) {
        const size_t comma = rest.find(',');
        if (comma == std::string::npos || comma + 1 == rest.size()) return false;
        *name = rest.substr(comma + 1);
        rest = rest.substr(0, comma);
    }
    *index = static_cast<int>(first);
    return ParseNumber(rest, value);
}

// A vector as three fixed-point numbers.
std::string Vec(const VECTOR3& v, int decimals) {
    return FormatFixed(v.x, decimals) + " " + FormatFixed(v.y, decimals) + " " +
           FormatFixed(v.z, decimals);
}

// An angle in degrees that prints the same on every save: -180 is written as 180.
std::string Angle(double degrees, int decimals) {
    std::string text = FormatFixed(degrees, decimals);
    const std::string minusHalfTurn = FormatFixed(-180.0, decimals);
    return text == minusHalfTurn ? FormatFixed(180.0, decimals) : text;
}

std::string Angles(const VECTOR3& radians, int decimals) {
    return Angle(radians.x / kDeg, decimals) + " " + Angle(radians.y / kDeg, decimals) + " " +
           Angle(radians.z / kDeg, decimals);
}

void Line(ScenarioWriter* writer, const std::string& key, const std::string& value) {
    writer->text += "  " + key + " " + value + "\n";
}

} // namespace

bool World::ParseVesselLine(Vessel* v, const char* line, LoadStatus* st) {
    const std::vector<std::string> words = SplitWords(line ? line : "");
    if (words.empty()) return true;
    const bool ours = st && st == activeStatus;
    bool known = false;
    if (ours) {
        const std::string& key = words[0];
        VECTOR3 vec{};
        double number = 0;
        if (EqualNoCase(key, "STATUS") && words.size() == 3 &&
            (EqualNoCase(words[1], "Orbiting") || EqualNoCase(words[1], "Landed")) &&
            BodyRadius(words[2], &st->bodyName) > 0) {
            st->hasStatus = true;
            st->landed = EqualNoCase(words[1], "Landed");
            st->status.status = st->landed ? 1 : 0;
            known = true;
        } else if (EqualNoCase(key, "RPOS") && ReadVector(words, &vec)) {
            st->rpos = st->status.rpos = vec;
            known = st->hasPos = true;
        } else if (EqualNoCase(key, "RVEL") && ReadVector(words, &vec)) {
            st->rvel = st->status.rvel = vec;
            known = st->hasVel = true;
        } else if (EqualNoCase(key, "AROT") && ReadVector(words, &vec)) {
            st->arotDeg = vec;
            st->status.arot = vec * kDeg;
            known = st->hasArot = true;
        } else if (EqualNoCase(key, "VROT") && ReadVector(words, &vec)) {
            st->vrotDeg = vec;
            st->status.vrot = vec * kDeg;
            known = st->hasVrot = true;
        } else if (EqualNoCase(key, "POS") && words.size() == 3 && ParseNumber(words[1], &vec.x) &&
                   ParseNumber(words[2], &vec.y)) {
            st->lngDeg = vec.x;
            st->latDeg = vec.y;
            st->status.surf_lng = vec.x * kDeg;
            st->status.surf_lat = vec.y * kDeg;
            known = st->hasSurface = true;
        } else if (EqualNoCase(key, "HEADING") && words.size() == 2 &&
                   ParseNumber(words[1], &number)) {
            st->headingDeg = number;
            st->status.surf_hdg = number * kDeg;
            known = st->hasHeading = true;
        } else if (EqualNoCase(key, "AFCMODE") && words.size() == 2) {
            long mode = 0;
            if (ParseInt(words[1], &mode) && mode >= 0) {
                st->adCtrl = static_cast<DWORD>(mode);
                known = st->hasAdCtrl = true;
            }
        } else if ((EqualNoCase(key, "DOCKINFO") || EqualNoCase(key, "ATTACHED") ||
                    EqualNoCase(key, "PRPLEVEL")) &&
                   words.size() >= 2) {
            const bool named = !EqualNoCase(key, "PRPLEVEL");
            std::vector<DockInfo> docks;
            std::vector<AttachInfo> attached;
            std::vector<std::pair<int, double>> levels;
            known = true;
            for (size_t i = 1; i < words.size() && known; ++i) {
                int index = 0;
                double value = 0;
                std::string name;
                // A named pair's value is the other vessel's port, a whole number that
                // an int holds.
                known = ReadPair(words[i], named, &index, &value, &name) && value >= 0 &&
                        (!named ||
                         (value == std::floor(value) && value <= std::numeric_limits<int>::max()));
                if (!known) break;
                if (EqualNoCase(key, "DOCKINFO"))
                    docks.push_back(DockInfo{index, static_cast<int>(value), name});
                else if (EqualNoCase(key, "ATTACHED"))
                    attached.push_back(AttachInfo{index, static_cast<int>(value), name});
                else
                    levels.emplace_back(index, value);
            }
            if (known) {
                st->docks.insert(st->docks.end(), docks.begin(), docks.end());
                st->attachments.insert(st->attachments.end(), attached.begin(), attached.end());
                st->propellant.insert(st->propellant.end(), levels.begin(), levels.end());
            }
        }
    }
    if (!known && v) v->unknownLines.emplace_back(Trim(line));
    return known;
}

bool World::LoadScenarioText(const std::string& text, std::string* error) {
    ScenarioFile file;
    if (!ParseScenarioText(text, &file, error)) return false;
    Clear();
    Busy busyScope(*this);
    simTime = sysTime = 0;
    lastSimStep = lastSysStep = 0;
    events.clear();
    meshTransforms.clear();
    panel = PanelRecord{};
    panelId = 0;
    hudModeRequests.clear();
    warpRequests.clear();
    debugLine[0] = '\0';
    loggedDebug.clear();
    startMjd = file.mjd;

    // The body: named by the environment, else by the first vessel status, else Earth.
    std::string bodyName = file.bodyName;
    for (size_t s = 0; s < file.ships.size() && bodyName.empty(); ++s)
        for (const std::string& line : file.ships[s].lines) {
            const std::vector<std::string> words = SplitWords(line);
            if (words.size() >= 3 && EqualNoCase(words[0], "STATUS") &&
                BodyRadius(words[2], &bodyName) > 0)
                break;
        }
    if (bodyName.empty()) bodyName = "Earth";
    UseBody(bodyName);
    head = file;

    auto fail = [&](const ShipBlock& ship, const std::string& reason) {
        if (error)
            *error =
                "line " + std::to_string(ship.lineNumber) + ": vessel " + ship.name + ": " + reason;
        Clear();
        return false;
    };

    std::vector<std::pair<Vessel*, LoadStatus>> loaded;
    loaded.reserve(file.ships.size());
    for (const ShipBlock& ship : file.ships) {
        InitialState start;
        start.pos = VECTOR3{body.radius + kDefaultAltitude, 0, 0};
        start.vel = VECTOR3{0, 0, std::sqrt(body.gm / start.pos.x)}; // a circular orbit
        std::string reason;
        Vessel* v = CreateVessel(ship.name, ship.className, start, &reason);
        if (!v) return fail(ship, reason);
        loaded.emplace_back(v, LoadStatus{});
        LoadStatus& st = loaded.back().second;
        st.status.version = 2;
        // Every vessel's block goes to clbkLoadStateEx, an empty one too; a line comes
        // without its comment and padding, a blank or comment line as an empty one.
        std::vector<std::string> lines;
        for (const std::string& l : ship.lines) {
            const size_t c = l.find(';');
            lines.emplace_back(Trim(c == std::string::npos ? std::string_view(l)
                                                           : std::string_view(l).substr(0, c)));
        }
        ScenarioReader reader;
        reader.lines = &lines;
        activeStatus = &st;
        VesselCalls().clbkLoadStateEx(v->iface, &reader, &st);
        activeStatus = nullptr;
        if (Ended()) return fail(ship, endReason);
        if (st.hasStatus && !EqualNoCase(st.bodyName, body.name))
            return fail(ship, "body " + st.bodyName + " is not the scenario's body " + body.name);
        ApplyLoadStatus(v, st);
    }

    Vessel* first = vessels.empty() ? nullptr : vessels.front().get();
    // The focus vessel is looked up by its name as written, case and all.
    Vessel* wanted = FindByName(file.focus);
    if (wanted && wanted->name != file.focus) wanted = nullptr;
    SetFocus(wanted ? wanted : first);

    // Docks and attachments, once every vessel exists. A pair both sides name once
    // is bound once; entries naming no vessel, no port or a taken port are dropped.
    for (auto& [v, st] : loaded) {
        if (!v->alive) continue;
        for (const DockInfo& d : st.docks) {
            Vessel* mate = FindByName(d.mate);
            if (!mate || mate == v || d.dock >= static_cast<int>(v->docks.size()) ||
                d.mateDock >= static_cast<int>(mate->docks.size()))
                continue;
            sim::Dock* mine = v->docks[d.dock].get();
            sim::Dock* theirs = mate->docks[d.mateDock].get();
            if (mine->mate == theirs) continue;
            if (mine->mate || theirs->mate) continue;
            mine->mate = theirs;
            theirs->mate = mine;
        }
        for (const AttachInfo& a : st.attachments) {
            Vessel* parent = FindByName(a.parent);
            if (!parent || parent == v || a.point >= static_cast<int>(v->toParent.size()) ||
                a.parentPoint >= static_cast<int>(parent->toChild.size()))
                continue;
            Attachment* mine = v->toParent[a.point].get();
            Attachment* theirs = parent->toChild[a.parentPoint].get();
            if (mine->mate || theirs->mate) continue;
            mine->mate = theirs;
            theirs->mate = mine;
        }
    }
    PlaceBoundVessels();
    Regroup();

    std::vector<Vessel*> all;
    for (auto& v : vessels)
        all.push_back(v.get());
    for (Vessel* v : all)
        if (v->alive) VesselCalls().clbkPostCreation(v->iface);
    for (Vessel* v : all)
        if (v->alive) CreateVisual(v);
    return true;
}

namespace {

// One side of a dock or an attachment: where it is on its vessel and how it points.
struct Port {
    VECTOR3 pos, dir, rot;
};

// Puts `other` so that its port meets the placed vessel's port face to face.
void PlaceAgainst(const Vessel& placed, const Port& mine, Vessel* other, const Port& theirs) {
    other->rot = AlignFrames(theirs.dir, theirs.rot, mul(placed.rot, mine.dir) * -1.0,
                             mul(placed.rot, mine.rot));
    other->pos = placed.pos + mul(placed.rot, mine.pos) - mul(other->rot, theirs.pos);
}

} // namespace

void World::PlaceBoundVessels() {
    // As the simulator puts a docked group together: from its first free vessel on,
    // every vessel bound to one already placed goes where its port (or attachment point)
    // meets that one's; the RPOS and AROT in its block are not used. A group that stands
    // on the ground starts at its landed vessel, whose block gives the group's place: a
    // docked vessel of a landed station is written with its flying lines, which only
    // say where it was.
    std::unordered_set<const Vessel*> placed;
    std::vector<Vessel*> order;
    auto freeOfParent = [](const Vessel& v) {
        return std::none_of(v.toParent.begin(), v.toParent.end(),
                            [](const auto& a) { return a->mate != nullptr; });
    };
    for (int pass = 0; pass < 3; ++pass)
        for (auto& start : vessels) {
            // The first passes start groups only at vessels that hang on no parent, the
            // very first only at landed ones.
            if (placed.contains(start.get()) || (pass < 2 && !freeOfParent(*start)) ||
                (pass == 0 && !start->landed))
                continue;
            placed.insert(start.get());
            order.assign(1, start.get());
            for (size_t i = 0; i < order.size(); ++i) {
                Vessel* v = order[i];
                auto visit = [&](const Port& mine, Vessel* other, const Port& theirs) {
                    if (!other->alive || placed.contains(other)) return;
                    PlaceAgainst(*v, mine, other, theirs);
                    placed.insert(other);
                    order.push_back(other);
                };
                for (auto& d : v->docks)
                    if (d->mate)
                        visit(Port{d->pos, d->dir, d->rot}, d->mate->owner,
                              Port{d->mate->pos, d->mate->dir, d->mate->rot});
                for (auto* list : {&v->toChild, &v->toParent})
                    for (auto& a : *list)
                        if (a->mate)
                            visit(Port{a->pos, a->dir, a->rot}, a->mate->owner,
                                  Port{a->mate->pos, a->mate->dir, a->mate->rot});
            }
        }
}

void World::ApplyLoadStatus(Vessel* v, const LoadStatus& st) {
    if (st.landed) {
        Land(v, st.lngDeg * kDeg, st.latDeg * kDeg, st.headingDeg * kDeg);
    } else {
        InitialState s;
        s.pos = st.hasPos ? st.rpos : v->pos;
        // A vessel given a place but no velocity is at rest there, as in the simulator.
        s.vel = st.hasVel ? st.rvel : st.hasPos ? VECTOR3{0, 0, 0} : v->vel;
        s.angVel = st.hasVrot ? st.vrotDeg * kDeg : v->angVel;
        s.rot = st.hasArot ? EulerToMatrix(st.arotDeg * kDeg) : v->rot;
        SetState(v, s);
    }
    // The tanks hold what the block's PRPLEVEL gives them, nothing else: the class file's
    // (or the module's) full tank is emptied first.
    for (auto& tank : v->tanks)
        tank->mass = 0;
    for (const auto& [tank, fraction] : st.propellant)
        if (tank < static_cast<int>(v->tanks.size()))
            v->tanks[tank]->mass = v->tanks[tank]->maxMass * std::clamp(fraction, 0.0, 1.0);
    if (st.hasAdCtrl) v->adCtrl = st.adCtrl;
}

// In the simulator's order: the place and attitude, then ATTACHED, AFCMODE, PRPLEVEL and
// DOCKINFO, each only when it says something.
void World::WriteDefaultState(const Vessel* v, ScenarioWriter* writer) const {
    // A vessel docked or attached to another is written where it is; binding puts it
    // back with its root, landed or not.
    const bool landed = v->landed && v->root == v;
    Line(writer, "STATUS", std::string(landed ? "Landed " : "Orbiting ") + body.name);
    if (landed) {
        const std::string lng = Angle(v->lng / kDeg, 7), lat = FormatFixed(v->lat / kDeg, 7);
        const std::string heading = FormatFixed(v->heading / kDeg, 2);
        Line(writer, "POS", lng + " " + lat);
        Line(writer, "HEADING", heading);
        // As the simulator writes a landed vessel: its centre of gravity's height and
        // its attitude against the body's frame. The attitude is that of the place and
        // heading as written, so that the file loads back to the same lines.
        Line(writer, "ALT", FormatFixed(length(v->pos) - body.radius, 3));
        const MATRIX3 written = SurfaceFrame(std::strtod(lng.c_str(), nullptr) * kDeg,
                                             std::strtod(lat.c_str(), nullptr) * kDeg,
                                             std::strtod(heading.c_str(), nullptr) * kDeg);
        Line(writer, "AROT", Angles(LandedEuler(written), 3));
    } else {
        Line(writer, "RPOS", Vec(v->pos, 3));
        Line(writer, "RVEL", Vec(v->vel, 4));
        Line(writer, "AROT", Angles(MatrixToEuler(v->rot), 3));
        // The simulator leaves out a spin too slow to matter (below some 0.0057 deg/s).
        if (dotp(v->angVel, v->angVel) > kLeastSavedSpin)
            Line(writer, "VROT", Vec(v->angVel / kDeg, 4));
    }
    for (size_t i = 0; i < v->toParent.size(); ++i) {
        const Attachment* mate = v->toParent[i]->mate;
        if (!mate || mate->owner->killPending) continue;
        const auto& list = mate->owner->toChild;
        for (size_t j = 0; j < list.size(); ++j)
            if (list[j].get() == mate)
                Line(writer, "ATTACHED",
                     std::to_string(i) + ":" + std::to_string(j) + "," + mate->owner->name);
        break;
    }
    if (v->adCtrl) Line(writer, "AFCMODE", std::to_string(v->adCtrl));
    // Only the tanks holding something are written: an empty one loads back empty.
    std::string levels;
    for (size_t i = 0; i < v->tanks.size(); ++i) {
        const Tank& t = *v->tanks[i];
        if (!(t.mass > 0) || !(t.maxMass > 0)) continue;
        // Appended piece by piece: GCC 12 at -O3 takes `" " + std::to_string(i)`, an
        // insert at the front, for an overlapping copy (-Wrestrict) that cannot happen.
        if (!levels.empty()) levels.push_back(' ');
        levels.append(std::to_string(i)).append(":").append(FormatFixed(t.mass / t.maxMass, 6));
    }
    if (!levels.empty()) Line(writer, "PRPLEVEL", levels);
    std::string docks;
    // A mate marked for deletion is left out with it (see SaveText).
    for (const auto& d : v->docks)
        if (d->mate && !d->mate->owner->killPending)
            docks += (docks.empty() ? "" : " ") + std::to_string(d->index) + ":" +
                     std::to_string(d->mate->index) + "," + d->mate->owner->name;
    if (!docks.empty()) Line(writer, "DOCKINFO", docks);
}

std::string World::SaveText() {
    Busy busyScope(*this);
    // A focus vessel marked for deletion hands the focus on at the frame's end.
    const Vessel* saveFocus = focus && focus->killPending ? NearestStaying(focus) : focus;
    std::string out = FormatScenarioHead(head, body.name, Mjd(), saveFocus ? saveFocus->name : "");
    out += "BEGIN_SHIPS\n";
    std::vector<Vessel*> all;
    for (auto& v : vessels)
        all.push_back(v.get());
    for (Vessel* v : all) {
        // The host's saves come between frames, where a vessel deleted by a key waits
        // for the next frame's end: the save is the world as it is once it has gone
        // (a crew member or cargo taken aboard would otherwise be saved twice).
        if (!v->alive || v->killPending) continue;
        ScenarioWriter writer;
        VesselCalls().clbkSaveState(v->iface, &writer);
        out += v->name + ":" + v->className + "\n" + writer.text + "END\n";
    }
    out += "END_SHIPS\n";
    return out;
}

} // namespace sim
