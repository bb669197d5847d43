// The problems that `station-sim check` finds, one line each:
//   FILE:LINE: what is wrong and what to do
//   FILE: what is wrong and what to do          (a problem of the whole file)
// FILE is relative to the installation, with "/" between folders.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace runner {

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
    int filesRead_ = 0;
};

} // namespace runner
