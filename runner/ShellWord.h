// Words of a shell command line as the runner prints them for the user to paste: a word
// that the shell would take apart or expand is put in single quotes.
// Header only, so that the tests can read it without the runner.
#pragma once

#include <string>

namespace runner {

inline std::string ShellWord(const std::string& word) {
    if (word.empty()) return "''";
    bool plain = true;
    for (unsigned char c : word) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '/' ||
                          c == ',' || c == ':' || c == '=' || c == '+' || c == '@' || c == '%';
        if (!safe) plain = false;
    }
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace runner
