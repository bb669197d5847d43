// Test support: the one temporary installation folder of the tests.
//
//   TempInstall   a fresh folder made with mkdtemp under the system's temporary folder
//                 (TMPDIR on POSIX), removed with everything in it at the end. A folder
//                 that cannot be made fails the test before it runs. CopyDemo() fills it
//                 with the demo installation: the files of demo/ and the built modules
//                 (Modules/KorvaneStation.so, ...) but nothing that runs of build/demo left
//                 there; Write() adds or replaces single files. Paths are relative to the
//                 installation, with "/" (use the demo's folder spellings:
//                 Config/Vessels/, Scenarios/, Meshes/, Modules/, ...).
//                 Enter() makes it the working folder until the end, for code that finds
//                 its files relative to the working folder (the module's own paths, the
//                 sound engine's logs) rather than through a host.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The least mesh file the simulator loads as a class's mesh: one group. A class mesh of
// no group (no MSHX1 on its first line, GROUPS 0, a first group it cannot read) ends it.
constexpr const char* kMeshFile =
    "MSHX1\nGROUPS 1\nNONORMAL\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n"
    "MATERIALS 0\nTEXTURES 0\n";

class TempInstall {
  public:
    TempInstall();
    ~TempInstall();
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    const std::string& Root() const { return root_; }
    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

    // Makes the folder the working folder; the destructor goes back to the one before.
    void Enter();
    // Copies the demo installation (demo/ and the built modules) into the folder.
    void CopyDemo();
    // Writes a file (creating its folders), replacing what was there.
    void Write(const std::string& relative, const std::string& text);
    // The file's text, or "" when it cannot be read.
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // Removes a file or a folder with everything in it.
    void Remove(const std::string& relative);

  private:
    std::string root_;
    std::filesystem::path previousFolder_; // empty unless entered
};

} // namespace testsupport
