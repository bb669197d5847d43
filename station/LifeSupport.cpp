// The station's life support step: food and oxygen consumed by the living crew, the
// low-reserve warnings, crew death, and the crash check.
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"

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

// Keeps a running warning on the debug line and empties the line once when it ends. A
// steady step has none running (0) and looks no further.
void ShowWarning(double t, Reserve& reserve, const char* warning) {
    if (!(reserve.WarningUntil() > 0)) return;
    if (t < reserve.WarningUntil()) {
        platform::CopyText(oapiDebugString(), kDebugStringChars, warning);
    } else {
        oapiDebugString()[0] = '\0';
        reserve.EndWarning();
    }
}

} // namespace

// A steady step only lowers the reserve and looks at its level once.
void ShuttlePB::ConsumeReserve(Reserve& reserve, double t, double dt) {
    if (!reserve.Consumes()) return; // disabled: neither consumed nor clamped

    const double before = reserve.Drain(dt, livingCrewCount_);
    if (reserve.Level() < kWarningLevel) ReserveRunsLow(reserve, t, dt, before);
    reserve.ClampLevel();
}

// Below the warning level: the reserve may have crossed it in this step, or run out.
void ShuttlePB::ReserveRunsLow(Reserve& reserve, double t, double dt, double before) {
    const ReserveTexts& texts = &reserve == &oxygen_ ? kOxygenTexts : kFoodTexts;
    if (before >= kWarningLevel) WarnLowReserve(*this, reserve, texts.warning, t);
    // Exactly 0 is still breathable; only a reserve that went below it kills. The dead
    // are no longer counted, so the message is not repeated on later steps, and the use
    // of this step is counted with the crew already dead.
    if (reserve.Level() < 0 && livingCrewCount_ > 0) {
        KillCrewForLackOf(*this, texts.death);
        reserve.NoteUse(dt, livingCrewCount_);
    }
}

void ShuttlePB::StepLifeSupport(double t, double dt) {
    ConsumeReserve(oxygen_, t, dt);
    ConsumeReserve(food_, t, dt);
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
