// Helpers for the sound tests: reading the engine's call log and the connection log, and
// the stand-in engine loaded into this process the way the simulator loads its plug-ins.
// Each test runs in a testsupport::TempInstall it enters, the working folder of the module
// and the engine.
#pragma once

#include "platform/Modules.h"
#include "support/ModuleFiles.h"
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace soundtest {

inline const std::string kEnginePath =
    STATION_INSTALL_DIR "/Modules/Plugin/" + testsupport::ModuleFile("Tembrel");

// The engine build that lacks `function`.
inline std::string EngineWithout(const std::string& function) {
    return STATION_BINARY_DIR "/tembrel-variants/without-" + function + "/" +
           testsupport::ModuleFile("Tembrel");
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The connection log's entries, each as its message line.
inline std::vector<std::string> LogMessages(const std::filesystem::path& path) {
    const std::vector<std::string> lines = ReadLines(path);
    std::vector<std::string> messages;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "--------------------------------------") messages.push_back(lines[i + 1]);
    return messages;
}

// One engine build loaded for the test's duration, unloaded afterwards so that the next
// test starts with no engine in the process.
class LoadedEngine {
  public:
#ifdef _WIN32
    explicit LoadedEngine(const std::string& path) {
        handle_ = LoadLibraryA(path.c_str());
        if (!handle_) ADD_FAILURE() << "cannot load " << path << ": error " << GetLastError();
    }
    ~LoadedEngine() {
        if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
#else
    explicit LoadedEngine(const std::string& path) {
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!handle_) ADD_FAILURE() << "cannot load " << path << ": " << dlerror();
    }
    ~LoadedEngine() {
        if (handle_) dlclose(handle_);
#endif
        EXPECT_EQ(GetModuleHandleA("Tembrel.dll"), nullptr) << "the engine stayed loaded";
    }
    bool loaded() const {
        return handle_ != nullptr;
    }

  private:
    void* handle_;
};

} // namespace soundtest
