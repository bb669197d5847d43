// Lookup of already-loaded modules and their functions, and the module instance handle.
#include "platform/Modules.h"

#ifndef _WIN32
#include "platform/BoundedText.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

struct ModuleQuery {
    char wanted[260];
    char path[4096];
    bool found;
};

const char* BaseName(const char* path) {
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/') base = p + 1;
    return base;
}

int VisitModule(struct dl_phdr_info* info, size_t, void* data) {
    ModuleQuery* q = static_cast<ModuleQuery*>(data);
    if (!info->dlpi_name || !info->dlpi_name[0]) return 0;
    if (platform::CompareNoCase(BaseName(info->dlpi_name), q->wanted) != 0) return 0;
    q->found = platform::CopyText(q->path, sizeof q->path, info->dlpi_name) ==
               std::strlen(info->dlpi_name);
    return q->found ? 1 : 0;
}

} // namespace

HMODULE GetModuleHandleA(const char* name) {
    if (!name) return nullptr;
    ModuleQuery q{};
    const size_t n = platform::CopyText(q.wanted, sizeof q.wanted, name);
    if (n != std::strlen(name)) return nullptr;
    if (n >= 4 && platform::CompareNoCase(q.wanted + n - 4, ".dll") == 0)
        platform::CopyText(q.wanted + n - 4, sizeof q.wanted - (n - 4), ".so");
    dl_iterate_phdr(VisitModule, &q);
    if (!q.found) return nullptr;
    // RTLD_NOLOAD only finds a module that is already loaded; it never loads one.
    void* handle = dlopen(q.path, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle); // the module stays loaded by its owner
    return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (!module || !name) return nullptr;
    return reinterpret_cast<FARPROC>(dlsym(module, name));
}
#endif

namespace platform {

namespace {
HINSTANCE gModuleInstance = nullptr;
}

void SetModuleInstance(HINSTANCE instance) {
    gModuleInstance = instance;
}

HINSTANCE GetModuleInstance() {
    // Before DllMain has run (or where there is none: shared objects, or this code linked
    // into a program) the instance is the module that holds this code.
    if (!gModuleInstance) {
#ifdef _WIN32
        HMODULE holder = nullptr;
        if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                   GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               reinterpret_cast<LPCSTR>(&SetModuleInstance), &holder))
            gModuleInstance = holder;
#else
        Dl_info info;
        if (dladdr(reinterpret_cast<void*>(&SetModuleInstance), &info) && info.dli_fbase)
            gModuleInstance = static_cast<HINSTANCE>(info.dli_fbase);
#endif
    }
    return gModuleInstance;
}

} // namespace platform
