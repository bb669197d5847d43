// The benchmarks' report: Google Benchmark's console lines as they come, then one table
// in Markdown that puts each case beside its floor: CPU time per operation, the floor's,
// their ratio, the time per vessel of the scans, the allocations per operation of the
// module and of the host, the instruction counts (when a file of them is given, as
// bench/count-instructions.sh writes it) and whether the case met its target.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class TableReporter : public benchmark::ConsoleReporter {
  public:
    // `instructionsFile`: lines "NAME<TAB>instructions per operation"; empty for none.
    explicit TableReporter(std::string instructionsFile);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    struct Result {
        double cpuNs = 0;   // per operation; wall time for cases timed by hand
        double floorNs = 0; // per operation of the floor, measured beside it; 0: none
        double floorAllocs = -1;
        double allocs = -1; // -1: not counted
        double hostAllocs = -1;
    };

    void ReadInstructions();
    std::string Row(const std::string& name, const Result& result) const;

    std::string instructionsFile_;
    std::map<std::string, double> instructions_;
    std::vector<std::string> order_; // names of the cases, floors excluded, as they ran
    std::map<std::string, Result> results_;
};

} // namespace bench
