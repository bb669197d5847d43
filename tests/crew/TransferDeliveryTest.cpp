// Where a transfer ends: at the station it was sent to even when another one's name is
// alike as far as a vessel name holds it; back aboard the sender when nobody takes the
// member; and never with a record that another member's transfer left behind.
#include "EvaStationTest.h"
#include "support/StationTestAccess.h"

namespace crewtest {
namespace {

class TransferDeliveryTest : public EvaStationTest {
  protected:
    // Vessel names hold "VaskT" and 33 characters of the station's name.
    static std::string Like(const std::string& end) {
        return "Station_with_a_name_that_runs_on_" + end;
    }

    // `sender` docked port 0 to port 0 with `receiver` (turned half round), and `remote`
    // 5 km away, listed first or last.
    bool LoadLikeNamed(const std::string& sender, const std::string& receiver,
                       const std::string& remote, bool farFirst) {
        const Ship s =
            StationShip(sender, {"DOCKINFO 0:0," + receiver, "VASKCREW Capt-John_Doe-35-70-80"});
        const Ship r =
            StationShip(receiver, {"AROT 0 180 0", "DOCKINFO 0:0," + sender}, "6771000 0 41");
        const Ship f = StationShip(remote, {}, "6771000 5000 0");
        return LoadShips(farFirst ? ShipsScenario(sender, {f, s, r})
                                  : ShipsScenario(sender, {s, r, f}));
    }

    // The demo's docked stations: ISS sends Idra Solm to the tender at its port 1, which
    // publishes a crew airlock but has no crew system.
    void SendIdraSolmToTheTender() {
        ASSERT_TRUE(LoadScenarioFile("Scenarios/Docked.scn"));
        issMassBeforeSending = EmptyMass("ISS");
        ASSERT_EQ(Crew("ISS").SetActiveDock(1), 1);
        ASSERT_EQ(Crew("ISS").EvaCrewMember("Idra Solm"), TransferDone);
        ASSERT_NE(Vessel("VaskTTender"), nullptr);
    }

    double issMassBeforeSending = 0;
};

TEST_F(TransferDeliveryTest, StationsOfLikeNamesTakeOnlyTheTransferSentToThem) {
    ASSERT_EQ(Like("").size(), 33u);
    const struct {
        const char* why;
        std::string sender, receiver, remote;
    } cases[] = {
        {"a receiver and a station far away of like names", "ISS", Like("Docked"), Like("Far")},
        {"a sender of the receiver's like name", Like("Sender"), Like("Docked"), "Far"},
    };
    for (const auto& c : cases)
        for (bool farFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.why) + (farFirst ? ", far one first" : ", far one last"));
            host.Unload();
            ASSERT_TRUE(LoadLikeNamed(c.sender, c.receiver, c.remote, farFirst));
            ASSERT_EQ(Crew(c.sender).EvaCrewMember("John Doe"), TransferDone);
            host.Run(2.0);
            EXPECT_EQ(Crew(c.receiver).GetCrewCount(), 1);
            EXPECT_STREQ(Crew(c.receiver).GetCrewNameByIndex(0), "John Doe");
            EXPECT_EQ(Crew(c.remote).GetCrewCount(), 0);
            EXPECT_EQ(Crew(c.sender).GetCrewCount(), 0);
            EXPECT_FALSE(Crew(c.sender).HasPendingTransfer());
        }
}

// The tender publishes a crew airlock but has no crew system: nobody takes the member.
// He comes back to the sender after kTransferReturnSeconds; until then the record
// holds the other transfers back, and afterwards they go again.
TEST_F(TransferDeliveryTest, AMemberNobodyTakesComesBackAndTransfersGoAgain) {
    ASSERT_NO_FATAL_FAILURE(SendIdraSolmToTheTender());
    CrewManager& iss = Crew("ISS");

    host.Run(kTransferReturnSeconds - 1);
    EXPECT_NE(Vessel("VaskTTender"), nullptr);
    ASSERT_EQ(iss.SetActiveDock(0), 1); // ISS2
    EXPECT_EQ(iss.EvaCrewMember("Brannoc Vey"), TransferWaiting);

    host.Run(1.5);
    EXPECT_EQ(Vessel("VaskTTender"), nullptr);
    EXPECT_FALSE(install.Exists(kTransferFile));
    ASSERT_EQ(iss.GetCrewCount(), 2);
    EXPECT_EQ(iss.GetCrewAgeByName("Idra Solm"), 47);
    EXPECT_STREQ(iss.GetCrewFunctionByName("Idra Solm"), "Capt");
    EXPECT_DOUBLE_EQ(EmptyMass("ISS"), issMassBeforeSending);
    EXPECT_EQ(Message("ISS"),
              "Transfer failed - nobody took Idra Solm aboard, he is back in our ship");

    ASSERT_EQ(iss.EvaCrewMember("Brannoc Vey"), TransferDone);
    host.Run(1.0);
    EXPECT_EQ(Crew("ISS2").GetCrewAgeByName("Brannoc Vey"), 39);
    EXPECT_EQ(Crew("ISS2").GetCrewCount(), 2);
    EXPECT_EQ(iss.GetCrewCount(), 1);
}

// The member comes back only to a free seat; he waits outside until there is one.
TEST_F(TransferDeliveryTest, AMemberComingBackWaitsForAFreeSeat) {
    ASSERT_NO_FATAL_FAILURE(SendIdraSolmToTheTender());
    CrewManager& iss = Crew("ISS");
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(iss.AddCrewMember(("M" + std::to_string(i)).c_str(), 30, 70, 70, ""), 1);

    host.Run(kTransferReturnSeconds + 3);
    EXPECT_NE(Vessel("VaskTTender"), nullptr);
    EXPECT_TRUE(iss.HasPendingTransfer());

    ASSERT_EQ(iss.RemoveCrewMember("M0"), 1);
    host.Run(1.5);
    EXPECT_EQ(Vessel("VaskTTender"), nullptr);
    EXPECT_EQ(iss.GetCrewAgeByName("Idra Solm"), 47);
    EXPECT_EQ(iss.GetCrewCount(), 8);
}

// Without his record nobody can take him aboard: his vessel still carrying him at two
// looks after his wait, he comes back all the same.
TEST_F(TransferDeliveryTest, AMemberWhoseRecordIsGoneComesBack) {
    ASSERT_NO_FATAL_FAILURE(SendIdraSolmToTheTender());
    CrewManager& iss = Crew("ISS");
    install.Remove(kTransferFile);

    host.Run(kTransferReturnSeconds);
    EXPECT_TRUE(iss.HasPendingTransfer());
    host.Run(1.0);
    EXPECT_EQ(Vessel("VaskTTender"), nullptr);
    EXPECT_EQ(iss.GetCrewAgeByName("Idra Solm"), 47);
    EXPECT_FALSE(iss.HasPendingTransfer());
}

// A record left by a later transfer names the same vessel, with another member: the
// receiver leaves it, and the vessel that carries someone else stays outside.
TEST_F(TransferDeliveryTest, ARecordOfAnotherMemberForTheSameVesselIsNotTaken) {
    ASSERT_TRUE(LoadShips(DockedStationsScenario(
        {"VASKCREW Capt-John_Doe-35-70-80", "VASKCREW Sci-Mary_Ann-29-70-62"})));
    ASSERT_EQ(Crew("ISS").EvaCrewMember("Mary Ann"), TransferDone);
    const std::string mary = install.Read(kTransferFile);
    host.Unload();

    // The scenario as it was, with John Doe in transfer instead, and a sender that kept no
    // line of him; the file holds Mary Ann's record for the same vessel.
    ASSERT_TRUE(LoadShips(DockedStationsScenario({"VASKCREW Sci-Mary_Ann-29-70-62"})));
    install.Write(kTransferFile, mary);
    std::string error;
    sim::Vessel* john = host.Spawn("VaskTISS2", "Vask", "ISS2", kInsideBox, &error);
    ASSERT_NE(john, nullptr) << error;
    john->iface->CreateAttachment(true, _V(35, 70, 80), _V(0, 0, 0), _V(0, 0, 0), "V-As", false);

    host.Run(2.0);
    EXPECT_EQ(Crew("ISS2").GetCrewCount(), 0);
    EXPECT_NE(Vessel("VaskTISS2"), nullptr);
    EXPECT_EQ(Crew("ISS").GetCrewCount(), 1);
    EXPECT_EQ(install.Read(kTransferFile), mary);
}

// His transfer vessel deleted by someone else, the member is still his sender's: while his
// sender waits, his record holds back every other transfer that would write over it, and
// he comes back by it. A record of another member for another vessel tells the sender
// nothing of him either: without his vessel he is not out there, and he comes back.
TEST_F(TransferDeliveryTest, AMemberWhoseVesselIsDeletedIsNeverWrittenOver) {
    for (bool overwritten : {false, true}) {
        SCOPED_TRACE(overwritten ? "his record written over by a sender elsewhere"
                                 : "a docked station sends to ISS");
        host.Unload();
        ASSERT_NO_FATAL_FAILURE(SendIdraSolmToTheTender());
        const std::string idra = install.Read(kTransferFile);
        ASSERT_TRUE(host.Delete("VaskTTender"));
        host.Step(); // gone at the frame's end, after ISS looked for him in its step
        ASSERT_EQ(Vessel("VaskTTender"), nullptr);
        ASSERT_EQ(Crew("ISS2").SetActiveDock(2), 1);
        if (overwritten) {
            std::string other = idra;
            testsupport::PutRecordBytes(other, kRecordName, std::string("Vask_Someone", 13));
            testsupport::PutRecordBytes(other, kRecordMesh, std::string("VaskTElsewhere", 15));
            testsupport::PutRecordInt(other, kRecordAge, 52);
            install.Write(kTransferFile, other);
        } else {
            EXPECT_EQ(Crew("ISS2").EvaCrewMember("Sela Quint"), TransferWaiting);
            EXPECT_EQ(install.Read(kTransferFile), idra);
        }

        host.Run(kTransferReturnSeconds + 1);
        EXPECT_EQ(Crew("ISS").GetCrewAgeByName("Idra Solm"), 47);
        EXPECT_EQ(Crew("ISS").GetCrewCount(), 2);
        EXPECT_DOUBLE_EQ(EmptyMass("ISS"), issMassBeforeSending);
        EXPECT_FALSE(Crew("ISS").HasPendingTransfer());
        EXPECT_EQ(Message("ISS"),
                  "Transfer failed - nobody took Idra Solm aboard, he is back in our ship");
        if (overwritten) continue;
        EXPECT_FALSE(install.Exists(kTransferFile));
        // With his record used up, the other transfer goes.
        ASSERT_EQ(Crew("ISS2").EvaCrewMember("Sela Quint"), TransferDone);
        host.Run(1.0);
        EXPECT_EQ(Crew("ISS").GetCrewAgeByName("Sela Quint"), 29);
        EXPECT_EQ(Crew("ISS").GetCrewCount(), 3);
        EXPECT_EQ(Crew("ISS2").GetCrewCount(), 0);
    }
}

// A receiver of another module takes the member with his vessel and his record and tells
// nobody. A transfer that writes a new record right after must not make his sender read
// it as another member's record with his member nowhere: he is not brought back twice.
TEST_F(TransferDeliveryTest, AMemberTakenByAReceiverElsewhereIsNotBroughtBack) {
    ASSERT_NO_FATAL_FAILURE(SendIdraSolmToTheTender());
    ASSERT_TRUE(host.Delete("VaskTTender"));
    install.Remove(kTransferFile);
    host.Step(); // the vessel goes at the frame's end, after ISS looked for it
    ASSERT_EQ(Vessel("VaskTTender"), nullptr);
    ASSERT_EQ(Crew("ISS2").SetActiveDock(2), 1);
    ASSERT_EQ(Crew("ISS2").EvaCrewMember("Sela Quint"), TransferDone);

    host.Run(kTransferReturnSeconds + 1);
    EXPECT_EQ(Crew("ISS").GetCrewAgeByName("Idra Solm"), -1);
    EXPECT_EQ(Crew("ISS").GetCrewAgeByName("Sela Quint"), 29);
    EXPECT_EQ(Crew("ISS").GetCrewCount(), 2);
    EXPECT_FALSE(Crew("ISS").HasPendingTransfer());
    EXPECT_EQ(Message("ISS"), "Surg \"Sela Quint\" aged 29 was transfered to our ship");
}

// The sender knows as soon as his receiver has taken the member aboard: a second transfer
// goes right after, without a wait for the sender's next look.
TEST_F(TransferDeliveryTest, ASecondTransferGoesAsSoonAsTheFirstIsAboard) {
    ASSERT_TRUE(LoadScenarioFile("Scenarios/Crew.scn"));
    CrewManager& iss = Crew("ISS");
    for (const char* name : {"John Doe", "Mary Ann", "Bob"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(iss.EvaCrewMember(name), TransferDone);
        // The first step the receiver scans in.
        const int before = Crew("ISS2").GetCrewCount();
        for (int i = 0; i < 10 && Crew("ISS2").GetCrewCount() == before; ++i)
            host.Step();
        ASSERT_EQ(Crew("ISS2").GetCrewCount(), before + 1);
    }
    EXPECT_EQ(iss.GetCrewCount(), 0);
    EXPECT_EQ(Crew("ISS2").GetCrewCount(), 4);
    host.Step();
    EXPECT_FALSE(iss.HasPendingTransfer());
}

// A transfer is taken aboard at every time acceleration, whichever of the two stations
// comes first in the vessel list; one that nobody takes comes back only after his sender
// has waited steps as well as seconds.
TEST_F(TransferDeliveryTest, TransfersArriveAtEveryTimeAcceleration) {
    const double warps[] = {1, 10, 100, 1000, 100000};
    for (double warp : warps)
        for (bool fromFirst : {true, false}) {
            SCOPED_TRACE("warp " + std::to_string(warp) +
                         (fromFirst ? ", ISS to ISS2" : ", ISS2 to ISS"));
            host.Unload();
            ASSERT_TRUE(LoadScenarioFile("Scenarios/Docked.scn"));
            host.SetStepLength(0.1);
            host.SetWarp(warp);
            const std::string sender = fromFirst ? "ISS" : "ISS2";
            const std::string receiver = fromFirst ? "ISS2" : "ISS";
            ASSERT_EQ(Crew(sender).SetActiveDock(fromFirst ? 0 : 2), 1);
            const int senderCrew = Crew(sender).GetCrewCount();
            const int receiverCrew = Crew(receiver).GetCrewCount();
            ASSERT_EQ(Crew(sender).EvaCrewMemberAt(0), TransferDone);
            // A scan at least in any three steps; the sender hears of it in the next.
            host.Step(4);
            EXPECT_EQ(Crew(receiver).GetCrewCount(), receiverCrew + 1);
            EXPECT_EQ(Crew(sender).GetCrewCount(), senderCrew - 1);
            EXPECT_FALSE(Crew(sender).HasPendingTransfer());
        }

    for (double warp : warps) {
        SCOPED_TRACE("to the tender at warp " + std::to_string(warp));
        host.Unload();
        ASSERT_NO_FATAL_FAILURE(SendIdraSolmToTheTender());
        host.SetStepLength(0.1);
        host.SetWarp(warp);
        host.Step(kTransferReturnSteps - 1);
        EXPECT_TRUE(Crew("ISS").HasPendingTransfer());
        host.Run(kTransferReturnSeconds + 1);
        EXPECT_FALSE(Crew("ISS").HasPendingTransfer());
        EXPECT_EQ(Crew("ISS").GetCrewAgeByName("Idra Solm"), 47);
    }
}

// A receiver that leaves the simulation at the end of the frame in which it took the
// member aboard takes him along no more: he goes back to his sender.
TEST_F(TransferDeliveryTest, AMemberTakenByAStationDeletedInTheSameFrameComesBack) {
    ASSERT_TRUE(LoadScenarioFile("Scenarios/Docked.scn"));
    host.SetStepLength(0.3); // every station scans in every step
    CrewManager& iss = Crew("ISS");
    const double massBefore = EmptyMass("ISS");
    ASSERT_EQ(iss.EvaCrewMember("Idra Solm"), TransferDone);
    ASSERT_TRUE(host.Delete("ISS2"));
    host.Step();
    ASSERT_EQ(Vessel("ISS2"), nullptr);
    EXPECT_EQ(Vessel("VaskTISS2"), nullptr);
    host.Step();
    EXPECT_EQ(iss.GetCrewAgeByName("Idra Solm"), 47);
    EXPECT_EQ(iss.GetCrewCount(), 2);
    EXPECT_DOUBLE_EQ(EmptyMass("ISS"), massBefore);
    EXPECT_FALSE(iss.HasPendingTransfer());
    EXPECT_EQ(Message("ISS"),
              "Transfer failed - nobody took Idra Solm aboard, he is back in our ship");
}

} // namespace
} // namespace crewtest
