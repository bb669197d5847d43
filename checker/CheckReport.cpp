// The check's problem lines and its summary.
#include "CheckReport.h"

#include <algorithm>
#include <set>

namespace checker {

// Collects problems as they are found and prints them sorted, with a summary line at the end. Add
// keeps the full problem and also records its place in two sets, which answer Has and HasFile and
// give the summary its file count. Texts are stored raw and pass through VisibleText when printed,
// so callers can quote file contents as they are.
std::string VisibleText(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            shown += c;
            continue;
        }
        char hex[8];
        // The unsigned byte matters here: a negative char would be widened to int and print as
        // FFFFFFEF instead of EF.
        std::snprintf(hex, sizeof hex, "<%02X>", byte);
        shown += hex;
    }
    return shown;
}

bool StartsWithByteOrderMark(const std::string& text) {
    return text.rfind(kByteOrderMark, 0) == 0;
}

std::string ByteOrderMarkText(const std::string& firstLine, const std::string& what) {
    // Expects a line that StartsWithByteOrderMark accepted: substr(3, 40) drops the mark's three
    // bytes and quotes up to 40 after them, and it throws on a line shorter than three.
    return "the file starts with a UTF-8 byte-order mark, the invisible bytes <EF><BB><BF> "
           "before \"" +
           firstLine.substr(3, 40) + "\": " + what +
           "; save the file without a byte-order mark (as ASCII or \"UTF-8 without BOM\")";
}

void CheckReport::Add(const std::string& file, int line, const std::string& text) {
    problems_.push_back(Problem{file, line, text});
    lines_.emplace(file, line);
    files_.insert(file);
}

bool CheckReport::Has(const std::string& file, int line) const {
    return lines_.count({file, line}) > 0;
}

bool CheckReport::HasFile(const std::string& file) const {
    return files_.count(file) > 0;
}

void CheckReport::Print(FILE* out) const {
    // Grouped by file, in line order; problems of one line keep the order found.
    std::vector<Problem> sorted = problems_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Problem& a, const Problem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    for (const Problem& p : sorted) {
        if (p.line > 0)
            std::fprintf(out, "%s:%d: %s\n", VisibleText(p.file).c_str(), p.line,
                         VisibleText(p.text).c_str());
        else
            std::fprintf(out, "%s: %s\n", VisibleText(p.file).c_str(), VisibleText(p.text).c_str());
    }
    // The two summaries count different things: files read when nothing was found, otherwise files
    // with a problem. Three problems, two of them in one file, give "3 problems in 2 files".
    if (problems_.empty())
        std::fprintf(out, "check: no problems in %d files\n", filesRead_);
    else
        std::fprintf(out, "check: %d problem%s in %zu file%s\n", Count(), Count() == 1 ? "" : "s",
                     files_.size(), files_.size() == 1 ? "" : "s");
}

} // namespace checker
