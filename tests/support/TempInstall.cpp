// Test support: the temporary installation folder.
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace testsupport {

namespace fs = std::filesystem;

TempInstall::TempInstall() {
    std::string pattern = (fs::temp_directory_path() / "station-test-XXXXXX").string();
    // Thrown rather than reported so that the test stops here: every path of a folder that
    // was never made would name a file below the file system's root.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern + ": " +
                                 std::strerror(errno));
    root_ = pattern;
}

TempInstall::~TempInstall() {
    std::error_code ignored;
    if (!previousFolder_.empty()) fs::current_path(previousFolder_, ignored);
    fs::remove_all(root_, ignored);
}

void TempInstall::Enter() {
    if (previousFolder_.empty()) previousFolder_ = fs::current_path();
    std::error_code error;
    fs::current_path(root_, error);
    if (error) ADD_FAILURE() << "cannot enter " << root_ << ": " << error.message();
}

void TempInstall::CopyDemo() {
    // The installation is the demo's own files and the built modules. Files that runs of
    // build/demo leave behind (logs, exchange files, saved states) are not part of it.
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    for (const auto& [from, to] : {std::pair<fs::path, fs::path>{STATION_SOURCE_DIR "/demo", root_},
                                   {STATION_INSTALL_DIR "/Modules", Path("Modules")}}) {
        std::error_code error;
        fs::create_directories(to, error);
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
    std::ifstream in(Path(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempInstall::Exists(const std::string& relative) const {
    return fs::exists(Path(relative));
}

void TempInstall::Remove(const std::string& relative) {
    std::error_code ignored;
    fs::remove_all(Path(relative), ignored);
}

} // namespace testsupport
