// The table of cases beside their floors.
#include "TableReporter.h"

#include "Cases.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace bench {

namespace {

// The instruction counts of a case's floor are listed under this name after its own.
constexpr const char* kFloorSuffix = "/floor";
// Costs within this factor of each other count as the same: the machine is shared and
// a few nanoseconds come and go between runs.
constexpr double kSameCostFactor = 1.25;
constexpr double kSameInstructionsFactor = 1.02;

std::string Time(double ns) {
    char text[32];
    if (ns < 1e3)
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    else if (ns < 1e6)
        std::snprintf(text, sizeof text, "%.2f µs", ns / 1e3);
    else if (ns < 1e9)
        std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    else
        std::snprintf(text, sizeof text, "%.2f s", ns / 1e9);
    return text;
}

std::string Number(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string TargetText(const Target& t) {
    std::string text;
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (t.maxRatio > 0) add("≤ " + Number(t.maxRatio, "%.3g") + " × floor");
    if (t.maxNs > 0) add("< " + Time(t.maxNs));
    if (t.sameAs) add(std::string("same as ") + t.sameAs);
    if (t.noAllocations) add("0 allocs");
    return text;
}

} // namespace

TableReporter::TableReporter(std::string instructionsFile)
    : instructionsFile_(std::move(instructionsFile)) {
    // Now, while the working folder is the caller's: the benchmarks' host moves into its
    // installation.
    ReadInstructions();
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // With repetitions, the median stands for the case.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
        // The name as registered, without what Google Benchmark appends to it.
        const std::string name = run.run_name.function_name;
        Result result;
        // Cases timed by hand have their measure in the real time; the CPU time covers
        // their set-up between operations too.
        const Target* target = FindTarget(name);
        const double time =
            target && target->timedByHand ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        result.cpuNs = time / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        // A pair's times come from its own side-by-side measurement.
        auto counter = [&run](const char* key, double missing) {
            const auto c = run.counters.find(key);
            return c == run.counters.end() ? missing : c->second.value;
        };
        if (target && target->paired) {
            result.cpuNs = counter("module_ns", 0);
            result.floorNs = counter("floor_ns", 0);
            result.floorAllocs = counter("floor_allocs", -1);
        }
        if (const auto a = run.counters.find("allocs"); a != run.counters.end())
            result.allocs = a->second.value;
        if (const auto h = run.counters.find("host_allocs"); h != run.counters.end())
            result.hostAllocs = h->second.value;
        if (!results_.count(name)) order_.push_back(name);
        results_[name] = result;
    }
}

void TableReporter::ReadInstructions() {
    if (instructionsFile_.empty()) return;
    std::ifstream in(instructionsFile_);
    if (!in) std::fprintf(stderr, "station-bench: cannot read %s\n", instructionsFile_.c_str());
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        instructions_[line.substr(0, tab)] = std::stod(line.substr(tab + 1));
    }
}

std::string TableReporter::Row(const std::string& name, const Result& r) const {
    const Target* target = FindTarget(name);
    const bool hasFloor = r.floorNs > 0;
    const double ratio = hasFloor ? r.cpuNs / r.floorNs : 0;

    std::string perVessel = "";
    if (target && target->vessels > 0) {
        perVessel = Time(r.cpuNs / target->vessels);
        if (hasFloor) perVessel += " / " + Time(r.floorNs / target->vessels);
    }

    std::string instructions = "";
    if (const auto i = instructions_.find(name); i != instructions_.end()) {
        instructions = Number(i->second, "%.0f");
        if (const auto f = instructions_.find(name + kFloorSuffix); f != instructions_.end())
            instructions += " / " + Number(f->second, "%.0f");
    }

    // What the case missed, if anything.
    std::string missed;
    auto miss = [&](const std::string& what) { missed += (missed.empty() ? "" : ", ") + what; };
    if (target) {
        if (target->maxRatio > 0 && !hasFloor) miss("no floor measured");
        if (target->maxRatio > 0 && hasFloor && ratio > target->maxRatio) miss("ratio");
        if (target->maxNs > 0 && r.cpuNs >= target->maxNs) miss("time");
        if (target->noAllocations && r.allocs > 0) miss("allocations");
        if (target->noAllocations && r.floorAllocs > 0) miss("the floor allocates");
        if (target->sameAs) {
            // Instruction counts where there are both, which repeat exactly; times, taken
            // at different moments of a shared machine, within a wide margin otherwise.
            const auto mine = instructions_.find(name);
            const auto theirs = instructions_.find(target->sameAs);
            const auto other = results_.find(target->sameAs);
            if (mine != instructions_.end() && theirs != instructions_.end()) {
                if (mine->second > theirs->second * kSameInstructionsFactor)
                    miss("not the same cost");
            } else if (other != results_.end() && r.cpuNs > other->second.cpuNs * kSameCostFactor) {
                miss("not the same cost");
            }
        }
    }

    std::ostringstream row;
    const bool byHand = target && target->timedByHand;
    row << "| " << name << " | " << Time(r.cpuNs) << (byHand ? " †" : "") << " | "
        << (hasFloor ? Time(r.floorNs) : "") << " | " << (hasFloor ? Number(ratio, "%.2f") : "")
        << " | " << perVessel << " | " << (r.allocs >= 0 ? Number(r.allocs, "%g") : "") << " | "
        << (r.hostAllocs >= 0 ? Number(r.hostAllocs, "%g") : "") << " | " << instructions << " | "
        << (target ? TargetText(*target) : "") << " | "
        << (target ? (missed.empty() ? "yes" : "no: " + missed) : "") << " |\n";
    return row.str();
}

void TableReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\n| benchmark | time | floor | ratio | per vessel (module / floor) | allocs/op "
           "| host allocs/op | instructions/op (module / floor) | target | met |\n"
        << "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const std::string& name : order_)
        out << Row(name, results_.at(name));
    out << "\nTimes are CPU time per operation; † marks the wall time of the operation "
           "alone, timed by hand around each one";
    if (const auto clock = results_.find(kClockCase); clock != results_.end())
        out << " (" << Time(clock->second.cpuNs) << " of which is the clock's own, as "
            << kClockCase << " shows)";
    out << ".\n";
    ConsoleReporter::Finalize();
}

} // namespace bench
