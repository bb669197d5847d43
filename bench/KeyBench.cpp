// One key press (down and up, as the simulator hands them) of every kind of command that
// creates no vessel. EVA and release create one and are left out.
#include "BenchWorld.h"
#include "Cases.h"

#include "sim/Host.h"

#include <cstring>

namespace bench {

namespace {

// What has to be put right before each press of a key, so that every press does the
// same work. Keys that need nothing find the station as the last press left it and do
// the same again: the page keys, the selections (which stop at the ends of their
// ranges and still report), the active dock (likewise), the catalogue step (which goes
// round), the add-crew key (which arms the dialog afresh), grapple (the selected slot
// holds cargo) and the addition of catalogue cargo (the ship is full).
enum class Before {
    Nothing,
    CloseBox,     // the key opens an input box, which must be closed again
    OxygenNeeded, // the refill keys: a part of the reserve or tank is missing, and
    FoodNeeded,   // there is cargo to take it from
    FuelNeeded,
};

struct KeyKind {
    const char* name;
    DWORD key;
    bool shift, ctrl;
    Before before;
};

const KeyKind kKeyKinds[] = {
    {"F5", OAPI_KEY_F5, false, false, Before::Nothing},
    {"F6", OAPI_KEY_F6, false, false, Before::Nothing},
    {"F7", OAPI_KEY_F7, false, false, Before::Nothing},
    {"F8", OAPI_KEY_F8, false, false, Before::Nothing},
    {"1", OAPI_KEY_1, false, false, Before::Nothing},
    {"2", OAPI_KEY_2, false, false, Before::Nothing},
    {"S", OAPI_KEY_S, false, false, Before::Nothing},
    {"M", OAPI_KEY_M, false, false, Before::Nothing},
    {"NumPlus", OAPI_KEY_ADD, false, false, Before::Nothing},
    {"NumMinus", OAPI_KEY_SUBTRACT, false, false, Before::Nothing},
    {"9", OAPI_KEY_9, false, false, Before::Nothing},
    {"Shift+9", OAPI_KEY_9, true, false, Before::Nothing},
    {"Up", OAPI_KEY_UP, false, false, Before::Nothing},
    {"Down", OAPI_KEY_DOWN, false, false, Before::Nothing},
    {"C", OAPI_KEY_C, false, false, Before::Nothing},
    {"Shift+O", OAPI_KEY_O, true, false, Before::CloseBox},
    {"Shift+F", OAPI_KEY_F, true, false, Before::CloseBox},
    {"Ctrl+O", OAPI_KEY_O, false, true, Before::OxygenNeeded},
    {"Ctrl+F", OAPI_KEY_F, false, true, Before::FoodNeeded},
    {"Ctrl+S", OAPI_KEY_S, false, true, Before::FuelNeeded},
};

// A refill takes this much; more than the smallest request that takes anything (45 kg),
// and a fifth of one of the world's oxygen, food or fuel cargo.
constexpr double kRefillKg = 96;
// Two cargo of each content aboard: ten refills empty them, so they are filled again
// after eight.
constexpr int kRefillsPerCargoReload = 8;
// Filling the cargo again reads its files, which costs far more than a press; a fixed
// number of presses keeps the run short.
constexpr int kRefillPresses = 10000;

// The world's cargo as its scenario lines give it, to fill the slots again.
const char* const kFullCargo[] = {
    "ZOLB @@0,1,1,480,OxygenTank,@@1,1,1,480,FoodCrate,@@2,1,1,500,FuelTank,"
    "@@3,1,1,120,CargoSpaceTrashR34,",
    "ZOLB @@4,1,1,480,OxygenTank,@@5,1,1,480,FoodCrate,@@6,1,1,500,FuelTank,"
    "@@7,1,1,120,CargoSpaceTrashR34,",
};

class KeyPress {
  public:
    explicit KeyPress(const KeyKind& kind) : kind_(kind) {
        station_ = BenchWorld::Get().Use({});
        std::memset(down_, 0, sizeof down_);
        if (kind.shift) down_[OAPI_KEY_LSHIFT] = static_cast<char>(0x80);
        if (kind.ctrl) down_[OAPI_KEY_LCONTROL] = static_cast<char>(0x80);
        std::memcpy(up_, down_, sizeof up_);
        down_[kind.key] = static_cast<char>(0x80);
    }

    void Module() {
        station_->clbkConsumeBufferedKey(kind_.key, true, down_);
        station_->clbkConsumeBufferedKey(kind_.key, false, up_);
    }

  protected:
    const KeyKind kind_;
    ShuttlePB* station_;
    char down_[256];
    char up_[256];
};

class KeyPressAfterReset : public KeyPress {
  public:
    using KeyPress::KeyPress;

    void Reset() {
        switch (kind_.before) {
        case Before::Nothing:
            break;
        case Before::CloseBox:
            BenchWorld::Get().Host().Escape();
            // The box's events would pile up over millions of presses.
            BenchWorld::Get().Host().ClearEvents();
            break;
        case Before::OxygenNeeded:
            ReloadCargoNowAndThen();
            station_->Oxygen().SetLevel(100 - kRefillKg / kReserveKgPerPercent);
            break;
        case Before::FoodNeeded:
            ReloadCargoNowAndThen();
            station_->Food().SetLevel(100 - kRefillKg / kReserveKgPerPercent);
            break;
        case Before::FuelNeeded: {
            ReloadCargoNowAndThen();
            PROPELLANT_HANDLE tank = station_->GetPropellantHandleByIndex(0);
            station_->SetPropellantMass(tank, station_->GetPropellantMaxMass(tank) - kRefillKg);
            break;
        }
        }
    }

  private:
    void ReloadCargoNowAndThen() {
        if (refills_++ % kRefillsPerCargoReload != 0) return;
        for (const char* line : kFullCargo)
            station_->Cargo().LoadCargoState(line);
        station_->RebuildCargoLines();
    }

    int refills_ = 0;
};

} // namespace

void RegisterKeyCases() {
    for (const KeyKind& kind : kKeyKinds) {
        const std::string name = std::string("Key/") + kind.name;
        if (kind.before == Before::Nothing)
            RegisterSingle<KeyPress>(name, {}, kind);
        else if (kind.before == Before::CloseBox)
            RegisterSingle<KeyPressAfterReset>(name, {}, kind);
        else
            RegisterSingle<KeyPressAfterReset>(name, {.iterations = kRefillPresses}, kind);
    }
}

} // namespace bench
