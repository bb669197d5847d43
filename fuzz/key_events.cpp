// Key events on the stations of the busy scenario. Each pair of input bytes is a key
// code and a set of flags: bit 0 shift, bit 1 ctrl, bit 2 alt, bit 3 a step after the
// key, bit 4 the focus to the other station first. While an input box holds the
// keyboard, a pair types one of a few texts into it instead, or escapes (bit 5). After
// every event the stations keep their invariants and no member or cargo is lost, nor
// one member lost while another is duplicated (the census follows each by name).
#include "support/CrewCensus.h"
#include "support/FuzzStation.h"

#include "station/ShuttlePB.h"
#include "support/BusyScenario.h"
#include "support/StationInvariants.h"

namespace {

constexpr const char* kScenario = "Scenarios/FuzzBusy.scn";
const char* const kTexts[] = {"Bob", "07", "150", "abc", "Captain", "x", "12", "0", "-3", "Pax"};

} // namespace

static int RunInput(const uint8_t* data, size_t size) {
    static const bool written = [] {
        fuzzsupport::WriteInstallFile(kScenario, testsupport::BusyScenario());
        return true;
    }();
    (void)written;
    if (!fuzzsupport::LoadInstalledScenario(kScenario))
        fuzzsupport::Require("the busy scenario does not load", "keys");
    sim::Host& host = fuzzsupport::Host();
    const std::vector<std::string> stations = fuzzsupport::StationNames();
    fuzzsupport::CrewCensus census;
    census.Reset(host, stations);

    for (size_t i = 0; i + 1 < size; i += 2) {
        const DWORD key = data[i];
        const uint8_t flags = data[i + 1];
        const testsupport::Census before = testsupport::TakeCensus(host, stations);
        testsupport::Allowance allow;
        if (host.OpenInputBox()) {
            if (flags & 0x20)
                host.Escape();
            else
                host.TypeText(kTexts[key % std::size(kTexts)]);
        } else {
            if (flags & 0x10)
                host.Focus(host.FocusVessel() && host.FocusVessel()->name == "ISS" ? "ISS2"
                                                                                   : "ISS");
            const bool shift = flags & 1, ctrl = flags & 2;
            testsupport::AllowForKey(key, shift, ctrl, allow);
            host.PressKey(key, shift, ctrl, flags & 4);
        }
        if (flags & 0x08) {
            testsupport::AllowForStep(host, stations, allow);
            host.Step();
        }
        fuzzsupport::CheckStations("key event");
        fuzzsupport::Require(
            testsupport::CheckCensus(before, testsupport::TakeCensus(host, stations), allow),
            "key event");
        fuzzsupport::Require(census.Update(host, stations, {allow.membersMade, false, {}}),
                             "key event");
    }
    if (host.OpenInputBox()) host.Escape();
    fuzzsupport::CheckAll("keys");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
