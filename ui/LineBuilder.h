// A display line built piece by piece in a fixed buffer, for the lines the HUD formats
// on every frame: texts, integers and fixed-point numbers written exactly as printf's
// "%s", "%i", "%0Ni" and "%.Nf" write them, without going through printf, whose
// floating-point conversion costs many times the drawing of the line.
//
//   char line[512];
//   LineBuilder(line, sizeof line).Text("Oxygen tank level: ").Fixed(o2Level, 2).Text("%");
//
// Like platform::FormatText, the buffer always holds a terminated text, cut at its last
// character when the line is longer; Length() is the length kept.
#pragma once

#include <cstddef>
#include <cstring>

class LineBuilder {
  public:
    // Starts an empty line in (buffer, size); a null buffer or a size of 0 takes nothing.
    LineBuilder(char* buffer, size_t size);

    // "%s"; null appends nothing. Inline, so that the length of a literal is known where
    // it is written and its copy is a few moves.
    LineBuilder& Text(const char* text) {
        if (text) Append(text, std::strlen(text));
        return *this;
    }
    // "%i", or with width > 0 "%0<width>i": zeros after the sign up to that width.
    LineBuilder& Int(long long value, int width = 0);
    // "%.<decimals>f", the nearest such number, an exact half to the even digit.
    LineBuilder& Fixed(double value, int decimals);

    size_t Length() const { return length_; }

  private:
    void Append(const char* text, size_t count) {
        if (size_ == 0) return;
        const size_t room = size_ - 1 - length_;
        const size_t n = count < room ? count : room;
        std::memcpy(buffer_ + length_, text, n);
        length_ += n;
        buffer_[length_] = '\0';
    }

    char* buffer_;
    size_t size_;
    size_t length_ = 0;
};
