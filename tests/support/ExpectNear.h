// Expects two vectors to agree, component by component, within a tolerance.
#pragma once

#include "simapi/SimulatorInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline void ExpectNear(const VECTOR3& actual, const VECTOR3& expected, double tolerance = 1e-6,
                       const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

} // namespace testsupport
