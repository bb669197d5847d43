// Test support: a text split into its lines, without their line ends (a last line without
// one counts too). Header only, so that the fuzz targets, which take a few of the support
// files, have it as well.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace testsupport
