// The check's problem lines and its summary.
#include "CheckReport.h"

#include <algorithm>
#include <set>

namespace runner {

// Gathers the problems of a check in the order found and prints them grouped by file, with a
// summary last. The checks call Add, or AddOnce, which asks Has first, and count their files with
// FileRead. Print sorts a copy, so the order found is kept.
void CheckReport::Add(const std::string& file, int line, const std::string& text) {
    problems_.push_back(Problem{file, line, text});
}

bool CheckReport::Has(const std::string& file, int line) const {
    for (const Problem& p : problems_)
        if (p.file == file && p.line == line) return true;
    return false;
}

void CheckReport::Print(FILE* out) const {
    // Grouped by file, in line order; problems of one line keep the order found.
    std::vector<Problem> sorted = problems_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Problem& a, const Problem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    // A set, so that a file with several problems counts once in the summary.
    std::set<std::string> files;
    for (const Problem& p : sorted) {
        files.insert(p.file);
        if (p.line > 0)
            std::fprintf(out, "%s:%d: %s\n", p.file.c_str(), p.line, p.text.c_str());
        else
            std::fprintf(out, "%s: %s\n", p.file.c_str(), p.text.c_str());
    }
    // The two summaries count different things: files read when all is well, otherwise only files
    // with problems, as in "3 problems in 2 files".
    if (problems_.empty())
        std::fprintf(out, "check: no problems in %d files\n", filesRead_);
    else
        std::fprintf(out, "check: %d problem%s in %zu file%s\n", Count(), Count() == 1 ? "" : "s",
                     files.size(), files.size() == 1 ? "" : "s");
}

} // namespace runner
