// The reference bodies a scenario may name: mean radius, gravitational parameter and
// sidereal rotation. The host moves vessels under one body's gravity alone (two bodies):
// no other body pulls, the body is a sphere, and it has no atmosphere.
#pragma once

#include <string_view>

namespace sim {

struct BodyData {
    const char* name;
    double radiusM;         // mean radius
    double gm;              // gravitational parameter, m^3/s^2
    double rotationPeriodS; // sidereal day; the body turns eastward about its y axis
};

// The body of that name (without regard to case), or null.
const BodyData* FindBody(std::string_view name);

} // namespace sim
