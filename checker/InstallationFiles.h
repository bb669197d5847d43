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
// The first of these lines that holds a carriage return not followed by a line feed (a
// file saved with CR-only line ends reads as one long line), or 0.
int BareCarriageReturnLine(const std::vector<std::string>& lines);
// The problem line's text for such a file; `what` says what the reader then misses.
std::string BareCarriageReturnText(const std::string& what);
std::string Quoted(const std::string& text);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

} // namespace checker
