// Small text helpers of the host.
#include "sim/Text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cerrno>

namespace sim {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

// The result points into the caller's text and is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        // After trailing blanks start equals i at the end of the text; the test keeps an empty
        // word from being added.
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ParseNumber(std::string_view text, double* value) {
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    const std::string s(Trim(text));
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    // Rejects leftovers such as "1.5x", values out of range, and the words "inf" and "nan" that
    // strtod accepts. The caller's value is then unchanged.
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

bool ParseInt(std::string_view text, long* value) {
    const std::string s(Trim(text));
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // Base 0 lets the prefix choose: "0x1F" is 31, "010" is octal 8.
    const long v = std::strtol(s.c_str(), &end, 0);
    if (end != s.c_str() + s.size() || errno == ERANGE) return false;
    *value = v;
    return true;
}

std::string FormatFixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // A small negative can round to zero: -0.0004 with 3 decimals prints "-0.000", which is
    // returned as "0.000".
    if (text[0] == '-') {
        bool zero = true;
        for (const char* p = text + 1; *p; ++p)
            if (*p != '0' && *p != '.') zero = false;
        if (zero) return std::string(text + 1);
    }
    return text;
}

std::string FormatShort(double value) {
    char text[64];
    // Takes the fewest digits, from 6 up, that read back as the same value. 1234567 fails at 6
    // digits as 1.23457e+06 and succeeds at 7; 17 digits are enough for every finite double.
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

} // namespace sim
