// The HUD's line builder against printf: every piece must come out exactly as the
// printf conversion it stands for, cut like platform::FormatText in a short buffer.
#include "platform/BoundedText.h"
#include "ui/LineBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

std::string Printf(const char* format, double value, int decimals) {
    char text[512];
    std::snprintf(text, sizeof text, format, decimals, value);
    return text;
}

std::string Fixed(double value, int decimals) {
    char line[512];
    LineBuilder(line, sizeof line).Fixed(value, decimals);
    return line;
}

TEST(LineBuilderTest, FixedPointAsPrintfWritesIt) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    const double cases[] = {
        0.0, -0.0, 1.0, -1.0, 100.0, 99.99, 4.99, 5.0, 10.0, 9.99, 123.456, 20000.0,
        // Exact halves go to the even digit; near-halves by their binary value.
        0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 0.625, 0.875, 0.25, 0.75, 0.0625, 6.5, 7.5, 0.005, 0.015,
        0.025, 0.045, 1.005, 9.995, 99.995, 99.994999999, 99.9950000001, 0.0005, 0.0015, 2.0005,
        // Tiny, negative that rounds to zero, and the edges of the exact range.
        1e-300, -1e-300, 5e-324, -0.001, -0.004999, 4503599627370495.5, 4503599627370495.0, 1e15,
        123456789012.345,
        // Beyond it: printf's own answer.
        4503599627370496.0, 1e20, -1e300, kInf, -kInf, kNaN};
    for (const double value : cases)
        for (int decimals = 0; decimals <= 3; ++decimals)
            EXPECT_EQ(Fixed(value, decimals), Printf("%.*f", value, decimals))
                << "value " << value << " with " << decimals << " decimals";
}

TEST(LineBuilderTest, FixedPointOverManyValues) {
    // A fixed sweep over reserve levels, propellant masses and settings, and over
    // values whose last bits decide the rounding.
    uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 11;
    };
    const double scales[] = {1e-3, 1, 100, 20000, 1e9};
    for (int i = 0; i < 200000; ++i) {
        const double unit = static_cast<double>(next()) / 9007199254740992.0; // 0..1
        double value = unit * scales[i % 5];
        if (i % 7 == 0) value = std::round(value * 1000) / 1000 + 0.0005; // near halves
        if (i % 11 == 0) value = -value;
        const int decimals = i % 4;
        ASSERT_EQ(Fixed(value, decimals), Printf("%.*f", value, decimals))
            << "value " << value << " with " << decimals << " decimals";
    }
}

TEST(LineBuilderTest, IntegersAsPrintfWritesThem) {
    const long long cases[] = {0,   5,    -5,     9,       10,      59,        99,
                               100, -100, 123456, INT_MAX, INT_MIN, LLONG_MAX, LLONG_MIN};
    for (const long long value : cases) {
        char expected[64], line[64];
        std::snprintf(expected, sizeof expected, "%lld", value);
        LineBuilder(line, sizeof line).Int(value);
        EXPECT_STREQ(line, expected);
        std::snprintf(expected, sizeof expected, "%02lld", value);
        LineBuilder(line, sizeof line).Int(value, 2);
        EXPECT_STREQ(line, expected);
        std::snprintf(expected, sizeof expected, "%05lld", value);
        LineBuilder(line, sizeof line).Int(value, 5);
        EXPECT_STREQ(line, expected);
    }
}

TEST(LineBuilderTest, ALongLineIsCutLikeFormatText) {
    // "%s: %0.2f%%" of the consumables page, in every buffer size from none to enough.
    for (size_t size = 0; size <= 32; ++size) {
        char expected[32] = "untouched", line[32] = "untouched";
        const size_t expectedLength =
            platform::FormatText(expected, size, "%s: %0.2f%%", "Oxygen tank level", -12.345);
        const size_t length = LineBuilder(line, size)
                                  .Text("Oxygen tank level")
                                  .Text(": ")
                                  .Fixed(-12.345, 2)
                                  .Text("%")
                                  .Length();
        EXPECT_EQ(length, expectedLength) << "size " << size;
        EXPECT_STREQ(line, expected) << "size " << size;
    }
    char line[8] = "x";
    EXPECT_EQ(LineBuilder(line, sizeof line).Text(nullptr).Int(-7, 3).Length(), 3u);
    EXPECT_STREQ(line, "-07");
    EXPECT_EQ(LineBuilder(nullptr, 8).Text("nothing to write into").Length(), 0u);
}

} // namespace
