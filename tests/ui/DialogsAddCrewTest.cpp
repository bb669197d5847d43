// The add-crew dialog: one box per simulation step, the length rule of every entry, the
// age read from the start of the typed text, escape, a restart with M, and a full roster.
#include "OperatorTest.h"
#include "crew/CrewIdentity.h"
#include "support/StationTestAccess.h"

#include <string>

namespace {

using stationtest::CrewLine;
using stationtest::OperatorTest;

// The tests tell by these exact titles which step the dialog has reached, so a change to a title
// in the station must be made here too.
constexpr const char* kNameBox = "Enter new crew's name (or escape)";
constexpr const char* kAgeBox = "Enter crew's age";
// The demo's identity files' codes, then the built-in ones: each has a description.
constexpr const char* kFunctionBox =
    "Enter function "
    "(Surg,Cmdr,Bot,Rob,Capt,Ast,Sec,Vip,Sci,Bio,Doc,Geo,Exo,Clim,APhy,Chem,Eng,Min,Tech,Spe)";

// Drives the dialog through the simulated host. M only arms it; each step after that opens the
// next box, an accepted entry closes the box, and the step after the third entry adds the member.
class AddCrewDialogTest : public OperatorTest {
  protected:
    // Goes through the whole dialog with entries that are all accepted.
    void AddThroughDialog(const std::string& name, const std::string& age,
                          const std::string& function) {
        // A failed ASSERT leaves only this helper and not the test that called it, so the callers
        // check the crew count themselves.
        ASSERT_EQ(Press(OAPI_KEY_M), 1);
        // The order must be that of the boxes: name, age, function. The list holds pointers, so
        // the strings are not copied.
        for (const std::string* entry : {&name, &age, &function}) {
            host.Step();
            ASSERT_EQ(host.TypeText(*entry), 1) << *entry;
        }
        // The third entry is only stored when it is typed; this step adds the member, or reports
        // that there is no room.
        host.Step();
    }
    // Relies on a new member going to the end of the roster. With an empty crew the index would be
    // -1, so the tests assert the count first.
    int LastAge() const {
        return station->Crew().GetCrewAgeByIndex(station->Crew().GetCrewCount() - 1);
    }
};

TEST_F(AddCrewDialogTest, OneBoxPerStepThenTheMember) {
    ASSERT_TRUE(LoadStation());
    // Taken before the dialog so that the check at the end is relative: one member adds 70 to
    // whatever the station weighs by itself.
    const double emptyMass = station->GetEmptyMass();

    // Starts on another page so that the switch to the crew page can be seen as the work of the
    // key.
    station->SetPage(HudPage::Config);
    EXPECT_EQ(Press(OAPI_KEY_M), 1);
    EXPECT_EQ(station->Page(), HudPage::Crew);
    EXPECT_EQ(host.OpenInputBox(), nullptr) << "the key only arms the dialog";

    struct Box {
        const char* title;
        const char* entry;
    };
    // The rows stand in the order in which the boxes must open.
    const Box boxes[] = {{kNameBox, "Bob Stone"}, {kAgeBox, "35"}, {kFunctionBox, "Captain"}};
    for (const Box& box : boxes) {
        host.Step();
        // Must stop the test on null, as the lines below read the box through this pointer.
        ASSERT_NE(host.OpenInputBox(), nullptr) << box.title;
        EXPECT_EQ(BoxTitle(), box.title);
        EXPECT_EQ(host.OpenInputBox()->width, 30);
        EXPECT_EQ(host.OpenInputBox()->initialText, "");
        ASSERT_EQ(host.TypeText(box.entry), 1) << box.title;
        EXPECT_EQ(host.OpenInputBox(), nullptr) << "the next box waits for the next step";
        // Holds after the function entry as well: three accepted entries alone add nobody.
        EXPECT_EQ(station->Crew().GetCrewCount(), 0);
    }

    host.Step();
    ASSERT_EQ(station->Crew().GetCrewCount(), 1);
    EXPECT_STREQ(station->Crew().GetCrewNameByIndex(0), "Bob Stone");
    EXPECT_EQ(station->Crew().GetCrewAgeByIndex(0), 35);
    EXPECT_EQ(station->Crew().GetCrewPulseByIndex(0), 70);
    EXPECT_STREQ(station->Crew().GetCrewFunctionByIndex(0), "Capt") << "cut to four characters";
    EXPECT_DOUBLE_EQ(station->GetEmptyMass(), emptyMass + 70);
    EXPECT_EQ(Message(), "Crew \"Bob Stone\" aged 35 added to vessel");
    EXPECT_EQ(station->CrewHudLines().count, 1) << "the crew lines are rebuilt";
    EXPECT_EQ(station->LivingCrewCount(), 1);
    EXPECT_EQ(station->CrewDialog().state, DialogIdle);

    // Further steps would open a fourth box, or add the member twice, if the dialog did not return
    // to idle.
    host.Step(3);
    EXPECT_EQ(host.OpenInputBox(), nullptr) << "the dialog is over";
    EXPECT_EQ(station->Crew().GetCrewCount(), 1);
}

// The function box offers what the identity table describes, and no code it does not.
TEST_F(AddCrewDialogTest, TheFunctionBoxOffersTheCodesThatHaveADescription) {
    ASSERT_TRUE(LoadStation());
    ASSERT_EQ(Press(OAPI_KEY_M), 1);
    for (const char* entry : {"Bob Stone", "35"}) {
        host.Step();
        ASSERT_EQ(host.TypeText(entry), 1);
    }
    host.Step();
    ASSERT_NE(host.OpenInputBox(), nullptr);
    // Rebuilds the list in table order, leaving out entries whose code or description is empty.
    // The comma goes before every code but the first: "Surg" and then "Cmdr" give "Surg,Cmdr".
    std::string offered;
    const CrewIdentityTable& table = GetCrewIdentityTable();
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].code[0] != '\0' && table.entries[i].description[0] != '\0')
            offered += (offered.empty() ? "" : ",") + std::string(table.entries[i].code);
    EXPECT_EQ(BoxTitle(), "Enter function (" + offered + ")");
    for (const char* undescribed : {"Crew,", "Pax"})
        EXPECT_EQ(BoxTitle().find(undescribed), std::string::npos) << BoxTitle();
    // The first, a middle and the last code, spelled out: an empty table would satisfy the
    // comparison above with "()", but not this one.
    for (const char* described : {"Surg", "Ast", "Spe"})
        EXPECT_NE(BoxTitle().find(described), std::string::npos) << BoxTitle();
}

// The sign and the digits are read first and the limits applied afterwards, so "-20" becomes 5 and
// "150" becomes 100 instead of being refused. Each entry has at least two characters, because a
// shorter one fails the length rule before its number matters.
TEST_F(AddCrewDialogTest, AgeIsTheLeadingIntegerWithinFiveToHundred) {
    ASSERT_TRUE(LoadStation());
    struct Case {
        const char* typed;
        int age;
        const char* why;
    };
    const Case cases[] = {
        {"07", 7, "a leading zero"},
        {"03", 5, "below the youngest"},
        {"150", 100, "above the oldest"},
        {"  42 years", 42, "blanks before, text after"},
        {"-20", 5, "a negative age"},
        {"+64", 64, "a plus sign"},
        {"99999999999999999999999", 100, "more digits than any integer holds"},
    };
    // Counts the members as well as naming them. All seven cases go into one station, whose roster
    // is full at eight, so there is room for just one more case.
    int added = 0;
    for (const Case& c : cases) {
        const std::string name = "Member" + std::to_string(++added);
        AddThroughDialog(name, c.typed, "Sci");
        ASSERT_EQ(station->Crew().GetCrewCount(), added) << c.why;
        EXPECT_EQ(LastAge(), c.age) << c.why;
        // The message gives the age after the limits and not the typed text: "150" is reported as
        // "aged 100".
        EXPECT_EQ(Message(),
                  "Crew \"" + name + "\" aged " + std::to_string(c.age) + " added to vessel")
            << c.why;
    }
}

TEST_F(AddCrewDialogTest, EntriesOfTheWrongLengthOrAnAgeWithoutANumberAreRefused) {
    ASSERT_TRUE(LoadStation());
    // 38 characters is the longest name the box accepts; one more is refused.
    const std::string name38(38, 'N');
    const std::string tooLong(39, 'N');

    ASSERT_EQ(Press(OAPI_KEY_M), 1);
    host.Step();
    struct Entry {
        const char* box;
        std::string typed;
        int answer; // 1 accepted, 0 refused
        const char* why;
    };
    // The rows form one run through the dialog, so their order matters: each box gets its refused
    // entries first and then one accepted entry, which leads on to the next box.
    const Entry entries[] = {
        {kNameBox, "N", 0, "one character"},     {kNameBox, "", 0, "nothing typed"},
        {kNameBox, tooLong, 0, "39 characters"}, {kNameBox, name38, 1, "38 characters"},
        {kAgeBox, "7", 0, "a single digit"},     {kAgeBox, "abc", 0, "no number"},
        {kAgeBox, "  +", 0, "a sign alone"},     {kAgeBox, "07", 1, "the same age in two digits"},
        {kFunctionBox, "C", 0, "one character"}, {kFunctionBox, "Tech", 1, "a function code"},
    };
    for (const Entry& e : entries) {
        ASSERT_EQ(BoxTitle(), e.box) << e.why;
        // Read before typing, to show that a refusal leaves the dialog at the same step.
        const int state = station->CrewDialog().state;
        EXPECT_EQ(host.TypeText(e.typed), e.answer) << e.why;
        if (e.answer == 0) {
            EXPECT_EQ(station->CrewDialog().state, state) << e.why;
            EXPECT_EQ(BoxTitle(), e.box) << "a refused entry leaves the box open";
        } else {
            // Steps only after an accepted entry, to open the next box. After the last row,
            // "Tech", this same step adds the member.
            host.Step();
        }
    }
    ASSERT_EQ(station->Crew().GetCrewCount(), 1);
    // The roster keeps only the first 25 of the 38 characters.
    EXPECT_EQ(std::string(station->Crew().GetCrewNameByIndex(0)), name38.substr(0, 25));
    EXPECT_EQ(LastAge(), 7);
    EXPECT_EQ(Message(), "Crew \"" + name38 + "\" aged 7 added to vessel")
        << "the message shows the name as typed";
}

TEST_F(AddCrewDialogTest, EscapeEndsTheDialogUntilTheNextM) {
    ASSERT_TRUE(LoadStation());
    ASSERT_EQ(Press(OAPI_KEY_M), 1);
    host.Step();
    ASSERT_EQ(host.TypeText("Dana"), 1);
    host.Step();
    ASSERT_EQ(BoxTitle(), kAgeBox);
    // Read after M and the name entry, so that a difference later can only come from the escape or
    // the steps after it.
    const std::string before = Message();
    ASSERT_TRUE(host.Escape());

    host.Step(5);
    EXPECT_EQ(host.OpenInputBox(), nullptr);
    EXPECT_EQ(station->Crew().GetCrewCount(), 0);
    EXPECT_EQ(Message(), before) << "escape posts nothing";

    ASSERT_EQ(Press(OAPI_KEY_M), 1);
    // Checked before the step: the key itself clears the earlier "Dana", not the opening of the
    // box.
    EXPECT_STREQ(station->CrewDialog().nameText, "") << "M clears the earlier entries";
    host.Step();
    EXPECT_EQ(BoxTitle(), kNameBox);
}

// The simulator has one box: the one opened last replaces the open one, whose callback
// is never called.
TEST_F(AddCrewDialogTest, TheBoxOpenedLastReplacesTheOpenOne) {
    ASSERT_TRUE(LoadStation());
    const double months = station->ReserveMonths(ReserveKind::Oxygen);
    // M arms the dialog for the next step; the oxygen box opens at once, before it.
    ASSERT_EQ(Press(OAPI_KEY_M), 1);
    // The answer is 0 although the key opens the box, so it does not mean that the key was
    // ignored.
    ASSERT_EQ(Press(OAPI_KEY_O, /*shift=*/true), 0);
    host.Step();
    EXPECT_EQ(BoxTitle(), kNameBox) << "the name box replaced the oxygen box";
    ASSERT_EQ(host.TypeText("Dana"), 1);
    host.Step();
    EXPECT_EQ(BoxTitle(), kAgeBox);
    EXPECT_EQ(station->ReserveMonths(ReserveKind::Oxygen), months);

    // No key reaches the station while a box is open; another module's box replaces
    // the age box, and its entry is not the station's.
    EXPECT_EQ(Press(OAPI_KEY_O, /*shift=*/true), -1);
    char title[] = "Another module's box";
    // This callback accepts any entry and passes it nowhere.
    oapiOpenInputBox(
        title, [](void*, char*, void*) { return true; }, nullptr, 10, nullptr);
    // "12" would be valid both as an age and as a number of months, so an entry that reached the
    // station by mistake would not be refused there.
    ASSERT_EQ(host.TypeText("12"), 1);
    EXPECT_EQ(station->ReserveMonths(ReserveKind::Oxygen), months);
    host.Step(3);
    EXPECT_EQ(host.OpenInputBox(), nullptr) << "no box of the dropped dialog comes back";
    EXPECT_EQ(station->Crew().GetCrewCount(), 0);
    // A complete run shows that the dropped dialog leaves nothing behind that blocks a new one.
    AddThroughDialog("Eli", "40", "Doc");
    EXPECT_EQ(station->Crew().GetCrewCount(), 1) << "M starts the dialog afresh";
}

// The simulator leaves the box open when its station is deleted; the entry then goes
// nowhere, and another station's dialogs go on as before.
TEST_F(AddCrewDialogTest, AStationDeletedWithItsBoxOpenTakesNoEntry) {
    ASSERT_TRUE(LoadStation());
    // Another vessel takes the focus, else the session would end with the station.
    install.Write("Config/Vessels/Box.cfg", "Mass = 10\n");
    std::string error;
    ASSERT_NE(host.Spawn("Box", "Box", "ISS", _V(0, 200, 0), &error), nullptr) << error;
    ASSERT_EQ(Press(OAPI_KEY_M), 1);
    host.Step();
    ASSERT_EQ(BoxTitle(), kNameBox);
    ASSERT_TRUE(host.Delete("ISS"));
    host.Step(); // the station ends at the frame's end
    // The station is gone from here on, so the remaining checks go through the host and not
    // through the station pointer.
    ASSERT_EQ(host.Find("ISS"), nullptr);
    ASSERT_NE(host.OpenInputBox(), nullptr) << "still open";
    EXPECT_EQ(host.TypeText("Dana"), 1) << "taken and dropped";
    EXPECT_EQ(host.OpenInputBox(), nullptr);
}

TEST_F(AddCrewDialogTest, MRestartsFromTheNameBox) {
    ASSERT_TRUE(LoadStation());
    ASSERT_EQ(Press(OAPI_KEY_M), 1);
    host.Step();
    ASSERT_EQ(host.TypeText("First"), 1);
    host.Step();
    ASSERT_EQ(host.TypeText("30"), 1);

    // Pressed between two boxes: the age is accepted and the function box would open only with the
    // next step, so no open box keeps the key from the station.
    ASSERT_EQ(Press(OAPI_KEY_M), 1);
    host.Step();
    EXPECT_EQ(BoxTitle(), kNameBox);
    ASSERT_EQ(host.TypeText("Second"), 1);
    host.Step();
    ASSERT_EQ(host.TypeText("44"), 1);
    host.Step();
    ASSERT_EQ(host.TypeText("Doc"), 1);
    host.Step();
    ASSERT_EQ(station->Crew().GetCrewCount(), 1);
    // The second run types other values than the first, so a leftover "First" or 30 would show.
    EXPECT_STREQ(station->Crew().GetCrewNameByIndex(0), "Second");
    EXPECT_EQ(LastAge(), 44);
}

TEST_F(AddCrewDialogTest, FullRosterIsReported) {
    std::vector<std::string> crew;
    for (int i = 0; i < 8; ++i)
        crew.push_back(CrewLine("Crew", "Seat" + std::to_string(i), 30));
    ASSERT_TRUE(LoadStation(crew));
    ASSERT_EQ(station->Crew().GetCrewCount(), 8);
    StationTestAccess::CrewLinesOf(*station).count =
        0; // shows that the lines are rebuilt all the same

    // The boxes accept their entries as usual even when the roster is full; the lack of room shows
    // only at the last step. "Pax" passes although the box does not offer it, since it meets the
    // length rule.
    AddThroughDialog("Nine", "30", "Pax");
    EXPECT_EQ(station->Crew().GetCrewCount(), 8);
    EXPECT_EQ(Message(), "ERROR: Crew not added (vessel full?)");
    EXPECT_EQ(station->CrewHudLines().count, 8);
}

} // namespace
