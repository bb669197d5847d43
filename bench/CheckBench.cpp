// `station-sim check` over a cargo file of many lines, each a problem of its own ("Mass
// = 1" given again and again), beside one pass that reads the same file into its lines:
// the least the check has to do. Each problem is asked about in a set, not compared
// with every earlier one, so the check's time stays a small multiple of the pass's as
// the file grows.
#include "BenchWorld.h"
#include "Cases.h"

#include "checker/CheckParts.h"
#include "checker/CheckReport.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {

constexpr const char* kCargoFile = "Config/Vessels/ZOLB/Cargos/Many.cfg";

class CheckManyLines {
  public:
    explicit CheckManyLines(int lines) {
        char folder[] = "/tmp/station-bench-check-XXXXXX";
        if (!mkdtemp(folder)) Fail("no temporary folder");
        root_ = folder;
        if (std::system(("mkdir -p '" + root_ + "/Config/Vessels/ZOLB/Cargos'").c_str()) != 0)
            Fail("no cargo folder");
        FILE* file = std::fopen((root_ + "/" + kCargoFile).c_str(), "w");
        if (!file) Fail("cannot write the cargo file");
        std::fputs("ZoDescription = Many\n", file);
        for (int i = 0; i < lines; ++i)
            std::fputs("Mass = 1\n", file);
        std::fclose(file);
        if (chdir(root_.c_str()) != 0) Fail("cannot enter the temporary folder");
    }
    ~CheckManyLines() {
        if (chdir("/") == 0) (void)std::system(("rm -rf '" + root_ + "'").c_str());
    }

    // The check's readers of class and cargo files, as `station-sim check` runs them
    // when no station can be made.
    void Module() {
        checker::CheckReport report;
        checker::CheckCargoFiles(nullptr, report);
        checker::CheckClassFiles(report);
        if (report.Count() == 0) Fail("the check found nothing in the cargo file");
    }

    // Every line of the file read into a string of its own.
    void Floor() {
        std::vector<std::string> lines;
        FILE* file = std::fopen(kCargoFile, "rb");
        if (!file) Fail("cannot read the cargo file");
        std::string line;
        for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        std::fclose(file);
        if (lines.empty()) Fail("the cargo file is empty");
    }

  private:
    std::string root_;
};

} // namespace

void RegisterCheckCases() {
    for (int lines : {500, 4000})
        RegisterPair<CheckManyLines>("Check/cargo-file/" + std::to_string(lines),
                                     {.noAllocations = false}, lines);
}

} // namespace bench
