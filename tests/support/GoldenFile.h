// Test support: texts compared with golden files under tests/golden/, which the
// update-golden build target rewrites from the current build instead of comparing
// (it runs the golden tests with STATION_UPDATE_GOLDEN set).
//
//   EXPECT_TRUE(testsupport::MatchesGoldenFile("hud/crew-two-lines.txt", text));
//
// A mismatch prints the lines that differ as a unified diff with the golden file's lines
// as "-" and the new text's as "+".
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The folder of the golden files, ending in a slash.
std::string GoldenFolder();

// True when the golden files are being rewritten rather than compared.
bool UpdatingGoldenFiles();

// The lines of `expected` and `actual` that differ, with up to `context` unchanged lines
// around each change, in the unified diff form; empty when the texts are the same.
std::string LineDiff(const std::string& expected, const std::string& actual, int context = 3);

// Compares `actual` byte for byte with the golden file at `name` (relative to
// GoldenFolder()), or writes it there when the golden files are being rewritten.
::testing::AssertionResult MatchesGoldenFile(const std::string& name, const std::string& actual);

} // namespace testsupport
