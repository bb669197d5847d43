// Rotation and frame arithmetic of the host: Euler angles of a vessel's orientation,
// the surface frame of a landed vessel, and the turn of a spinning vessel over a step.
// A vessel's rotation matrix R maps its own frame to the global one: glob = R * loc.
// The reference body sits at the origin without rotation; its y axis is the polar axis.
#pragma once

#include "simapi/SimulatorInterface.h"

namespace sim {

MATRIX3 Transpose(const MATRIX3& m);

// Euler angles (radians) in the order x, then y, then z about the global axes:
// R = Rz(z) * Ry(y) * Rx(x).
MATRIX3 EulerToMatrix(const VECTOR3& angles);
VECTOR3 MatrixToEuler(const MATRIX3& m);

// The Euler angles the simulator gives and takes for a landed vessel (VESSELSTATUS
// arot, VESSELSTATUS2 arot, the saved AROT): those of its orientation relative to the
// body's frame, in the simulator's order, which reads the matrix transposed against ours.
VECTOR3 LandedEuler(const MATRIX3& bodyFrameRot);
MATRIX3 LandedRotation(const VECTOR3& angles);

// Rotation about a unit axis by an angle (radians), right-handed.
MATRIX3 AxisRotation(const VECTOR3& axis, double angle);

// The orientation after spinning at `angularVel` (radians per second about the vessel's
// own axes) for `seconds`.
MATRIX3 Spin(const MATRIX3& rot, const VECTOR3& angularVel, double seconds);

// Unit vector from the body centre towards longitude, latitude (radians).
VECTOR3 SurfaceNormal(double lng, double lat);

// Orientation of a vessel standing on the surface: its y axis up, its z axis along the
// heading (radians from north towards east), x completing a right-handed frame.
MATRIX3 SurfaceFrame(double lng, double lat, double heading);

// Longitude, latitude of a position and the heading of an orientation's z axis there.
void SurfaceCoords(const VECTOR3& pos, const MATRIX3& rot, double* lng, double* lat,
                   double* heading);

// A velocity in the horizon frame at a position: x east, y up, z north.
VECTOR3 HorizonVector(const VECTOR3& pos, const VECTOR3& vel);

// Rotation that turns the local frame spanned by (dirLocal, rotLocal) onto the global
// frame spanned by (dirGlobal, rotGlobal). The rot vectors are made perpendicular to
// the dir vectors first.
MATRIX3 AlignFrames(const VECTOR3& dirLocal, const VECTOR3& rotLocal, const VECTOR3& dirGlobal,
                    const VECTOR3& rotGlobal);

} // namespace sim
