// The connection log: header on a new file, entry form, appending to an existing file,
// and the connection failures that write to it.
#include "sound/SoundLink.h"
#include "sound/SoundTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using soundtest::ReadText;
using testsupport::TempInstall;

const std::string kHeader = "Tembrel Log Started\n*****************************\n\n";
const std::string kRule = "--------------------------------------\n";

TEST(SoundLog, NewFileStartsWithHeaderThenEntry) {
    TempInstall folder;
    folder.Enter();
    const int before = GetSoundLink().logEntries;
    LogSoundError("first message", "");
    LogSoundError("second message", "");
    EXPECT_EQ(ReadText(folder.Path("Tembrel_Log.txt")),
              kHeader + kRule + "first message\n\n" + kRule + "second message\n\n");
    EXPECT_EQ(GetSoundLink().logEntries, before + 2);
}

TEST(SoundLog, ExistingFileIsAppendedToWithoutHeader) {
    TempInstall folder;
    folder.Enter();
    std::ofstream(folder.Path("Tembrel_Log.txt")) << "from an earlier run\n";
    LogSoundError("message", "");
    EXPECT_EQ(ReadText(folder.Path("Tembrel_Log.txt")),
              "from an earlier run\n" + kRule + "message\n\n");
}

TEST(SoundLog, NullTextsAreLeftOut) {
    struct Case {
        const char* message;
        const char* detail;
        std::string entry;
    };
    const Case cases[] = {
        {"message", nullptr, kRule + "message\n"},
        {nullptr, "detail", kRule + "detail\n"},
        {nullptr, nullptr, kRule},
        {"message", "detail", kRule + "message\ndetail\n"},
    };
    for (const Case& c : cases) {
        TempInstall folder;
        folder.Enter();
        LogSoundError(c.message, c.detail);
        EXPECT_EQ(ReadText(folder.Path("Tembrel_Log.txt")), kHeader + c.entry)
            << (c.message ? c.message : "null") << " / " << (c.detail ? c.detail : "null");
    }
}

TEST(SoundLog, UnopenableLogWritesNothingAndCountsNothing) {
    TempInstall folder;
    folder.Enter();
    // A folder of the log's name can be neither opened nor created as a file.
    std::filesystem::create_directory(folder.Path("Tembrel_Log.txt"));
    const int before = GetSoundLink().logEntries;
    LogSoundError("message", "");
    EXPECT_EQ(GetSoundLink().logEntries, before);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("Tembrel_Log.txt")));
}

TEST(SoundConnect, NullHandleAndMissingEngineAreLoggedAsErr01) {
    TempInstall folder;
    folder.Enter();
    ASSERT_EQ(GetModuleHandleA("Tembrel.dll"), nullptr);
    int dummyVessel = 0;
    EXPECT_EQ(ConnectSound(nullptr), -1);
    EXPECT_EQ(ConnectSound(&dummyVessel), -1);
    EXPECT_EQ(soundtest::LogMessages(folder.Path("Tembrel_Log.txt")),
              (std::vector<std::string>{
                  "ERR01= Vessel->ConnectToTembrelDLL3: A vessel passed a NULL handle to this "
                  "function",
                  "ERR01= Vessel->ConnectToTembrelDLL3: Unable to connect to Tembrel 3.5 - not "
                  "installed or activated"}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Tembrel_Calls.txt")));
}

} // namespace
