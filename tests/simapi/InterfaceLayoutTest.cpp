// The simulator calls a module's callbacks by their place in VESSEL2's and VESSEL3's
// table, and a module calls the Sketchpad's members by theirs: each has its slot in the
// simulator's order, nothing else is in the table (no destructor of a vessel; the
// Sketchpad's one destructor slot), and a module's own virtual functions come after them. Read from
// the compiler's member pointers, which name a virtual function by its slot in the Itanium C++ ABI
// of GCC and clang; the Microsoft ABI build is checked by the Windows stand-in.
#include "simapi/VesselInterface.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

#if !defined(_MSC_VER)
// The slot of a virtual member function: its member pointer holds 1 + the slot's byte
// offset in the table.
template <typename F> long Slot(F member) {
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t), "Itanium member pointer");
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    if ((words[0] & 1) == 0) return -1; // not virtual
    return static_cast<long>((words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)));
}

class ModuleWithOwnSlot : public VESSEL2 {
  public:
    using VESSEL2::VESSEL2;
    virtual int OwnCallback() { return 0; }
};

class Module3WithOwnSlot : public VESSEL3 {
  public:
    using VESSEL3::VESSEL3;
    virtual int OwnCallback() { return 0; }
};

// The member pointer of one overload among those of a name.
template <typename Sig, typename C> Sig C::*Overload(Sig C::*member) {
    return member;
}
#endif

TEST(InterfaceLayout, CallbacksSitInTheSimulatorsOrder) {
#if defined(_MSC_VER)
    GTEST_SKIP() << "member pointers of the Microsoft ABI do not show the slot";
#else
    const long slots[] = {
        Slot(&VESSEL2::clbkSetClassCaps),
        Slot(&VESSEL2::clbkSaveState),
        Slot(&VESSEL2::clbkLoadStateEx),
        Slot(&VESSEL2::clbkSetStateEx),
        Slot(&VESSEL2::clbkPostCreation),
        Slot(&VESSEL2::clbkFocusChanged),
        Slot(&VESSEL2::clbkPreStep),
        Slot(&VESSEL2::clbkPostStep),
        Slot(&VESSEL2::clbkPlaybackEvent),
        Slot(&VESSEL2::clbkVisualCreated),
        Slot(&VESSEL2::clbkVisualDestroyed),
        Slot(&VESSEL2::clbkDrawHUD),
        Slot(&VESSEL2::clbkRCSMode),
        Slot(&VESSEL2::clbkADCtrlMode),
        Slot(&VESSEL2::clbkHUDMode),
        Slot(&VESSEL2::clbkMFDMode),
        Slot(&VESSEL2::clbkNavMode),
        Slot(&VESSEL2::clbkDockEvent),
        Slot(&VESSEL2::clbkAnimate),
        Slot(&VESSEL2::clbkConsumeDirectKey),
        Slot(&VESSEL2::clbkConsumeBufferedKey),
        Slot(&VESSEL2::clbkLoadGenericCockpit),
        Slot(&VESSEL2::clbkLoadPanel),
        Slot(&VESSEL2::clbkPanelMouseEvent),
        Slot(&VESSEL2::clbkPanelRedrawEvent),
        Slot(&VESSEL2::clbkLoadVC),
        Slot(&VESSEL2::clbkVCMouseEvent),
        Slot(&VESSEL2::clbkVCRedrawEvent),
    };
    for (long i = 0; i < 28; ++i)
        EXPECT_EQ(slots[i], i) << "callback " << i << " of the simulator's order";
    EXPECT_EQ(Slot(&ModuleWithOwnSlot::OwnCallback), 28)
        << "a module's own virtual function follows the 28 callbacks";
#endif
}

TEST(InterfaceLayout, Vessel3CallbacksFollowVessel2s) {
#if defined(_MSC_VER)
    GTEST_SKIP() << "member pointers of the Microsoft ABI do not show the slot";
#else
    typedef bool PanelMouse(int, int, int, int, void*);
    typedef bool PanelRedraw(int, int, SURFHANDLE, void*);
    typedef bool SketchpadHud(int, const HUDPAINTSPEC*, oapi::Sketchpad*);
    const long slots[] = {
        Slot(Overload<PanelMouse>(&VESSEL3::clbkPanelMouseEvent)),
        Slot(Overload<PanelRedraw>(&VESSEL3::clbkPanelRedrawEvent)),
        Slot(&VESSEL3::clbkGeneric),
        Slot(&VESSEL3::clbkLoadPanel2D),
        Slot(Overload<SketchpadHud>(&VESSEL3::clbkDrawHUD)),
        Slot(&VESSEL3::clbkRenderHUD),
        Slot(&VESSEL3::clbkGetRadiationForce),
    };
    for (long i = 0; i < 7; ++i)
        EXPECT_EQ(slots[i], 28 + i) << "callback " << i << " of VESSEL3's order";
    typedef void DeviceContextHud(int, const HUDPAINTSPEC*, HDC);
    EXPECT_EQ(Slot(Overload<DeviceContextHud>(&VESSEL3::clbkDrawHUD)), 11)
        << "VESSEL2's forms keep their slots";
    EXPECT_EQ(Slot(&Module3WithOwnSlot::OwnCallback), 35)
        << "a module's own virtual function follows the 35 callbacks";
#endif
}

TEST(InterfaceLayout, SketchpadSlotsAreTheSimulators) {
#if defined(_MSC_VER)
    GTEST_SKIP() << "member pointers of the Microsoft ABI do not show the slot";
#else
    // Slot 0 is the destructor's in the simulator's table; a module calls 1 to 12.
    const long slots[] = {
        Slot(&oapi::Sketchpad::DestructorSlot),
        Slot(&oapi::Sketchpad::SetFont),
        Slot(&oapi::Sketchpad::SetPen),
        Slot(&oapi::Sketchpad::SetBrush),
        Slot(&oapi::Sketchpad::SetTextAlign),
        Slot(&oapi::Sketchpad::SetTextColor),
        Slot(&oapi::Sketchpad::SetBackgroundColor),
        Slot(&oapi::Sketchpad::SetBackgroundMode),
        Slot(&oapi::Sketchpad::GetCharSize),
        Slot(&oapi::Sketchpad::GetTextWidth),
        Slot(&oapi::Sketchpad::SetOrigin),
        Slot(&oapi::Sketchpad::GetOrigin),
        Slot(&oapi::Sketchpad::Text),
    };
    for (long i = 0; i < 13; ++i)
        EXPECT_EQ(slots[i], i) << "slot " << i << " of the Sketchpad";
    EXPECT_EQ(sizeof(oapi::Sketchpad), sizeof(void*)) << "the table pointer, no data";
    EXPECT_EQ(oapi::Sketchpad::CENTER, 1);
    EXPECT_EQ(oapi::Sketchpad::BASELINE, 1);
    EXPECT_EQ(oapi::Sketchpad::BK_OPAQUE, 1);
#endif
}

TEST(InterfaceLayout, VesselIsItsRecordPointerFlightModelAndVersion) {
    // VESSEL has no table; VESSEL2 puts its table pointer in front of it.
    EXPECT_EQ(sizeof(VESSEL), 2 * sizeof(void*));
    EXPECT_EQ(sizeof(VESSEL2), 3 * sizeof(void*));
    VESSEL plain(&plain, 3);
    VESSEL2 derived(&derived, 2);
    short words[2];
    std::memcpy(words, reinterpret_cast<const char*>(&plain) + sizeof(void*), sizeof words);
    EXPECT_EQ(words[0], 3) << "flight model";
    EXPECT_EQ(words[1], 0) << "VESSEL's version";
    const VESSEL* base = &derived;
    EXPECT_EQ(reinterpret_cast<const char*>(base) - reinterpret_cast<const char*>(&derived),
              static_cast<std::ptrdiff_t>(sizeof(void*)))
        << "the VESSEL part follows the table pointer";
    std::memcpy(words, reinterpret_cast<const char*>(base) + sizeof(void*), sizeof words);
    EXPECT_EQ(words[0], 2);
    EXPECT_EQ(words[1], 1) << "VESSEL2's version";
    EXPECT_EQ(plain.GetFlightModel(), 3);

    VESSEL3 third(&third, 1);
    EXPECT_EQ(VesselLayout::Version(third), 2) << "VESSEL3's version, which chooses the HUD";
    EXPECT_EQ(VesselLayout::Version(derived), 1);
    EXPECT_EQ(sizeof(VESSEL3), sizeof(VESSEL2)) << "VESSEL3 adds no data";
}

} // namespace

// The values the simulator reads, where a wrong one changes what it does: a rotation
// taken for a translation, a panel area redrawn every frame.
TEST(InterfaceLayout, ConstantsHaveTheSimulatorsValues) {
    const struct {
        long value, expected;
        const char* name;
    } cases[] = {
        {MESHGROUP_TRANSFORM::TRANSLATE, 0, "TRANSLATE"},
        {MESHGROUP_TRANSFORM::ROTATE, 1, "ROTATE"},
        {MESHGROUP_TRANSFORM::SCALE, 2, "SCALE"},
        {PANEL_REDRAW_ALWAYS, 1, "PANEL_REDRAW_ALWAYS"},
        {PANEL_REDRAW_USER, 4, "PANEL_REDRAW_USER"},
        {MESHVIS_EXTERNAL | MESHVIS_COCKPIT | MESHVIS_EXTPASS, 0x13, "station mesh visibility"},
        {HUD_SURFACE, 2, "HUD_SURFACE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
}
