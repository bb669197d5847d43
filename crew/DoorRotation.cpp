// The door turns as three rotation matrices, applied to the orientation of the vessel a
// member leaves.
#include "crew/DoorRotation.h"

#include <cmath>

MATRIX3 RotateByDoorAngles(const MATRIX3& R, const VECTOR3& a) {
    const double sx = std::sin(a.x), cx = std::cos(a.x);
    const double sy = std::sin(a.y), cy = std::cos(a.y);
    const double sz = std::sin(a.z), cz = std::cos(a.z);
    const MATRIX3 rx = _M(1, 0, 0, 0, cx, sx, 0, -sx, cx);
    const MATRIX3 ry = _M(cy, 0, sy, 0, 1, 0, -sy, 0, cy);
    const MATRIX3 rz = _M(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
    return mul(mul(mul(R, rx), ry), rz);
}

void ApplyDoorRotation(const VECTOR3& angles, const MATRIX3& base, OBJHANDLE vessel) {
    VESSEL* created = oapiGetVesselInterface(vessel);
    if (!created) return;
    created->SetRotationMatrix(RotateByDoorAngles(base, angles));
}
