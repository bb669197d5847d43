// The cargo meshes in the station's visual, turned by their slots' rotations, and the
// cargo system's lines on the simulator's debug line: the setup errors and the timed
// notices shown when the cargo system is not installed.
#include "cargo/CargoManager.h"

#include "platform/BoundedText.h"

#include <cmath>

namespace {

// The notices alternate on a cycle of the system time; in their last seconds they blink.
constexpr double kNoticeCycleSeconds = 15.0;
constexpr double kCompatibilitySeconds = 10.0;
constexpr double kBlinkPhaseSeconds = 5.0;
constexpr double kBlinkOnFraction = 0.75;

void WriteDebugLine(const char* text) {
    platform::CopyText(oapiDebugString(), kDebugStringChars, text);
}

} // namespace

void CargoManager::OrientCargoMesh(int slot, VISHANDLE visual) {
    if (!IsValidSlot(slot) || !HasStation()) return;
    const CargoSlot& cargoSlot = slots_[slot];
    if (!cargoSlot.declared || !cargoSlot.occupied) return;

    if (!visual) {
        VISHANDLE* current = oapiObjectVisualPtr(station_);
        if (!current || !*current) return;
        visual = *current;
    }

    const double angles[3] = {cargoSlot.rotation.x, cargoSlot.rotation.y, cargoSlot.rotation.z};
    const VECTOR3 axes[3] = {_V(1, 0, 0), _V(0, 1, 0), _V(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        if (angles[i] == 0.0) continue;
        MESHGROUP_TRANSFORM transform = {};
        transform.transform = MESHGROUP_TRANSFORM::ROTATE;
        transform.nmesh = slot + kCargoMeshBase;
        transform.ngrp = -1;
        transform.P.rotparam.ref = _V(0, 0, 0);
        transform.P.rotparam.axis = axes[i];
        transform.P.rotparam.angle = static_cast<float>(angles[i] * kDegreesToRadians);
        vessel_->MeshgroupTransform(visual, transform);
    }
}

void CargoManager::CargoVisualCreated(VISHANDLE visual) {
    // A new visual starts from untransformed meshes, so every rotation is applied afresh.
    if (!systemPresent_ || !visual) return;
    for (int slot = 0; slot < kCargoSlots; ++slot)
        OrientCargoMesh(slot, visual);
}

void CargoManager::ShowCargoNotices(const char* addonName, const char* siteAddress) {
    if (systemPresent_ && setupState_ != CargoSetupState::SlotsDeclared) {
        WriteDebugLine(setupState_ == CargoSetupState::Initialised
                           ? "ZOLB SDK ERROR: You forgot to call DeclareCargoSlot() in your "
                             "code. See Doc!"
                           : "ZOLB SDK ERROR: You forgot to call Init() in your code. See doc !");
        return;
    }
    if (!(noticeEndTime_ > 0.0)) return;

    const double now = oapiGetSysTime();
    const double left = noticeEndTime_ - now;
    const double shownLeft = static_cast<float>(left);
    char* debugLine = oapiDebugString();
    if (left > kBlinkPhaseSeconds) {
        if (std::fmod(now, kNoticeCycleSeconds) < kCompatibilitySeconds)
            platform::FormatText(debugLine, kDebugStringChars,
                                 "%s is compatible with \"Drevanik\" (ZOLB) addon. Download at "
                                 "%s (%0.0f)",
                                 addonName ? addonName : "", siteAddress ? siteAddress : "",
                                 shownLeft);
        else
            platform::FormatText(debugLine, kDebugStringChars,
                                 "ZOLB will push this addon one step further. (%0.0f)", shownLeft);
    } else if (now - std::floor(now) < kBlinkOnFraction) {
        platform::FormatText(debugLine, kDebugStringChars,
                             "Don't Miss Drevanik for Orbiter (ZOLB) (%0.0f)", shownLeft);
    } else {
        WriteDebugLine("");
    }

    if (noticeEndTime_ < now) {
        WriteDebugLine("");
        noticeEndTime_ = -1.0;
    }
}
