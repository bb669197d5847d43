// Scenarios and probes for crew leaving and coming aboard: stations and crew vessels in
// one scenario, two stations docked to each other, the exchange record's files, and
// stepping until a station's inbound scan has run.
#pragma once

#include "CrewStationTest.h"
#include "support/ExchangeRecord.h"
#include "support/ExpectNear.h"
#include "support/Scenario.h"

#include <string>
#include <vector>

namespace crewtest {

using testsupport::kEvaFile;
using testsupport::kTransferFile;
using testsupport::RecordInt;
using testsupport::RecordText;
using enum testsupport::RecordField;

// The station's airlock box at port 0 and the middle of it, station frame.
const VECTOR3 kInsideBox = {0, -5.8, 17.5};
const VECTOR3 kDoor = {0, -5.8, 16};
// Well away from the airlock, so that a crew vessel there has left it.
const VECTOR3 kOutside = {0, -5.8, 40};

using testsupport::CrewShip;
using testsupport::DockedStationsScenario;
using testsupport::Ship;
using testsupport::ShipsScenario;
using testsupport::StationShip;

class EvaStationTest : public CrewStationTest {
  protected:
    // Loads a whole scenario text; the stations are the linked ones.
    bool LoadShips(const std::string& scenario) { return LoadScenario(scenario); }

    // With 0.1 s steps a station scans exactly once in any three steps.
    void StepOneScan() { host.Step(3); }

    // A crew vessel has presented its member once its last parent point is "V-As".
    static const sim::Attachment* DataPoint(const sim::Vessel* vessel) {
        if (!vessel || vessel->toParent.empty()) return nullptr;
        const sim::Attachment* last = vessel->toParent.back().get();
        return last->id == "V-As" ? last : nullptr;
    }

    // Where a point of a vessel's frame lies, globally.
    VECTOR3 GlobalOf(const std::string& name, const VECTOR3& local) const {
        const sim::Vessel* v = Vessel(name);
        return v->pos + mul(v->rot, local);
    }
};

using testsupport::ExpectNear;

} // namespace crewtest
