// Releasing a cargo aboard as a vessel of its own: its free numbered name, its class
// (the cargo file), its place at the slot in space or on the ground beside a landed
// station, its attitude from the slot's rotation and the small push that moves it clear.
#include "cargo/CargoManager.h"

#include "cargo/ClassMesh.h"
#include "platform/BoundedText.h"
#include "platform/ClassFiles.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Released vessels are numbered from 1; beyond this number no name is tried.
constexpr int kLastReleaseNumber = 399;
constexpr const char* kDefaultReleasePrefix = "CARG";
// Prefix, at least two digits (three at most up to kLastReleaseNumber), terminator.
constexpr size_t kReleaseNameChars = kVesselNamePrefixChars + 3 + 1;
constexpr size_t kReleaseClassChars =
    std::char_traits<char>::length(kCargoClassPrefix) + kCargoNameChars + 1;
// The push is this many newtons per kilogram of cargo and per unit of release speed.
constexpr double kReleasePushPerKg = 200.0;
// The ground release point is taken this many times along the slot's ground offset;
// only its direction from the body's centre matters.
constexpr double kGroundOffsetScale = 720.0;
constexpr int kStatusFreeFlight = 0;
constexpr int kStatusLanded = 1;

// The smallest free number from 1 upwards; false when every name up to the last number
// is taken, for a vessel of a taken name would be refused or confused with the other.
bool FindReleaseName(const char* prefix, char* name, size_t size) {
    const char* stem = prefix[0] != '\0' ? prefix : kDefaultReleasePrefix;
    for (int number = 1; number <= kLastReleaseNumber; ++number) {
        platform::FormatText(name, size, "%s%02i", stem, number);
        if (!oapiGetObjectByName(name)) return true;
    }
    return false;
}

} // namespace

void CargoManager::RotateVesselAboutAxis(int axis, double angle, OBJHANDLE vessel) {
    VESSEL* target = vessel ? oapiGetVesselInterface(vessel) : nullptr;
    if (!target || axis < 0 || axis > 2) return;
    // The angle is turned in single precision.
    const double a = static_cast<float>(angle);
    const double c = std::cos(a);
    const double s = std::sin(a);
    MATRIX3 turn;
    switch (axis) {
    case 0:
        turn = MATRIX3{1, 0, 0, 0, c, s, 0, -s, c};
        break;
    case 1:
        turn = MATRIX3{c, 0, s, 0, 1, 0, -s, 0, c};
        break;
    default:
        turn = MATRIX3{c, s, 0, -s, c, 0, 0, 0, 1};
        break;
    }
    MATRIX3 rotation;
    target->GetRotationMatrix(rotation);
    target->SetRotationMatrix(mul(rotation, turn));
}

OBJHANDLE CargoManager::CreateReleasedInSpace(const CargoSlot& slot, const char* name,
                                              const char* className) {
    // The cargo starts at the slot with the station's velocity, attitude and spin.
    VESSELSTATUS status;
    vessel_->GetStatus(status);
    status.fuel = 0.0;
    status.eng_main = 0.0;
    status.eng_hovr = 0.0;
    vessel_->Local2Rel(slot.position, status.rpos);
    status.status = kStatusFreeFlight;

    OBJHANDLE released = oapiCreateVessel(name, className, status);
    if (!released) return nullptr;

    RotateVesselAboutAxis(0, -slot.rotation.x * kDegreesToRadians, released);
    RotateVesselAboutAxis(1, -slot.rotation.y * kDegreesToRadians, released);
    RotateVesselAboutAxis(2, -slot.rotation.z * kDegreesToRadians, released);

    if (VESSEL* cargo = oapiGetVesselInterface(released)) {
        cargo->SetEmptyMass(slot.mass);
        // One step's push along the cargo's own y axis moves it clear of the station.
        const double push = kReleasePushPerKg * cargo->GetMass() * releaseSpeed_;
        cargo->AddForce(_V(0, push, 0), _V(0, 0, 0));
    }
    return released;
}

OBJHANDLE CargoManager::CreateReleasedOnGround(const CargoSlot& slot, const char* name,
                                               const char* className) {
    VESSELSTATUS2 status = {};
    status.version = 2;
    vessel_->GetStatusEx(&status);

    VECTOR3 stationPos, offset;
    vessel_->GetRelativePos(status.rbody, stationPos);
    vessel_->Local2Rel(slot.groundReleaseOffset, offset);
    const VECTOR3 point = stationPos + offset * kGroundOffsetScale;
    MATRIX3 bodyRotation;
    oapiGetRotationMatrix(status.rbody, &bodyRotation);
    const VECTOR3 local = tmul(bodyRotation, point);
    const double radius = length(local);

    status.status = kStatusLanded;
    status.surf_lng = std::atan2(local.z, local.x);
    // Rounding must not carry the sine past 1 and make the latitude undefined.
    status.surf_lat = radius > 0 ? std::asin(std::clamp(local.y / radius, -1.0, 1.0)) : 0.0;

    OBJHANDLE released = oapiCreateVesselEx(name, className, &status);
    if (!released) return nullptr;
    if (VESSEL* cargo = oapiGetVesselInterface(released)) cargo->SetEmptyMass(slot.mass);
    return released;
}

CargoReleaseResult CargoManager::ReleaseCargo(int slot) {
    if (!systemPresent_ || slot < -1 || slot >= kCargoSlots || !HasStation())
        return CargoReleaseResult::NothingReleased;

    SyncEmptyMass();

    if (slot == -1) {
        for (int k = 0; k < kCargoSlots && slot == -1; ++k) {
            const CargoSlot& s = slots_[k];
            if (s.declared == 1 && s.occupied == 1 && s.usable == 1) slot = k;
        }
        if (slot == -1) return CargoReleaseResult::NothingReleased;
    }
    const CargoSlot& s = slots_[slot];
    if (!s.declared || !s.occupied || s.usable == 0) return CargoReleaseResult::NothingReleased;

    // Within twice its centre of gravity's height the station stands on the ground.
    const bool onGround = vessel_->GetAltitude() < 2.0 * vessel_->GetCOG_elev();

    char name[kReleaseNameChars];
    if (!FindReleaseName(s.vesselNamePrefix, name, sizeof name))
        return CargoReleaseResult::NothingReleased;
    char className[kReleaseClassChars];
    platform::FormatText(className, sizeof className, "%s%s", kCargoClassPrefix, s.cargoName);
    // The simulator ends when a vessel's class has no file, or when the mesh its file
    // names does not load; it takes the first of its places that holds the file.
    char classFile[kReleaseClassChars + 24] = "";
    for (int place = 0; place < platform::kClassFilePlaceCount && !classFile[0]; ++place) {
        if (!platform::ClassFilePath(className, place, classFile, sizeof classFile) ||
            !platform::FileExists(classFile))
            classFile[0] = '\0';
    }
    if (!classFile[0]) return CargoReleaseResult::NoClassFile;
    if (ReadClassMeshStatus(classFile) == ClassMeshStatus::DoesNotLoad)
        return CargoReleaseResult::NoClassMesh;

    const OBJHANDLE released = onGround ? CreateReleasedOnGround(s, name, className)
                                        : CreateReleasedInSpace(s, name, className);
    if (!released) return CargoReleaseResult::NothingReleased;

    EmptySlot(slot);
    UpdateStationMass();
    return CargoReleaseResult::Released;
}
