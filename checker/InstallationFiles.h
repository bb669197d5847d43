// The installation's files as the checker reads and names them: the names a file search
// finds, a file's lines, and text compared as the simulator compares it.
#pragma once

#include <string>
#include <vector>

namespace checker {

// The names that the platform's file search finds for a pattern, in its order.
std::vector<std::string> FindNames(const char* pattern);
// The lines of a file of the installation without their line ends; empty when it
// cannot be read.
std::vector<std::string> FileLines(const std::string& windowsPath);
std::string Quoted(const std::string& text);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

} // namespace checker
