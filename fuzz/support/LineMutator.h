// Structure-aware mutation of line-oriented inputs, for the targets' custom mutators:
// an input is a list of lines, each line a row of fields (numbers and words between
// separators). A mutation inserts a well-formed line made from one of the target's
// templates, deletes, repeats, swaps or cuts lines, or edits one field as what it is:
// a number becomes one at a limit (0, the readers' bounds, denormal, infinite, NaN,
// huge, not a number at all), a word gains a dot, a slash, a separator or becomes one
// of the names the readers know. Now and then libFuzzer's own byte mutation edits one
// line, so that malformed inputs are still made, but most stay well formed.
//
// Templates are lines with fields in braces, filled at random when a template is used:
// {num} {int} {age} {pulse} {weight} {slot} {flag} {mass} {name} {code} {cargo}
// {station} {port} {key} {mods} {text} {steps} {dt} {warp} {coord} {word}. A template
// may hold several lines ("\n"). A template that starts with two blanks belongs to a
// block: it is put after a line whose first word is the template's `parent` word (or
// its block), if there is one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzsupport {

struct LineTemplate {
    const char* text;
    const char* parent = nullptr; // the first word of the block line it belongs after
};

struct LineGrammar {
    std::vector<LineTemplate> templates;
    size_t maxLines = 64;
    // Whether the last line ends with a line feed; not for a target that reads one line.
    bool lastLineEnded = true;
    // Whether the input's lines are a language of their own, whose lines the target
    // takes apart by words: byte edits, lines cut anywhere and lines moved in or out of
    // a block then mostly make lines the target drops, and come rarely; a line's leading
    // lower-case words (its keyword) are kept; and a repeated line is mostly one that
    // starts with "op ", an operation done twice in a row.
    bool wordsOnly = false;
};

// One mutation of the input in place; answers the new size (at most maxSize).
size_t MutateLines(const LineGrammar& grammar, uint8_t* data, size_t size, size_t maxSize,
                   unsigned seed);
// Lines of both inputs spliced: a run of the first's, a run of the second's, the rest of
// the first's.
size_t CrossOverLines(const uint8_t* a, size_t aSize, const uint8_t* b, size_t bSize, uint8_t* out,
                      size_t maxOut, unsigned seed);

// A template filled at random, for targets and tests that want well-formed lines.
std::string FillTemplate(const char* text, unsigned seed);

// The lines of a cargo file, shared by the targets that read cargo files.
const LineGrammar& CargoFileGrammar();

} // namespace fuzzsupport

// Defines the target's custom mutator and cross-over over the grammar `grammar`, a
// function answering a const LineGrammar&.
#define STATION_LINE_MUTATOR(grammar)                                                              \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,          \
                                              unsigned int seed) {                                 \
        return fuzzsupport::MutateLines(grammar(), data, size, maxSize, seed);                     \
    }                                                                                              \
    extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* a, size_t aSize, const uint8_t* b,  \
                                                size_t bSize, uint8_t* out, size_t maxOut,         \
                                                unsigned int seed) {                               \
        return fuzzsupport::CrossOverLines(a, aSize, b, bSize, out, maxOut, seed);                 \
    }
