// The registry of case targets and instruction counts, and the order of all cases.
#include "Cases.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define STATION_BENCH_CALLGRIND 1
#else
#define STATION_BENCH_CALLGRIND 0
#endif

#include <map>
#include <time.h>

namespace bench {

namespace {

std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

// Nothing, timed by hand: what reading the clock around an operation adds to the cases
// that are timed that way.
struct TimedNothing {
    void Reset() {}
    void Module() { benchmark::ClobberMemory(); }
};

} // namespace

const Target* FindTarget(const std::string& name) {
    const auto found = Targets().find(name);
    return found == Targets().end() ? nullptr : &found->second;
}

std::vector<InstructionCase>& InstructionCases() {
    static std::vector<InstructionCase> cases;
    return cases;
}

void RegisterAllCases() {
    // Cases of the same world run together, so that each world loads once or twice.
    RegisterSingle<TimedNothing>(kClockCase, {});
    RegisterHudCases();
    RegisterStepCases();
    RegisterKeyCases();
    RegisterScenarioCases();
    RegisterScanCases();
    RegisterFileSearchCases();
    RegisterCheckCases();
    RegisterSoakCases();
}

namespace detail {

double ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

void AddTarget(const std::string& name, const Target& target) {
    Targets()[name] = target;
}

void ZeroInstructions() {
#if STATION_BENCH_CALLGRIND
    CALLGRIND_ZERO_STATS;
#endif
}

std::string InstructionsLabel(const std::string& name, int iterations) {
    return name + " x" + std::to_string(iterations);
}

void DumpInstructions(const std::string& label) {
#if STATION_BENCH_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(label.c_str());
#else
    (void)label;
#endif
}

bool CanCountInstructions() {
    return STATION_BENCH_CALLGRIND != 0;
}

} // namespace detail

} // namespace bench
