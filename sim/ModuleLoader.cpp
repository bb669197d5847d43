// Loading of vessel modules and plug-ins with the dynamic loader, through the table of
// calls into modules.
#include "sim/ModuleLoader.h"

#include "platform/Paths.h"
#include "sim/OsCalls.h"
#include "sim/Text.h"
#include "sim/VesselCalls.h"

namespace sim {

namespace {

// Opens module and plug-in libraries on demand and keeps them open until UnloadAll, which the
// destructor also runs. Find asks the registered factories first, then the modules already open,
// and only then goes to the file: ResolveLibrary turns the name into a canonical path, OpenLibrary
// opens it, and the entry points are looked up by name. Plug-ins take the same two steps but have
// their own list, and their InitModule runs as part of loading.
typedef void (*PluginInitFunc)(HINSTANCE);
typedef void (*PluginExitFunc)(HINSTANCE);

bool ResolveLibrary(const std::string& path, std::string* native, std::string* error) {
    char buffer[4096];
    if (!platform::ResolvePath(path.c_str(), buffer, sizeof buffer) ||
        !platform::FileExists(path.c_str())) {
        *error = "module file " + path + " not found";
        return false;
    }
    // The canonical path, so that two spellings of one file are one module.
    *native = os::CanonicalPath(buffer);
    return true;
}

void* OpenLibrary(const std::string& native, std::string* error) {
    void* library = VesselCalls().openLibrary(native.c_str());
    if (!library) *error = os::LibraryError(native);
    return library;
}

void* FindSymbol(void* library, const char* name) {
    return VesselCalls().findSymbol(library, name);
}

void CloseLibrary(void* library) {
    if (library) VesselCalls().closeLibrary(library);
}

} // namespace

ModuleLoader::~ModuleLoader() {
    UnloadAll();
}

void ModuleLoader::RegisterFactory(const std::string& name, VesselInitFunc init,
                                   VesselExitFunc exit) {
    // Registering a name again, in whatever case, overwrites the entry in place, so a pointer that
    // Find gave out earlier stays valid and sees the new functions.
    for (auto& f : factories_)
        if (EqualNoCase(f->name, name)) {
            f->init = init;
            f->exit = exit;
            return;
        }
    auto f = std::make_unique<VesselModule>();
    f->name = name;
    f->init = init;
    f->exit = exit;
    factories_.push_back(std::move(f));
}

const VesselModule* ModuleLoader::Find(const std::string& name, std::string* error) {
    for (auto& f : factories_)
        if (EqualNoCase(f->name, name)) return f.get();
    for (auto& m : modules_)
        if (EqualNoCase(m->name, name)) return m.get();

    // The helpers write their reason without a null check, so it goes into a local string first;
    // the caller's error may be null.
    std::string native, reason;
    if (!ResolveLibrary("Modules\\" + name + ".dll", &native, &reason)) {
        if (error) *error = reason;
        return nullptr;
    }
    // Two names that resolve to one file share the loaded module.
    for (auto& m : modules_)
        if (m->path == native) return m.get();
    void* library = OpenLibrary(native, &reason);
    if (!library) {
        if (error) *error = reason;
        return nullptr;
    }
    auto m = std::make_unique<VesselModule>();
    m->name = name;
    m->path = native;
    m->library = library;
    m->init = reinterpret_cast<VesselInitFunc>(FindSymbol(library, "ovcInit"));
    m->exit = reinterpret_cast<VesselExitFunc>(FindSymbol(library, "ovcExit"));
    if (auto version = reinterpret_cast<ModuleVersionFunc>(FindSymbol(library, "GetModuleVersion")))
        m->version = VesselCalls().moduleVersion(version);
    // Both entry points are required. A module without them is closed and not listed, so a later
    // Find of the name tries the file again.
    if (!m->init || !m->exit) {
        CloseLibrary(library);
        if (error) *error = "module " + native + " does not export ovcInit and ovcExit";
        return nullptr;
    }
    // The list holds pointers to the modules, so its growth does not move a module that a caller
    // already holds.
    modules_.push_back(std::move(m));
    return modules_.back().get();
}

void* ModuleLoader::PluginSymbol(const std::string& name, const char* symbol) const {
    for (const Plugin& p : plugins_)
        if (p.name == name) return os::FindSymbol(p.library, symbol);
    return nullptr;
}

bool ModuleLoader::LoadPlugin(const std::string& name, std::string* error) {
    for (const Plugin& p : plugins_)
        if (EqualNoCase(p.name, name)) return true;
    std::string native, reason;
    void* library = nullptr;
    if (ResolveLibrary("Modules\\Plugin\\" + name + ".dll", &native, &reason))
        library = OpenLibrary(native, &reason);
    if (!library) {
        if (error) *error = "plug-in " + name + ": " + reason;
        return false;
    }
    // Listed before InitModule runs, so PluginSymbol already finds the plug-in during that call.
    plugins_.push_back(Plugin{name, native, library});
    Plugin& p = plugins_.back();
    if (auto init = reinterpret_cast<PluginInitFunc>(FindSymbol(p.library, "InitModule")))
        init(static_cast<HINSTANCE>(p.library));
    return true;
}

void ModuleLoader::UnloadAll() {
    // Last loaded, first ended. ExitModule must run before the close, since its code lies in the
    // library.
    for (auto it = plugins_.rbegin(); it != plugins_.rend(); ++it) {
        if (auto exit = reinterpret_cast<PluginExitFunc>(FindSymbol(it->library, "ExitModule")))
            exit(static_cast<HINSTANCE>(it->library));
        CloseLibrary(it->library);
    }
    plugins_.clear();
    for (auto& m : modules_)
        CloseLibrary(m->library);
    // Pointers that Find gave out for these modules end here, and their init and exit functions
    // went with the libraries, so vessels must be ended first.
    modules_.clear();
}

} // namespace sim
