// The key and dialog tests' station: the station fixture (support/StationTest.h) with the
// demo installation, loaded with the lines a test gives in the station's block and run
// one step, so that the station is as an operator first meets it.
#pragma once

#include "support/Scenario.h"
#include "support/StationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stationtest {

class OperatorTest : public testsupport::StationTest {
  protected:
    // The station "ISS" with these extra lines in its scenario block, after one step.
    ShuttlePB* LoadStation(const std::vector<std::string>& blockLines = {}) {
        if (!testsupport::StationTest::LoadStation(blockLines)) return nullptr;
        host.Step();
        return station;
    }

    int Press(DWORD key, bool shift = false, bool ctrl = false) {
        return host.PressKey(key, shift, ctrl);
    }

    std::string BoxTitle() const {
        const sim::InputBoxInfo* box = host.OpenInputBox();
        return box ? box->title : "";
    }
};

using testsupport::CrewLine;

} // namespace stationtest
