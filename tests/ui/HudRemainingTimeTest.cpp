// The remaining-time line of a reserve: the choice of form at each unit boundary, the
// minute and hour fields at their edges, and the line shown before any consumption
// has been measured.
#include "ui/RemainingTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Compares two formatters with exact strings. FormatRemainingSeconds takes the seconds themselves,
// while FormatRemainingTime takes a level, the amount used in one step and the length of that
// step. The expected lines count 30 days to a month and 12 months to a year, so a year begins at
// 360 days. Each test fills its own buffer, and nothing is carried from one test to the next.
constexpr double kDay = 86400.0;

// The buffer is far longer than the lines expected here, so nothing is cut off, and returning a
// std::string lets EXPECT_EQ compare characters instead of pointers.
std::string Seconds(double seconds, const char* name = "O2", int living = 2) {
    char line[512];
    FormatRemainingSeconds(line, sizeof line, name, seconds, living);
    return line;
}

// The largest unit reached picks the form, and whatever is smaller than the form's last field is
// dropped. 400 days are 13 whole months, shown as 1 year 1 month, and the 10 days left over
// vanish. A zero month is left out after years, but zero days are still written after months.
TEST(HudRemainingTime, FormAtEachBoundary) {
    struct Case {
        double seconds;
        const char* expected;
        const char* why;
    };
    // The nextafter rows hold the largest double below a boundary. Rounding to the nearest minute
    // there would give 01:00 or 24:00, so the fields must be cut down, as 5430 s (90.5 minutes)
    // gives 01:30.
    const Case cases[] = {
        {400 * kDay, "1 years 1 month O2 remaining (2 crews aboard)", "13 months of 30 days"},
        {365 * kDay, "1 years O2 remaining (2 crews aboard)", "12 months and a few days"},
        {360 * kDay, "1 years O2 remaining (2 crews aboard)", "exactly 12 months"},
        {360 * kDay - 1, "11 month 29 days O2 remaining (2 crews aboard)", "just short of a year"},
        {45.5 * kDay, "1 month 15 days O2 remaining (2 crews aboard)", "half days are dropped"},
        {30 * kDay, "1 month 0 days O2 remaining (2 crews aboard)", "exactly one month"},
        {3.5 * kDay, "3 days O2 remaining (2 crews aboard)", "days without hours"},
        {kDay, "1 days O2 remaining (2 crews aboard)", "exactly one day"},
        {5430, "01:30 hours O2 remaining (2 crews aboard)", "hours and minutes"},
        {59, "00:00 hours O2 remaining (2 crews aboard)", "under a minute"},
        {3599, "00:59 hours O2 remaining (2 crews aboard)", "last second of the first hour"},
        {std::nextafter(3600.0, 0.0), "00:59 hours O2 remaining (2 crews aboard)",
         "a hair short of an hour"},
        {86399, "23:59 hours O2 remaining (2 crews aboard)", "last second of the first day"},
        {std::nextafter(kDay, 0.0), "23:59 hours O2 remaining (2 crews aboard)",
         "a hair short of a day"},
        {0, "00:00 hours O2 remaining (2 crews aboard)", "empty reserve"},
        {-5, "00:00 hours O2 remaining (2 crews aboard)", "never a negative time"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Seconds(c.seconds), c.expected) << c.why;
}

// The reserve's name and the crew count go into the line as given, and "crews" stays plural even
// for one.
TEST(HudRemainingTime, FoodLinesNameTheFood) {
    EXPECT_EQ(Seconds(400 * kDay, "Food", 3), "1 years 1 month Food remaining (3 crews aboard)");
    EXPECT_EQ(Seconds(5430, "Food", 1), "01:30 hours Food remaining (1 crews aboard)");
}

TEST(HudRemainingTime, FromLevelAndLastStep) {
    char line[512];
    // Six months, eight living crew, a full reserve: 100 / (8 x 4.75e-6 / 6) s, about
    // 182.7 days.
    const double dt = 0.1;
    // The use grows with dt, so the step length cancels out and only the rate per second counts.
    // Of the 182.7 days, six months take 180 and the remaining 2.7 are shown as 2 days.
    const double used = 4.75e-6 / 6 * dt * 8;
    FormatRemainingTime(line, sizeof line, "O2", 100, used, dt, 8);
    EXPECT_STREQ(line, "6 month 2 days O2 remaining (8 crews aboard)");
}

TEST(HudRemainingTime, UnmeasuredConsumptionIsEstimated) {
    struct Case {
        double level, used, stepLength;
        const char* why;
    };
    // A zero use or step length would give an endless or zero time instead of a measured one. NaN
    // compares false with everything, so a plain test for "zero or less" would let it through. An
    // empty level with no use also reads as estimating, not as 00:00.
    const Case cases[] = {
        {100, 0, 0.1, "no step has consumed anything yet"},
        {100, 0, 0, "no step has run at all"},
        {0, 0, 0.1, "empty and unmeasured"},
        {100, 1e-6, 0, "a step of no length"},
        {NAN, 1e-6, 0.1, "a level that is no number"},
        {100, NAN, 0.1, "a use that is no number"},
        {100, -1e-6, 0.1, "a negative use"},
    };
    char line[512];
    for (const Case& c : cases) {
        FormatRemainingTime(line, sizeof line, "O2", c.level, c.used, c.stepLength, 2);
        EXPECT_STREQ(line, "Estimating O2 remaining time (2 crews aboard)") << c.why;
    }
}

TEST(HudRemainingTime, EndlessTimeStaysInBounds) {
    char line[512];
    // This asks for about 1e302 seconds, more than any integer type holds. A conversion that
    // overflowed could show up as a minus sign, hence the search for '-'.
    FormatRemainingTime(line, sizeof line, "O2", 100, 1e-300, 1, 2);
    const std::string text = line;
    EXPECT_NE(text.find(" years "), std::string::npos) << text;
    EXPECT_EQ(text.find('-'), std::string::npos) << text;

    // The full line has 45 characters, so 16 bytes must cut it. Filling with 'x' first proves that
    // the formatter writes the terminator itself, and the result is the stored length, 15, not the
    // length the whole text would need.
    char small[16];
    std::memset(small, 'x', sizeof small);
    const size_t length = FormatRemainingSeconds(small, sizeof small, "O2", 400 * kDay, 2);
    EXPECT_EQ(length, sizeof small - 1);
    EXPECT_EQ(small[sizeof small - 1], '\0');
}

} // namespace
