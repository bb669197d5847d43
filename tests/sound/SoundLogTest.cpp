// The connection log: header on a new file, entry form, appending to an existing file,
// and the connection failures that write to it.
#include "sound/SoundLink.h"
#include "sound/SoundTestKit.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using soundtest::ReadText;
using testsupport::TempInstall;

// The log's count of entries is the module's; each test starts with a fresh one.
using SoundLog = testsupport::LinkedModuleTest;
using SoundConnect = testsupport::LinkedModuleTest;

// The blank line closing the header is part of the text; the first rule follows directly.
const std::string kHeader = "Tembrel Log Started\n*****************************\n\n";
const std::string kRule = "--------------------------------------\n";

// An empty detail still gets its own line, which is why each entry ends in two line breaks.
TEST_F(SoundLog, NewFileStartsWithHeaderThenEntry) {
    TempInstall folder;
    folder.Enter();
    // The count is compared with its value before the calls, so the test does not depend on where
    // it starts.
    const int before = GetSoundLink().logEntries;
    LogSoundError("first message", "");
    LogSoundError("second message", "");
    EXPECT_EQ(ReadText(folder.Path("Tembrel_Log.txt")),
              kHeader + kRule + "first message\n\n" + kRule + "second message\n\n");
    EXPECT_EQ(GetSoundLink().logEntries, before + 2);
}

TEST_F(SoundLog, ExistingFileIsAppendedToWithoutHeader) {
    TempInstall folder;
    folder.Enter();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // module opens the file to append.
    std::ofstream(folder.Path("Tembrel_Log.txt")) << "from an earlier run\n";
    LogSoundError("message", "");
    EXPECT_EQ(ReadText(folder.Path("Tembrel_Log.txt")),
              "from an earlier run\n" + kRule + "message\n\n");
}

// Null drops the whole line, while an empty text leaves a blank one: "message" with null ends in
// one line break, with "" in two. With both null the rule is still written.
TEST_F(SoundLog, NullTextsAreLeftOut) {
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
    // Each case needs its own folder, since the expected text starts with the header and that is
    // written only to a new file.
    for (const Case& c : cases) {
        TempInstall folder;
        folder.Enter();
        LogSoundError(c.message, c.detail);
        EXPECT_EQ(ReadText(folder.Path("Tembrel_Log.txt")), kHeader + c.entry)
            << (c.message ? c.message : "null") << " / " << (c.detail ? c.detail : "null");
    }
}

TEST_F(SoundLog, UnopenableLogWritesNothingAndCountsNothing) {
    TempInstall folder;
    folder.Enter();
    // A folder of the log's name can be neither opened nor created as a file.
    std::filesystem::create_directory(folder.Path("Tembrel_Log.txt"));
    // A failed write must not use up any of the limited number of entries the log takes per module
    // load.
    const int before = GetSoundLink().logEntries;
    LogSoundError("message", "");
    EXPECT_EQ(GetSoundLink().logEntries, before);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("Tembrel_Log.txt")));
}

TEST_F(SoundConnect, NullHandleAndMissingEngineAreLoggedAsErr01) {
    TempInstall folder;
    folder.Enter();
    // With an engine still loaded, the second connection below could succeed and the test would
    // prove nothing.
    ASSERT_EQ(GetModuleHandleA("Tembrel.dll"), nullptr);
    int dummyVessel = 0;
    EXPECT_EQ(ConnectSound(nullptr), -1);
    EXPECT_EQ(ConnectSound(&dummyVessel), -1);
    // The engine is missing for both calls, yet the null handle gets its own message, so the
    // handle is checked before the engine is looked for.
    EXPECT_EQ(soundtest::LogMessages(folder.Path("Tembrel_Log.txt")),
              (std::vector<std::string>{
                  "ERR01= Vessel->ConnectToTembrelDLL3: A vessel passed a NULL handle to this "
                  "function",
                  "ERR01= Vessel->ConnectToTembrelDLL3: Unable to connect to Tembrel 3.5 - not "
                  "installed or activated"}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Tembrel_Calls.txt")));
}

// Entries are numbered from 0 and number kSoundLogLastEntry is the last one written. The loop
// makes kSoundLogLastEntry + 6 calls, so the final five must leave no trace: with a last entry of
// 100, 106 calls leave 101 entries.
TEST_F(SoundLog, LastEntryEndsTheLogUntilTheModuleIsLoadedAgain) {
    TempInstall folder;
    folder.Enter();
    for (int i = 0; i <= kSoundLogLastEntry + 5; ++i)
        LogSoundError(("entry " + std::to_string(i)).c_str(), "");
    std::vector<std::string> messages = soundtest::LogMessages(folder.Path("Tembrel_Log.txt"));
    // Stops the test on a wrong count, since back() needs at least one entry.
    ASSERT_EQ(messages.size(), static_cast<size_t>(kSoundLogLastEntry + 1));
    EXPECT_EQ(messages.back(), "entry " + std::to_string(kSoundLogLastEntry));

    // The reset clears the module's count but leaves the file, so the next entry is appended
    // behind the full log.
    testsupport::ResetLinkedModule(); // as a fresh load of the module
    LogSoundError("after a fresh load", "");
    messages = soundtest::LogMessages(folder.Path("Tembrel_Log.txt"));
    EXPECT_EQ(messages.back(), "after a fresh load");
}

} // namespace
