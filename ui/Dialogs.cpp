// The input dialogs: the add-crew dialog, whose three boxes (name, age, function) are
// opened one per simulation step and which then adds the member, and the two boxes that
// set the oxygen and food consumption in months.
#include "platform/BoundedText.h"
#include "station/ShuttlePB.h"

#include <algorithm>

namespace {

constexpr int kCrewBoxWidth = 30;
constexpr int kConsumptionBoxWidth = 4;
constexpr size_t kCrewEntryMinChars = 2;
constexpr size_t kCrewEntryMaxChars = 38;
constexpr size_t kConsumptionEntryMaxChars = 4;
static_assert(kCrewEntryMaxChars < kDialogTextChars, "an accepted entry fits its text");

constexpr int kMinCrewAge = 5;
constexpr int kMaxCrewAge = 100;
constexpr int kNewCrewPulse = 70;
constexpr int kNewCrewWeightKg = 70;
constexpr double kMaxConsumptionMonths = 100;

// The simulator takes the titles as writable texts; it only reads them.
char nameBoxTitle[] = "Enter new crew's name (or escape)";
char ageBoxTitle[] = "Enter crew's age";
char functionBoxTitle[] = "Enter function (Capt,Sec,Vip,Sci,Doc,Tech,Crew,Pax)";
char oxygenBoxTitle[] = "Enter 02 consumption in month (0= disable to 100 month max)";
char foodBoxTitle[] = "Enter Food consumption in month (0= disable to 100 month max)";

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
bool ConsumptionEntry(char* text, void* data, Reserve reserve) {
    if (!text || !data) return false;
    const size_t length = platform::BoundedLength(text, kConsumptionEntryMaxChars + 1);
    if (length == 0 || length > kConsumptionEntryMaxChars) return false;
    const double months =
        std::clamp(static_cast<double>(LeadingInteger(text)), 0.0, kMaxConsumptionMonths);
    static_cast<ShuttlePB*>(data)->SetConsumptionMonths(reserve, months);
    return true;
}

bool OxygenEntry(void*, char* text, void* data) {
    return ConsumptionEntry(text, data, Reserve::Oxygen);
}
bool FoodEntry(void*, char* text, void* data) {
    return ConsumptionEntry(text, data, Reserve::Food);
}

// The simulator holds one input box at a time and tells the caller nothing: a crew box
// asked for while another box is open comes up when that one closes.
void OpenCrewBox(AddCrewDialog& dialog, char* title, AddCrewDialogState openState) {
    dialog.state = openState;
    oapiOpenInputBox(title, CrewEntry, nullptr, kCrewBoxWidth, &dialog);
}

} // namespace

void ShuttlePB::StartAddCrewDialog() {
    addCrewDialog = AddCrewDialog{};
    addCrewDialog.state = DialogArmed;
}

void ShuttlePB::AdvanceAddCrewDialog() {
    // The common case of every step, answered before anything else.
    if (addCrewDialog.state == DialogIdle) return;
    switch (addCrewDialog.state) {
    case DialogArmed:
        OpenCrewBox(addCrewDialog, nameBoxTitle, DialogNameOpen);
        break;
    case DialogNameReceived:
        OpenCrewBox(addCrewDialog, ageBoxTitle, DialogAgeOpen);
        break;
    case DialogAgeReceived:
        OpenCrewBox(addCrewDialog, functionBoxTitle, DialogFunctionOpen);
        break;
    case DialogFunctionReceived: {
        addCrewDialog.state = DialogIdle;
        const int age = std::clamp(LeadingInteger(addCrewDialog.ageText), kMinCrewAge, kMaxCrewAge);
        const int added = crew.AddCrewMember(addCrewDialog.nameText, age, kNewCrewPulse,
                                             kNewCrewWeightKg, addCrewDialog.functionText);
        if (added == 1)
            platform::FormatText(PostMessageLine(), kMessageChars,
                                 "Crew \"%s\" aged %i added to vessel", addCrewDialog.nameText,
                                 age);
        else
            platform::CopyText(PostMessageLine(), kMessageChars,
                               "ERROR: Crew not added (vessel full?)");
        RebuildCrewLines();
        break;
    }
    default:
        break; // idle, or a box is open and the dialog waits for its entry
    }
}

void ShuttlePB::OpenOxygenBox() {
    oapiOpenInputBox(oxygenBoxTitle, OxygenEntry, nullptr, kConsumptionBoxWidth, this);
}

void ShuttlePB::OpenFoodBox() {
    oapiOpenInputBox(foodBoxTitle, FoodEntry, nullptr, kConsumptionBoxWidth, this);
}
