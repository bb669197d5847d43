// The line and field mutations of the structure-aware targets.
#include "support/LineMutator.h"
#include "support/FuzzStation.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>

// Edits a fuzzing input as a list of lines, so that most results still parse. MutateLines splits
// the buffer, applies one to three weighted edits to the list and has Join write whole lines back;
// CrossOverLines splits two inputs and joins a splice of them in the same way. New lines come from
// a grammar's templates, whose braces Fill replaces with values that Pick draws from the pools
// below, while MutateField uses Fields to find the part of a line to replace. One generator,
// seeded per call, is passed by reference through all of this, so adding or moving a draw changes
// what later draws give for the same seed. The function declared here is libFuzzer's own byte
// mutation, used for one of the edits.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzzsupport {

namespace {

using Random = std::minstd_rand;

// Half of the picks are one of the pool's first three values, which are the usual ones,
// so that most inputs stay well formed; the other half any value, limits included.
template <size_t N> const char* Pick(Random& random, const char* const (&pool)[N]) {
    // The favoured half indexes 0 to 2 whatever N is, so a shorter pool would be read past its
    // end.
    static_assert(N >= 3);
    // In a pool of 41 values, each of the first three comes up with a chance of 1/6 + 1/82, about
    // 18 percent, and each other one with 1/82. The order of a pool is therefore part of its
    // meaning.
    return random() % 2 ? pool[random() % 3] : pool[random() % N];
}

// Usual numbers first, then numbers at the readers' limits and past them, and texts that are no
// number at all.
const char* const kNumbers[] = {"12",
                                "50",
                                "6",
                                "0",
                                "1",
                                "-1",
                                "100",
                                "100.01",
                                "99.99",
                                "0.5",
                                "1e308",
                                "-1e308",
                                "1e-320",
                                "4.9e-324",
                                "-1e-320",
                                "2.2250738585072014e-308",
                                "1e-300",
                                "inf",
                                "-inf",
                                "nan",
                                "-nan",
                                "1e999",
                                "-1e999",
                                "2147483647",
                                "2147483648",
                                "-2147483649",
                                "",
                                "abc",
                                "12abc",
                                "0x10",
                                "1e-5",
                                "3.4e38",
                                "3.5e38",
                                "-0",
                                "00000000000000000000000000000000000000000000000007",
                                "+5",
                                ".5",
                                "5.",
                                "1e",
                                "0.00001",
                                "9999999999999999999999"};
const char* const kIntegers[] = {"1",           "0", "-1", "2",          "7",
                                 "8",           "9", "12", "100",        "2147483647",
                                 "-2147483648", "",  "x",  "4294967296", "99999999999"};
const char* const kAges[] = {"35", "41",  "29",  "0",   "1",  "17", "18",
                             "99", "100", "140", "141", "-1", ""};
const char* const kPulses[] = {"70", "72", "68", "0", "1", "5", "6", "180", "181", "-5", ""};
const char* const kWeights[] = {"60", "80", "70", "4", "5", "300", "301", "0", "-1", ""};
const char* const kSlots[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "12", "13", "-1", ""};
// The repeated "1" is a weight: it fills two of the three favoured places. The last entries test
// how a reader treats trailing letters and a leading blank.
const char* const kFlags[] = {"1", "1", "0", "2", "-1", "", "x", "1x", " 1"};
const char* const kMasses[] = {"500",   "480",   "100", "0",          "1", "9900", "9999",
                               "10000", "10001", "-1",  "2147483647", "",  "1e3",  "450000"};
// Names with the bytes that mean something to a reader: dots, slashes, separators.
const char* const kNames[] = {"Ann_Lee",
                              "Bo",
                              "Cy",
                              "Dee",
                              "Eve",
                              "Mary",
                              "John",
                              "A.B",
                              "a/b",
                              "a\\b",
                              "x,y",
                              "a-b",
                              "",
                              "_",
                              "Ann Lee",
                              "semi;colon",
                              "Vask_Capt",
                              "VaskTISS2",
                              "12345",
                              "Name_With_Underscores_And_More_Than_Thirty_Eight_Chars",
                              "Thirty_Three_Characters_Long_Nam"};
const char* const kCodes[] = {"Capt", "Doc", "Tech", "Surg",  "Tech", "Sec", "",   "Pax",
                              "Cmdr", "Bot", "Rob",  "ABCDE", "a;b",  "-",   "Sec"};
const char* const kCargo[] = {"FuelTank",
                              "FoodCrate",
                              "OxygenTank",
                              "CargoSpaceTrashR34",
                              "Dot.v2",
                              ".\\FuelTank",
                              "Dot.v2.cfg",
                              "FuelTank.cfg",
                              "ZOLB\\Cargos\\FuelTank",
                              "a/b",
                              "x,y",
                              "..\\Tender",
                              "Missing",
                              "Fuzz",
                              "F.u.z.z",
                              "Crate-1",
                              "A_Very_Long_Cargo_Name_Of_Forty_Characters_"};
// The last two are alike in their first 33 characters, all that a transfer vessel's
// name holds of the station it is sent to.
const char* const kStations[] = {"ISS",
                                 "ISS2",
                                 "ISS3",
                                 "ISS",
                                 "ISS2",
                                 "Station_With_A_Name_Longer_Than_33_Chars",
                                 "Station_With_A_Name_Longer_Than_33_Chars_B"};
// Three zeros in the favoured places give port 0 a chance of 1/2 + 1/2 * 3/9, two in three, so
// that most docking lines name the same port.
const char* const kPorts[] = {"0", "0", "0", "1", "2", "3", "4", "5", "-1"};
const char* const kKeys[] = {"E",  "1",  "9",  "E",  "2", "S", "NumMinus", "NumPlus", "M",
                             "F5", "F6", "F7", "F8", "9", "9", "Up",       "Down",    "C",
                             "O",  "F",  "G",  "R",  "L", "D", "0xff"};
// An empty pick leaves a trailing blank after the key, which a reader splitting by words ignores.
// Four empty entries of eight make a plain key come up three times in four.
const char* const kModifiers[] = {"", "", "", "", "shift", "ctrl", "shift ctrl", "alt"};
const char* const kTexts[] = {"Bob", "07",     "150", "abc",    "Captain", "x",   "12",
                              "0",   "-3",     "Pax", "1e-320", "nan",     "inf", "",
                              "2.5", "Dot.v2", "a,b", "A-b",    "Sci"};
const char* const kSteps[] = {"1", "1", "1", "2", "3", "10", "30", "0"};
// The world target accepts lengths above 1e-6 and up to 10, so "10" is used as it stands and
// "1e-9" falls back to 0.1.
const char* const kStepLengths[] = {"0.1", "0.1", "0.05", "0.01", "0.25", "1", "10", "1e-9"};
const char* const kWarps[] = {"1", "10", "100", "1000", "100000", "0.1", "300", "10000", "30000"};
// Cargo vessels about one station: the usual swarm holds more than a station's slots.
const char* const kSwarms[] = {"40", "30", "60", "1", "0", "33", "45"};
// The world target's offset reader turns "nan" into 0, but takes "1e6" as it is.
const char* const kCoords[] = {"0", "1", "-1", "10", "-10", "30", "-30", "100", "1e6", "nan"};
const char* const kWords[] = {"VASKCREW",       "O2_TANK",   "FOOD_TANK",     "CFG_MONTH_O2",
                              "CFG_MONTH_FOOD", "SAVEVAR00", "ZOLB",          "@@",
                              "STATUS",         "RPOS",      "DOCKINFO",      "ATTACHED",
                              "Mass",           "MeshName",  "ZoDescription", "zoForceName"};
// Bytes inserted into a word.
const char kSeparators[] = ".\\/,-_;:@ ";

// Writes the lines into `out` and answers the bytes used. It stops at the first line that does not
// fit whole, so no line is cut in half and everything after that line is dropped, even a shorter
// one that would fit.
size_t Join(const std::vector<std::string>& lines, uint8_t* out, size_t maxSize,
            bool lastLineEnded = true) {
    size_t n = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool ended = lastLineEnded || i + 1 < lines.size();
        // The line feed counts only where one is written. For "ab" and "cde" with maxSize 6, the
        // first takes 3 bytes and the second would need 3 + 3 + 1 = 7, so 3 is answered; with the
        // last line unended it needs 6 and fits.
        if (n + line.size() + (ended ? 1 : 0) > maxSize) break;
        std::memcpy(out + n, line.data(), line.size());
        n += line.size();
        if (ended) out[n++] = '\n';
    }
    return n;
}

// Copies the text and replaces each {field} by a value from its pool, from left to right. Values
// go straight to the result and are not scanned again, so a brace in a pool value would stay as
// text.
std::string Fill(const char* text, Random& random) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (*c != '{') {
            out += *c;
            continue;
        }
        const char* end = std::strchr(c, '}');
        if (!end) {
            // A brace that is never closed is plain text: the rest of the template is copied with
            // it.
            out += c;
            break;
        }
        const std::string field(c + 1, end);
        // Leaves `c` on the closing brace; the loop's own increment then steps past it.
        c = end;
        // A field name that matches no branch adds nothing and raises no error. A new field needs
        // its branch here as well as its pool, or it silently vanishes from the made line.
        if (field == "num")
            out += Pick(random, kNumbers);
        else if (field == "int")
            out += Pick(random, kIntegers);
        else if (field == "age")
            out += Pick(random, kAges);
        else if (field == "pulse")
            out += Pick(random, kPulses);
        else if (field == "weight")
            out += Pick(random, kWeights);
        else if (field == "slot")
            out += Pick(random, kSlots);
        else if (field == "flag")
            out += Pick(random, kFlags);
        else if (field == "mass")
            out += Pick(random, kMasses);
        else if (field == "name")
            out += Pick(random, kNames);
        else if (field == "code")
            out += Pick(random, kCodes);
        else if (field == "cargo")
            out += Pick(random, kCargo);
        else if (field == "station")
            out += Pick(random, kStations);
        else if (field == "port")
            out += Pick(random, kPorts);
        else if (field == "key")
            out += Pick(random, kKeys);
        else if (field == "mods")
            out += Pick(random, kModifiers);
        else if (field == "text")
            out += Pick(random, kTexts);
        else if (field == "steps")
            out += Pick(random, kSteps);
        else if (field == "dt")
            out += Pick(random, kStepLengths);
        else if (field == "warp")
            out += Pick(random, kWarps);
        else if (field == "swarm")
            out += Pick(random, kSwarms);
        else if (field == "coord")
            out += Pick(random, kCoords);
        else if (field == "word")
            out += Pick(random, kWords);
    }
    return out;
}

// Signs and "e" are included so that "-1e-5" stays one run. The test looks at single characters,
// so a run need not be a valid number.
bool NumberChar(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' ||
           c == 'e' || c == 'E';
}

// The fields of a line: runs of number characters that hold a digit, and runs of
// letters (with digits and underscores inside).
struct Field {
    // Byte offsets into the line that was scanned; they hold only until that line changes.
    size_t start, length;
    bool number;
};

// Scans once from left to right, so the fields are in order and do not overlap. "VASKCREW
// Capt-Bob-60-68-90" gives the words VASKCREW, Capt and Bob and the single number field
// "-60-68-90", because a minus is also a number character.
std::vector<Field> Fields(const std::string& line) {
    std::vector<Field> fields;
    size_t i = 0;
    while (i < line.size()) {
        const unsigned char c = line[i];
        // A sign or a point starts a number only when a digit comes right after it: "-5" is one
        // field, but in "-.5" the minus is skipped and the field is ".5". The casts matter because
        // the ctype functions are undefined for negative char values.
        if (std::isdigit(c) || ((c == '-' || c == '.' || c == '+') && i + 1 < line.size() &&
                                std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
            size_t j = i + 1;
            while (j < line.size() && NumberChar(line[j]))
                ++j;
            fields.push_back({i, j - i, true});
            i = j;
        } else if (std::isalpha(c) || c == '_') {
            size_t j = i + 1;
            while (j < line.size() &&
                   (std::isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_'))
                ++j;
            const std::string word = line.substr(i, j - i);
            // These two words are edited as numbers. Only the exact lower-case spelling counts,
            // and a sign before them stays outside the field.
            fields.push_back({i, j - i, word == "nan" || word == "inf"});
            i = j;
        } else {
            ++i;
        }
    }
    return fields;
}

// Skips leading blanks, so a block line answers its key too; a blank line answers an empty string.
// Only a blank ends the word, not a line feed, which matters for the raw template texts passed in
// here.
std::string FirstWord(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ')
        ++j;
    return line.substr(i, j - i);
}

void InsertTemplate(const LineGrammar& grammar, std::vector<std::string>& lines, Random& random) {
    // Also keeps the modulo below from dividing by zero.
    if (grammar.templates.empty()) return;
    const LineTemplate& t = grammar.templates[random() % grammar.templates.size()];
    std::vector<std::string> made;
    {
        // Filled first and split afterwards, so a template with line feeds becomes several entries
        // of the list, which later edits can treat one by one.
        const std::string filled = Fill(t.text, random);
        made = SplitLines(reinterpret_cast<const uint8_t*>(filled.data()), filled.size());
    }
    // One more place than there are lines, so the end is possible too.
    size_t at = lines.empty() ? 0 : random() % (lines.size() + 1);
    if (t.parent) {
        // After a line of its parent block, or after the block's header.
        std::vector<size_t> places;
        for (size_t i = 0; i < lines.size(); ++i) {
            const bool header = FirstWord(lines[i]) == t.parent;
            // An indented line belongs to the block only if the line just before it was accepted,
            // which is when the last place equals i. For "station A", "  x", "op step", "  y" the
            // places are 1 and 2; "  y" is not counted, as "op step" ended the block.
            const bool inBlock =
                !lines[i].empty() && lines[i][0] == ' ' && !places.empty() && places.back() == i;
            if (header || inBlock) places.push_back(i + 1);
        }
        if (!places.empty()) {
            at = places[random() % places.size()];
        } else {
            // No block to hold it: a block header of the grammar comes first.
            for (const LineTemplate& h : grammar.templates)
                if (!h.parent && FirstWord(h.text) == t.parent) {
                    // The first matching template in the grammar's order is used, so its position
                    // there decides which header is made. If the grammar has none, the line goes
                    // in without a header.
                    made.insert(made.begin(), Fill(h.text, random));
                    break;
                }
        }
    }
    lines.insert(lines.begin() + static_cast<long>(at), made.begin(), made.end());
}

// Replaces one field, chosen evenly among those of the line, and leaves the text around it
// untouched.
void MutateField(std::string& line, Random& random, bool keepKeyword) {
    std::vector<Field> fields = Fields(line);
    // In a language of its own, a line's leading lower-case words say what the line is:
    // they stay, and its arguments change.
    if (keepKeyword && !line.empty() && line[0] != ' ') {
        auto keyword = [&](const Field& f) {
            for (size_t i = f.start; i < f.start + f.length; ++i)
                if (!std::islower(static_cast<unsigned char>(line[i]))) return false;
            return true;
        };
        // "op step 3 0.1" keeps "op step" and offers 3 and 0.1. Stripping stops at the first field
        // that is not all lower case, so in "station ISS dock 0 0 ISS2" the word "dock" can still
        // be changed.
        while (!fields.empty() && keyword(fields.front()))
            fields.erase(fields.begin());
        // A line of keywords alone, such as "op save", stays as it is; appending a number below
        // would damage it.
        if (fields.empty()) return;
    }
    if (fields.empty()) {
        line += Pick(random, kNumbers);
        return;
    }
    const Field& f = fields[random() % fields.size()];
    std::string replacement;
    if (f.number) {
        switch (random() % 4) {
        case 0:
            // Gives -10000 to 9999. The generator's values are unsigned, so the cast has to come
            // before the subtraction or small values would wrap round.
            replacement = std::to_string(static_cast<long>(random() % 20000) - 10000);
            break;
        case 1:
            // Glues a second number on: "12" may become "1250", or "12-1", which is no longer one
            // number.
            replacement = line.substr(f.start, f.length) + Pick(random, kNumbers);
            break;
        default:
            replacement = Pick(random, kNumbers);
        }
    } else {
        std::string word = line.substr(f.start, f.length);
        switch (random() % 5) {
        case 0:
        case 1:
            // The place may be before the first or after the last character. The size less one
            // leaves out the array's terminating zero, which would otherwise be inserted as a
            // byte.
            word.insert(random() % (word.size() + 1), 1,
                        kSeparators[random() % (sizeof kSeparators - 1)]);
            break;
        case 2:
            word = Pick(random, kCargo);
            break;
        case 3:
            word = Pick(random, kNames);
            break;
        default:
            word = Pick(random, kWords);
        }
        replacement = word;
    }
    line.replace(f.start, f.length, replacement);
}

} // namespace

// A generator of its own makes the result depend on nothing but the text and the seed.
std::string FillTemplate(const char* text, unsigned seed) {
    Random random(seed);
    return Fill(text, random);
}

// Each round edits the list that the round before left. The buffer is written only at the end.
size_t MutateLines(const LineGrammar& grammar, uint8_t* data, size_t size, size_t maxSize,
                   unsigned seed) {
    Random random(seed);
    std::vector<std::string> lines = SplitLines(data, size);
    const int rounds = 1 + static_cast<int>(random() % 3);
    // Shares of the mutations, in percent: insert, field, delete, repeat, swap, cut after
    // the key, cut anywhere, indent, bytes.
    static const int kLines[] = {30, 25, 8, 8, 5, 5, 3, 5, 11};
    // Each row needs nine shares that add up to 100, in the order of the cases below.
    static const int kWords[] = {36, 30, 9, 12, 6, 4, 1, 1, 1};
    const int* shares = grammar.wordsOnly ? kWords : kLines;
    for (int round = 0; round < rounds; ++round) {
        int pick = static_cast<int>(random() % 100);
        int kind = 0;
        // Subtracts shares until the pick falls inside one. With the line shares, 60 becomes 30,
        // then 5, which is below 8: a deletion. With the word shares, 60 becomes 24, below 30: a
        // field edit. Stopping at 8 keeps the index inside the row.
        while (kind < 8 && pick >= shares[kind])
            pick -= shares[kind++];
        const size_t n = lines.size();
        // Every other kind draws a line modulo n, so an empty list can only be inserted into.
        if (n == 0) kind = 0;
        // A full list shrinks instead of growing. The limit is tested before the edit, so a
        // template of several lines can still take the list past it; later rounds or calls then
        // turn inserts and repeats into deletions.
        if (n >= grammar.maxLines && (kind == 0 || kind == 3)) kind = 2;
        switch (kind) {
        case 0:
            InsertTemplate(grammar, lines, random);
            break;
        case 1:
            MutateField(lines[random() % n], random, grammar.wordsOnly);
            break;
        case 2:
            lines.erase(lines.begin() + static_cast<long>(random() % n));
            break;
        case 3: {
            // In a language of its own, mostly an operation done twice in a row.
            size_t i = random() % n;
            // Three times in four the repeat is limited to "op " lines. If there are none, the
            // line drawn above is repeated.
            if (grammar.wordsOnly && random() % 4 != 0) {
                std::vector<size_t> operations;
                for (size_t j = 0; j < n; ++j)
                    if (lines[j].rfind("op ", 0) == 0) operations.push_back(j);
                if (!operations.empty()) i = operations[random() % operations.size()];
            }
            // The copy lands right beside its original. The standard requires insert to work when
            // the value is an element of the same vector.
            lines.insert(lines.begin() + static_cast<long>(i), lines[i]);
            break;
        }
        case 4:
            // Both draws may give the same line, and the round then changes nothing.
            std::swap(lines[random() % n], lines[random() % n]);
            break;
        case 5: {
            // The value taken away: the key alone.
            std::string& line = lines[random() % n];
            const size_t lead = line.find_first_not_of(' ');
            // The search starts behind the indentation, so "  O2_TANK 12" is cut at index 9 and
            // becomes "  O2_TANK". A line without a blank after its key is left alone.
            const size_t blank =
                lead == std::string::npos ? std::string::npos : line.find(' ', lead);
            if (blank != std::string::npos) line.erase(blank);
            break;
        }
        case 6: {
            std::string& line = lines[random() % n];
            // The cut is always before the end, so at least one character goes, possibly all of
            // them.
            if (!line.empty()) line.erase(random() % line.size());
            break;
        }
        case 7: {
            // A line moved into the block of another one, or out of it.
            std::string& line = lines[random() % n];
            // In a line of nothing but blanks the search finds no end, and the erase clears it
            // all.
            if (!line.empty() && line[0] == ' ')
                line.erase(0, line.find_first_not_of(' '));
            else
                line.insert(0, "  ");
            break;
        }
        default: {
            std::string& line = lines[random() % n];
            std::vector<uint8_t> bytes(line.begin(), line.end());
            // Room for the bytes to grow: a line of 10 bytes gets 64, one of 40 gets 96. An empty
            // line still gets a buffer to be filled.
            const size_t limit = std::max<size_t>(bytes.size() * 2 + 16, 64);
            bytes.resize(limit);
            // Given the old length and the full room, it edits in place and answers the new
            // length; only that many bytes go back into the line.
            const size_t made = LLVMFuzzerMutate(bytes.data(), line.size(), limit);
            line.assign(bytes.begin(), bytes.begin() + static_cast<long>(made));
            // An entry must stay a single line. A line feed left inside it would split it in two
            // when the output is read again, behind the back of the line count.
            line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
        }
        }
    }
    // Writing over the input is possible because the lines are strings with their own copies of
    // the bytes.
    return Join(lines, data, maxSize, grammar.lastLineEnded);
}

size_t CrossOverLines(const uint8_t* a, size_t aSize, const uint8_t* b, size_t bSize, uint8_t* out,
                      size_t maxOut, unsigned seed) {
    Random random(seed);
    const std::vector<std::string> first = SplitLines(a, aSize), second = SplitLines(b, bSize);
    std::vector<std::string> lines;
    // May be 0 or the full count, so the second input's run can also land before or after all of
    // the first.
    const size_t cut = first.empty() ? 0 : random() % (first.size() + 1);
    lines.insert(lines.end(), first.begin(), first.begin() + static_cast<long>(cut));
    if (!second.empty()) {
        const size_t from = random() % second.size();
        // The run holds at least one line and ends at the last at most: with 5 lines and from = 3,
        // `to` is 4 or 5.
        const size_t to = from + 1 + random() % (second.size() - from);
        lines.insert(lines.end(), second.begin() + static_cast<long>(from),
                     second.begin() + static_cast<long>(to));
    }
    lines.insert(lines.end(), first.begin() + static_cast<long>(cut), first.end());
    // The grammar's line limit is not applied here, only maxOut. When space runs out, lines are
    // lost from the end, so the first input's tail goes first.
    return Join(lines, out, maxOut);
}

// Built on the first call and kept for the rest of the program, so the reference stays valid. No
// template names a parent, so each goes in at any place, and the default flags select the line
// shares with their larger part of byte edits.
const LineGrammar& CargoFileGrammar() {
    static const LineGrammar grammar{
        {
            {"ZoDescription = {text}"},
            {"Mass = {mass}"},
            {"Mass = {num}"},
            {"Size = {num}"},
            {"MeshName = {cargo}"},
            {"zoForceName = {word}"},
            {"BEGIN_ATTACHMENT\nP  0 0 0  0 1 0  0 0 1  ZOLBCG\nEND_ATTACHMENT"},
            {"P  {coord} {coord} {coord}  0 1 0  0 0 1  {word}"},
            {"; {text}"},
        },
        24};
    return grammar;
}

} // namespace fuzzsupport
