// Bounded text into fixed buffers: every copy and format stays inside its buffer,
// always terminates it, and reports the length kept.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// MinGW takes a plain "printf" format attribute as the Microsoft runtime's dialect; the
// formatting here is the C99 one on every platform.
#ifdef __MINGW32__
#define BOUNDED_TEXT_PRINTF gnu_printf
#else
#define BOUNDED_TEXT_PRINTF printf
#endif

namespace platform {

// printf into (buffer, size); returns the length written, clamped to size - 1.
size_t FormatText(char* buffer, size_t size, const char* format, ...)
    __attribute__((format(BOUNDED_TEXT_PRINTF, 3, 4)));
// The same with the arguments of a variadic caller.
size_t FormatTextV(char* buffer, size_t size, const char* format, va_list args)
    __attribute__((format(BOUNDED_TEXT_PRINTF, 3, 0)));

// Copies at most maxChars characters of source (and never more than size - 1);
// a null source gives the empty text. Returns the length copied.
size_t CopyText(char* buffer, size_t size, const char* source,
                size_t maxChars = static_cast<size_t>(-1));

// Appends like CopyText at the current end of the buffer.
size_t AppendText(char* buffer, size_t size, const char* source);

// Reads as fgets does, at most size - 1 bytes up to and with a line feed, and terminates
// them; returns how many bytes were read, 0 at the end of the file. Unlike strlen after
// fgets the count includes a NUL byte of the file, so that one cannot hide the line feed
// after it and join two lines.
size_t ReadLinePiece(FILE* file, char* buffer, size_t size);

// Length of text within size characters (a buffer that lacks a terminator counts as full).
size_t BoundedLength(const char* text, size_t size);

// The integer at the start of a text: leading blanks skipped (spaces only, or any white
// space when anyWhitespace is set), an optional sign, then the digits up to the first
// other character; no digits give 0. The value saturates at the range of int. When end is
// given it receives the position after the digits.
int ReadLeadingInteger(const char* text, const char** end = nullptr, bool anyWhitespace = false);

// Compares ASCII letters without regard to case; other bytes exactly.
int CompareNoCase(const char* a, const char* b);
int CompareNoCase(const char* a, const char* b, size_t n);

} // namespace platform
