// The cargo system's lines on the simulator's debug line: the setup errors and the timed
// notices shown when the cargo system is not installed.
#include "cargo/CargoManager.h"

#include "platform/BoundedText.h"

#include <cmath>

namespace {

// The notices alternate on a cycle of the system time; in their last seconds they blink.
constexpr double kNoticeCycleSeconds = 15.0;
constexpr double kCompatibilitySeconds = 10.0;
constexpr double kBlinkPhaseSeconds = 5.0;
// The text shows for the first 0.75 s of each second and is blank for the rest.
constexpr double kBlinkOnFraction = 0.75;

void WriteDebugLine(const char* text) {
    platform::CopyText(oapiDebugString(), kDebugStringChars, text);
}

} // namespace

// Writes only the text for the present moment, so it has to be called repeatedly. A set-up error
// takes precedence and stays until a slot is declared; the timed notices run only after Init found
// the system absent and set noticeEndTime_ 30 s ahead.
void CargoManager::ShowCargoNotices(const char* addonName, const char* siteAddress) {
    if (systemPresent_ && setupState_ != CargoSetupState::SlotsDeclared) {
        WriteDebugLine(setupState_ == CargoSetupState::Initialised
                           ? "ZOLB SDK ERROR: You forgot to call DeclareCargoSlot() in your "
                             "code. See Doc!"
                           : "ZOLB SDK ERROR: You forgot to call Init() in your code. See doc !");
        return;
    }
    // With no notice pending, the debug line is left untouched for its other users.
    if (!(noticeEndTime_ > 0.0)) return;

    const double now = oapiGetSysTime();
    const double left = noticeEndTime_ - now;
    const double shownLeft = static_cast<float>(left);
    char* debugLine = oapiDebugString();
    if (left > kBlinkPhaseSeconds) {
        // At system time 37 s the remainder is 7, so the first text shows; at 42 s it is 12, so
        // the second does.
        if (std::fmod(now, kNoticeCycleSeconds) < kCompatibilitySeconds)
            platform::FormatText(debugLine, kDebugStringChars,
                                 "%s is compatible with \"Drevanik\" (ZOLB) addon. Download at "
                                 "%s (%0.0f)",
                                 addonName ? addonName : "", siteAddress ? siteAddress : "",
                                 shownLeft);
        else
            platform::FormatText(debugLine, kDebugStringChars,
                                 "ZOLB will push this addon one step further. (%0.0f)", shownLeft);
    } else if (now - std::floor(now) < kBlinkOnFraction) {
        platform::FormatText(debugLine, kDebugStringChars,
                             "Don't Miss Drevanik for Orbiter (ZOLB) (%0.0f)", shownLeft);
    } else {
        WriteDebugLine("");
    }

    // The first call past the end wipes whatever was just written and resets the end time, so the
    // line is cleared once and no later call writes a notice.
    if (noticeEndTime_ < now) {
        WriteDebugLine("");
        noticeEndTime_ = -1.0;
    }
}
