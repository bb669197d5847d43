// station-bench: the station module's benchmarks beside their floors, and the
// instruction counts of the cases that have them.
//
//   station-bench [Google Benchmark flags] [--instructions-file=FILE]
//       runs the benchmarks and ends with the table; FILE holds instruction counts to
//       put into it (bench/count-instructions.sh writes it).
//   station-bench --instructions [--iterations=N] [--only=TEXT]
//       runs N operations (default 1000) of each counted case (whose name holds TEXT)
//       and of its floor between callgrind client requests; meant to run under
//       valgrind --tool=callgrind.
#include "AllocationCounter.h"
#include "BenchWorld.h"
#include "Cases.h"
#include "TableReporter.h"
#include "sim/Records.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel);
extern "C" void ovcExit(VESSEL* vessel);

namespace {

// The counter must tell the module's allocations from the host's, or its counts mean
// nothing: the module allocates its station object in ovcInit, the host a long text.
void CheckAttribution() {
    bench::StartCounting();
    VESSEL* station = ovcInit(nullptr, 1);
    const bench::Allocations module = bench::StopCounting();
    ovcExit(station);
    sim::Event event;
    event.detail = "a text too long to be kept inside the string object itself";
    bench::StartCounting();
    const std::string line = sim::FormatEvent(event);
    const bench::Allocations host = bench::StopCounting();
    if (module.module != 1 || module.host != 0 || host.module != 0 || host.host == 0)
        bench::Fail("the allocation counter cannot tell the module from the host");
}

constexpr int kDefaultInstructionIterations = 1000;

// Takes our own flags out of argv, leaving Google Benchmark's.
struct Options {
    bool instructions = false;
    int iterations = kDefaultInstructionIterations;
    std::string instructionsFile;
    std::string only; // instruction counts of the cases whose name holds this text
};

Options TakeOptions(int& argc, char** argv) {
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--instructions") == 0)
            options.instructions = true;
        else if (std::strncmp(arg, "--iterations=", 13) == 0)
            options.iterations = std::atoi(arg + 13);
        else if (std::strncmp(arg, "--only=", 7) == 0)
            options.only = arg + 7;
        else if (std::strncmp(arg, "--instructions-file=", 20) == 0)
            options.instructionsFile = arg + 20;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Options options = TakeOptions(argc, argv);
    bench::SetCodeOwners(reinterpret_cast<const void*>(&ovcInit),
                         reinterpret_cast<const void*>(&oapiGetVesselCount));
    CheckAttribution();
    bench::RegisterAllCases();

    if (options.instructions) {
        if (!bench::detail::CanCountInstructions())
            std::fprintf(stderr, "station-bench: built without valgrind/callgrind.h, so the "
                                 "operations run but nothing is counted\n");
        if (options.iterations <= 0) options.iterations = kDefaultInstructionIterations;
        for (const bench::InstructionCase& c : bench::InstructionCases()) {
            if (c.name.find(options.only) == std::string::npos) continue;
            std::printf("counting %s\n", c.name.c_str());
            std::fflush(stdout);
            c.run(options.iterations);
        }
        return 0;
    }

    benchmark::AddCustomContext("sizeof(ShuttlePB)", std::to_string(sizeof(ShuttlePB)) +
                                                         " bytes (limit " +
                                                         std::to_string(128 * 1024) + ")");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::TableReporter reporter(options.instructionsFile);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nsizeof(ShuttlePB) = %zu bytes\n", sizeof(ShuttlePB));
    benchmark::Shutdown();
    return 0;
}
