// Display lines built without printf: the digits of integers and of fixed-point numbers,
// the latter rounded from the double's exact binary value as printf rounds it.
#include "ui/LineBuilder.h"

#include "platform/BoundedText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxExactDecimals = 3;
// Below this every double is an integer mantissa of 53 bits over a power of two of at
// least 2^-1, so the scaled mantissa fits 64 bits and the shift below is never 0.
constexpr double kExactLimit = 4503599627370496.0; // 2^52
constexpr uint64_t kPowersOfTen[kMaxExactDecimals + 1] = {1, 10, 100, 1000};
constexpr size_t kDigitsChars = 24; // a sign and every digit of a 64-bit number

// The digits of value, without a sign, at the end of `digits`; returns the first one.
char* WriteDigits(uint64_t value, char* end) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// magnitude × 10^decimals rounded to the nearest integer, an exact half to the even one,
// for a finite magnitude below 2^52: it is mantissa × 2^-shift exactly (read from its
// bits), and the scaled mantissa is split at the binary point without losing a bit.
uint64_t ScaledAndRounded(double magnitude, int decimals) {
    const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52) & 0x7FF;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    // Subnormal numbers have no hidden bit and the exponent of the smallest normal one.
    const uint64_t mantissa = biasedExponent == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int shift = 1075 - (biasedExponent == 0 ? 1 : biasedExponent); // >= 1 below 2^52
    const uint64_t scaled = mantissa * kPowersOfTen[decimals];
    if (shift >= 64) return 0; // scaled < 2^63 <= half of 2^shift: below one half
    const uint64_t whole = scaled >> shift;
    const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    return (rest > half || (rest == half && (whole & 1))) ? whole + 1 : whole;
}

} // namespace

LineBuilder::LineBuilder(char* buffer, size_t size) : buffer_(buffer), size_(buffer ? size : 0) {
    if (size_ > 0) buffer_[0] = '\0';
}

LineBuilder& LineBuilder::Int(long long value, int width) {
    char digits[kDigitsChars];
    char* end = digits + sizeof digits;
    const bool negative = value < 0;
    // The magnitude as unsigned, so that the most negative value has one too.
    const uint64_t magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* first = WriteDigits(magnitude, end);
    const int used = static_cast<int>(end - first) + (negative ? 1 : 0);
    if (negative) Append("-", 1);
    for (int zeros = width - used; zeros > 0; --zeros)
        Append("0", 1);
    Append(first, static_cast<size_t>(end - first));
    return *this;
}

LineBuilder& LineBuilder::Fixed(double value, int decimals) {
    if (!std::isfinite(value) || !(std::fabs(value) < kExactLimit) || decimals < 0 ||
        decimals > kMaxExactDecimals) {
        // Beyond what the display shows: printf itself.
        char text[512];
        platform::FormatText(text, sizeof text, "%.*f", decimals, value);
        return Text(text);
    }
    const uint64_t scaled = ScaledAndRounded(std::fabs(value), decimals);
    const uint64_t unit = kPowersOfTen[decimals];
    char digits[kDigitsChars];
    char* end = digits + sizeof digits;
    // printf writes the sign of a negative number, and of a negative zero, even when the
    // digits round to zero.
    if (std::signbit(value)) Append("-", 1);
    char* first = WriteDigits(scaled / unit, end);
    Append(first, static_cast<size_t>(end - first));
    if (decimals > 0) {
        char fraction[kMaxExactDecimals + 1];
        uint64_t rest = scaled % unit;
        fraction[0] = '.';
        for (int i = decimals; i > 0; --i) {
            fraction[i] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
        Append(fraction, static_cast<size_t>(decimals) + 1);
    }
    return *this;
}
