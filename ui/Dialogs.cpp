// The input dialogs: the add-crew dialog, whose three boxes (name, age, function) are
// opened one per simulation step and which then adds the member, and the two boxes that
// set the oxygen and food consumption in months.
#include "ui/Dialogs.h"

#include "crew/CrewLimits.h"
#include "platform/BoundedText.h"

#include <algorithm>

namespace {

constexpr int kCrewBoxWidth = 30;
constexpr int kConsumptionBoxWidth = 4;
constexpr size_t kCrewEntryMinChars = 2;
constexpr size_t kCrewEntryMaxChars = 38;
constexpr size_t kConsumptionEntryMaxChars = 4;
static_assert(kCrewEntryMaxChars < kDialogTextChars, "an accepted entry fits its text");

constexpr int kNewCrewPulse = 70;
constexpr int kNewCrewWeightKg = 70;

// The simulator takes the titles as writable texts; it only reads them.
char nameBoxTitle[] = "Enter new crew's name (or escape)";
char ageBoxTitle[] = "Enter crew's age";
char functionBoxTitle[] = "Enter function (Capt,Sec,Vip,Sci,Doc,Tech,Crew,Pax)";
char oxygenBoxTitle[] = "Enter 02 consumption in month (0= disable to 100 month max)";
char foodBoxTitle[] = "Enter Food consumption in month (0= disable to 100 month max)";
static_assert(kMaxConsumptionMonths == 100.0, "the consumption boxes' titles name 100 months");

// The integer at the start of a typed text; long digit runs saturate instead of
// overflowing, and every caller clamps to a small range afterwards.
int LeadingInteger(const char* text) {
    return platform::ReadLeadingInteger(text, nullptr, /*anyWhitespace=*/true);
}

// Entries of the three crew boxes. The record's state says which box the text answers.
bool CrewEntry(void*, char* text, void* data) {
    if (!text || !data) return false;
    const size_t length = platform::BoundedLength(text, kCrewEntryMaxChars + 1);
    if (length < kCrewEntryMinChars || length > kCrewEntryMaxChars) return false;

    AddCrewDialog& dialog = *static_cast<AddCrewDialog*>(data);
    switch (dialog.state) {
    case DialogNameOpen:
        platform::CopyText(dialog.nameText, sizeof dialog.nameText, text);
        dialog.state = DialogNameReceived;
        break;
    case DialogAgeOpen:
        platform::CopyText(dialog.ageText, sizeof dialog.ageText, text);
        dialog.state = DialogAgeReceived;
        break;
    case DialogFunctionOpen:
        platform::CopyText(dialog.functionText, sizeof dialog.functionText, text);
        dialog.state = DialogFunctionReceived;
        break;
    default:
        break; // an entry the dialog no longer waits for is taken and dropped
    }
    return true;
}

// Months typed into a consumption box: the leading integer, brought into 0..100. Zero
// switches that reserve's consumption off.
bool ConsumptionEntry(char* text, void* data, ReserveKind reserve) {
    if (!text || !data) return false;
    const size_t length = platform::BoundedLength(text, kConsumptionEntryMaxChars + 1);
    if (length == 0 || length > kConsumptionEntryMaxChars) return false;
    const double months =
        std::clamp(static_cast<double>(LeadingInteger(text)), 0.0, kMaxConsumptionMonths);
    static_cast<StationControls*>(data)->SetConsumptionMonths(reserve, months);
    return true;
}

bool OxygenEntry(void*, char* text, void* data) {
    return ConsumptionEntry(text, data, ReserveKind::Oxygen);
}
bool FoodEntry(void*, char* text, void* data) {
    return ConsumptionEntry(text, data, ReserveKind::Food);
}

// The simulator holds one input box at a time and tells the caller nothing: a crew box
// asked for while another box is open comes up when that one closes.
void OpenCrewBox(AddCrewDialog& dialog, char* title, AddCrewDialogState openState) {
    dialog.state = openState;
    oapiOpenInputBox(title, CrewEntry, nullptr, kCrewBoxWidth, &dialog);
}

} // namespace

void StartAddCrewDialog(AddCrewDialog& dialog) {
    dialog = AddCrewDialog{};
    dialog.state = DialogArmed;
}

void ContinueAddCrewDialog(StationControls& station, AddCrewDialog& dialog) {
    switch (dialog.state) {
    case DialogArmed:
        OpenCrewBox(dialog, nameBoxTitle, DialogNameOpen);
        break;
    case DialogNameReceived:
        OpenCrewBox(dialog, ageBoxTitle, DialogAgeOpen);
        break;
    case DialogAgeReceived:
        OpenCrewBox(dialog, functionBoxTitle, DialogFunctionOpen);
        break;
    case DialogFunctionReceived: {
        dialog.state = DialogIdle;
        const int age = std::clamp(LeadingInteger(dialog.ageText), kNewCrewAgeMin, kNewCrewAgeMax);
        const int added = station.Crew().AddCrewMember(dialog.nameText, age, kNewCrewPulse,
                                                       kNewCrewWeightKg, dialog.functionText);
        if (added == 1)
            station.PostMessage("Crew \"%s\" aged %i added to vessel", dialog.nameText, age);
        else
            station.PostMessage("ERROR: Crew not added (vessel full?)");
        station.RebuildCrewLines();
        break;
    }
    default:
        break; // a box is open and the dialog waits for its entry
    }
}

void OpenConsumptionBox(StationControls& station, ReserveKind reserve) {
    if (reserve == ReserveKind::Oxygen)
        oapiOpenInputBox(oxygenBoxTitle, OxygenEntry, nullptr, kConsumptionBoxWidth, &station);
    else
        oapiOpenInputBox(foodBoxTitle, FoodEntry, nullptr, kConsumptionBoxWidth, &station);
}
