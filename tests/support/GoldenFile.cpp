#include "support/GoldenFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace testsupport {

namespace {

// The lines of a text without their line ends. A carriage return is shown, and a last
// line without a line end says so, so that a text differing only in its line ends
// shows the lines where it does.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line + "  (no line end)");
    return lines;
}

enum class Edit { Keep, Remove, Add };

struct Step {
    Edit edit;
    size_t a, b; // line numbers from 0 in the expected and the actual text
};

// The shortest edit from `a` to `b` by their longest common subsequence, after the
// lines they start and end alike with are set aside (so that a large text with a small
// change costs little).
std::vector<Step> EditSteps(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const size_t n = a.size() - head - tail, m = b.size() - head - tail;

    // common[i][j]: the longest common subsequence of a[head + i ..] and b[head + j ..].
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = a[head + i] == b[head + j]
                               ? common[i + 1][j + 1] + 1
                               : std::max(common[i + 1][j], common[i][j + 1]);

    std::vector<Step> steps;
    for (size_t k = 0; k < head; ++k)
        steps.push_back({Edit::Keep, k, k});
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[head + i] == b[head + j]) {
            steps.push_back({Edit::Keep, head + i++, head + j++});
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            steps.push_back({Edit::Remove, head + i++, head + j});
        } else {
            steps.push_back({Edit::Add, head + i, head + j++});
        }
    }
    for (size_t k = 0; k < tail; ++k)
        steps.push_back({Edit::Keep, head + n + k, head + m + k});
    return steps;
}

std::string ReadFile(const std::string& path, bool* opened) {
    std::ifstream in(path, std::ios::binary);
    *opened = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string GoldenFolder() {
    return STATION_SOURCE_DIR "/tests/golden/";
}

bool UpdatingGoldenFiles() {
    return std::getenv("STATION_UPDATE_GOLDEN") != nullptr;
}

std::string LineDiff(const std::string& expected, const std::string& actual, int context) {
    if (expected == actual) return "";
    const std::vector<std::string> a = SplitLines(expected), b = SplitLines(actual);
    const std::vector<Step> steps = EditSteps(a, b);
    const size_t around = static_cast<size_t>(std::max(context, 0));

    std::string out;
    size_t at = 0;
    while (at < steps.size()) {
        // The next change, and the hunk from `around` lines before it to `around` lines
        // after the last change that follows within twice that.
        size_t first = at;
        while (first < steps.size() && steps[first].edit == Edit::Keep)
            ++first;
        if (first == steps.size()) break;
        size_t last = first;
        for (size_t k = first; k < steps.size() && k <= last + 2 * around; ++k)
            if (steps[k].edit != Edit::Keep) last = k;
        const size_t begin = first - std::min(first - at, around);
        const size_t end = std::min(steps.size(), last + 1 + around);

        size_t lengthA = 0, lengthB = 0;
        for (size_t k = begin; k < end; ++k) {
            lengthA += steps[k].edit != Edit::Add;
            lengthB += steps[k].edit != Edit::Remove;
        }
        // A hunk that holds no line of a side starts, as diff writes it, after the line
        // before it.
        const size_t startA = steps[begin].a + (lengthA ? 1 : 0);
        const size_t startB = steps[begin].b + (lengthB ? 1 : 0);
        out += "@@ -" + std::to_string(startA) + "," + std::to_string(lengthA) + " +" +
               std::to_string(startB) + "," + std::to_string(lengthB) + " @@\n";
        for (size_t k = begin; k < end; ++k) {
            const Step& s = steps[k];
            if (s.edit == Edit::Keep) out += " " + a[s.a] + "\n";
            if (s.edit == Edit::Remove) out += "-" + a[s.a] + "\n";
            if (s.edit == Edit::Add) out += "+" + b[s.b] + "\n";
        }
        at = end;
    }
    return out;
}

::testing::AssertionResult MatchesGoldenFile(const std::string& name, const std::string& actual) {
    const std::string path = GoldenFolder() + name;
    if (UpdatingGoldenFiles()) {
        std::error_code ignored; // a folder that cannot be made fails the write below
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        out.close();
        if (!out) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess();
    }
    bool opened = false;
    const std::string golden = ReadFile(path, &opened);
    if (!opened)
        return ::testing::AssertionFailure()
               << "no golden file tests/golden/" << name
               << "\nTo write it: cmake --build build --target update-golden";
    if (golden == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "not as tests/golden/" << name << " holds it:\n--- tests/golden/" << name
           << "\n+++ this build\n"
           << LineDiff(golden, actual)
           << "If the change is meant, run: cmake --build build --target update-golden";
}

} // namespace testsupport
