// Crew lines, cargo lines, help text and the last message: formatted on events so that
// the HUD only draws them.
#include "ui/HudText.h"

#include "crew/CrewIdentity.h"
#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kLivingPulse = 5; // a pulse of 5 or less is dead
static_assert(kHelpReadChars < kHelpLineChars);

// The identity description of a function code, "passenger" shown as "crew"; the code
// itself when the table has no description for it.
const char* FunctionText(const char* functionCode) {
    const char* description = FindCrewDescription(functionCode);
    if (!description || description[0] == '\0') return functionCode;
    if (std::strcmp(description, "passenger") == 0) return "crew";
    return description;
}

} // namespace

int RebuildCrewLines(CrewLines& lines, const CrewManager& crew) {
    const int members = crew.GetCrewCount();
    int living = 0;
    // The roster holds fewer members than there are lines; should it ever hold more,
    // every member is still counted but only the first lines are formatted.
    lines.count = members < 0 ? 0 : (members > kCrewLineCount ? kCrewLineCount : members);
    for (int i = 0; i < members; ++i) {
        const bool alive = crew.GetCrewPulseByIndex(i) > kLivingPulse;
        if (alive) ++living;
        if (i >= kCrewLineCount) continue;
        platform::FormatText(
            lines.lines[i], kCrewLineChars,
            alive ? "%s - %s  aged %i" : "%s - %s  aged %i (dead!!!)", crew.GetCrewNameByIndex(i),
            FunctionText(crew.GetCrewFunctionByIndex(i)), crew.GetCrewAgeByIndex(i));
    }
    return living;
}

void RebuildCargoLines(CargoLines& cargoLines, const CargoManager& cargo) {
    for (int slot = 0; slot < kCargoLineCount; ++slot) {
        // The slot's own record, read only: the cargo system's description query copies
        // into a buffer of its own, which a formatter has no business changing.
        const CargoSlot* aboard =
            cargo.IsCargoSlotOccupied(slot) == 1 ? cargo.GetSlot(slot) : nullptr;
        if (aboard) {
            platform::FormatText(cargoLines[slot], kCargoLineChars, "Cargo slot %i: %s (%.2fkg)",
                                 slot + 1, aboard->description, aboard->mass);
        } else {
            platform::FormatText(cargoLines[slot], kCargoLineChars, "Cargo slot %i: none",
                                 slot + 1);
        }
    }
}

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
