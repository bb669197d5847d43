// A throwaway installation folder for the cargo tests: made under the system's temporary
// folder, entered with chdir (the module's paths are relative to the working folder),
// and removed again with everything written into it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempInstallation : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "cargo-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::current_path(root_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }

    // Writes a file below the installation; `path` uses "/" and the installation's
    // folder spellings ("Config/Vessels/ZOLB/Cargos/Fuel.cfg").
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path full = root_ / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary);
        out << text;
        ASSERT_TRUE(out.good()) << path;
    }
    void WriteCargo(const std::string& name, const std::string& text) {
        Write("Config/Vessels/ZOLB/Cargos/" + name, text);
    }
    void Remove(const std::string& path) { std::filesystem::remove(root_ / path); }

    std::filesystem::path root_;

  private:
    std::filesystem::path previous_;
};
