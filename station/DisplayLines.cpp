// The crew and cargo lines of the HUD, formatted from the managers on events.
#include "station/DisplayLines.h"

#include "crew/CrewIdentity.h"
#include "platform/BoundedText.h"

#include <cstring>

namespace {

constexpr int kLivingPulse = 5; // a pulse of 5 or less is dead

// The identity description of a function code, "passenger" shown as "crew"; the code
// itself when the table has no description for it.
const char* FunctionText(const char* functionCode) {
    const char* description = FindCrewDescription(functionCode);
    if (!description || description[0] == '\0') return functionCode;
    if (std::strcmp(description, "passenger") == 0) return "crew";
    return description;
}

} // namespace

int FormatCrewLines(CrewLines& lines, const CrewManager& crew) {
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

void FormatCargoLines(CargoLines& cargoLines, const CargoManager& cargo) {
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
