// Remaining time of a reserve: years and months, months and days, days, or hours and
// minutes, whichever is the largest unit that is not zero.
#include "ui/RemainingTime.h"

#include "ui/LineBuilder.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerMonth = 30 * kSecondsPerDay; // the page counts 30-day months
constexpr int64_t kMonthsPerYear = 12;

// Far beyond any reserve (the slowest setting empties a full reserve in about 67 years),
// and small enough that every field fits an int.
constexpr double kLongestSeconds = 1e15;

} // namespace

size_t FormatRemainingSeconds(char* buffer, size_t size, const char* reserveName, double seconds,
                              int livingCrew) {
    if (!(seconds > 0)) seconds = 0;
    if (seconds > kLongestSeconds) seconds = kLongestSeconds;

    // Every field is taken from one whole number of seconds, so that a time just short of
    // an hour cannot come out as 60 minutes through rounding in separate divisions.
    const int64_t total = static_cast<int64_t>(seconds);
    const int64_t months = total / kSecondsPerMonth;
    const int64_t totalDays = total / kSecondsPerDay;
    const int64_t totalHours = total / kSecondsPerHour;
    const int64_t totalMinutes = total / kSecondsPerMinute;
    const int years = static_cast<int>(months / kMonthsPerYear);
    const int monthsOfYear = static_cast<int>(months % kMonthsPerYear);
    const int days = static_cast<int>(totalDays - 30 * months);
    const int hours = static_cast<int>(totalHours - 24 * totalDays);
    const int minutes = static_cast<int>(totalMinutes - 60 * totalHours);

    // Built piece by piece rather than through printf: the page writes two of these
    // lines on every frame.
    LineBuilder line(buffer, size);
    if (years >= 1 && monthsOfYear != 0)
        line.Int(years).Text(" years ").Int(monthsOfYear).Text(" month ");
    else if (years >= 1)
        line.Int(years).Text(" years ");
    else if (months >= 1)
        line.Int(static_cast<int>(months)).Text(" month ").Int(days).Text(" days ");
    else if (totalDays >= 1)
        line.Int(days).Text(" days ");
    else
        line.Int(hours, 2).Text(":").Int(minutes, 2).Text(" hours ");
    return line.Text(reserveName)
        .Text(" remaining (")
        .Int(livingCrew)
        .Text(" crews aboard)")
        .Length();
}

size_t FormatRemainingTime(char* buffer, size_t size, const char* reserveName, double level,
                           double usedLastStep, double stepLength, int livingCrew) {
    const double seconds = level / ((1.0 / stepLength) * usedLastStep);
    if (!(usedLastStep > 0) || !(stepLength > 0) || !std::isfinite(seconds))
        return LineBuilder(buffer, size)
            .Text("Estimating ")
            .Text(reserveName)
            .Text(" remaining time (")
            .Int(livingCrew)
            .Text(" crews aboard)")
            .Length();
    return FormatRemainingSeconds(buffer, size, reserveName, seconds, livingCrew);
}
