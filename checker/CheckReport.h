// The problems that `station-sim check` finds, one line each:
//   FILE:LINE: what is wrong and what to do
//   FILE: what is wrong and what to do          (a problem of the whole file)
// FILE is relative to the installation, with "/" between folders.
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace checker {

// Text of a file as a problem line can show it: a byte below 32 (a tab, a carriage
// return), 127 and every byte of 128 or more is written as <XX> in hex, so that what
// the reader trips over is seen ("<EF><BB><BF>BEGIN_DESC", "Food<09>crate").
std::string VisibleText(const std::string& text);

// The UTF-8 byte-order mark that some editors write at the start of a file: the readers
// take it as the start of the first line's text.
constexpr const char kByteOrderMark[] = "\xEF\xBB\xBF";
bool StartsWithByteOrderMark(const std::string& text);
// The problem line's text for a file that starts with it; `what` says what the reader
// then misses ("the station does not find the ZoDescription entry of line 1").
std::string ByteOrderMarkText(const std::string& firstLine, const std::string& what);

class CheckReport {
  public:
    // line 0: the problem is the whole file's.
    void Add(const std::string& file, int line, const std::string& text);
    // Adds the problem unless one was given for this line already.
    void AddOnce(const std::string& file, int line, const std::string& text) {
        if (!Has(file, line)) Add(file, line, text);
    }
    // Whether a problem was already given for this line.
    bool Has(const std::string& file, int line) const;
    // Whether a problem was given for the file, at any line.
    bool HasFile(const std::string& file) const;
    void FileRead() { ++filesRead_; }

    int Count() const { return static_cast<int>(problems_.size()); }
    // Every problem in the order found, then the summary line.
    void Print(FILE* out) const;

  private:
    struct Problem {
        std::string file;
        int line;
        std::string text;
    };
    std::vector<Problem> problems_;
    // The places given so far, so that asking about one costs the same however many
    // problems were found before it.
    std::set<std::pair<std::string, int>> lines_;
    std::set<std::string> files_;
    int filesRead_ = 0;
};

} // namespace checker
