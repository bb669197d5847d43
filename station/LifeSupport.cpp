// Food and oxygen consumption, the low-reserve warnings, crew death and the crash check.
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWarningLevel = 10.0;       // percent
constexpr double kWarningSeconds = 10.0;     // simulation seconds on the debug line
constexpr double kCrashVerticalSpeed = -6.0; // m/s; slower descents are survived
constexpr double kMaxMonths = kConsumptionMaxMonths;
constexpr double kLeastMonths = kLeastConsumptionMonths;
constexpr size_t kDebugLineChars = 256;

const char* const kOxygenWarning = "WARNING: ZOLB ISS OXYGEN RESERVE LOWER THAN 10%";
const char* const kFoodWarning = "WARNING: ZOLB ISS FOOD RESERVE LOWER THAN 10%";

// One reserve as StepLifeSupport sees it: oxygen and food run the same steps on their
// own members.
struct ReserveView {
    double months;
    double rate;
    double& level;
    double& usedLastStep;
    double& warningUntil;
    const char* warning;
    const char* death;
};

void KillCrewAboard(ShuttlePB& station) {
    for (int i = 0; i < station.crew.GetCrewCount(); ++i)
        station.crew.SetCrewPulseByIndex(i, 0);
}

// The two turns of a step that are rare, kept out of line so that the common step, which
// runs for every station after every simulation step, stays a few instructions.
[[gnu::noinline]] void WarnLowReserve(ShuttlePB& station, double& warningUntil, const char* warning,
                                      double t) {
    oapiSetTimeAcceleration(1);
    warningUntil = t + kWarningSeconds;
    platform::CopyText(station.PostMessageLine(), kMessageChars, warning);
}

[[gnu::noinline]] void KillCrewForLackOf(ShuttlePB& station, const char* death) {
    KillCrewAboard(station);
    station.RebuildCrewLines();
    platform::CopyText(station.PostMessageLine(), kMessageChars, death);
}

// Inlined into the step, where the view of each reserve becomes the members themselves.
[[gnu::always_inline]] inline void ConsumeReserve(ShuttlePB& station, const ReserveView& reserve,
                                                  double t, double dt) {
    if (!(reserve.months > 0)) return; // disabled: neither consumed nor clamped

    const double before = reserve.level;
    reserve.level = before - reserve.rate * dt * station.livingCrewCount;
    if (before >= kWarningLevel && reserve.level < kWarningLevel) [[unlikely]]
        WarnLowReserve(station, reserve.warningUntil, reserve.warning, t);
    // Exactly 0 is still breathable; only a reserve that went below it kills. The dead
    // are no longer counted, so the message is not repeated on later steps.
    if (reserve.level < 0 && station.livingCrewCount > 0) [[unlikely]]
        KillCrewForLackOf(station, reserve.death);
    reserve.usedLastStep = reserve.rate * dt * station.livingCrewCount;
    reserve.level = std::clamp(reserve.level, 0.0, 100.0);
}

// Keeps a running warning on the debug line and empties the line once when it ends.
void ShowWarning(double t, double& warningUntil, const char* warning) {
    if (t < warningUntil) {
        platform::CopyText(oapiDebugString(), kDebugLineChars, warning);
    } else if (warningUntil > 0) {
        oapiDebugString()[0] = '\0';
        warningUntil = 0;
    }
}

} // namespace

void ShuttlePB::StepLifeSupport(double t, double dt) {
    ConsumeReserve(*this,
                   {o2Months, o2Rate, o2Level, o2UsedLastStep, o2WarningUntil, kOxygenWarning,
                    "Oooh no ! No more oxygen - All crew aboard died"},
                   t, dt);
    ConsumeReserve(*this,
                   {foodMonths, foodRate, foodLevel, foodUsedLastStep, foodWarningUntil,
                    kFoodWarning, "Oooh no ! No more food - All crew aboard died"},
                   t, dt);
    // Oxygen last, so that its warning is the one left when both run.
    ShowWarning(t, foodWarningUntil, kFoodWarning);
    ShowWarning(t, o2WarningUntil, kOxygenWarning);
}

namespace {

// The landing of a station with living crew aboard, out of line: a station in orbit
// asks only whether it touches the ground.
[[gnu::noinline]] void CheckLandingSpeed(ShuttlePB& station) {
    VECTOR3 airspeed = {0, 0, 0};
    station.GetHorizonAirspeedVector(airspeed);
    if (airspeed.y < kCrashVerticalSpeed) {
        KillCrewAboard(station);
        platform::CopyText(station.PostMessageLine(), kMessageChars,
                           "Oooh no ! Crash - All crew aboard killed");
        station.RebuildCrewLines();
    }
}

} // namespace

void ShuttlePB::CheckCrash() {
    if (!GroundContact() || livingCrewCount <= 0) return;
    CheckLandingSpeed(*this);
}

// The one rule from a setting in months to its rate, for the dialogs, the start and the
// load. A setting below what the save writes as 0.00 is taken as 0, consumption off:
// that is how the saved scenario loads again, and a rate divided by a tinier, perhaps
// denormal, value would grow beyond every number and make the reserve NaN.
void ShuttlePB::SetConsumptionMonths(Reserve reserve, double months) {
    if (std::isnan(months)) return;
    months = std::clamp(months, 0.0, kMaxMonths);
    if (months < kLeastMonths) months = 0;
    if (reserve == Reserve::Oxygen) {
        o2Months = months;
        o2Rate = months > 0 ? kOxygenRatePerMonth / months : 0;
    } else {
        foodMonths = months;
        foodRate = months > 0 ? kFoodRatePerMonth / months : 0;
    }
}
