// Food and oxygen consumption, the low-reserve warnings, crew death and the crash check.
#include "station/LifeSupport.h"
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"

#include <algorithm>
#include <cmath>

void Reserve::Start() {
    SetMonths(kDefaultConsumptionMonths);
    level_ = kReserveFullPercent;
    usedLastStep_ = 0;
    warningUntil_ = 0;
}

// The one rule from a setting in months to its rate, for the dialogs, the start and the
// load. A setting below what the save writes as 0.00 is taken as 0, consumption off:
// that is how the saved scenario loads again, and a rate divided by a tinier, perhaps
// denormal, value would grow beyond every number and make the reserve NaN.
void Reserve::SetMonths(double months) {
    if (std::isnan(months)) return;
    months = std::clamp(months, 0.0, kMaxConsumptionMonths);
    if (months < kLeastConsumptionMonths) months = 0;
    months_ = months;
    rate_ = months > 0 ? ratePerMonth_ / months : 0;
}

void Reserve::ClampAfterLoad() {
    level_ = std::clamp(level_, 0.0, kReserveFullPercent);
    SetMonths(months_);
}

void Reserve::EndStep(double stepLength, int livingCrew) {
    usedLastStep_ = rate_ * stepLength * livingCrew;
    level_ = std::clamp(level_, 0.0, kReserveFullPercent);
}

namespace {

constexpr double kWarningLevel = 10.0;       // percent
constexpr double kWarningSeconds = 10.0;     // simulation seconds on the debug line
constexpr double kCrashVerticalSpeed = -6.0; // m/s; slower descents are survived

constexpr const char* kOxygenWarning = "WARNING: ZOLB ISS OXYGEN RESERVE LOWER THAN 10%";
constexpr const char* kFoodWarning = "WARNING: ZOLB ISS FOOD RESERVE LOWER THAN 10%";

// What the station says of one reserve when it runs low and when it runs out.
struct ReserveTexts {
    const char* warning;
    const char* death;
};

constexpr ReserveTexts kOxygenTexts = {kOxygenWarning,
                                       "Oooh no ! No more oxygen - All crew aboard died"};
constexpr ReserveTexts kFoodTexts = {kFoodWarning, "Oooh no ! No more food - All crew aboard died"};

void KillCrewAboard(CrewManager& crew) {
    for (int i = 0; i < crew.GetCrewCount(); ++i)
        crew.SetCrewPulseByIndex(i, 0);
}

void WarnLowReserve(ShuttlePB& station, Reserve& reserve, const char* warning, double t) {
    oapiSetTimeAcceleration(1);
    reserve.StartWarning(t + kWarningSeconds);
    station.PostMessage("%s", warning);
}

void KillCrewForLackOf(ShuttlePB& station, const char* death) {
    KillCrewAboard(station.Crew());
    station.RebuildCrewLines();
    station.PostMessage("%s", death);
}

void ConsumeReserve(ShuttlePB& station, Reserve& reserve, const ReserveTexts& texts, double t,
                    double dt) {
    if (!reserve.Consumes()) return; // disabled: neither consumed nor clamped

    const double before = reserve.Drain(dt, station.LivingCrewCount());
    if (before >= kWarningLevel && reserve.Level() < kWarningLevel)
        WarnLowReserve(station, reserve, texts.warning, t);
    // Exactly 0 is still breathable; only a reserve that went below it kills. The dead
    // are no longer counted, so the message is not repeated on later steps, and the use
    // of this step is counted with the crew already dead.
    if (reserve.Level() < 0 && station.LivingCrewCount() > 0)
        KillCrewForLackOf(station, texts.death);
    reserve.EndStep(dt, station.LivingCrewCount());
}

// Keeps a running warning on the debug line and empties the line once when it ends.
void ShowWarning(double t, Reserve& reserve, const char* warning) {
    if (t < reserve.WarningUntil()) {
        platform::CopyText(oapiDebugString(), kDebugStringChars, warning);
    } else if (reserve.WarningUntil() > 0) {
        oapiDebugString()[0] = '\0';
        reserve.EndWarning();
    }
}

} // namespace

void ShuttlePB::StepLifeSupport(double t, double dt) {
    ConsumeReserve(*this, oxygen_, kOxygenTexts, t, dt);
    ConsumeReserve(*this, food_, kFoodTexts, t, dt);
    // Oxygen last, so that its warning is the one left when both run.
    ShowWarning(t, food_, kFoodWarning);
    ShowWarning(t, oxygen_, kOxygenWarning);
}

// The vertical speed (m/s, up positive) at which the station meets the ground in this
// step. What a vessel reads of itself in clbkPostStep is the state the step began with,
// and a long step (time acceleration) can begin well above the ground and at rest: the
// fall from that height under gravity is added, v^2 = v0^2 + 2 g h, so that one landing
// is judged alike at every step length.
double ShuttlePB::TouchdownVerticalSpeed() const {
    VECTOR3 airspeed = {0, 0, 0};
    GetAirspeedVector(FRAME_HORIZON, airspeed);
    // How far the touchdown points were above the ground when the step began.
    const double height = GetAltitude() - GetCOG_elev();
    if (!(height > 0)) return airspeed.y;
    VECTOR3 weight = {0, 0, 0};
    const double mass = GetMass();
    if (!GetWeightVector(weight) || !(mass > 0)) return airspeed.y;
    const double gravity =
        std::sqrt(weight.x * weight.x + weight.y * weight.y + weight.z * weight.z) / mass;
    return -std::sqrt(airspeed.y * airspeed.y + 2 * gravity * height);
}

void ShuttlePB::CheckCrash() {
    // Only a station with living crew aboard that touches the ground has a landing to judge.
    if (!GroundContact() || livingCrewCount_ <= 0) return;
    if (TouchdownVerticalSpeed() < kCrashVerticalSpeed) {
        KillCrewAboard(crew_);
        PostMessage("Oooh no ! Crash - All crew aboard killed");
        RebuildCrewLines();
    }
}

void ShuttlePB::SetConsumptionMonths(ReserveKind reserve, double months) {
    ReserveOf(reserve).SetMonths(months);
}
