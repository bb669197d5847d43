// Scenarios and probes for crew leaving and coming aboard: stations and crew vessels in
// one scenario, two stations docked to each other, the bytes of the exchange files, and
// stepping until a station's inbound scan has run.
#pragma once

#include "CrewStation.h"
#include "support/ExpectNear.h"
#include "support/Scenario.h"

#include <cstdint>
#include <string>
#include <vector>

namespace crewtest {

constexpr const char* kEvaFile = "Config/Vasktmp.cfg";
constexpr const char* kTransferFile = "Config/VasktmpT.cfg";

// The station's airlock box at port 0 and the middle of it, station frame.
const VECTOR3 kInsideBox = {0, -5.8, 17.5};
const VECTOR3 kDoor = {0, -5.8, 16};
// Well away from the airlock, so that a crew vessel there has left it.
const VECTOR3 kOutside = {0, -5.8, 40};

// One vessel block: "NAME:CLASS" and its lines.
struct Ship {
    std::string name;
    std::string className;
    std::vector<std::string> lines;
};

inline std::string ShipsScenario(const std::string& focus, const std::vector<Ship>& ships) {
    std::string blocks;
    for (const Ship& ship : ships)
        blocks += testsupport::ShipBlock(ship.name, ship.className, ship.lines);
    return testsupport::Scenario(blocks, focus);
}

// The station ISS at a fixed place, with `lines` in its block.
inline Ship StationShip(const std::string& name = "ISS", std::vector<std::string> lines = {},
                        const std::string& rpos = "6771000 0 0") {
    std::vector<std::string> all = {"STATUS Orbiting Earth", "RPOS " + rpos};
    all.insert(all.end(), lines.begin(), lines.end());
    return Ship{name, "KorvaneStation", all};
}

// A crew vessel from the scenario, with its member line, at a global position.
inline Ship CrewShip(const std::string& name, const std::string& rpos,
                     const std::string& member = "MEMBER 30 70 70") {
    std::vector<std::string> lines = {"STATUS Orbiting Earth", "RPOS " + rpos};
    if (!member.empty()) lines.push_back(member);
    return Ship{name, "Vask", lines};
}

// ISS and ISS2 docked port 0 to port 0, ISS2 turned half round so the ports meet.
inline std::string DockedStationsScenario(const std::vector<std::string>& issLines = {},
                                          const std::vector<std::string>& iss2Lines = {}) {
    std::vector<std::string> first = {"DOCKINFO 0:0,ISS2"};
    first.insert(first.end(), issLines.begin(), issLines.end());
    std::vector<std::string> second = {"AROT 0 180 0"};
    second.insert(second.end(), iss2Lines.begin(), iss2Lines.end());
    return ShipsScenario("ISS",
                         {StationShip("ISS", first), StationShip("ISS2", second, "6771000 0 41")});
}

// Little-endian signed 32-bit value at `offset` of a record.
inline int32_t RecordInt(const std::string& record, size_t offset) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(static_cast<uint8_t>(record.at(offset + i))) << (8 * i);
    return static_cast<int32_t>(bits);
}

// The text of a 40-byte field, and whether every byte after its terminator is zero.
inline std::string RecordText(const std::string& record, size_t offset, bool* zeroPadded) {
    const std::string field = record.substr(offset, 40);
    const size_t end = field.find('\0');
    const std::string text = field.substr(0, end);
    *zeroPadded =
        end != std::string::npos && field.find_first_not_of('\0', end) == std::string::npos;
    return text;
}

class EvaStationTest : public CrewStationTest {
  protected:
    // Loads the demo installation with the scenario; the stations are the linked ones.
    bool LoadShips(const std::string& scenario) {
        install.CopyDemo();
        install.Write("Scenarios/Crew.scn", scenario);
        UseLinkedStation();
        return Load("Scenarios/Crew.scn");
    }

    // With 0.1 s steps a station scans exactly once in any three steps.
    void StepOneScan() { host.Step(3); }

    bool Place(const std::string& name, const VECTOR3& where, const std::string& ref = "ISS") {
        std::string error;
        const bool placed = host.Place(name, ref, where, &error);
        if (!placed) ADD_FAILURE() << error;
        return placed;
    }

    // A crew vessel has presented its member once its last parent point is "V-As".
    static const sim::Attachment* DataPoint(const sim::Vessel* vessel) {
        if (!vessel || vessel->toParent.empty()) return nullptr;
        const sim::Attachment* last = vessel->toParent.back().get();
        return last->id == "V-As" ? last : nullptr;
    }

    std::string Message(const std::string& station = "ISS") const {
        return Station(station)->MessageText();
    }

    // Where a point of a vessel's frame lies, globally.
    VECTOR3 GlobalOf(const std::string& name, const VECTOR3& local) const {
        const sim::Vessel* v = Vessel(name);
        return v->pos + mul(v->rot, local);
    }
};

using testsupport::ExpectNear;

inline void ExpectMatrixNear(const MATRIX3& a, const MATRIX3& b, double tolerance = 1e-9) {
    const double* x = &a.m11;
    const double* y = &b.m11;
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(x[i], y[i], tolerance) << "element " << i;
}

} // namespace crewtest
