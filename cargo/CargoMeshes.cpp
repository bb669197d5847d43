// The cargo meshes in the station's visual, turned by their slots' rotations.
#include "cargo/CargoManager.h"

// Turns a slot's cargo mesh in one visual about x, then y, then z. The turns add to what that mesh
// already has, so it is called once for a newly inserted mesh and once for each new visual; a
// repeat would turn the mesh twice.
void CargoManager::OrientCargoMesh(int slot, VISHANDLE visual) {
    if (!IsValidSlot(slot) || !HasStation()) return;
    const CargoSlot& cargoSlot = slots_[slot];
    if (!cargoSlot.declared || !cargoSlot.occupied) return;

    if (!visual) {
        VISHANDLE* current = oapiObjectVisualPtr(station_);
        // Without a visual there is nothing to turn; CargoVisualCreated applies the rotation when
        // one appears.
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
        // Group -1 turns the whole mesh.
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
