// Bounded formatting and copying into fixed buffers.
#include "platform/BoundedText.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace platform {

size_t FormatText(char* buffer, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const size_t length = FormatTextV(buffer, size, format, args);
    va_end(args);
    return length;
}

size_t FormatTextV(char* buffer, size_t size, const char* format, va_list args) {
    if (!buffer || size == 0) return 0;
    const int written = std::vsnprintf(buffer, size, format, args);
    // A negative result is a formatting error, after which the buffer's contents can't be relied
    // on, so it is made the empty text.
    if (written < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // vsnprintf returns the length the whole text would have had, not what was kept: 12 characters
    // into a buffer of 8 give 12 here and 7 to the caller.
    const size_t length = static_cast<size_t>(written);
    return length < size ? length : size - 1;
}

size_t CopyText(char* buffer, size_t size, const char* source, size_t maxChars) {
    if (!buffer || size == 0) return 0;
    size_t n = 0;
    if (source) {
        // The length first, then one copy: the HUD copies and measures its lines on
        // every frame, and the library's search and copy take them many bytes at a time.
        n = BoundedLength(source, maxChars < size - 1 ? maxChars : size - 1);
        // memmove lets the source overlap the buffer, as when a text is shifted within itself.
        std::memmove(buffer, source, n);
    }
    buffer[n] = '\0';
    return n;
}

size_t AppendText(char* buffer, size_t size, const char* source) {
    const size_t used = BoundedLength(buffer, size);
    // A full buffer, or one without a terminator (used equals size), is left as it is; this also
    // keeps size - used at 2 or more below.
    if (used + 1 >= size) return used;
    return used + CopyText(buffer + used, size - used, source);
}

size_t BoundedLength(const char* text, size_t size) {
    if (!text) return 0;
    const void* end = std::memchr(text, '\0', size);
    return end ? static_cast<size_t>(static_cast<const char*>(end) - text) : size;
}

namespace {
int UpperAscii(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}
} // namespace

size_t ReadLinePiece(FILE* file, char* buffer, size_t size) {
    if (size == 0) return 0;
    size_t length = 0;
    while (length + 1 < size) {
        const int c = std::getc(file);
        if (c == EOF) break;
        buffer[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[length] = '\0';
    return length;
}

int ReadLeadingInteger(const char* text, const char** end, bool anyWhitespace) {
    const char* at = text ? text : "";
    while (*at == ' ' || (anyWhitespace && (*at == '\t' || *at == '\n' || *at == '\r' ||
                                            *at == '\v' || *at == '\f')))
        ++at;
    bool negative = false;
    if (*at == '+' || *at == '-') {
        negative = (*at == '-');
        ++at;
    }
    long long value = 0;
    while (*at >= '0' && *at <= '9') {
        // Digits past the range are still consumed, so that end lands after the whole number, but
        // the value stops growing and can't overflow. The + 1 lets 2147483648 through, which
        // negated is exactly INT_MIN.
        if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (*at - '0');
        ++at;
    }
    // A sign without digits stays consumed: "-x" gives 0 with end at the x.
    if (end) *end = at;
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int CompareNoCase(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const int ca = UpperAscii(static_cast<unsigned char>(a[i]));
        const int cb = UpperAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
        // Both texts end here. If only one had ended, its 0 would already have compared as
        // smaller: "ab" against "abc" gives -1.
        if (ca == 0) return 0;
    }
    return 0;
}

int CompareNoCase(const char* a, const char* b) {
    // The largest size_t sets no practical limit, so both texts must be terminated unless they
    // differ earlier.
    return CompareNoCase(a, b, static_cast<size_t>(-1));
}

} // namespace platform
