// The receiving side of a transfer when the exchange file is missing, short or holds
// bytes no station wrote, and a transfer into a station that filled up meanwhile.
#include "EvaStationTest.h"
#include "support/StationTestAccess.h"

namespace crewtest {
namespace {

class InboundTransferTest : public EvaStationTest {
  protected:
    // ISS sends Capt John Doe (35, pulse 70, 80 kg) to ISS2; no scan has run yet.
    void SendJohnDoe() {
        ASSERT_TRUE(LoadShips(DockedStationsScenario({"VASKCREW Capt-John_Doe-35-70-80"})));
        ASSERT_EQ(Crew("ISS").EvaCrewMember("John Doe"), TransferDone);
        ASSERT_TRUE(install.Exists(kTransferFile));
    }
};

// Without a record of its own the member is not known: the transfer vessel stays outside
// with his data, and the station says so once. Nobody is made up from the vessel's name,
// which names the station he was sent to.
TEST_F(InboundTransferTest, WithoutItsRecordTheTransferVesselStaysOutside) {
    struct Case {
        const char* why;
        bool removeFile;
        size_t keptBytes;
    };
    const Case cases[] = {
        {"the file is gone", true, 0},
        {"the file is one byte short", false, kTransferRecordBytes - 1},
        {"the file is empty", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        host.Unload();
        SendJohnDoe();
        if (c.removeFile)
            install.Remove(kTransferFile);
        else
            install.Write(kTransferFile, install.Read(kTransferFile).substr(0, c.keptBytes));

        StepOneScan();
        EXPECT_EQ(Crew("ISS2").GetCrewCount(), 0);
        EXPECT_DOUBLE_EQ(EmptyMass("ISS2"), kBaseMassKg);
        ASSERT_NE(Vessel("VaskTISS2"), nullptr);
        EXPECT_EQ(Message("ISS2"),
                  "Transfer vessel VaskTISS2 has no transfer record: it stays outside");

        // Reported once; the vessel keeps its data point for whoever can use it.
        StationTestAccess::MessageLine(*host.Interface<ShuttlePB>("ISS2"))[0] = '\0';
        host.Run(2.0);
        EXPECT_EQ(Message("ISS2"), "");
        EXPECT_NE(Vessel("VaskTISS2"), nullptr);
        EXPECT_EQ(Crew("ISS2").GetCrewCount(), 0);
    }
}

TEST_F(InboundTransferTest, RecordTextsEndAtTheirFieldWhateverTheFileHolds) {
    SendJohnDoe();
    // No terminator anywhere; the values are the member's on the vessel's data point.
    std::string bytes(kTransferRecordBytes, 'M');
    testsupport::PutRecordBytes(bytes, kRecordName, "Vask_Sci-");
    // The record names its vessel in the mesh field, terminated.
    testsupport::PutRecordBytes(bytes, kRecordMesh, std::string("VaskTISS2", 10));
    testsupport::PutRecordInt(bytes, kRecordAge, 35);
    testsupport::PutRecordInt(bytes, kRecordPulse, 70);
    testsupport::PutRecordInt(bytes, kRecordWeight, 80);
    install.Write(kTransferFile, bytes + std::string(50, 'X')); // longer than a record

    StepOneScan();
    CrewManager& receiver = Crew("ISS2");
    ASSERT_EQ(receiver.GetCrewCount(), 1);
    EXPECT_STREQ(receiver.GetCrewFunctionByIndex(0), "Sci");
    // 39 characters of the name field, then 32 after the prefix, then 25 after the code.
    EXPECT_STREQ(receiver.GetCrewNameByIndex(0), std::string(25, 'M').c_str());
    EXPECT_EQ(receiver.GetCrewAgeByIndex(0), 35);
    EXPECT_DOUBLE_EQ(EmptyMass("ISS2"), kBaseMassKg + 80);
    EXPECT_FALSE(install.Exists(kTransferFile));
}

TEST_F(InboundTransferTest, StationThatFilledUpMeanwhileTakesHimOnceASeatIsFree) {
    SendJohnDoe();
    CrewManager& receiver = Crew("ISS2");
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(receiver.AddCrewMember(("M" + std::to_string(i)).c_str(), 30, 70, 70, ""), 1);
    host.Run(2.0);
    EXPECT_NE(Vessel("VaskTISS2"), nullptr);
    EXPECT_TRUE(install.Exists(kTransferFile)); // left for when he comes aboard

    ASSERT_EQ(receiver.RemoveCrewMember("M0"), 1);
    StepOneScan();
    EXPECT_EQ(Vessel("VaskTISS2"), nullptr);
    ASSERT_EQ(receiver.GetCrewCount(), 8);
    EXPECT_STREQ(receiver.GetCrewNameByIndex(7), "John Doe");
    EXPECT_STREQ(receiver.GetCrewFunctionByIndex(7), "Capt");
    EXPECT_FALSE(install.Exists(kTransferFile));
}

} // namespace
} // namespace crewtest
