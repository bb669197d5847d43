// A year of station time through the headless host: one-second steps of the station
// with its crew and cargo and the docked tug, the HUD drawn every 60 steps, the page
// changing every hour. One run, timed as a whole, with its allocations counted throughout
// (there are few, so the counting costs next to nothing).
#include "BenchWorld.h"
#include "Cases.h"

namespace bench {

namespace {

constexpr int kYearSeconds = 365 * 86400;
constexpr int kStepsPerFrame = 60;
constexpr int kStepsPerPage = 3600;
// Slow enough consumption that the crew live through the year, so that every step
// does the work of a station with living crew.
constexpr int kSoakMonths = 24;

void Soak(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Get();
    ShuttlePB* station = world.Use({.others = 0, .months = kSoakMonths});
    world.Host().SetWarp(1);
    world.Host().SetStepLength(1.0);
    const HudPage pages[] = {HudPage::Help, HudPage::Crew, HudPage::Consumables, HudPage::Config};

    Allocations allocations;
    int frames = 0;
    for (auto _ : state) {
        StartCounting();
        for (int step = 1; step <= kYearSeconds; ++step) {
            world.Host().Step();
            if (step % kStepsPerPage == 0) station->SetPage(pages[(step / kStepsPerPage) % 4]);
            if (step % kStepsPerFrame == 0) {
                world.Host().DrawHud();
                ++frames;
            }
        }
        allocations = StopCounting();
    }
    state.counters["allocs"] = static_cast<double>(allocations.module);
    state.counters["host_allocs"] = static_cast<double>(allocations.host);
    state.counters["frames"] = frames;
    state.counters["o2_left"] = station->Oxygen().Level();
    state.counters["living"] = station->LivingCrewCount();
    // The world is a year older; the next case loads its own.
    world.Spoil();
}

} // namespace

void RegisterSoakCases() {
    detail::AddTarget("Soak/year", {.maxNs = 10e9});
    benchmark::RegisterBenchmark("Soak/year", Soak)->Iterations(1)->Unit(benchmark::kSecond);
}

} // namespace bench
