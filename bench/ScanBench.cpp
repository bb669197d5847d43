// The station's two passes over every vessel of the simulation, the inbound-crew scan
// and the closest-cargo search, over 10 to 10000 plain vessels, against a floor that only
// walks the host's vessel list and reads each vessel's class name.
//
// The world has seven crew aboard, so that a seat is free and the scan walks the list
// (a full station leaves everyone outside and looks at nobody), and the host's step is
// longer than the scan interval, so that every call scans. None of the vessels is a crew
// vessel or a cargo: the passes are measured at their cost per vessel that they reject.
#include "BenchWorld.h"
#include "Cases.h"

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

struct InboundScan : ScanCase {
    using ScanCase::ScanCase;
    void Module() { benchmark::DoNotOptimize(station_->Crew().ProcessInboundCrew()); }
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
}

} // namespace bench
