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

// What a steady step cannot do without, as a hand-written loop would do it: both
// reserves lowered by the living crew's use and kept within 0..100, the use noted for
// the HUD, the scan timer advanced by the host's step length, and the crash check's
// question whether the station touches the ground.
struct StepFloor {
    double o2Level, o2Rate, o2Used;
    double foodLevel, foodRate, foodUsed;
    double scanTimer;
    int living;
    int groundContacts;
};

[[gnu::noinline]] void FloorStep(StepFloor& f, const VESSEL& station, double dt) {
    f.o2Used = f.o2Rate * dt * f.living;
    f.o2Level = std::clamp(f.o2Level - f.o2Used, 0.0, 100.0);
    f.foodUsed = f.foodRate * dt * f.living;
    f.foodLevel = std::clamp(f.foodLevel - f.foodUsed, 0.0, 100.0);
    f.scanTimer += oapiGetSimStep();
    if (f.scanTimer > 0.25) f.scanTimer = 0;
    if (station.GroundContact()) ++f.groundContacts;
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
        floor_ = {station_->o2Level,
                  station_->o2Rate,
                  0,
                  station_->foodLevel,
                  station_->foodRate,
                  0,
                  0,
                  station_->livingCrewCount,
                  0};
        if (station_->livingCrewCount != 8 || station_->o2Months <= 0)
            Fail("the steady step needs eight living crew and consumption on");
    }

    void Module() {
        t_ += dt_;
        station_->clbkPostStep(t_, dt_, 60000.0);
    }
    void Floor() { FloorStep(floor_, *station_, dt_); }

  private:
    ShuttlePB* station_;
    double t_ = 0, dt_ = 0;
    StepFloor floor_{};
};

} // namespace

void RegisterStepCases() {
    RegisterPair<SteadyStep>("PostStep/steady/10", {.maxRatio = 1.5, .instructions = true}, 10);
    RegisterPair<SteadyStep>("PostStep/steady/10000",
                             {.maxRatio = 1.5, .sameAs = "PostStep/steady/10"}, 10000);
}

} // namespace bench
