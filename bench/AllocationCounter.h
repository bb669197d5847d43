// The benchmarks' counting allocator: the global operator new and delete of the process
// are replaced (AllocationCounter.cpp, a shared library of its own), and while counting
// is on every allocation is told to the module or to the host.
//
// An allocation belongs to whoever's code asked for it: the counter walks the call stack
// from the allocation outwards, passes over the allocator itself and the C and C++
// runtime libraries (std::string grows through the runtime's code, say), as well as
// standard library templates that the linker placed in the executable, and takes the
// first frame that lies in the module's code or in the host's. The module is linked into
// the benchmark executable, the host is libstationsim.so, so the test is which loaded
// object the frame's address lies in. Frames of any other object (the crew vessel module,
// the sound engine) count for the host's side: they are the simulation, not the station.
//
//   bench::SetCodeOwners(&ovcInit, &oapiGetVesselCount);  // once
//   bench::StartCounting();
//   station->clbkSaveState(&writer);
//   const bench::Allocations a = bench::StopCounting();   // a.module, a.host
//
// With STATION_BENCH_TRACE_ALLOCATIONS set in the environment, the stack of every
// allocation counted for the module is printed to standard error.
//
// Walking the stack is slow, so the benchmarks count in a pass of their own after the
// timed loop; counting never runs while a benchmark is timed (the soak excepted, whose
// allocations are few and whose target is loose).
#pragma once

#include <cstdint>

namespace bench {

struct Allocations {
    uint64_t module = 0;
    uint64_t host = 0;
};

// Any function of the module's code and any of the host's; every allocation before this
// call counts for the host.
void SetCodeOwners(const void* moduleCode, const void* hostCode);

// Counting starts from zero.
void StartCounting();
Allocations StopCounting();

// Every allocation since the process started, counted or not.
uint64_t TotalAllocations();

} // namespace bench
