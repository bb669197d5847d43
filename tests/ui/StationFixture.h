// Test support for the key and dialog tests: the demo installation with a one-station
// scenario whose block carries the lines a test gives (crew lines, settings), loaded
// through the host with the linked station module so the station's state can be read.
#pragma once

#include "station/ShuttlePB.h"
#include "support/HostFixture.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stationtest {

class StationTest : public testsupport::HostTest {
  protected:
    // The demo installation is in place before the test; a test may change its files
    // before it loads the station.
    void SetUp() override { install.CopyDemo(); }

    // Loads the station "ISS" with these extra lines in its scenario block and runs one
    // step, so that the station is as an operator first meets it.
    ShuttlePB* LoadStation(const std::vector<std::string>& blockLines = {}) {
        install.Write("Scenarios/Test.scn", testsupport::StationScenario(blockLines));
        UseLinkedStation();
        if (!Load("Scenarios/Test.scn")) return nullptr;
        station = host.Interface<ShuttlePB>("ISS");
        host.Step();
        return station;
    }

    int Press(DWORD key, bool shift = false, bool ctrl = false) {
        return host.PressKey(key, shift, ctrl);
    }

    std::string Message() const { return station->MessageText(); }
    std::string BoxTitle() const {
        const sim::InputBoxInfo* box = host.OpenInputBox();
        return box ? box->title : "";
    }

    ShuttlePB* station = nullptr;
};

// Crew lines of the scenario block: function, name, age, pulse (5 or less is dead).
inline std::string CrewLine(const std::string& function, const std::string& name, int age,
                            int pulse = 70) {
    return "VASKCREW " + function + "-" + name + "-" + std::to_string(age) + "-" +
           std::to_string(pulse) + "-70";
}

} // namespace stationtest
