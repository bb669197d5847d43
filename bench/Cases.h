// How a benchmark case is written and registered.
//
// A case is a class: its constructor brings the shared world into the state the case
// measures (BenchWorld::Use and whatever it sets on the station), Module() is one
// operation of the station module, and Floor(), when the case has one, is the least
// work that operation has to do, written by hand against the same host. A case that
// must put something right between operations (close an input box, refill a cargo)
// has Reset(), which runs outside the timed part: such a case is timed by hand around
// each operation (the wall clock, read twice per operation, a few tens of nanoseconds
// of its own), since pausing the benchmark's timers costs far more than the operations.
//
//   struct SteadyStep {
//       explicit SteadyStep(int others);
//       void Module();
//       void Floor();
//   };
//   RegisterPair<SteadyStep>("PostStep/steady/10", {.maxRatio = 1.5}, 10);
//
// RegisterPair makes one benchmark "NAME" that measures the module and its floor side
// by side: batches of module operations and batches of floor operations take turns,
// each batch timed on the thread's CPU clock and long enough (at least 50 µs) that
// reading the clock costs next to nothing beside it. Both therefore run on the same machine at the
// same moment, which a shared machine's load would otherwise make two different machines. The
// counters "module_ns" and "floor_ns" are the CPU times per operation, "ratio" the one divided by
// the other. RegisterSingle makes a benchmark without a floor. Every benchmark counts the
// allocations of 16 further operations after its timed loop (AllocationCounter.h) and reports them
// per operation as the counters "allocs" (the module's) and "host_allocs" (the host's while the
// module was called); a pair also reports "floor_allocs".
#pragma once

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// What a case has to meet; the table shows whether it did.
struct Target {
    double maxRatio = 0;          // module time / floor time; 0: no ratio target
    double maxNs = 0;             // module time per operation; 0: no time target
    bool noAllocations = true;    // no allocation of the module's own
    int vessels = 0;              // > 0: a scan over this many vessels, time also per vessel
    const char* sameAs = nullptr; // a case this one should cost the same as (another world)
    bool instructions = false;    // counted under callgrind (--instructions)
    int iterations = 0;           // a fixed number of timed operations; 0: as many as needed
    bool timedByHand = false;
    bool paired = false; // set for cases with a floor, measured side by side     // set for cases
                         // with Reset(): their real time is the measure
};

const Target* FindTarget(const std::string& name);

// The case that times nothing by hand: the clock's own share of such cases.
constexpr const char* kClockCase = "TimedByHand/nothing";

// The instruction count of a case: runs `iterations` operations of the module and as
// many of the floor between callgrind's client requests, which dump the counts as
// "NAME" and "NAME/floor". Outside valgrind the requests do nothing.
struct InstructionCase {
    std::string name;
    std::function<void(int iterations)> run;
};
std::vector<InstructionCase>& InstructionCases();

// The registration of every case, in the order they run; worlds are loaded as few
// times as that order allows.
void RegisterAllCases();

namespace detail {

void AddTarget(const std::string& name, const Target& target);
// The description of a dump: the case's name and the count of operations it covers. Made
// before counting starts, so that no count holds the making of a label (the first
// allocation after a world was loaded, or a formatting).
std::string InstructionsLabel(const std::string& name, int iterations);
void DumpInstructions(const std::string& label);
void ZeroInstructions();
// False when the benchmark was built without callgrind's header.
bool CanCountInstructions();

constexpr int kCountedOperations = 16;

template <typename Case>
concept HasReset = requires(Case c) {
    c.Reset();
};

// The CPU time the thread has used, in nanoseconds.
double ThreadCpuNs();

// How many operations make a batch of at least 50 µs: doubled until a batch takes that
// long, so that the clock's own cost (a system call) is a small part of every batch.
template <typename Operation> int BatchSize(Operation operation) {
    constexpr double kBatchNs = 50000;
    constexpr int kMaxBatch = 1 << 20;
    int batch = 1;
    while (batch < kMaxBatch) {
        const double start = ThreadCpuNs();
        for (int i = 0; i < batch; ++i)
            operation();
        if (ThreadCpuNs() - start >= kBatchNs) break;
        batch *= 2;
    }
    return batch;
}

template <typename Case, typename Operation>
Allocations CountedAllocations(Case& c, Operation operation) {
    Allocations total;
    for (int i = 0; i < kCountedOperations; ++i) {
        if constexpr (HasReset<Case>) c.Reset();
        StartCounting();
        operation(c);
        const Allocations one = StopCounting();
        total.module += one.module;
        total.host += one.host;
    }
    return total;
}

template <typename Case, typename Operation>
void CountAllocations(benchmark::State& state, Case& c, Operation operation) {
    const Allocations total = CountedAllocations(c, operation);
    state.counters["allocs"] = static_cast<double>(total.module) / kCountedOperations;
    state.counters["host_allocs"] = static_cast<double>(total.host) / kCountedOperations;
}

template <typename Case, typename Operation>
void Measure(benchmark::State& state, Case& c, Operation operation) {
    if constexpr (HasReset<Case>) {
        using Clock = std::chrono::steady_clock;
        for (auto _ : state) {
            c.Reset();
            const Clock::time_point start = Clock::now();
            operation(c);
            const Clock::time_point end = Clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        }
    } else {
        for (auto _ : state)
            operation(c);
    }
    CountAllocations(state, c, operation);
}

} // namespace detail

template <typename Case, typename... Args>
void RegisterSingle(const std::string& name, Target target, Args... args) {
    target.timedByHand = detail::HasReset<Case>;
    detail::AddTarget(name, target);
    benchmark::internal::Benchmark* b =
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
            Case c(args...);
            detail::Measure(state, c, [](Case& k) { k.Module(); });
        });
    if (target.timedByHand) b->UseManualTime();
    if (target.iterations > 0) b->Iterations(target.iterations);
}

namespace detail {

template <typename Case> void MeasurePair(benchmark::State& state, Case& c) {
    const int batch = BatchSize([&] { c.Module(); });
    double moduleNs = 0, floorNs = 0;
    long long operations = 0;
    for (auto _ : state) {
        const double start = ThreadCpuNs();
        for (int i = 0; i < batch; ++i)
            c.Module();
        const double middle = ThreadCpuNs();
        for (int i = 0; i < batch; ++i)
            c.Floor();
        const double end = ThreadCpuNs();
        moduleNs += middle - start;
        floorNs += end - middle;
        operations += batch;
    }
    const double ops = static_cast<double>(operations > 0 ? operations : 1);
    state.counters["module_ns"] = moduleNs / ops;
    state.counters["floor_ns"] = floorNs / ops;
    state.counters["ratio"] = floorNs > 0 ? moduleNs / floorNs : 0;
    const Allocations module = CountedAllocations(c, [](Case& k) { k.Module(); });
    const Allocations floor = CountedAllocations(c, [](Case& k) { k.Floor(); });
    state.counters["allocs"] = static_cast<double>(module.module) / kCountedOperations;
    state.counters["host_allocs"] = static_cast<double>(module.host) / kCountedOperations;
    state.counters["floor_allocs"] =
        static_cast<double>(floor.module + floor.host) / kCountedOperations;
}

} // namespace detail

template <typename Case, typename... Args>
void RegisterPair(const std::string& name, Target target, Args... args) {
    target.paired = true;
    detail::AddTarget(name, target);
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        Case c(args...);
        detail::MeasurePair(state, c);
    });
    if (target.instructions)
        InstructionCases().push_back(
            {name, [=](int iterations) {
                 Case c(args...);
                 // Warm the caches and the canvas's storage first.
                 for (int i = 0; i < 64; ++i) {
                     c.Module();
                     c.Floor();
                 }
                 // A scan over many vessels costs the same every
                 // time: fewer of them say as much.
                 const int n = target.vessels > 10 ? std::max(10, iterations * 10 / target.vessels)
                                                   : iterations;
                 const std::string moduleLabel = detail::InstructionsLabel(name, n);
                 const std::string floorLabel = detail::InstructionsLabel(name + "/floor", n);
                 detail::ZeroInstructions();
                 for (int i = 0; i < n; ++i)
                     c.Module();
                 detail::DumpInstructions(moduleLabel);
                 for (int i = 0; i < n; ++i)
                     c.Floor();
                 detail::DumpInstructions(floorLabel);
             }});
}

// The cases of each file.
void RegisterStepCases();
void RegisterHudCases();
void RegisterKeyCases();
void RegisterScenarioCases();
void RegisterScanCases();
void RegisterSoakCases();
void RegisterFileSearchCases();
void RegisterCheckCases();

} // namespace bench
