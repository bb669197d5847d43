// The in-game help text, read into the help lines once at start-up.
#include "ui/HudText.h"

#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstring>

static_assert(kHelpReadChars < kHelpLineChars);

void LoadHelpText(HelpLines& helpText, const char* path, HelpTextReport* report) {
    HelpTextReport scratch;
    HelpTextReport& r = report ? *report : scratch;
    r = HelpTextReport{};
    for (auto& line : helpText)
        line[0] = '\0';
    FILE* file = platform::OpenFile(path, "r");
    if (!file) return;
    r.opened = true;
    // Each read takes at most 499 characters, so a longer physical line continues in the
    // next slot.
    int physicalLine = 0;
    bool endOfFile = false;
    bool lineEnded = true;
    for (auto& line : helpText) {
        size_t length = platform::ReadLinePiece(file, line, kHelpReadChars + 1);
        if (length == 0) {
            endOfFile = true;
            break;
        }
        if (lineEnded) ++physicalLine;
        // A NUL byte would hide the rest of its line: it is shown as a blank.
        for (size_t i = 0; i < length; ++i)
            if (line[i] == '\0') line[i] = ' ';
        // A read that filled up on the CR of a CR LF pair: text mode would have read the
        // pair as one line feed within this piece, so take the LF into it.
        if (length == kHelpReadChars && line[length - 1] == '\r') {
            const int next = std::fgetc(file);
            if (next == '\n') {
                line[length - 1] = '\n';
            } else if (next != EOF) {
                std::ungetc(next, file);
            }
        }
        lineEnded = length > 0 && line[length - 1] == '\n';
        if (!lineEnded) {
            if (r.firstLongLine == 0 && length == kHelpReadChars) r.firstLongLine = physicalLine;
            continue;
        }
        line[--length] = '\0';
        // A file written with CR LF line ends reads as it does where text mode drops the CR.
        if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
    }
    // Only asked for by the check: whether text is left after the last help line.
    if (report && !endOfFile && std::fgetc(file) != EOF)
        r.firstLineNotShown = physicalLine + (lineEnded ? 1 : 0);
    std::fclose(file);
}
