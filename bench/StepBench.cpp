// The station's step in its steady state: eight crew breathing and eating, the cargo
// aboard, no scan due and no dialog open. Measured with few and with many vessels in the
// simulation, since between scans a step must not depend on them.
#include "BenchWorld.h"
#include "Cases.h"

#include <algorithm>

namespace bench {

namespace {

// Far below the scan interval: the benchmark's steps never bring a scan due. The step
// length does not change the work of a step, only the amounts it subtracts.
constexpr double kRealStep = 1e-9; // s, at the host's slowest time acceleration 0.1

// What a steady step cannot do without, as one hand-written function would do it: the
// step length kept for the HUD; each reserve lowered by the living crew's use, tested for
// the 10 % crossing and for running out, its use noted and the level kept within
// 0..100; the two warnings on the debug line looked at; the scan timer advanced by the
// host's step length; and the crash check's question whether the station touches the
// ground. What the rare turns do (warn, kill, scan) is left out: they do not happen in
// a steady step.
struct Reserve {
    double months, rate, level, used, warningUntil;
};

struct StepFloor {
    double lastStepLength;
    Reserve o2, food;
    int living;
    double scanTimer;
    int warningsShown, groundContacts;
};

inline void ConsumeReserve(Reserve& r, int& living, double t, double dt) {
    if (!(r.months > 0)) return;
    const double before = r.level;
    r.used = r.rate * dt * living;
    r.level = before - r.used;
    if (before >= 10 && r.level < 10) r.warningUntil = t + 10;
    if (r.level < 0 && living > 0) living = 0;
    r.level = std::clamp(r.level, 0.0, 100.0);
}

inline void LookAtWarning(StepFloor& f, Reserve& r, double t) {
    if (t < r.warningUntil)
        ++f.warningsShown;
    else if (r.warningUntil > 0)
        r.warningUntil = 0;
}

[[gnu::noinline]] void FloorStep(StepFloor& f, const VESSEL& station, double t, double dt) {
    f.lastStepLength = dt;
    ConsumeReserve(f.o2, f.living, t, dt);
    ConsumeReserve(f.food, f.living, t, dt);
    LookAtWarning(f, f.food, t);
    LookAtWarning(f, f.o2, t);
    f.scanTimer += oapiGetSimStep();
    if (f.scanTimer > 0.25) f.scanTimer = 0;
    if (station.GroundContact() && f.living > 0) ++f.groundContacts;
}

class SteadyStep {
  public:
    explicit SteadyStep(int others) {
        BenchWorld& world = BenchWorld::Get();
        station_ = world.Use({.others = others});
        // The set-up step ended with a scan; from here on none comes due.
        world.Host().SetWarp(0.1);
        world.Host().SetStepLength(kRealStep);
        world.Host().Step();
        dt_ = oapiGetSimStep();
        t_ = oapiGetSimTime();
        floor_.o2 = {station_->Oxygen().Months(), station_->Oxygen().Rate(),
                     station_->Oxygen().Level(), 0, 0};
        floor_.food = {station_->Food().Months(), station_->Food().Rate(), station_->Food().Level(),
                       0, 0};
        floor_.living = station_->LivingCrewCount();
        if (station_->LivingCrewCount() != 8 || station_->Oxygen().Months() <= 0)
            Fail("the steady step needs eight living crew and consumption on");
    }

    void Module() {
        t_ += dt_;
        station_->clbkPostStep(t_, dt_, 60000.0);
    }
    void Floor() {
        t_ += dt_;
        FloorStep(floor_, *station_, t_, dt_);
    }

  private:
    ShuttlePB* station_;
    double t_ = 0, dt_ = 0;
    StepFloor floor_{};
};

} // namespace

void RegisterStepCases() {
    RegisterPair<SteadyStep>("PostStep/steady/10", {.maxRatio = 1.5, .instructions = true}, 10);
    RegisterPair<SteadyStep>(
        "PostStep/steady/10000",
        {.maxRatio = 1.5, .sameAs = "PostStep/steady/10", .instructions = true}, 10000);
}

} // namespace bench
