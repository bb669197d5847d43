// Helpers for the sound tests: a scratch working folder, reading the engine's call log
// and the connection log, and the stand-in engine loaded into this process the way the
// simulator loads its plug-ins.
#pragma once

#include "platform/Modules.h"
#include "support/ModuleFiles.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif
#include <unistd.h>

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

// Runs the test inside a fresh empty folder, the working folder of the module and the
// engine, and goes back afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            std::filesystem::temp_directory_path() / ("sound-" + std::to_string(::getpid()) + "-" +
                                                      info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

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
    bool loaded() const { return handle_ != nullptr; }

  private:
    void* handle_;
};

} // namespace soundtest
