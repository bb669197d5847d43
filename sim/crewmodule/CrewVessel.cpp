// The stand-in crew vessel (class "Vask"): one crew member outside a station, with the
// least that the stations' crew systems rely on.
//
// - From creation it carries one parent attachment point of its own ("SEAT").
// - An EVA vessel (named "Vask_...", created while the simulation runs) reads its member
//   from "config\Vasktmp.cfg" when it is created, provided the record's name is its own
//   (spaces written as "_", "." and a number may follow). Without a fitting record it carries
//   the member of kDefaultMember.
// - It presents its member on a second parent point "V-As" (position = age, pulse,
//   weight) once it has first been more than 2 m from where it was created, measured
//   against the vessel nearest to it then (the station it left), so that a member who
//   just left is not taken back at once.
// - A transfer vessel (named "VaskT...") reads no file and adds no point: the sending
//   station gives it its "V-As" point.
// - A crew vessel loaded from a scenario presents its point at once. Its block may hold,
//   besides the host's own lines:
//       MEMBER age pulse weight     the member's values (whole numbers)
//       MESH name                   the mesh of the member's outfit
//   Without a MEMBER line it carries kDefaultMember. Saving writes both lines; MEMBER
//   then holds what its "V-As" point shows, when it has one.
// - Keys move the crew vessel that has the focus, as a suit's jets would: each press
//   adds kKeyPushSpeed (0.2 m/s) along its own axes: Up/Down forward and back (+z/-z),
//   Right/Left (+x/-x), NumPlus/NumMinus up and down (+y/-y). Space stops it against the
//   nearest station (its speed becomes the station's); with no station in sight it takes
//   away the speed the keys gave.
// - Its HUD shows its name, the nearest station, the station's active dock, the distance
//   and direction (in its own axes) to that dock's airlock box, its speed against the
//   station, and whether it is inside the box (AirlockGuide.h).
#include "simapi/VesselInterface.h"
#include "sim/crewmodule/AirlockGuide.h"
#include "sim/crewmodule/MemberRecord.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

constexpr double kCrewVesselSize = 1.0;     // m
constexpr double kCrewVesselMassKg = 100.0; // a member in his suit
constexpr double kLeaveDistance = 2.0;      // m before the member can come back
constexpr double kKeyPushSpeed = 0.2;       // m/s per key press
constexpr const char* kSeatPointId = "SEAT";
constexpr const char* kDataPointId = "V-As";
constexpr const char* kEvaPrefix = "Vask_";
constexpr const char* kTransferPrefix = "VaskT";
constexpr const char* kDefaultMesh = "vask/vask";
constexpr int kHudLines = 60; // one line of the HUD is its height / 60, as the station's
constexpr int kHudX = 15;
// Colours as the simulator gives them, 0x00BBGGRR.
constexpr DWORD kHudTitle = 0x00C8E4;
constexpr DWORD kHudText = 0x00FF00;
constexpr DWORD kHudGrey = 0xE4E4E4;

struct Member {
    int age = 30;
    int pulse = 70;
    int weight = 70; // kg
};
constexpr Member kDefaultMember{};

// A whole number from a point's data; values beyond the integer range are held at its
// ends and one that is not a number gives 0.
int ToInt(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

// A mesh name from a file stands alone on a scenario line and names a file.
bool IsUsableMesh(const std::string& mesh) {
    if (mesh.empty()) return false;
    for (char c : mesh)
        if (static_cast<unsigned char>(c) <= ' ' || c == ';') return false;
    return true;
}

// A value as shown with `decimals` digits, without the "-0.0" of a value just below 0.
double Shown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return rounded == 0 ? 0.0 : rounded;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool KeyIs(const std::string& word, const char* key) {
    if (word.size() != std::strlen(key)) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(word[i])) != key[i]) return false;
    return true;
}

// The record was written for the vessel of this name: its name with spaces as "_",
// perhaps followed by "." and the number that made the vessel's name free.
bool RecordNamesVessel(const std::string& recordName, const std::string& vesselName) {
    std::string expected = recordName;
    for (char& c : expected)
        if (c == ' ') c = '_';
    if (expected.empty() || vesselName.compare(0, expected.size(), expected) != 0) return false;
    if (vesselName.size() == expected.size()) return true;
    if (vesselName[expected.size()] != '.' || vesselName.size() == expected.size() + 1)
        return false;
    for (size_t i = expected.size() + 1; i < vesselName.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(vesselName[i]))) return false;
    return true;
}

// A VESSEL3, so that every graphics client has it draw its HUD through the Sketchpad.
class CrewVessel final : public VESSEL3 {
  public:
    CrewVessel(OBJHANDLE hVessel, int flightmodel) : VESSEL3(hVessel, flightmodel) {}

    using VESSEL3::clbkDrawHUD;

    void clbkSetClassCaps(FILEHANDLE) override {
        SetSize(kCrewVesselSize);
        SetEmptyMass(kCrewVesselMassKg);
        CreateAttachment(true, _V(0, 0, 0), _V(0, -1, 0), _V(0, 0, 1), kSeatPointId);
    }

    void clbkLoadStateEx(FILEHANDLE scn, void* status) override {
        loaded_ = true;
        char* line = nullptr;
        while (oapiReadScenario_nextline(scn, line))
            if (!ReadOwnLine(line)) ParseScenarioLineEx(line, status);
    }

    void clbkSaveState(FILEHANDLE scn) override {
        SaveDefaultState(scn);
        Member shown = member_;
        DataPoint(&shown);
        char key[16];
        char value[64];
        std::snprintf(key, sizeof key, "MEMBER");
        std::snprintf(value, sizeof value, "%d %d %d", shown.age, shown.pulse, shown.weight);
        oapiWriteScenario_string(scn, key, value);
        if (!mesh_.empty()) {
            std::snprintf(key, sizeof key, "MESH");
            std::snprintf(value, sizeof value, "%s", mesh_.c_str());
            oapiWriteScenario_string(scn, key, value);
        }
    }

    void clbkPostCreation() override {
        const std::string name = GetName();
        if (loaded_) {
            AddMesh(mesh_.empty() ? kDefaultMesh : mesh_.c_str());
            if (!DataPoint(nullptr)) PresentMember();
            return;
        }
        if (StartsWith(name, kTransferPrefix)) {
            AddMesh(kDefaultMesh);
            return;
        }
        crewmodule::MemberRecord record;
        if (StartsWith(name, kEvaPrefix) &&
            crewmodule::ReadMemberRecord(crewmodule::kMemberFile, &record) &&
            RecordNamesVessel(record.name, name)) {
            member_ = Member{record.age, record.pulse, record.weight};
            if (IsUsableMesh(record.mesh)) mesh_ = record.mesh;
        }
        AddMesh(mesh_.empty() ? kDefaultMesh : mesh_.c_str());
        WatchDeparture();
    }

    void clbkPostStep(double, double, double) override {
        if (!watching_) return;
        if (DistanceFromStart() > kLeaveDistance) {
            watching_ = false;
            PresentMember();
        }
    }

    int clbkConsumeBufferedKey(DWORD key, bool down, char*) override {
        if (!down) return 0;
        VECTOR3 push{};
        switch (key) {
        case OAPI_KEY_UP:
            push = _V(0, 0, kKeyPushSpeed);
            break;
        case OAPI_KEY_DOWN:
            push = _V(0, 0, -kKeyPushSpeed);
            break;
        case OAPI_KEY_RIGHT:
            push = _V(kKeyPushSpeed, 0, 0);
            break;
        case OAPI_KEY_LEFT:
            push = _V(-kKeyPushSpeed, 0, 0);
            break;
        case OAPI_KEY_ADD:
            push = _V(0, kKeyPushSpeed, 0);
            break;
        case OAPI_KEY_SUBTRACT:
            push = _V(0, -kKeyPushSpeed, 0);
            break;
        case OAPI_KEY_SPACE:
            break;
        default:
            return 0;
        }
        VECTOR3 change{};
        if (key == OAPI_KEY_SPACE) {
            const crewmodule::AirlockGuide guide = crewmodule::FindAirlock(*this);
            if (guide.station) {
                GetRelativeVel(guide.station, change);
                change = change * -1.0;
            } else {
                change = keyVelocity_ * -1.0;
            }
            keyVelocity_ = _V(0, 0, 0);
        } else {
            GlobalRot(push, change);
            keyVelocity_ = keyVelocity_ + change;
        }
        VESSELSTATUS status;
        GetStatus(status);
        status.rvel = status.rvel + change;
        DefSetState(&status);
        return 1;
    }

    bool clbkDrawHUD(int, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) override {
        if (!hps || !skp) return false;
        const int a = hps->H / kHudLines > 0 ? hps->H / kHudLines : 1;
        int row = 1;
        char line[160];
        auto draw = [&](DWORD colour) {
            skp->SetTextColor(colour);
            skp->Text(kHudX, row * a, line, static_cast<int>(std::strlen(line)));
            ++row;
        };
        skp->SetBackgroundMode(oapi::Sketchpad::BK_TRANSPARENT);
        skp->SetTextAlign(oapi::Sketchpad::LEFT, oapi::Sketchpad::TOP);
        std::snprintf(line, sizeof line, "CREW MEMBER ON EVA: %s", GetName());
        draw(kHudTitle);
        std::snprintf(line, sizeof line, "------------------");
        draw(kHudGrey);

        const crewmodule::AirlockGuide guide = crewmodule::FindAirlock(*this);
        if (!guide.station) {
            std::snprintf(line, sizeof line, "No station with a crew airlock in sight");
            draw(kHudText);
        } else {
            char name[64];
            oapiGetObjectName(guide.station, name, sizeof name);
            std::snprintf(line, sizeof line, "Nearest station: %s (%.1f m)", name,
                          guide.stationDistance);
            draw(kHudText);
            char docked[80] = "";
            if (guide.docked) {
                char mate[64];
                oapiGetObjectName(guide.docked, mate, sizeof mate);
                std::snprintf(docked, sizeof docked, ", %s docked there", mate);
            }
            if (guide.dock > 0)
                std::snprintf(line, sizeof line, "Active dock: %d (airlock %s, %d seats free%s)",
                              guide.dock, guide.open ? "open" : "closed", guide.freeSeats, docked);
            else
                std::snprintf(line, sizeof line, "Airlock %s, %d seats free",
                              guide.open ? "open" : "closed", guide.freeSeats);
            draw(kHudText);
            std::snprintf(line, sizeof line,
                          "Airlock box x %.1f..%.1f  y %.1f..%.1f  z %.1f..%.1f (station frame)",
                          guide.box[0], guide.box[1], guide.box[2], guide.box[3], guide.box[4],
                          guide.box[5]);
            draw(kHudGrey);
            ++row;
            std::snprintf(line, sizeof line, "To the airlock box: %.1f m", length(guide.toBox));
            draw(kHudText);
            std::snprintf(
                line, sizeof line, "  x %+.1f m (Right/Left)  y %+.1f m (+/-)  z %+.1f m (Up/Down)",
                Shown(guide.toBox.x, 1), Shown(guide.toBox.y, 1), Shown(guide.toBox.z, 1));
            draw(kHudText);
            std::snprintf(line, sizeof line, "Speed against %s: %.2f m/s (x %+.2f y %+.2f z %+.2f)",
                          name, length(guide.speed), Shown(guide.speed.x, 2),
                          Shown(guide.speed.y, 2), Shown(guide.speed.z, 2));
            draw(kHudText);
            ++row;
            if (guide.inside && !DataPoint(nullptr))
                std::snprintf(line, sizeof line,
                              "INSIDE the airlock box: go more than %.0f m from the door first",
                              kLeaveDistance);
            else if (guide.inside)
                std::snprintf(line, sizeof line, "INSIDE the airlock box: %s",
                              guide.open ? "coming aboard" : "the airlock is closed");
            else if (!DataPoint(nullptr))
                std::snprintf(line, sizeof line,
                              "Outside; more than %.0f m from the door before you can come back",
                              kLeaveDistance);
            else
                std::snprintf(line, sizeof line, "Outside the airlock box");
            draw(guide.inside ? kHudTitle : kHudText);
        }
        ++row;
        std::snprintf(line, sizeof line,
                      "Keys: Up/Down z, Right/Left x, +/- y: %.1f m/s a press; Space stops",
                      kKeyPushSpeed);
        draw(kHudGrey);
        return true;
    }

  private:
    bool ReadOwnLine(const char* line) {
        std::istringstream in(line ? line : "");
        std::string key;
        in >> key;
        if (KeyIs(key, "MEMBER")) {
            Member m;
            if (!(in >> m.age >> m.pulse >> m.weight)) return false;
            member_ = m;
            return true;
        }
        if (KeyIs(key, "MESH")) {
            std::string mesh;
            if (!(in >> mesh)) return false;
            mesh_ = mesh;
            return true;
        }
        return false;
    }

    // The member shown on the data point, when the vessel has one.
    bool DataPoint(Member* shown) const {
        const DWORD count = AttachmentCount(true);
        for (DWORD i = 0; i < count; ++i) {
            ATTACHMENTHANDLE point = GetAttachmentHandle(true, i);
            const char* id = GetAttachmentId(point);
            if (!id || std::strcmp(id, kDataPointId) != 0) continue;
            VECTOR3 data{}, dir{}, rot{};
            GetAttachmentParams(point, data, dir, rot);
            if (shown) *shown = Member{ToInt(data.x), ToInt(data.y), ToInt(data.z)};
            return true;
        }
        return false;
    }

    void PresentMember() {
        CreateAttachment(true, _V(member_.age, member_.pulse, member_.weight), _V(0, 0, 0),
                         _V(0, 0, 0), kDataPointId, false);
    }

    // Remembers where the crew vessel is against the vessel nearest to it now.
    void WatchDeparture() {
        VECTOR3 own{};
        GetGlobalPos(own);
        reference_ = nullptr;
        double nearest = 0;
        const int count = oapiGetVesselCount();
        for (int i = 0; i < count; ++i) {
            OBJHANDLE other = oapiGetVesselByIndex(i);
            if (!other || other == GetHandle()) continue;
            VECTOR3 pos{};
            oapiGetGlobalPos(other, &pos);
            const double distance = length(pos - own);
            if (!reference_ || distance < nearest) {
                reference_ = other;
                nearest = distance;
            }
        }
        startOffset_ = Offset();
        watching_ = true;
    }

    // The crew vessel's place against its reference vessel, or the body when there is
    // none; a reference that has gone counts as far away.
    VECTOR3 Offset() const {
        VECTOR3 own{};
        GetGlobalPos(own);
        if (!reference_) return own;
        VECTOR3 ref{};
        oapiGetGlobalPos(reference_, &ref);
        return own - ref;
    }

    double DistanceFromStart() const {
        if (reference_ && !oapiGetVesselInterface(reference_)) return HUGE_VAL;
        return length(Offset() - startOffset_);
    }

    Member member_ = kDefaultMember;
    std::string mesh_;
    bool loaded_ = false;
    bool watching_ = false;
    OBJHANDLE reference_ = nullptr;
    VECTOR3 startOffset_{};
    VECTOR3 keyVelocity_{}; // global frame, m/s
};

} // namespace

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    return new CrewVessel(hVessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    delete static_cast<CrewVessel*>(vessel);
}
