// The input dialogs: the add-crew dialog, whose three boxes (name, age, function) are
// opened one per simulation step and which then adds the member, and the two boxes that
// set the oxygen and food consumption in months.
//
// The simulator shows one input box at a time: a box opened while another is open
// replaces it without calling its callback, and a box stays open when the vessel that
// opened it is deleted. So the box's callback is handed no station: the module keeps,
// in one record of its own, which station's request the open box shows, and a station
// that ends takes itself out of it.
#include "ui/Dialogs.h"

#include "crew/CrewIdentity.h"
#include "crew/CrewLimits.h"
#include "platform/BoundedText.h"

#include <algorithm>
#include <cstring>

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
// The function box offers the codes that have a description (the identity files' and
// the built-in ones), written when the box opens; a list too long for it ends in "...".
constexpr size_t kFunctionTitleChars = 160;
char functionBoxTitle[kFunctionTitleChars] = "Enter function";
char oxygenBoxTitle[] = "Enter 02 consumption in month (0= disable to 100 month max)";
char foodBoxTitle[] = "Enter Food consumption in month (0= disable to 100 month max)";
static_assert(kMaxConsumptionMonths == 100.0, "the consumption boxes' titles name 100 months");

// The integer at the start of a typed text; long digit runs saturate instead of
// overflowing, and every caller clamps to a small range afterwards.
int LeadingInteger(const char* text) {
    return platform::ReadLeadingInteger(text, nullptr, /*anyWhitespace=*/true);
}

// Whether a typed text starts with a number (blanks, an optional sign, a digit). An age
// or a consumption typed without one is a typo, refused rather than read as 0: a 0 in a
// consumption box switches life support off.
bool StartsWithNumber(const char* text) {
    const char* at = text;
    while (*at == ' ' || (*at >= '\t' && *at <= '\r'))
        ++at;
    if (*at == '+' || *at == '-') ++at;
    return *at >= '0' && *at <= '9';
}

enum class BoxPurpose { None, Crew, Oxygen, Food };

// The request the simulator's one box shows, if it is this module's.
struct OpenBox {
    StationControls* station;
    BoxPurpose purpose;
};
OpenBox gOpenBox = {nullptr, BoxPurpose::None};

// Entries of the three crew boxes. The record's state says which box the text answers.
bool CrewEntry(char* text, AddCrewDialog& dialog) {
    if (!text) return false;
    const size_t length = platform::BoundedLength(text, kCrewEntryMaxChars + 1);
    if (length < kCrewEntryMinChars || length > kCrewEntryMaxChars) return false;

    switch (dialog.state) {
    case DialogNameOpen:
        platform::CopyText(dialog.nameText, sizeof dialog.nameText, text);
        dialog.state = DialogNameReceived;
        break;
    case DialogAgeOpen:
        if (!StartsWithNumber(text)) return false;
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
// switches that reserve's consumption off; a text without a number changes nothing.
bool ConsumptionEntry(char* text, StationControls& station, ReserveKind reserve) {
    if (!text) return false;
    const size_t length = platform::BoundedLength(text, kConsumptionEntryMaxChars + 1);
    if (length == 0 || length > kConsumptionEntryMaxChars) return false;
    if (!StartsWithNumber(text)) return false;
    const double months =
        std::clamp(static_cast<double>(LeadingInteger(text)), 0.0, kMaxConsumptionMonths);
    station.SetConsumptionMonths(reserve, months);
    return true;
}

// Whether the crew dialog waits for the entry of a box.
bool WaitsForBox(const AddCrewDialog& dialog) {
    return dialog.state == DialogNameOpen || dialog.state == DialogAgeOpen ||
           dialog.state == DialogFunctionOpen;
}

// The callback of every box the module opens. True closes the box: an entry for a
// station that has ended is taken and dropped.
bool StationBoxEntry(void*, char* text, void*) {
    StationControls* station = gOpenBox.station;
    if (!station) return true;
    bool accepted = true;
    switch (gOpenBox.purpose) {
    case BoxPurpose::Crew:
        accepted = CrewEntry(text, station->CrewDialog());
        break;
    case BoxPurpose::Oxygen:
        accepted = ConsumptionEntry(text, *station, ReserveKind::Oxygen);
        break;
    case BoxPurpose::Food:
        accepted = ConsumptionEntry(text, *station, ReserveKind::Food);
        break;
    case BoxPurpose::None:
        break;
    }
    if (accepted) gOpenBox = OpenBox{nullptr, BoxPurpose::None};
    return accepted;
}

// Opens the box for a station's request. The request the open box showed is gone, as
// the simulator drops that box: a crew dialog that waited for it stops waiting.
void OpenStationBox(StationControls& station, BoxPurpose purpose, char* title, int width) {
    if (StationControls* before = gOpenBox.station) {
        AddCrewDialog& waiting = before->CrewDialog();
        if (gOpenBox.purpose == BoxPurpose::Crew && WaitsForBox(waiting))
            waiting.state = DialogIdle;
    }
    gOpenBox = OpenBox{&station, purpose};
    oapiOpenInputBox(title, StationBoxEntry, nullptr, width, &gOpenBox);
}

void WriteFunctionBoxTitle() {
    EnsureIdentityTable();
    const CrewIdentityTable& table = GetCrewIdentityTable();
    constexpr const char* kMore = ",...)";
    const size_t room = sizeof functionBoxTitle - std::strlen(kMore);
    size_t length =
        platform::CopyText(functionBoxTitle, sizeof functionBoxTitle, "Enter function (");
    bool first = true;
    for (int i = 0; i < table.count && i < kMaxIdentities; ++i) {
        const CrewIdentity& entry = table.entries[i];
        if (entry.code[0] == '\0' || entry.description[0] == '\0') continue;
        if (length + std::strlen(entry.code) + 2 > room) {
            platform::AppendText(functionBoxTitle, sizeof functionBoxTitle, kMore);
            return;
        }
        if (!first) length = platform::AppendText(functionBoxTitle, sizeof functionBoxTitle, ",");
        length = platform::AppendText(functionBoxTitle, sizeof functionBoxTitle, entry.code);
        first = false;
    }
    platform::AppendText(functionBoxTitle, sizeof functionBoxTitle, ")");
}

void OpenCrewBox(StationControls& station, AddCrewDialog& dialog, char* title,
                 AddCrewDialogState openState) {
    OpenStationBox(station, BoxPurpose::Crew, title, kCrewBoxWidth);
    dialog.state = openState;
}

} // namespace

void StartAddCrewDialog(AddCrewDialog& dialog) {
    dialog = AddCrewDialog{};
    dialog.state = DialogArmed;
}

void ContinueAddCrewDialog(StationControls& station, AddCrewDialog& dialog) {
    switch (dialog.state) {
    case DialogArmed:
        OpenCrewBox(station, dialog, nameBoxTitle, DialogNameOpen);
        break;
    case DialogNameReceived:
        OpenCrewBox(station, dialog, ageBoxTitle, DialogAgeOpen);
        break;
    case DialogAgeReceived:
        WriteFunctionBoxTitle();
        OpenCrewBox(station, dialog, functionBoxTitle, DialogFunctionOpen);
        break;
    case DialogFunctionReceived: {
        dialog.state = DialogIdle;
        const int age = std::clamp(LeadingInteger(dialog.ageText), kNewCrewAgeMin, kNewCrewAgeMax);
        if (station.AddCrewMember(dialog.nameText, age, kNewCrewPulse, kNewCrewWeightKg,
                                  dialog.functionText))
            station.PostMessage("Crew \"%s\" aged %i added to vessel", dialog.nameText, age);
        else
            station.PostMessage("ERROR: Crew not added (vessel full?)");
        break;
    }
    default:
        break; // a box is open and the dialog waits for its entry
    }
}

void OpenConsumptionBox(StationControls& station, ReserveKind reserve) {
    if (reserve == ReserveKind::Oxygen)
        OpenStationBox(station, BoxPurpose::Oxygen, oxygenBoxTitle, kConsumptionBoxWidth);
    else
        OpenStationBox(station, BoxPurpose::Food, foodBoxTitle, kConsumptionBoxWidth);
}

void ForgetStationBoxes(const StationControls& station) {
    if (gOpenBox.station == &station) gOpenBox = OpenBox{nullptr, BoxPurpose::None};
}

bool InputBoxTakesNumber(const char* title) {
    if (!title) return false;
    for (const char* number : {ageBoxTitle, oxygenBoxTitle, foodBoxTitle})
        if (std::strcmp(title, number) == 0) return true;
    return false;
}

bool InputBoxEntryChars(const char* title, size_t* leastChars, size_t* mostChars) {
    if (!title) return false;
    for (const char* crew : {nameBoxTitle, ageBoxTitle, functionBoxTitle})
        if (std::strcmp(title, crew) == 0) {
            *leastChars = kCrewEntryMinChars;
            *mostChars = kCrewEntryMaxChars;
            return true;
        }
    for (const char* consumption : {oxygenBoxTitle, foodBoxTitle})
        if (std::strcmp(title, consumption) == 0) {
            *leastChars = 1;
            *mostChars = kConsumptionEntryMaxChars;
            return true;
        }
    return false;
}
