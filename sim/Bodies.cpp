// The reference bodies the host knows, with their published mean radius, gravitational
// parameter and sidereal rotation period.
#include "sim/Bodies.h"

#include "sim/Text.h"

namespace sim {

namespace {

constexpr BodyData kBodies[] = {
    {"Earth", 6371000.0, 3.986004418e14, 86164.0905},
    {"Moon", 1737400.0, 4.9048695e12, 2360591.5},
    {"Mars", 3389500.0, 4.282837e13, 88642.663},
};

} // namespace

const BodyData* FindBody(std::string_view name) {
    for (const BodyData& b : kBodies)
        if (EqualNoCase(name, b.name)) return &b;
    return nullptr;
}

} // namespace sim
