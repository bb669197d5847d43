// The benchmarks' simulation: one headless host for the whole run, a temporary
// installation (the demo's files and the built modules, plus the plain vessel classes of
// the benchmarks) and the world a case asks for.
//
// A world is the station "ISS" in orbit with a vessel "Tug" docked at its second port,
// its crew and its eight cargo slots full, and a number of plain vessels spread around
// it, farther than any grapple range and outside the airlock. The station is made by the
// module code linked into the benchmark, so a case reaches into the ShuttlePB object.
// Asking for the world that is loaded keeps it as it is; any other shape loads anew.
//
//   bench::BenchWorld& world = bench::BenchWorld::Get();
//   ShuttlePB* station = world.Use({.others = 1000});
//   world.StepOnce(0.3);   // one host step of 0.3 s of simulated time
//
// Host steps draw no HUD frame: the cases draw frames themselves when they want one.
#pragma once

#include "sim/Host.h"
#include "station/ShuttlePB.h"

#include <string>

namespace bench {

struct WorldShape {
    int others = 10; // plain vessels besides the station and the tug
    int crew = 8;    // members aboard, up to the station's eight seats
    int months = 6;  // both consumption settings
    // Stations: "ISS" and, beyond the first, "ISS2" … each with the same crew, in a row
    // a kilometre apart on the far side of the station from the plain vessels.
    int stations = 1;
    bool operator==(const WorldShape&) const = default;
};

class BenchWorld {
  public:
    static BenchWorld& Get();

    // The station of a world as the shape says; loads when the shape differs from the
    // loaded world's or the world was marked spoilt. Ends the process with a message
    // when the world cannot be made: no benchmark means anything then.
    ShuttlePB* Use(const WorldShape& shape);
    // A case that changed the world beyond what the next case puts right marks it, so
    // that the next Use loads it again.
    void Spoil() { loaded_ = false; }

    // One host step of `simSeconds` of simulated time (warp 1): every vessel's callbacks
    // and the motion. Afterwards oapiGetSimStep answers `simSeconds`.
    void StepOnce(double simSeconds);

    sim::Host& Host() { return host_; }
    ShuttlePB* Station() const { return station_; }
    const WorldShape& Shape() const { return shape_; }
    const std::string& Root() const { return root_; }

    // The scenario text of a world.
    static std::string ScenarioText(const WorldShape& shape);

  private:
    BenchWorld();
    ~BenchWorld();
    void MakeInstallation();

    std::string root_;
    sim::Host host_;
    WorldShape shape_;
    bool loaded_ = false;
    ShuttlePB* station_ = nullptr;
};

// Ends the process with a message; for set-up that cannot go on.
[[noreturn]] void Fail(const std::string& message);

} // namespace bench
