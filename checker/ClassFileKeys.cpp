// The table of class file keys and the matching rules of their readers.
#include "ClassFileKeys.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace checker {

namespace {

// The cargo keys in the order the cargo reader tries them, then the simulator's.
const ClassFileKey kKeys[] = {
    {"MeshName", KeyReader::CargoSystem, false, false},
    {"zoForceName", KeyReader::CargoSystem, false, false},
    {"ZoDescription", KeyReader::CargoSystem, false, false},
    {"Mass", KeyReader::CargoSystem, false, false},
    {"ClassName", KeyReader::Simulator, false, false},
    {"Module", KeyReader::Simulator, false, false},
    {"Mass", KeyReader::Simulator, false, false},
    {"Size", KeyReader::Simulator, false, false},
    {"MeshName", KeyReader::Simulator, false, false},
    {"CrossSections", KeyReader::Simulator, false, false},
    {"PropellantResource", KeyReader::Simulator, false, true},
    {"MaxFuel", KeyReader::Simulator, false, false},
    {"TouchdownPoints", KeyReader::Simulator, false, false},
    {"COG_OverGround", KeyReader::Simulator, false, false},
    {"BEGIN_DOCKLIST", KeyReader::Simulator, true, false},
    {"END_DOCKLIST", KeyReader::Simulator, true, false},
    {"BEGIN_ATTACHMENT", KeyReader::Simulator, true, false},
    {"END_ATTACHMENT", KeyReader::Simulator, true, false},
    {"END_PARSE", KeyReader::Simulator, true, false},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The key less a number at its end, when the table's key of that name is numbered.
std::string_view WithoutNumber(std::string_view key) {
    size_t end = key.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(key[end - 1])))
        --end;
    return key.substr(0, end);
}

// Letters to change, add, drop or swap with their neighbour to make one word the other.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

} // namespace

const ClassFileKey* SimulatorKey(std::string_view key) {
    const std::string lower = Lower(key);
    const std::string unnumbered = Lower(WithoutNumber(key));
    const bool hasNumber = unnumbered.size() < lower.size() && lower[unnumbered.size()] != '0';
    for (const ClassFileKey& entry : kKeys) {
        if (entry.reader == KeyReader::CargoSystem) continue;
        const std::string name = Lower(entry.name);
        if (entry.numbered ? hasNumber && unnumbered == name : lower == name) return &entry;
    }
    return nullptr;
}

const ClassFileKey* CargoKeyOfLine(std::string_view line) {
    for (const ClassFileKey& entry : kKeys) {
        if (entry.reader != KeyReader::CargoSystem) continue;
        const size_t length = std::strlen(entry.name);
        if (line.compare(0, length, entry.name) == 0 &&
            line.find('=', length) != std::string_view::npos)
            return &entry;
    }
    return nullptr;
}

const ClassFileKey* NearKey(std::string_view key) {
    const std::string lower = Lower(WithoutNumber(key));
    if (lower.empty()) return nullptr;
    const ClassFileKey* nearest = nullptr;
    size_t best = lower.size() <= 5 ? 1 : 2;
    for (const ClassFileKey& entry : kKeys) {
        const size_t distance = EditDistance(lower, Lower(entry.name));
        if (distance <= best && (distance < best || !nearest)) {
            // Another case of a cargo key is a near miss too: the cargo system compares
            // with case.
            nearest = &entry;
            best = distance;
        }
    }
    return nearest;
}

} // namespace checker
