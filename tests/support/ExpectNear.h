// Expects two vectors, or two matrices, to agree element by element within a tolerance.
#pragma once

#include "simapi/SimulatorInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Checks vectors or 3x3 matrices one component at a time with EXPECT_NEAR, so a mismatch is a
// non-fatal failure and the remaining components are still compared. The tolerance is an absolute
// bound, and its default is tighter for matrices than for vectors.
inline void ExpectNear(const VECTOR3& actual, const VECTOR3& expected, double tolerance = 1e-6,
                       const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

inline void ExpectNear(const MATRIX3& actual, const MATRIX3& expected, double tolerance = 1e-9,
                       const std::string& what = "") {
    // Both arrays run row by row, so "element 5" in a failure message is m23.
    const double a[9] = {actual.m11, actual.m12, actual.m13, actual.m21, actual.m22,
                         actual.m23, actual.m31, actual.m32, actual.m33};
    const double e[9] = {expected.m11, expected.m12, expected.m13, expected.m21, expected.m22,
                         expected.m23, expected.m31, expected.m32, expected.m33};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(a[i], e[i], tolerance) << what << " element " << i;
}

} // namespace testsupport
