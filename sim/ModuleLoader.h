// Vessel modules and plug-ins as the simulator loads them: "Modules\NAME.dll" (found as
// Modules/NAME.so) opened once and kept loaded, its ovcInit/ovcExit (and GetModuleVersion,
// when it has one) looked up by name, all through the table of calls into modules.
// A test that links a module's code into its own executable can register an in-process
// factory under the module's name instead; it takes precedence over the file.
#pragma once

#include "simapi/VesselInterface.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

struct VesselModule {
    std::string name; // as named by the class file
    std::string path; // native path, empty for an in-process factory
    void* library = nullptr;
    VesselInitFunc init = nullptr;
    VesselExitFunc exit = nullptr;
    int version = 0; // what its GetModuleVersion answers, 0 without one
};

struct Plugin {
    std::string name;
    std::string path;
    void* library = nullptr;
};

class ModuleLoader {
  public:
    ModuleLoader() = default;
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;
    ~ModuleLoader();

    void RegisterFactory(const std::string& name, VesselInitFunc init, VesselExitFunc exit);
    // The module of that name, loading it on first use; null with a reason.
    const VesselModule* Find(const std::string& name, std::string* error);
    // Loads "Modules\Plugin\NAME.dll" and calls its InitModule when it has one.
    bool LoadPlugin(const std::string& name, std::string* error);
    // A function that the loaded plug-in of that name exports, or null.
    void* PluginSymbol(const std::string& name, const char* symbol) const;
    // Calls ExitModule of the plug-ins and closes every library (factories stay).
    void UnloadAll();

  private:
    std::vector<std::unique_ptr<VesselModule>> factories_;
    std::vector<std::unique_ptr<VesselModule>> modules_;
    std::vector<Plugin> plugins_;
};

} // namespace sim
