// Rotation and frame arithmetic of the host.
#include "sim/Rotations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

namespace {

VECTOR3 Unit(const VECTOR3& v) {
    // A zero vector comes back as zero instead of NaN, so callers must cope with a result that has
    // no direction.
    const double len = length(v);
    return len > 0 ? v / len : VECTOR3{0, 0, 0};
}

// Any unit vector perpendicular to v.
VECTOR3 Perpendicular(const VECTOR3& v) {
    // The 0.9 limit keeps the helper axis well away from a unit v: the cross product then has a
    // length of at least sqrt(1 - 0.81), about 0.44, and normalising it is accurate.
    const VECTOR3 other = std::fabs(v.x) < 0.9 ? VECTOR3{1, 0, 0} : VECTOR3{0, 1, 0};
    return Unit(crossp(v, other));
}

// Columns a, b, c as a matrix.
MATRIX3 FromColumns(const VECTOR3& a, const VECTOR3& b, const VECTOR3& c) {
    return MATRIX3{a.x, b.x, c.x, a.y, b.y, c.y, a.z, b.z, c.z};
}

// An orthonormal right-handed frame from a direction and a roughly perpendicular one.
MATRIX3 FrameOf(const VECTOR3& dir, const VECTOR3& rot) {
    const VECTOR3 d = Unit(dir);
    // Taking away the part of rot along d leaves what is perpendicular to it. If rot is parallel
    // to dir, only rounding noise is left, hence the length test and the substitute axis.
    VECTOR3 r = rot - d * dotp(rot, d);
    r = length(r) > 1e-12 ? Unit(r) : Perpendicular(d);
    return FromColumns(d, r, crossp(d, r));
}

} // namespace

MATRIX3 Transpose(const MATRIX3& m) {
    return MATRIX3{m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33};
}

MATRIX3 EulerToMatrix(const VECTOR3& a) {
    const double cx = std::cos(a.x), sx = std::sin(a.x);
    const double cy = std::cos(a.y), sy = std::sin(a.y);
    const double cz = std::cos(a.z), sz = std::sin(a.z);
    const MATRIX3 rx = {1, 0, 0, 0, cx, -sx, 0, sx, cx};
    const MATRIX3 ry = {cy, 0, sy, 0, 1, 0, -sy, 0, cy};
    const MATRIX3 rz = {cz, -sz, 0, sz, cz, 0, 0, 0, 1};
    return mul(rz, mul(ry, rx));
}

VECTOR3 MatrixToEuler(const MATRIX3& m) {
    // In Rz * Ry * Rx the element m31 is -sin(y). Rounding can push it just past 1, where asin
    // would give NaN.
    const double sy = std::clamp(-m.m31, -1.0, 1.0);
    const double y = std::asin(sy);
    if (std::fabs(sy) > 1 - 1e-12) {
        // Gimbal lock: only x - z (or x + z) is defined; put it all into x.
        const double x = std::atan2(-m.m23, m.m22);
        // With y at +90 degrees, x = 0.5 and z = 0.2 come back as x = 0.3 and z = 0, which builds
        // the same matrix.
        return VECTOR3{x, y, 0};
    }
    // Both arguments of each atan2 carry the factor cos(y), which is positive here and cancels
    // out.
    return VECTOR3{std::atan2(m.m32, m.m33), y, std::atan2(m.m21, m.m11)};
}

VECTOR3 LandedEuler(const MATRIX3& bodyFrameRot) {
    return MatrixToEuler(Transpose(bodyFrameRot));
}

MATRIX3 LandedRotation(const VECTOR3& angles) {
    return Transpose(EulerToMatrix(angles));
}

// The axis is normalised here. A zero axis would give cos(angle) times the identity, which is no
// rotation, so Spin returns early for a zero rate.
MATRIX3 AxisRotation(const VECTOR3& axis, double angle) {
    const VECTOR3 u = Unit(axis);
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    return MATRIX3{t * u.x * u.x + c,       t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y,
                   t * u.x * u.y + s * u.z, t * u.y * u.y + c,       t * u.y * u.z - s * u.x,
                   t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x, t * u.z * u.z + c};
}

MATRIX3 Spin(const MATRIX3& rot, const VECTOR3& angularVel, double seconds) {
    const double rate = length(angularVel);
    if (rate == 0 || seconds == 0) return rot;
    // The turn goes on the right because its axis is given in the vessel's own frame. A rate of
    // 0.1 over 0.5 s turns by 0.05 radians.
    return mul(rot, AxisRotation(angularVel, rate * seconds));
}

VECTOR3 SurfaceNormal(double lng, double lat) {
    return VECTOR3{std::cos(lat) * std::cos(lng), std::sin(lat), std::cos(lat) * std::sin(lng)};
}

namespace {
// East does not depend on latitude, so the three axes stay unit length even at the poles. East
// cross up gives north; the other order would give south.
void HorizonAxes(double lng, double lat, VECTOR3* east, VECTOR3* up, VECTOR3* north) {
    *up = SurfaceNormal(lng, lat);
    *east = VECTOR3{-std::sin(lng), 0, std::cos(lng)};
    *north = crossp(*east, *up);
}
} // namespace

MATRIX3 SurfaceFrame(double lng, double lat, double heading) {
    VECTOR3 east, up, north;
    HorizonAxes(lng, lat, &east, &up, &north);
    const VECTOR3 forward = north * std::cos(heading) + east * std::sin(heading);
    return FromColumns(crossp(up, forward), up, forward);
}

void SurfaceCoords(const VECTOR3& pos, const MATRIX3& rot, double* lng, double* lat,
                   double* heading) {
    const double r = length(pos);
    *lng = std::atan2(pos.z, pos.x);
    *lat = r > 0 ? std::asin(std::clamp(pos.y / r, -1.0, 1.0)) : 0;
    VECTOR3 east, up, north;
    HorizonAxes(*lng, *lat, &east, &up, &north);
    const VECTOR3 forward = {rot.m13, rot.m23, rot.m33};
    // Only the ratio of the two parts counts, so a pitched nose needs no levelling first. A result
    // of -90 degrees becomes 270 below.
    double h = std::atan2(dotp(forward, east), dotp(forward, north));
    if (h < 0) h += 2 * std::numbers::pi;
    *heading = h;
}

VECTOR3 HorizonVector(const VECTOR3& pos, const VECTOR3& vel) {
    double lng, lat, heading;
    // Only longitude and latitude are wanted; the identity matrix just fills the orientation
    // argument and the heading is dropped.
    SurfaceCoords(pos, identity3(), &lng, &lat, &heading);
    VECTOR3 east, up, north;
    HorizonAxes(lng, lat, &east, &up, &north);
    return VECTOR3{dotp(vel, east), dotp(vel, up), dotp(vel, north)};
}

MATRIX3 AlignFrames(const VECTOR3& dirLocal, const VECTOR3& rotLocal, const VECTOR3& dirGlobal,
                    const VECTOR3& rotGlobal) {
    // The transpose takes local vectors into the shared frame's coordinates, and the global frame
    // takes them out again.
    return mul(FrameOf(dirGlobal, rotGlobal), Transpose(FrameOf(dirLocal, rotLocal)));
}

} // namespace sim
