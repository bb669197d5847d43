// Binding the stand-in engine loaded into this process: which missing export fails the
// connection with which entry, identifiers per vessel, and the wrappers' range checks.
#include "sound/SoundLink.h"
#include "sound/SoundTestKit.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using soundtest::LoadedEngine;
using soundtest::ReadLines;
using testsupport::TempInstall;

// The binding is the module's; each test starts with none.
using EngineBinding = testsupport::LinkedModuleTest;

// LogMessages returns the whole line after each rule, so these texts must match the module's
// wording to the last character, spaces and question mark included.
const char* const kErr02 =
    "ERR02= ConnectToTembrelDLL3: Unable to find routines missing Tembrel3.5 ?";
const char* const kErr03 = "ERR03= unable to connect to GetMyID, Older Tembrel.dll ?";

// Each case loads an engine build lacking exactly one export and connects once. The engine is
// declared after the folder, so it is unloaded before the folder goes, and the next case cannot
// bind to the build of the previous one.
TEST_F(EngineBinding, EachMissingExportFailsTheConnectionExceptTheVersion) {
    struct Case {
        const char* missing;
        const char* entry; // null: the connection is made
    };
    const Case cases[] = {
        {"LoadVesselWaveTembrel3", kErr02},
        {"PlayVesselWaveTembrel3", kErr02},
        {"PlayVesselExclusiveWaveTembrel3", kErr02},
        {"StopVesselWave3", kErr02},
        {"IsPlayingVesselWave3", kErr02},
        {"IsPlayingRadioVesselWave", kErr02},
        {"SoundOption3", kErr02},
        {"SetFrequency", kErr02},
        {"ReplaceStockTembrel3", kErr02},
        // An older engine has every routine but the identifier query.
        {"GetVesselSoundID3", kErr03},
        // The version is looked up but never needed.
        {"GetVersionTembrel3", nullptr},
    };
    // A new folder for each case keeps the two log files apart. In a shared one, an entry from an
    // earlier case would break the one-entry comparison below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        TempInstall folder;
        folder.Enter();
        LoadedEngine engine(soundtest::EngineWithout(c.missing));
        ASSERT_TRUE(engine.loaded());
        int vessel = 0;
        const int id = ConnectSound(&vessel);
        if (c.entry) {
            EXPECT_EQ(id, -1);
            // Comparing the whole list also proves that a failed connection writes one entry only,
            // not one per routine it could not find.
            EXPECT_EQ(soundtest::LogMessages(folder.Path("Tembrel_Log.txt")),
                      std::vector<std::string>{c.entry});
            // A failed connection never asks the engine for an identifier.
            EXPECT_FALSE(std::filesystem::exists(folder.Path("Tembrel_Calls.txt")));
        } else {
            // A newly loaded engine numbers from 0, so the first vessel gets 0 here as it does
            // with the complete build.
            EXPECT_EQ(id, 0);
            EXPECT_FALSE(std::filesystem::exists(folder.Path("Tembrel_Log.txt")));
        }
    }
}

// The third call separates a lookup by handle from a plain counter: asking again for the first
// vessel must give 0, where a counter would give 2.
TEST_F(EngineBinding, EngineAnswersOneIdentifierPerVessel) {
    TempInstall folder;
    folder.Enter();
    LoadedEngine engine(soundtest::kEnginePath);
    ASSERT_TRUE(engine.loaded());
    // Only the two distinct addresses matter; they serve as the vessel handles.
    int first = 0, second = 0;
    EXPECT_EQ(ConnectSound(&first), 0);
    EXPECT_EQ(ConnectSound(&second), 1);
    EXPECT_EQ(ConnectSound(&first), 0);
    // The complete build exports the version routine too, so no entry of the table may be null
    // here, though a connection can succeed without that one.
    for (int f = 0; f < kSoundFunctionCount; ++f)
        EXPECT_NE(GetSoundLink().functions[f], nullptr) << kSoundFunctionNames[f];
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Tembrel_Log.txt")));
}

// Accepted are identifiers 0 to 59, wave slots 1 to 60, options 1 to 17 and a path that is not
// null. The cases take each limit and the value just past it, so a comparison off by one fails in
// one direction or the other.
TEST_F(EngineBinding, WrappersCallOnlyWithinTheEngineLimits) {
    TempInstall folder;
    folder.Enter();
    LoadedEngine engine(soundtest::kEnginePath);
    ASSERT_TRUE(engine.loaded());
    int vessel = 0;
    // Without a connection the wrappers return 0 for everything, and the refusal cases would pass
    // without testing a range.
    ASSERT_EQ(ConnectSound(&vessel), 0);

    // The call is wrapped in a lambda so that it runs inside the loop, between the two readings of
    // the call log, and not while the table is built.
    struct Case {
        const char* what;
        std::function<int()> call;
        std::string callLine; // empty: refused without calling the engine
    };
    // Identifiers are passed explicitly, so 59 is accepted although only identifier 0 was given
    // out: the wrappers check the range, not whether a vessel holds the number.
    const Case cases[] = {
        {"replace id 0", [] { return ReplaceStockSound(0, "a.wav", 14); },
         "ReplaceStockTembrel3(0, \"a.wav\", 14) = 1"},
        {"replace id 59", [] { return ReplaceStockSound(59, "a.wav", 23); },
         "ReplaceStockTembrel3(59, \"a.wav\", 23) = 1"},
        {"replace id 60", [] { return ReplaceStockSound(60, "a.wav", 14); }, ""},
        {"replace id -1", [] { return ReplaceStockSound(-1, "a.wav", 14); }, ""},
        {"replace null path", [] { return ReplaceStockSound(0, nullptr, 14); }, ""},

        {"load slot 1", [] { return LoadWave(0, 1, "b.wav", 8); },
         "LoadVesselWaveTembrel3(0, 1, \"b.wav\", 8) = 1"},
        {"load slot 60 id 59", [] { return LoadWave(59, 60, "b.wav", 8); },
         "LoadVesselWaveTembrel3(59, 60, \"b.wav\", 8) = 1"},
        {"load slot 0", [] { return LoadWave(0, 0, "b.wav", 8); }, ""},
        {"load slot 61", [] { return LoadWave(0, 61, "b.wav", 8); }, ""},
        {"load slot -1", [] { return LoadWave(0, -1, "b.wav", 8); }, ""},
        {"load id 60", [] { return LoadWave(60, 1, "b.wav", 8); }, ""},
        {"load id -1", [] { return LoadWave(-1, 1, "b.wav", 8); }, ""},

        {"play slot 1", [] { return PlayWave(0, 1, 0, 255, 0); },
         "PlayVesselWaveTembrel3(0, 1, 0, 255, 0) = 1"},
        {"play slot 60 id 59", [] { return PlayWave(59, 60, 1, 10, 22050); },
         "PlayVesselWaveTembrel3(59, 60, 1, 10, 22050) = 1"},
        {"play slot 0", [] { return PlayWave(0, 0, 0, 255, 0); }, ""},
        {"play slot 61", [] { return PlayWave(0, 61, 0, 255, 0); }, ""},
        {"play slot -1", [] { return PlayWave(0, -1, 0, 255, 0); }, ""},
        {"play id 60", [] { return PlayWave(60, 1, 0, 255, 0); }, ""},
        {"play id -1", [] { return PlayWave(-1, 1, 0, 255, 0); }, ""},

        {"option 1", [] { return SetSoundOption(0, 1, 0); }, "SoundOption3(0, 1, 0) = 1"},
        {"option 17 id 59", [] { return SetSoundOption(59, 17, 5); },
         "SoundOption3(59, 17, 5) = 1"},
        {"option 0", [] { return SetSoundOption(0, 0, 0); }, ""},
        {"option 18", [] { return SetSoundOption(0, 18, 0); }, ""},
        {"option -1", [] { return SetSoundOption(0, -1, 0); }, ""},
        {"option id 60", [] { return SetSoundOption(60, 1, 0); }, ""},
        {"option id -1", [] { return SetSoundOption(-1, 1, 0); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call log grows through all the cases, so each is judged by the difference: an
        // accepted call adds one line, a refused one adds none.
        const size_t callsBefore = ReadLines(folder.Path("Tembrel_Calls.txt")).size();
        const int result = c.call();
        const std::vector<std::string> calls = ReadLines(folder.Path("Tembrel_Calls.txt"));
        if (c.callLine.empty()) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(calls.size(), callsBefore);
        } else {
            // The 1 is the engine's own answer, the one its log line ends with, handed back by the
            // wrapper. A refusal gives 0.
            EXPECT_EQ(result, 1);
            // This has to stop the test on failure, because back() on an empty list is undefined.
            ASSERT_EQ(calls.size(), callsBefore + 1);
            EXPECT_EQ(calls.back(), c.callLine);
        }
    }
}

// The arguments all lie within the limits tested above, so the zeros can come only from the
// missing engine.
TEST_F(EngineBinding, WrappersRefuseWithoutAnEngine) {
    TempInstall folder;
    folder.Enter();
    int vessel = 0;
    ASSERT_EQ(ConnectSound(&vessel), -1);
    EXPECT_EQ(ReplaceStockSound(0, "a.wav", 14), 0);
    EXPECT_EQ(LoadWave(0, 50, "b.wav", 8), 0);
    EXPECT_EQ(PlayWave(0, 50, 0, 255, 0), 0);
    EXPECT_EQ(SetSoundOption(0, 14, 1), 0);
}

} // namespace
