// Reading and writing the parts of a scenario file.
#include "sim/ScenarioFile.h"

#include "sim/Bodies.h"
#include "sim/Text.h"

#include <sstream>

namespace sim {

namespace {

// Compares the whole first word, so an end keyword followed by more text still matches, while a
// longer word that merely begins with it does not.
bool StartsWithWordNoCase(std::string_view line, std::string_view word) {
    const std::vector<std::string> words = SplitWords(line);
    return !words.empty() && EqualNoCase(words[0], word);
}

std::string LineError(int number, const std::string& reason) {
    return "line " + std::to_string(number) + ": " + reason;
}

} // namespace

// An unknown name gives 0 and leaves canonicalName untouched; a null canonicalName is allowed.
// Callers use 0 as the sign of an unknown body.
double BodyRadius(const std::string& name, std::string* canonicalName) {
    const BodyData* b = FindBody(name);
    if (!b) return 0;
    if (canonicalName) *canonicalName = b->name;
    return b->radiusM;
}

// The result is reset first, so nothing from an earlier parse survives. After a failure it holds
// the parts read up to that point.
bool ParseScenarioText(const std::string& text, ScenarioFile* out, std::string* error) {
    *out = ScenarioFile{};
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // getline removes only the line feed, so files with Windows line ends would otherwise
            // keep a carriage return on each line.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }

    // Returns false so that a caller can report and leave in one statement; error may be null.
    auto fail = [&](int number, const std::string& reason) {
        if (error) *error = LineError(number, reason);
        return false;
    };

    size_t i = 0;
    while (i < lines.size()) {
        // i counts from 0 and reported lines from 1. i moves past the keyword line before the
        // branches run, so each block loop starts on its first inner line and must leave i just
        // after its end line.
        const int number = static_cast<int>(i) + 1;
        std::string_view line = lines[i];
        const size_t comment = line.find(';');
        const std::string_view bare =
            Trim(comment == std::string_view::npos ? line : line.substr(0, comment));
        ++i;
        if (bare.empty()) continue;
        const std::vector<std::string> words = SplitWords(bare);
        const std::string& keyword = words[0];

        if (EqualNoCase(keyword, "BEGIN_DESC")) {
            out->hasDescription = true;
            for (;; ++i) {
                // A missing end line is reported at the BEGIN line, since the search has by then
                // run to the end of the file.
                if (i >= lines.size()) return fail(number, "BEGIN_DESC without END_DESC");
                if (EqualNoCase(Trim(lines[i]), "END_DESC")) break;
                out->description.push_back(lines[i]);
            }
            ++i;
        } else if (EqualNoCase(keyword, "BEGIN_ENVIRONMENT")) {
            for (;; ++i) {
                if (i >= lines.size())
                    return fail(number, "BEGIN_ENVIRONMENT without END_ENVIRONMENT");
                const std::string_view env = Trim(lines[i]);
                if (EqualNoCase(env, "END_ENVIRONMENT")) break;
                if (env.empty()) continue;
                const std::vector<std::string> words = SplitWords(env);
                // Only the exact shapes "Body NAME" and "Date MJD x" are interpreted. A line of
                // another shape is kept as text, and hasDate stays false without an MJD date.
                if (EqualNoCase(words[0], "Body") && words.size() == 2) {
                    // Stores the name as the body table spells it, not as the file does.
                    if (BodyRadius(words[1], &out->bodyName) == 0)
                        return fail(static_cast<int>(i) + 1, "unknown body \"" + words[1] + "\"");
                } else if (EqualNoCase(words[0], "Date") && words.size() == 3 &&
                           EqualNoCase(words[1], "MJD")) {
                    if (!ParseNumber(words[2], &out->mjd))
                        return fail(static_cast<int>(i) + 1, "bad date \"" + words[2] + "\"");
                    out->hasDate = true;
                } else {
                    // Blank lines were skipped above, so each stored line has at least one word.
                    // FormatScenarioHead relies on this when it takes the first word without a
                    // check.
                    out->environment.emplace_back(env);
                }
            }
            ++i;
        } else if (EqualNoCase(keyword, "BEGIN_FOCUS")) {
            for (;; ++i) {
                if (i >= lines.size()) return fail(number, "BEGIN_FOCUS without END_FOCUS");
                const std::vector<std::string> words = SplitWords(lines[i]);
                if (!words.empty() && EqualNoCase(words[0], "END_FOCUS")) break;
                // The last Ship line wins, and other lines in this block are dropped.
                if (words.size() == 2 && EqualNoCase(words[0], "Ship")) out->focus = words[1];
            }
            ++i;
        } else if (EqualNoCase(keyword, "BEGIN_SHIPS")) {
            // No step in the loop header: a vessel takes up several lines, so the body moves i
            // itself, past the head line and later past END.
            for (;;) {
                if (i >= lines.size()) return fail(number, "BEGIN_SHIPS without END_SHIPS");
                const int headNumber = static_cast<int>(i) + 1;
                std::string_view head = lines[i];
                const size_t headComment = head.find(';');
                if (headComment != std::string_view::npos) head = head.substr(0, headComment);
                head = Trim(head);
                ++i;
                if (EqualNoCase(head, "END_SHIPS")) break;
                // The simulator takes every line here for a vessel: a blank one would be
                // a vessel without a name, which ends it.
                if (head.empty())
                    return fail(headNumber, "a blank line in BEGIN_SHIPS is a vessel without a "
                                            "name: the simulator ends");
                // NAME:CLASS; without a colon the class is the name. The class is taken as
                // it stands after the colon, blanks and all.
                const size_t colon = head.find(':');
                ShipBlock ship;
                // Only the first colon splits: "A:B:C" gives the name A and the class "B:C".
                // Without a colon, substr up to npos takes the whole line.
                ship.name = std::string(head.substr(0, colon));
                ship.className = colon == std::string_view::npos
                                     ? ship.name
                                     : std::string(head.substr(colon + 1));
                ship.lineNumber = headNumber;
                for (;; ++i) {
                    if (i >= lines.size())
                        return fail(headNumber, "vessel " + ship.name + " has no END line");
                    std::string_view body = lines[i];
                    const size_t c = body.find(';');
                    // The comment is cut only for this test, so "END ; done" closes the vessel
                    // while stored lines keep their comments.
                    if (EqualNoCase(Trim(c == std::string_view::npos ? body : body.substr(0, c)),
                                    "END"))
                        break;
                    // Reaching END_SHIPS here means the vessel's END was left out. Stopping now
                    // blames the right vessel instead of taking the rest of the file as its lines.
                    if (EqualNoCase(Trim(body), "END_SHIPS"))
                        return fail(headNumber, "vessel " + ship.name + " has no END line");
                    ship.lines.push_back(lines[i]);
                }
                ++i;
                out->ships.push_back(std::move(ship));
            }
        } else if (keyword.size() > 6 &&
                   EqualNoCase(std::string_view(keyword).substr(0, 6), "BEGIN_")) {
            const std::string endWord = "END_" + keyword.substr(6);
            // i is already past the BEGIN line, so that line is at i - 1. It is stored with the
            // END line so that the block can be written back whole.
            std::vector<std::string> block{lines[i - 1]};
            for (;; ++i) {
                if (i >= lines.size()) return fail(number, keyword + " without " + endWord);
                block.push_back(lines[i]);
                if (StartsWithWordNoCase(lines[i], endWord)) break;
            }
            ++i;
            out->otherBlocks.push_back(std::move(block));
        } else {
            return fail(number, "unexpected line \"" + std::string(bare) + "\"");
        }
    }
    return true;
}

// Date and focus come from the arguments, not from head, so a save shows the current state rather
// than the loaded one.
std::string FormatScenarioHead(const ScenarioFile& head, const std::string& bodyName, double mjd,
                               const std::string& focus) {
    std::string out;
    if (head.hasDescription) {
        out += "BEGIN_DESC\n";
        for (const std::string& line : head.description)
            out += line + "\n";
        out += "END_DESC\n\n";
    }
    // The simulator's environment: its planetary system, then the date. The body is
    // the one the vessels' STATUS lines name.
    (void)bodyName;
    out += "BEGIN_ENVIRONMENT\n";
    // Two passes over the kept lines put System ahead of the date wherever it stood in the file; a
    // default is written when there is none.
    bool hasSystem = false;
    for (const std::string& line : head.environment)
        hasSystem = hasSystem || EqualNoCase(SplitWords(line)[0], "System");
    if (!hasSystem) out += "  System Sol\n";
    for (const std::string& line : head.environment)
        if (EqualNoCase(SplitWords(line)[0], "System")) out += "  " + line + "\n";
    // One unit in the tenth decimal of a day is about 8.6 microseconds.
    out += "  Date MJD " + FormatFixed(mjd, 10) + "\n"; // the simulator writes ten decimals
    // The remaining lines follow in their old order. They were stored trimmed, so the indent is
    // added again.
    for (const std::string& line : head.environment)
        if (!EqualNoCase(SplitWords(line)[0], "System")) out += "  " + line + "\n";
    out += "END_ENVIRONMENT\n\n";
    // With no focus vessel the whole block is left out, rather than written with an empty name.
    if (!focus.empty()) out += "BEGIN_FOCUS\n  Ship " + focus + "\nEND_FOCUS\n\n";
    for (const auto& block : head.otherBlocks) {
        // These lines already include their BEGIN and END lines and their own indentation.
        for (const std::string& line : block)
            out += line + "\n";
        out += "\n";
    }
    return out;
}

} // namespace sim
