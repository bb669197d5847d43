// Test support: temporary installations and the host fixture.
#include "support/HostFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

// The station module's entry points, from the module code linked into every test.
extern "C" VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel);
extern "C" void ovcExit(VESSEL* vessel);

namespace testsupport {

namespace fs = std::filesystem;

TempInstall::TempInstall() {
    // mkdtemp writes the folder's name over the six X's in place, so the pattern is a writable
    // string and holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "station-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return;
    }
    // Set only on success: an empty root tells the destructor that there is nothing to remove.
    root_ = pattern;
}

TempInstall::~TempInstall() {
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
}

void TempInstall::CopyDemo() {
    // The installation is the demo's own files and the built modules. Files that runs of
    // build/demo leave behind (logs, exchange files, saved states) are not part of it.
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    // The modules come second, so with overwrite_existing a built module replaces one of the same
    // name from the demo.
    for (const auto& [from, to] : {std::pair<fs::path, fs::path>{STATION_SOURCE_DIR "/demo", root_},
                                   {STATION_INSTALL_DIR "/Modules", Path("Modules")}}) {
        std::error_code error;
        fs::create_directories(to, error);
        // The copy sets the error anew, so a folder that could not be made above is reported
        // through the copy that fails for want of it.
        fs::copy(from, to, options, error);
        if (error) ADD_FAILURE() << "cannot copy " << from << ": " << error.message();
    }
}

void TempInstall::Write(const std::string& relative, const std::string& text) {
    const fs::path path = Path(relative);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string TempInstall::Read(const std::string& relative) const {
    // A file that cannot be opened and an empty one both give an empty text, with no test failure;
    // Exists tells them apart.
    std::ifstream in(Path(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempInstall::Exists(const std::string& relative) const {
    return fs::exists(Path(relative));
}

void TempInstall::Remove(const std::string& relative) {
    // Removing what does not exist is no failure, and a folder goes with all it holds.
    std::error_code ignored;
    fs::remove_all(Path(relative), ignored);
}

void HostTest::UseLinkedStation() {
    host.RegisterModule("ShuttlePB", &ovcInit, &ovcExit);
}

bool HostTest::Load(const std::string& scenario) {
    std::string error;
    const bool loaded = host.Load(install.Root(), scenario, &error);
    // ADD_FAILURE marks the test failed but does not stop it, so a test that cannot go on wraps
    // Load in ASSERT_TRUE.
    if (!loaded) ADD_FAILURE() << "loading " << scenario << ": " << error;
    return loaded;
}

std::vector<std::string> HostTest::HudTexts() {
    std::vector<std::string> texts;
    for (const sim::HudText& t : host.DrawHud())
        texts.push_back(t.text);
    return texts;
}

bool HostTest::HudContains(const std::string& part) {
    // Draws a new frame at each call and accepts a part of an entry, whereas HasEvent needs the
    // whole line.
    for (const std::string& text : HudTexts())
        if (text.find(part) != std::string::npos) return true;
    return false;
}

std::vector<std::string> HostTest::EventLines() const {
    std::vector<std::string> lines;
    for (const sim::Event& e : host.Events()) {
        const std::string line = sim::FormatEvent(e);
        // Cuts through the first tab only, so the tabs between the event's own fields stay. A line
        // without a tab is kept whole, since npos + 1 wraps to 0.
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
