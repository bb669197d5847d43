// The station's docking ports: their airlocks and cameras from the class file or from
// the docks, and the active-dock operations of the station.
#include "station/DockPorts.h"
#include "station/ClassDockKeys.h"
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"

namespace {

constexpr int kDockKeyChars = 48; // "KorvaneDock" + number + the longest part

bool ReadVector(FILEHANDLE cfg, int dock, DockKey key, VECTOR3& out) {
    char name[kDockKeyChars];
    FormatDockKey(name, sizeof name, dock, key);
    return oapiReadItem_vec(cfg, name, out);
}

bool ReadNumber(FILEHANDLE cfg, int dock, DockKey key, double& out) {
    char name[kDockKeyChars];
    FormatDockKey(name, sizeof name, dock, key);
    return oapiReadItem_float(cfg, name, out);
}

// The vector made one metre long; `fallback` when it has no length.
VECTOR3 Unit(const VECTOR3& v, const VECTOR3& fallback) {
    const double size = length(v);
    return size > 0 ? v / size : fallback;
}

// A unit vector at right angles to the unit vector `ahead`, as near `reference` as that
// allows.
VECTOR3 Beside(const VECTOR3& ahead, const VECTOR3& reference) {
    const VECTOR3 across = reference - ahead * dotp(reference, ahead);
    if (length(across) > 1e-9) return Unit(across, across);
    const VECTOR3 axis = ahead.x * ahead.x < 0.5 ? _V(1, 0, 0) : _V(0, 1, 0);
    return Unit(crossp(ahead, axis), axis);
}

void SetBox(DockPortRow& row, const VECTOR3& low, const VECTOR3& high) {
    // The crew system takes the box in single precision.
    row.airlockBox[0] = static_cast<float>(low.x);
    row.airlockBox[1] = static_cast<float>(high.x);
    row.airlockBox[2] = static_cast<float>(low.y);
    row.airlockBox[3] = static_cast<float>(high.y);
    row.airlockBox[4] = static_cast<float>(low.z);
    row.airlockBox[5] = static_cast<float>(high.z);
}

// What a port has when neither the class nor a dock says more: no box to enter.
DockPortRow EmptyRow() {
    DockPortRow row{};
    row.cameraDirection = _V(0, 0, 1);
    return row;
}

} // namespace

void MakeAirlock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot, DockPortRow& row) {
    const VECTOR3 ahead = Unit(dir, _V(0, 0, 1));
    const VECTOR3 centre = pos + ahead * kMadeAirlockReach;
    const double half = kMadeAirlockSide / 2;
    SetBox(row, centre - _V(half, half, half), centre + _V(half, half, half));
    row.evaPosition = centre + Beside(ahead, rot) * kMadeDoorReach;
    row.evaRotation = _V(0, 0, 0);
}

void MakeCamera(const VECTOR3& pos, const VECTOR3& dir, DockPortRow& row) {
    row.cameraOffset = pos;
    row.cameraDirection = Unit(dir, _V(0, 0, 1));
    row.cameraTilt = 0;
}

void ClassDockPorts::Read(FILEHANDLE cfg) {
    airlocksGiven_ = 0;
    for (int port = 0; port < kMaxDockPorts; ++port) {
        DockPortRow& row = rows_[port];
        row = EmptyRow();
        airlockGiven_[port] = false;
        cameraGiven_[port] = false;
        if (!cfg) continue;
        const int dock = port + 1;
        // A box whose corners are the wrong way round is none: the crew system would
        // refuse it and the station keep no airlock.
        VECTOR3 low{}, high{}, door{}, turn{};
        if (ReadVector(cfg, dock, DockKey::AirlockMin, low) &&
            ReadVector(cfg, dock, DockKey::AirlockMax, high) &&
            ReadVector(cfg, dock, DockKey::Door, door) && low.x <= high.x && low.y <= high.y &&
            low.z <= high.z) {
            SetBox(row, low, high);
            row.evaPosition = door;
            if (!ReadVector(cfg, dock, DockKey::DoorRotation, turn)) turn = _V(0, 0, 0);
            row.evaRotation = turn;
            airlockGiven_[port] = true;
            ++airlocksGiven_;
        }
        VECTOR3 offset{}, direction{};
        if (ReadVector(cfg, dock, DockKey::Camera, offset) &&
            ReadVector(cfg, dock, DockKey::CameraDirection, direction)) {
            double tilt = 0;
            if (!ReadNumber(cfg, dock, DockKey::CameraTilt, tilt)) tilt = 0;
            row.cameraOffset = offset;
            row.cameraDirection = direction;
            row.cameraTilt = tilt;
            cameraGiven_[port] = true;
        }
    }
}

bool ClassDockPorts::Given(int port) const {
    return port >= 0 && port < kMaxDockPorts && airlockGiven_[port] && cameraGiven_[port];
}

bool ClassDockPorts::AirlockGiven(int port) const {
    return port >= 0 && port < kMaxDockPorts && airlockGiven_[port];
}

DockPortRow ClassDockPorts::RowFor(int port, const VESSEL& vessel) const {
    if (port < 0 || port >= kMaxDockPorts) return EmptyRow();
    DockPortRow row = rows_[port];
    if (airlockGiven_[port] && cameraGiven_[port]) return row;
    DOCKHANDLE dock = vessel.GetDockHandle(static_cast<unsigned int>(port));
    if (!dock) return row;
    VECTOR3 pos{}, dir{}, rot{};
    vessel.GetDockParams(dock, pos, dir, rot);
    if (!airlockGiven_[port]) MakeAirlock(pos, dir, rot, row);
    if (!cameraGiven_[port]) MakeCamera(pos, dir, row);
    return row;
}

int ShuttlePB::PortCount() const {
    const unsigned int docks = DockCount();
    return docks < static_cast<unsigned int>(kMaxDockPorts) ? static_cast<int>(docks)
                                                            : kMaxDockPorts;
}

DockPortRow ShuttlePB::DockPort(int port) const {
    return classPorts_.RowFor(port, *this);
}

void ShuttlePB::ApplyDockPort(int port) {
    if (port < 0 || port >= kMaxDockPorts) return;
    const DockPortRow row = classPorts_.RowFor(port, *this);
    crew_.DefineAirlock(airlockDoorState_, row.airlockBox[0], row.airlockBox[1], row.airlockBox[2],
                        row.airlockBox[3], row.airlockBox[4], row.airlockBox[5]);
    SetCameraOffset(row.cameraOffset);
    SetCameraDefaultDirection(row.cameraDirection, row.cameraTilt);
    crew_.SetAirlockDoor(row.evaPosition, row.evaRotation);
}

bool ShuttlePB::PortStatus(int port, OBJHANDLE* docked) const {
    // A port past the class's docks has no dock handle.
    if (port < 0 || port >= kMaxDockPorts) return false;
    DOCKHANDLE dock = GetDockHandle(static_cast<unsigned int>(dockIndex_[port]));
    if (!dock) return false;
    if (docked) *docked = GetDockStatus(dock);
    return true;
}

void ShuttlePB::ChangeActiveDock(int step) {
    hudPage_ = HudPage::Crew;
    // A class without docks keeps its one airlock as port 0.
    const int lastPort = PortCount() > 0 ? PortCount() - 1 : 0;
    if (step < 0 && activeDock_ > 0) --activeDock_;
    if (step > 0 && activeDock_ < lastPort) ++activeDock_;
    if (activeDock_ > lastPort) activeDock_ = lastPort;
    crew_.SetActiveDock(activeDock_);
    PostMessage("Active dock number changed to: %i", activeDock_ + 1);
    ApplyDockPort(activeDock_);
}
