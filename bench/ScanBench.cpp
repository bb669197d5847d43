// The station's two passes over every vessel of the simulation, the inbound-crew scan
// and the closest-cargo search, over 10 to 10000 plain vessels, against a floor that only
// walks the host's vessel list and reads each vessel's class name; and the inbound scans
// of 1 to 100 stations in one step among 100 to 10000 vessels, against one such walk.
//
// The world has seven crew aboard, so that a seat is free and the scan walks the list
// (a full station leaves everyone outside and looks at nobody), and the host's step is
// longer than the scan interval, so that every call scans. None of the vessels is a crew
// vessel or a cargo: the passes are measured at their cost per vessel that they reject.
//
// The crew vessels are listed once per step for the scans of all stations, so a case of
// inbound scans moves the host's simulation time on before each step's scans, as a step
// does, without the other vessels' callbacks and the motion, which are not the stations'
// work.
#include "BenchWorld.h"
#include "Cases.h"

#include <vector>

namespace bench {

namespace {

constexpr double kScanDueStep = 0.3; // s, longer than the scan interval of 0.25 s

// Every vessel by index, its interface and its class name: the least any pass over the
// vessels does.
[[gnu::noinline]] int WalkVessels(OBJHANDLE self) {
    int named = 0;
    const int count = oapiGetVesselCount();
    for (int i = 0; i < count; ++i) {
        OBJHANDLE handle = oapiGetVesselByIndex(i);
        if (!handle || handle == self) continue;
        const VESSEL* vessel = oapiGetVesselInterface(handle);
        if (!vessel) continue;
        const char* className = vessel->GetClassName();
        if (className && className[0] != '\0') ++named;
    }
    return named;
}

class ScanCase {
  public:
    explicit ScanCase(int others) {
        BenchWorld& world = BenchWorld::Get();
        station_ = world.Use({.others = others, .crew = 7});
        world.StepOnce(kScanDueStep);
        handle_ = station_->GetHandle();
    }
    void Floor() { benchmark::DoNotOptimize(WalkVessels(handle_)); }

  protected:
    ShuttlePB* station_;
    OBJHANDLE handle_;
};

// The host's clock one step on, as far as the stations' scans see it.
void NextStep() {
    BenchWorld::Get().Host().AdvanceClock(kScanDueStep);
}

struct InboundScan : ScanCase {
    using ScanCase::ScanCase;
    // The scan of a station alone in its step, which lists the crew vessels.
    void Module() {
        NextStep();
        benchmark::DoNotOptimize(station_->Crew().ProcessInboundCrew());
    }
};

// One step's inbound scans of every station in a world of `stations` stations among
// `others` plain vessels; the floor is one walk over all vessels.
class StationsScan {
  public:
    StationsScan(int stations, int others) {
        BenchWorld& world = BenchWorld::Get();
        world.Use({.others = others, .crew = 7, .stations = stations});
        world.StepOnce(kScanDueStep);
        sim::Host& host = world.Host();
        for (int i = 0; i < host.VesselCount(); ++i)
            if (host.VesselAt(i)->className == "KorvaneStation")
                crews_.push_back(&host.Interface<ShuttlePB>(host.VesselAt(i)->name)->Crew());
        if (static_cast<int>(crews_.size()) != stations) Fail("the world lacks stations");
        self_ = world.Station()->GetHandle();
    }
    void Module() {
        NextStep();
        for (CrewManager* crew : crews_)
            benchmark::DoNotOptimize(crew->ProcessInboundCrew());
    }
    void Floor() { benchmark::DoNotOptimize(WalkVessels(self_)); }

  private:
    std::vector<CrewManager*> crews_;
    OBJHANDLE self_;
};

struct ClosestCargo : ScanCase {
    using ScanCase::ScanCase;
    void Module() {
        CargoCandidate candidate;
        benchmark::DoNotOptimize(station_->Cargo().FindClosestCargo(&candidate, nullptr));
    }
};

} // namespace

void RegisterScanCases() {
    for (const int others : {10, 100, 1000, 10000}) {
        // The pass looks at every vessel but the station: the plain ones and the tug.
        const Target target = {.maxRatio = 1.5, .vessels = others + 1, .instructions = true};
        RegisterPair<InboundScan>("Scan/inbound/" + std::to_string(others), target, others);
        RegisterPair<ClosestCargo>("Scan/closestcargo/" + std::to_string(others), target, others);
    }
    // The stations' scans of one step: one pass over the vessels, and each station's own
    // bookkeeping (its timer, a look whether the list is this step's) at most what four
    // vessels of the pass cost, so that the work grows with stations plus vessels; a fifth
    // more for what a shared machine's times vary. At 100 stations among 10000 vessels, the
    // case the list is for: within a tenth of the one pass. "Per vessel" is per vessel or
    // station.
    for (const int others : {100, 1000, 10000})
        for (const int stations : {1, 10, 100}) {
            const int vessels = others + stations + 1;
            const bool largest = stations == 100 && others == 10000;
            const Target target = {.maxRatio = largest ? 1.1 : 1.2 + 4.0 * stations / vessels,
                                   .vessels = vessels,
                                   .instructions = true};
            RegisterPair<StationsScan>("Scan/stations/" + std::to_string(stations) + "/" +
                                           std::to_string(others),
                                       target, stations, others);
        }
}

} // namespace bench
