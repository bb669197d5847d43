// The station's side of the operator interface: the HUD and key callbacks handed to the
// interface, the message line with its sound, and the display lines kept up to date.
#include "station/ShuttlePB.h"

#include "platform/BoundedText.h"
#include "station/DisplayLines.h"
#include "ui/Hud.h"
#include "ui/Keys.h"

bool ShuttlePB::clbkDrawHUD(int, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) {
    return DrawHud(*this, hps, skp);
}

int ShuttlePB::clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) {
    return ConsumeKey(*this, key, down, kstate);
}

void ShuttlePB::PostMessageV(const char* format, va_list args) {
    sounds_.PlayMessageSound();
    platform::FormatTextV(messageLine_, sizeof messageLine_, format, args);
}

void ShuttlePB::RebuildCrewLines() {
    livingCrewCount_ = FormatCrewLines(crewLines_, crew_);
}

void ShuttlePB::RebuildCargoLines() {
    FormatCargoLines(cargoLines_, cargo_);
}

void ShuttlePB::LoadHelpText(const char* path, HelpTextReport* report) {
    ::LoadHelpText(helpText_, path, report);
}
