// Key E: the selected member leaves by EVA or by transfer to the vessel docked at the
// active port; every outcome has its message, the crew lines are rebuilt whatever the
// outcome, and only a member who left sets the selection back to the first.
#include "OperatorTest.h"
#include "support/StationTestAccess.h"
#include "support/ModuleFiles.h"

#include "ui/StationSettings.h"

#include <string>

namespace {

using stationtest::CrewLine;
using stationtest::OperatorTest;

// A small vessel with one docking port and, when given, the crew airlock point through
// which the station's crew system sees its free seats: rotation x non-zero for an open
// airlock, rotation z the free seats.
std::string FerryClass(const std::string& airlockPoint) {
    std::string text = "Mass = 5000\nSize = 5\n"
                       "BEGIN_DOCKLIST\n0 0 2  0 0 1  0 1 0\nEND_DOCKLIST\n";
    if (!airlockPoint.empty()) text += "BEGIN_ATTACHMENT\n" + airlockPoint + "\nEND_ATTACHMENT\n";
    return text;
}

class EvaKey : public OperatorTest {
  protected:
    // The station with two members, the second selected, and a ferry of the given class
    // docked at its first port when there is one.
    void LoadWithFerry(const std::string& ferryClass) {
        if (!ferryClass.empty()) install.Write("Config/Vessels/Ferry.cfg", ferryClass);
        ASSERT_TRUE(LoadStation({CrewLine("Capt", "Ann", 30), CrewLine("Sci", "Cy", 52)}));
        if (!ferryClass.empty()) {
            std::string error;
            ASSERT_NE(host.Spawn("Ferry", "Ferry", "ISS", _V(0, 0, 100), &error), nullptr) << error;
            ASSERT_TRUE(host.Dock("ISS", 0, "Ferry", 0, &error)) << error;
        }
        ASSERT_EQ(Press(OAPI_KEY_1), 1);
        ASSERT_EQ(station->SelectedCrewIndex(), 1);
        StationTestAccess::CrewLinesOf(*station).count = -1; // shows that the lines are rebuilt
    }
};

TEST_F(EvaKey, MemberLeavesByEva) {
    LoadWithFerry("");
    station->SetPage(HudPage::Config);
    EXPECT_EQ(Press(OAPI_KEY_E), 1);
    EXPECT_EQ(Message(), "EVA OK - Cy left the ship");
    EXPECT_EQ(station->SelectedCrewIndex(), 0);
    EXPECT_EQ(station->Page(), HudPage::Crew);
    EXPECT_EQ(station->Crew().GetCrewCount(), 1);
    EXPECT_EQ(station->CrewHudLines().count, 1);
    EXPECT_EQ(station->LivingCrewCount(), 1);
    EXPECT_NE(Vessel("Vask_Sci-Cy"), nullptr);
}

TEST_F(EvaKey, MemberLeavesByTransfer) {
    LoadWithFerry(FerryClass("C 0 0 0  0 0 1  1 0 3  Vask"));
    EXPECT_EQ(Press(OAPI_KEY_E), 1);
    EXPECT_EQ(Message(), "Transfer to docked ship Ok - Cy transfered");
    EXPECT_EQ(station->SelectedCrewIndex(), 0);
    EXPECT_EQ(station->Crew().GetCrewCount(), 1);
    EXPECT_EQ(station->CrewHudLines().count, 1);
}

TEST_F(EvaKey, RefusalsKeepTheSelectionAndTheRoster) {
    struct Case {
        std::string ferryClass; // empty: nothing docked
        std::string message;
        const char* why;
    };
    const Case cases[] = {
        {FerryClass("C 0 0 0  0 0 1  1 0 0  Vask"),
         "Error, docked ship is already full transfer failed", "no free seat"},
        {FerryClass("C 0 0 0  0 0 1  0 0 3  Vask"),
         "Error, docked ship's airlock is closed, unable to transfer", "its airlock is closed"},
        {FerryClass(""),
         std::string("Error, docked ship do not use Vask 1.5, ask author to add it See ") +
             kDownloadSiteAddress,
         "no crew airlock on the docked vessel"},
    };
    for (const Case& c : cases) {
        LoadWithFerry(c.ferryClass);
        EXPECT_EQ(Press(OAPI_KEY_E), 1) << c.why;
        EXPECT_EQ(Message(), c.message) << c.why;
        EXPECT_EQ(station->SelectedCrewIndex(), 1) << c.why;
        EXPECT_EQ(station->Crew().GetCrewCount(), 2) << c.why;
        EXPECT_EQ(station->CrewHudLines().count, 2) << c.why;
        host.Unload();
    }
}

TEST_F(EvaKey, ClosedAirlockAndAMissingMember) {
    LoadWithFerry("");
    const DockPortRow port = station->DockPort(0);
    station->Crew().DefineAirlock(0, port.airlockBox[0], port.airlockBox[1], port.airlockBox[2],
                                  port.airlockBox[3], port.airlockBox[4], port.airlockBox[5]);
    EXPECT_EQ(Press(OAPI_KEY_E), 1);
    EXPECT_EQ(Message(), "Error, airlock is closed, unable to EVA");
    EXPECT_EQ(station->SelectedCrewIndex(), 1);

    station->ApplyDockPort(0);   // opens the airlock again
    station->SelectCrewIndex(5); // past the end of the roster: no name
    EXPECT_EQ(Press(OAPI_KEY_E), 1);
    EXPECT_EQ(Message(), "Error, no crew by this name in ship");
    EXPECT_EQ(station->SelectedCrewIndex(), 5);
    EXPECT_EQ(station->Crew().GetCrewCount(), 2);
}

TEST_F(EvaKey, NobodyAboard) {
    ASSERT_TRUE(LoadStation());
    EXPECT_EQ(Press(OAPI_KEY_E), 1);
    EXPECT_EQ(Message(), "Error, no one on board, unable to EVA");
}

TEST_F(EvaKey, CrewSystemNotStarted) {
    // Without the crew vessel module the crew system does not start.
    install.Remove("Modules/" + testsupport::ModuleFile("Vask"));
    ASSERT_TRUE(LoadStation());
    station->SelectCrewIndex(1);
    EXPECT_EQ(Press(OAPI_KEY_E), 1);
    EXPECT_EQ(Message(), std::string("Misc error with VASK See ") + kDownloadSiteAddress +
                             " to install it again");
    EXPECT_EQ(station->SelectedCrewIndex(), 1);
}

} // namespace
