// A member sent to the vessel docked at the active port: two stations docked to each
// other, and docked vessels whose airlock points refuse him in their different ways.
#include "EvaStationTest.h"

namespace crewtest {
namespace {

class EvaTransferTest : public EvaStationTest {};

TEST_F(EvaTransferTest, TransferGoesIntoTheDockedStationsAirlockAndAboardAtItsNextScan) {
    ASSERT_TRUE(LoadShips(DockedStationsScenario({"VASKCREW Capt-John_Doe-35-70-80"})));
    CrewManager& crew = Crew("ISS");
    ASSERT_EQ(crew.GetDockedFreeSeats(0), 8);
    EXPECT_EQ(crew.GetDockedFreeSeats(1), -1); // nothing docked there
    const double receiverMass = EmptyMass("ISS2");

    EXPECT_EQ(crew.EvaCrewMember("John Doe"), TransferDone);

    // The sender: member gone, the only member so every seat is free again.
    EXPECT_EQ(crew.GetCrewCount(), 0);
    EXPECT_STREQ(crew.GetLastEvaCrewName(), "John Doe");
    EXPECT_DOUBLE_EQ(EmptyMass("ISS"), kBaseMassKg);
    EXPECT_EQ(PublishedSeats("ISS"), 8);

    // The transfer vessel in the middle of the receiver's airlock box, turned as the
    // receiver, carrying the member on its data point.
    const sim::Vessel* courier = Vessel("VaskTISS2");
    ASSERT_NE(courier, nullptr);
    EXPECT_EQ(courier->className, "Vask");
    ExpectNear(courier->pos, GlobalOf("ISS2", kInsideBox));
    ExpectNear(courier->vel, Vessel("ISS2")->vel);
    ExpectNear(courier->rot, Vessel("ISS2")->rot);
    ASSERT_EQ(courier->toParent.size(), 2u);
    const sim::Attachment* data = DataPoint(courier);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->loose);
    ExpectNear(data->pos, _V(35, 70, 80));
    ExpectNear(data->dir, _V(0, 0, 0));
    ExpectNear(data->rot, _V(0, 0, 0));

    const std::string record = install.Read(kTransferFile);
    ASSERT_EQ(record.size(), kTransferRecordBytes);
    bool padded = false;
    EXPECT_EQ(RecordText(record, kRecordName, &padded), "Vask_Capt-John Doe");
    EXPECT_EQ(RecordInt(record, kRecordAge), 35);
    EXPECT_EQ(RecordInt(record, kRecordPulse), 70);
    EXPECT_EQ(RecordInt(record, kRecordAux), 100);
    EXPECT_EQ(RecordInt(record, kRecordWeight), 80);
    EXPECT_EQ(RecordInt(record, kRecordReserved0), 0);
    EXPECT_EQ(RecordInt(record, kRecordReserved1), 0);

    StepOneScan();
    CrewManager& receiver = Crew("ISS2");
    ASSERT_EQ(receiver.GetCrewCount(), 1);
    EXPECT_STREQ(receiver.GetCrewNameByIndex(0), "John Doe");
    EXPECT_STREQ(receiver.GetCrewFunctionByIndex(0), "Capt");
    EXPECT_EQ(receiver.GetCrewAgeByIndex(0), 35);
    EXPECT_EQ(receiver.GetCrewPulseByIndex(0), 70);
    EXPECT_DOUBLE_EQ(EmptyMass("ISS2"), receiverMass + 80);
    EXPECT_EQ(Message("ISS2"), "Capt \"John Doe\" aged 35 was transfered to our ship");
    EXPECT_EQ(Vessel("VaskTISS2"), nullptr);
    EXPECT_FALSE(install.Exists(kTransferFile));
    EXPECT_EQ(host.FocusVessel()->name, "ISS"); // a transfer leaves the focus alone
    EXPECT_EQ(Crew("ISS").GetCrewCount(), 0);   // the sender did not take him back
}

TEST_F(EvaTransferTest, ClosedAirlockKeepsTheMemberEvenWithAVesselDocked) {
    ASSERT_TRUE(LoadShips(DockedStationsScenario({"VASKCREW Capt-John_Doe-35-70-80"})));
    CrewManager& crew = Crew("ISS");
    ASSERT_EQ(crew.DefineAirlock(0, -1, 1, -6.8f, -4.8f, 15, 20), 1);
    EXPECT_EQ(crew.EvaCrewMember("John Doe"), AirlockClosed);
    EXPECT_EQ(crew.GetCrewCount(), 1);
    EXPECT_EQ(Vessel("VaskTISS2"), nullptr);
}

TEST_F(EvaTransferTest, DockedVesselsThatCannotTakeTheMember) {
    // A small vessel docked at the station's port 0, with the airlock points of each case
    // (child points: position, direction, rotation = open flag, reserved, free seats).
    struct Case {
        const char* why;
        std::vector<std::string> points;
        const char* name; // asked for
        EvaResult result;
    };
    const Case cases[] = {
        {"no attachment points", {}, "Ann", TargetIncompatible},
        {"points of other ids only",
         {"C 0 0 0  0 0 1  1 0 3  Other", "P 0 0 0  0 0 1  1 0 3  Vask"},
         "Ann",
         TargetIncompatible},
        {"a negative seat count", {"C -1 1 -1  1 -1 1  1 0 -2  Vask"}, "Ann", TargetIncompatible},
        {"only closed airlocks",
         {"C -1 1 -1  1 -1 1  0 0 3  Vask", "C -1 1 -1  1 -1 1  0 0 3  Vask"},
         "Ann",
         TargetAirlockClosed},
        {"no free seat, before the name is looked up",
         {"C -1 1 -1  1 -1 1  1 0 0  Vask"},
         "Nobody",
         TargetFull},
        {"the first airlock point tells the seats",
         {"C -1 1 -1  1 -1 1  1 0 0  Vask", "C -1 1 -1  1 -1 1  1 0 4  Vask"},
         "Ann",
         TargetFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string cls = "Mass = 2000\nSize = 4\nBEGIN_DOCKLIST\n0 0 2  0 0 1  0 1 0\n"
                          "END_DOCKLIST\nBEGIN_ATTACHMENT\n";
        for (const std::string& point : c.points)
            cls += point + "\n";
        cls += "END_ATTACHMENT\n";
        host.Unload();
        install.Write("Config/Vessels/Pod.cfg", cls);
        ASSERT_TRUE(LoadShips(ShipsScenario(
            "ISS", {StationShip("ISS", {"DOCKINFO 0:0,Pod", "VASKCREW -Ann-30-70-70"}),
                    Ship{"Pod", "Pod", {"STATUS Orbiting Earth", "RPOS 6771000 -5.8 22.5"}}})));
        CrewManager& crew = Crew();
        const double mass = EmptyMass();
        const int vessels = host.VesselCount();
        EXPECT_EQ(crew.EvaCrewMember(c.name), c.result);
        EXPECT_EQ(crew.GetCrewCount(), 1);
        EXPECT_EQ(EmptyMass(), mass);
        EXPECT_STREQ(crew.GetLastEvaCrewName(), "");
        EXPECT_EQ(host.VesselCount(), vessels);
    }
}

TEST_F(EvaTransferTest, OpenAirlockAfterClosedOnesReceivesTheMemberInItsBox) {
    install.Write("Config/Vessels/Pod.cfg",
                  "Mass = 2000\nSize = 4\nBEGIN_DOCKLIST\n0 0 2  0 0 1  0 1 0\nEND_DOCKLIST\n"
                  "BEGIN_ATTACHMENT\n"
                  "C -1 1 -1  1 -1 1  0 0 3  Vask\n" // closed, but tells the seats
                  "C 2 4 -3  -1 5 9  1 0 3  Vask\n"  // open: box x 2..4, y -3..-1, z 5..9
                  "C -9 9 -9  9 -9 9  1 0 3  Vask\n" // open, after the first open one
                  "END_ATTACHMENT\n");
    ASSERT_TRUE(LoadShips(ShipsScenario(
        "ISS", {StationShip("ISS", {"DOCKINFO 0:0,Pod", "VASKCREW Doc-Ann-30-70-70"}),
                Ship{"Pod", "Pod", {"STATUS Orbiting Earth", "RPOS 6771000 -5.8 22.5"}}})));
    CrewManager& crew = Crew();
    EXPECT_EQ(crew.EvaCrewMember("Ann"), TransferDone);
    const sim::Vessel* courier = Vessel("VaskTPod");
    ASSERT_NE(courier, nullptr);
    ExpectNear(courier->pos, GlobalOf("Pod", _V(3, -2, 7)));
    EXPECT_EQ(crew.GetCrewCount(), 0);
    // Nobody on the pod takes him aboard; the transfer vessel waits there.
    StepOneScan();
    EXPECT_NE(Vessel("VaskTPod"), nullptr);
}

} // namespace
} // namespace crewtest
