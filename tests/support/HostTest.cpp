// Test support: the host fixture.
#include "support/HostTest.h"

#include "crew/CrewIdentity.h"
#include "platform/DeletedVessels.h"
#include "crew/InboundCandidates.h"
#include "crew/WaitingTransfers.h"
#include "sound/SoundLink.h"

// The station module's entry points, from the module code linked into every test.
extern "C" VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel);
extern "C" void ovcExit(VESSEL* vessel);

namespace testsupport {

void HostTest::TearDown() {
    host.Unload();
    ResetLinkedModule();
}

void HostTest::UseLinkedStation() {
    host.RegisterModule("KorvaneStation", &ovcInit, &ovcExit);
    linkedStation_ = true;
}

void ResetLinkedModule() {
    // The identity table is built by the first station that starts and kept for the
    // module's lifetime; a fresh load starts without one. The sound link counts the
    // connection log's entries over the module's lifetime and stops writing after the
    // last; a fresh load starts the count again.
    ForgetIdentityTable();
    ResetSoundLink();
    // The table of vessels deleted this frame belongs to the world that is gone.
    platform::ForgetDeletedVessels();
    // The crew vessels listed for the inbound scans, and those taken aboard in a step,
    // belong to the simulation of the test before.
    InboundCandidates::ForgetAll();
    // So do the transfers its stations waited on.
    WaitingTransfers::ForgetAll();
}

bool HostTest::Load(const std::string& scenario) {
    std::string error;
    const bool loaded = host.Load(install.Root(), scenario, &error);
    if (!loaded) ADD_FAILURE() << "loading " << scenario << ": " << error;
    return loaded;
}

bool HostTest::LoadScenarioText(const std::string& text) {
    install.Write(kTestScenario, text);
    return Load(kTestScenario);
}

bool HostTest::ReloadScenarioText(const std::string& text) {
    install.Write(kTestScenario, text);
    std::string error;
    const bool loaded = host.LoadScenario(kTestScenario, &error);
    if (!loaded) ADD_FAILURE() << "loading the scenario again: " << error;
    return loaded;
}

std::vector<std::string> HostTest::HudTexts() {
    std::vector<std::string> texts;
    for (const sim::HudText& t : host.DrawHud())
        texts.push_back(t.text);
    return texts;
}

bool HostTest::HudContains(const std::string& part) {
    for (const std::string& text : HudTexts())
        if (text.find(part) != std::string::npos) return true;
    return false;
}

std::vector<std::string> HostTest::EventLines() const {
    std::vector<std::string> lines;
    for (const sim::Event& e : host.Events()) {
        const std::string line = sim::FormatEvent(e);
        lines.push_back(line.substr(line.find('\t') + 1));
    }
    return lines;
}

bool HostTest::HasEvent(const std::string& line) const {
    for (const std::string& l : EventLines())
        if (l == line) return true;
    return false;
}

} // namespace testsupport
