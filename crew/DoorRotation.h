// The turn of the airlock door given to every crew vessel as it is created.
#pragma once

#include "simapi/VesselInterface.h"

// R times the door turns about x, y and z (radians), in that order.
MATRIX3 RotateByDoorAngles(const MATRIX3& R, const VECTOR3& angles);
// Turns a vessel just created to `base` times the door turns. The base is the rotation
// matrix of the vessel it leaves: the status record's angles are not, since a landed
// vessel's record gives its attitude against the ground.
void ApplyDoorRotation(const VECTOR3& angles, const MATRIX3& base, OBJHANDLE vessel);
