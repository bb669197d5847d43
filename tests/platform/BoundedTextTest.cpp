// Bounded copies and lengths: what is kept, what is returned, and that nothing is read
// or written beyond the limits given.
#include "platform/BoundedText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Tables of cases and a few single calls drive the copy, append, length and integer-reading
// functions, and each result is compared with a literal expectation. The copy checks look at both
// the text left behind and the returned count, since either could be wrong alone. The tests share
// no state.
TEST(BoundedTextTest, CopyKeepsWhatFitsTheBufferAndTheLimit) {
    struct Case {
        const char* source;
        size_t size;
        size_t maxChars;
        const char* kept;
        const char* why;
    };
    // The size counts the terminator but maxChars does not: size 4 keeps three characters, while a
    // limit of 2 keeps two. The cast -1 is the largest size_t, so there only the buffer limits the
    // copy.
    const Case cases[] = {
        {"abcdef", 16, static_cast<size_t>(-1), "abcdef", "fits"},
        {"abcdef", 4, static_cast<size_t>(-1), "abc", "cut at the buffer, terminated"},
        {"abcdef", 16, 2, "ab", "cut at the limit"},
        {"abcdef", 3, 5, "ab", "the buffer is the tighter bound"},
        {"abcdef", 1, 5, "", "room for the terminator only"},
        {"", 8, 5, "", "empty source"},
        {nullptr, 8, 5, "", "null source is the empty text"},
        {"abc", 8, 0, "", "no characters wanted"},
    };
    for (const Case& c : cases) {
        char buffer[16];
        // The filler makes a stray write or a missing terminator show. No case may give a size
        // above 16, the real length of the array.
        std::memset(buffer, 'x', sizeof buffer);
        const size_t n = platform::CopyText(buffer, c.size, c.source, c.maxChars);
        EXPECT_STREQ(buffer, c.kept) << c.why;
        EXPECT_EQ(n, std::strlen(c.kept)) << c.why;
        for (size_t i = c.size; i < sizeof buffer; ++i)
            EXPECT_EQ(buffer[i], 'x') << c.why << ": written beyond the buffer at " << i;
    }
    // With size 0 there is no room even for a terminator, so the byte must stay as it was.
    char untouched = 'x';
    EXPECT_EQ(platform::CopyText(&untouched, 0, "abc"), 0u);
    EXPECT_EQ(untouched, 'x');
}

TEST(BoundedTextTest, LengthStopsAtTheTerminatorOrTheSize) {
    // A source without a terminator within the limit is read only up to the limit.
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(platform::BoundedLength(unterminated, sizeof unterminated), 4u);
    EXPECT_EQ(platform::BoundedLength("ab\0cd", 5), 2u);
    EXPECT_EQ(platform::BoundedLength(nullptr, 5), 0u);
    char copy[8];
    EXPECT_EQ(platform::CopyText(copy, sizeof copy, unterminated, sizeof unterminated), 4u);
    EXPECT_STREQ(copy, "abcd");

    char line[8] = "abc";
    // The result is the whole length afterwards: 3 present plus 4 that fit, with the eighth byte
    // for the terminator.
    EXPECT_EQ(platform::AppendText(line, sizeof line, "defghij"), 7u);
    EXPECT_STREQ(line, "abcdefg");
    // Copying a text onto its own later part, as a line that drops its first characters.
    char text[16] = "prefix:rest";
    EXPECT_EQ(platform::CopyText(text, sizeof text, text + 7), 4u);
    EXPECT_STREQ(text, "rest");
}

TEST(ReadLeadingInteger, ReadsSignAndDigitsUpToTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        int value;
        int consumed;
    } cases[] = {
        {"500,Fuel,", 500, 3},
        {"  42x", 42, 4},
        {"-7,", -7, 2},
        {"+3", 3, 2},
        {"abc", 0, 0},
        {"", 0, 0},
        {"99999999999", INT_MAX, 11},
        {"-99999999999", INT_MIN, 12},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        EXPECT_EQ(platform::ReadLeadingInteger(c.text, &end), c.value) << c.text;
        // Blanks and sign count as consumed, so "  42x" gives 4. An overflowing number is clamped,
        // yet its digits are all passed over.
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
    }
}

TEST(ReadLeadingInteger, SkipsOtherWhiteSpaceOnlyWhenAsked) {
    EXPECT_EQ(platform::ReadLeadingInteger("\t 12"), 0) << "a tab ends the blanks";
    EXPECT_EQ(platform::ReadLeadingInteger("\t\n 12", nullptr, true), 12);
    EXPECT_EQ(platform::ReadLeadingInteger(nullptr), 0);
}

} // namespace
