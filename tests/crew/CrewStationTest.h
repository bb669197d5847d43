// The crew tests' station: the station fixture (support/StationTest.h) with the module code
// linked into the test, so that its CrewManager can be driven directly, and what the crew
// system shows the rest of the world: the station's airlock point and its empty mass.
#pragma once

#include "crew/CrewManager.h"
#include "support/ExpectNear.h"
#include "support/Scenario.h"
#include "support/StationTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The crew system's results print as their numbers when an expectation fails.
inline void PrintTo(EvaResult result, std::ostream* out) {
    *out << static_cast<int>(result);
}
inline void PrintTo(InboundResult result, std::ostream* out) {
    *out << static_cast<int>(result);
}
inline void PrintTo(CrewStartResult result, std::ostream* out) {
    *out << static_cast<int>(result);
}

namespace crewtest {

// The station class's empty mass, before any crew or cargo.
constexpr double kBaseMassKg = kStationEmptyMass;

// The EVA's results by name, as the tests compare them.
using enum EvaResult;

// The child points with the airlock id on a vessel, in creation order.
inline std::vector<const sim::Attachment*> AirlockPoints(const sim::Vessel* vessel) {
    std::vector<const sim::Attachment*> points;
    if (!vessel) return points;
    for (const auto& point : vessel->toChild)
        if (point->id == "Vask") points.push_back(point.get());
    return points;
}

// Compares a published vector; the airlock box is single precision.
inline void ExpectVector(const VECTOR3& actual, double x, double y, double z) {
    testsupport::ExpectNear(actual, _V(x, y, z), 1e-5);
}

using testsupport::StationScenario;

class CrewStationTest : public testsupport::StationTest {
  protected:
    // The one airlock point of the station; fails the test when there is not exactly one.
    const sim::Attachment& Airlock(const std::string& name = "ISS") const {
        static const sim::Attachment none{};
        const std::vector<const sim::Attachment*> points = AirlockPoints(Vessel(name));
        if (points.size() != 1) {
            ADD_FAILURE() << name << " has " << points.size() << " airlock points";
            return none;
        }
        return *points[0];
    }
    int PublishedSeats(const std::string& name = "ISS") const {
        return static_cast<int>(Airlock(name).rot.z);
    }

    std::vector<std::string> Names(const std::string& name = "ISS") const {
        std::vector<std::string> names;
        CrewManager& crew = Crew(name);
        for (int i = 0; i < crew.GetCrewCount(); ++i)
            names.push_back(crew.GetCrewNameByIndex(i));
        return names;
    }
};

} // namespace crewtest
