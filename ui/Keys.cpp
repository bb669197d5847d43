// The station's keyboard commands: one table row per key and modifier class, looked up on
// every buffered key press. A key whose modifiers match no row is left to the simulator.
#include "station/ShuttlePB.h"

namespace {

// SHIFT and CTRL decide which command a key means; ALT is never looked at.
enum class Modifiers { None, Shift, Ctrl, Both };

Modifiers ModifierClass(const char* kstate) {
    if (!kstate) return Modifiers::None;
    const bool shift = KEYDOWN(kstate, OAPI_KEY_LSHIFT) || KEYDOWN(kstate, OAPI_KEY_RSHIFT);
    const bool ctrl = KEYDOWN(kstate, OAPI_KEY_LCONTROL) || KEYDOWN(kstate, OAPI_KEY_RCONTROL);
    if (shift && ctrl) return Modifiers::Both;
    if (shift) return Modifiers::Shift;
    if (ctrl) return Modifiers::Ctrl;
    return Modifiers::None;
}

// Each action switches to the page on which its result shows and answers whether the
// key was used.
struct KeyCommand {
    DWORD key;
    Modifiers modifiers;
    int (*run)(ShuttlePB& station);
};

int PreviousDock(ShuttlePB& station) {
    station.ChangeActiveDock(-1);
    return 1;
}

int NextDock(ShuttlePB& station) {
    station.ChangeActiveDock(+1);
    return 1;
}

template <HudPage page> int ShowPage(ShuttlePB& station) {
    station.hudPage = page;
    return 1;
}

const KeyCommand kKeyCommands[] = {
    {OAPI_KEY_F5, Modifiers::None, ShowPage<HudPage::Help>},
    {OAPI_KEY_F6, Modifiers::None, ShowPage<HudPage::Crew>},
    {OAPI_KEY_F7, Modifiers::None, ShowPage<HudPage::Consumables>},
    {OAPI_KEY_F8, Modifiers::None, ShowPage<HudPage::Config>},
    {OAPI_KEY_SUBTRACT, Modifiers::None, PreviousDock},
    {OAPI_KEY_ADD, Modifiers::None, NextDock},
};

} // namespace

int ShuttlePB::clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) {
    if (!down) return 0;
    const Modifiers modifiers = ModifierClass(kstate);
    for (const KeyCommand& command : kKeyCommands)
        if (command.key == key && command.modifiers == modifiers) return command.run(*this);
    return 0;
}
