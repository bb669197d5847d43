// The table of vessels deleted and not yet gone: how long an entry is held, counted in the
// stations' frames; that a full table refuses rather than forgets; and that it empties
// when the last station leaves.
#include "platform/DeletedVessels.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::DeletedVesselsUser;

// Stand-ins for vessel handles: only their addresses matter.
char gVessels[platform::kDeletedVesselEntries + 1];

class DeletedVesselsTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::ForgetDeletedVessels(); }
    void TearDown() override { platform::ForgetDeletedVessels(); }
};

// A vessel noted in one frame (from a key, after that frame's end) is listed through the
// whole next frame; when the frame after begins, it is gone.
TEST_F(DeletedVesselsTest, AnEntryIsHeldThroughTheNextFrame) {
    DeletedVesselsUser first, second;
    first.StepBegins();
    second.StepBegins();
    ASSERT_TRUE(platform::NoteDeletedVessel(&gVessels[0]));

    struct Step {
        DeletedVesselsUser* station;
        bool held;
        const char* why;
    };
    const Step steps[] = {
        {&first, true, "the next frame begins: the vessel leaves only at its end"},
        {&second, true, "the other station in the same frame"},
        {&first, false, "the frame after: it has left"},
    };
    for (const Step& s : steps) {
        s.station->StepBegins();
        EXPECT_EQ(platform::IsDeletedVessel(&gVessels[0]), s.held) << s.why;
    }
    EXPECT_FALSE(platform::IsDeletedVessel(nullptr));
}

// A full table never gives up an entry that may still be listed: it takes no more until
// a frame lets entries go.
TEST_F(DeletedVesselsTest, AFullTableRefusesAndForgetsNothing) {
    DeletedVesselsUser station;
    station.StepBegins();
    for (int i = 0; i < platform::kDeletedVesselEntries; ++i)
        ASSERT_TRUE(platform::NoteDeletedVessel(&gVessels[i])) << i;
    EXPECT_FALSE(platform::HasRoomForDeletedVessel());
    EXPECT_FALSE(platform::NoteDeletedVessel(&gVessels[platform::kDeletedVesselEntries]));
    EXPECT_TRUE(platform::NoteDeletedVessel(&gVessels[0])) << "one noted already takes no room";
    for (int i = 0; i < platform::kDeletedVesselEntries; ++i)
        EXPECT_TRUE(platform::IsDeletedVessel(&gVessels[i])) << i;
    EXPECT_FALSE(platform::IsDeletedVessel(&gVessels[platform::kDeletedVesselEntries]));

    station.StepBegins();
    station.StepBegins();
    EXPECT_TRUE(platform::HasRoomForDeletedVessel());
    EXPECT_FALSE(platform::IsDeletedVessel(&gVessels[1]));
}

// The vessels a scenario deleted have left with it: when its last station goes, the
// table starts empty for the next one, whose vessels may be given the same handles.
TEST_F(DeletedVesselsTest, TheLastStationLeavingEmptiesTheTable) {
    auto first = std::make_unique<DeletedVesselsUser>();
    auto second = std::make_unique<DeletedVesselsUser>();
    ASSERT_TRUE(platform::NoteDeletedVessel(&gVessels[0]));
    second.reset();
    EXPECT_TRUE(platform::IsDeletedVessel(&gVessels[0])) << "another station still runs";
    first.reset();
    EXPECT_FALSE(platform::IsDeletedVessel(&gVessels[0]));
}

} // namespace
