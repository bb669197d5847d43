// The replaced global operator new and delete, and the attribution of each allocation
// made while counting is on to the module or the host. Built as a shared library that
// the benchmark executable names before the C++ runtime, so that its operators are the
// ones every object of the process binds to, and so that its own frames are recognised
// by the object they lie in.
#include "AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The counters are plain globals: the benchmarks run on one thread.
bool gCounting = false;
bool gAttributing = false; // inside an attribution, so the stack walk is not counted
uint64_t gModule = 0;
uint64_t gHost = 0;
uint64_t gTotal = 0;

bool gTraceModule = false; // STATION_BENCH_TRACE_ALLOCATIONS set: print the module's stacks

const void* gSelfBase = nullptr;
const void* gModuleBase = nullptr;
const void* gHostBase = nullptr;

constexpr int kMaxFrames = 64;

const void* BaseOf(const void* address) {
    Dl_info info;
    if (!address || dladdr(address, &info) == 0) return nullptr;
    return info.dli_fbase;
}

// Code of the standard library that the linker placed in the executable: a template the
// benchmark instantiated, which the host's calls then bind to. Its frames are passed
// over like those of the runtime. They are recognised by their exported names, in the
// std namespace or the runtime's own; the module's own code exports no names.
bool IsLibraryCode(const void* address) {
    Dl_info info;
    if (dladdr(address, &info) == 0 || !info.dli_sname) return false;
    static const char* const kPrefixes[] = {"_ZSt",   "_ZNSt",         "_ZNKSt",
                                            "_ZNSa",  "_ZNKSa",        "_ZNSs",
                                            "_ZNKSs", "_ZN9__gnu_cxx", "_ZNK9__gnu_cxx"};
    for (const char* prefix : kPrefixes)
        if (std::strncmp(info.dli_sname, prefix, std::strlen(prefix)) == 0) return true;
    return false;
}

void Attribute() {
    if (gAttributing) return;
    gAttributing = true;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    bool module = false;
    for (int i = 0; i < count; ++i) {
        const void* base = BaseOf(frames[i]);
        if (!base || base == gSelfBase) continue;
        if (base == gModuleBase) {
            if (IsLibraryCode(frames[i])) continue;
            module = true;
            break;
        }
        if (base == gHostBase) break;
        // Runtime libraries and other loaded objects: look further out.
    }
    // Nothing of the module on the way out: the host's side asked for it.
    ++(module ? gModule : gHost);
    if (module && gTraceModule) {
        // Where the module allocates, for whoever hunts the allocation down.
        static const char kHeader[] = "station-bench: an allocation of the module:\n";
        if (write(STDERR_FILENO, kHeader, sizeof kHeader - 1) < 0) {
            // Nothing to do: the trace is a help, not a result.
        }
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    }
    gAttributing = false;
}

void* Allocate(std::size_t size) {
    ++gTotal;
    if (gCounting) Attribute();
    void* p = std::malloc(size ? size : 1);
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    ++gTotal;
    if (gCounting) Attribute();
    const std::size_t alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = ((size ? size : 1) + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded);
}

} // namespace

namespace bench {

void SetCodeOwners(const void* moduleCode, const void* hostCode) {
    gSelfBase = BaseOf(reinterpret_cast<const void*>(&Attribute));
    gModuleBase = BaseOf(moduleCode);
    gHostBase = BaseOf(hostCode);
    gTraceModule = std::getenv("STATION_BENCH_TRACE_ALLOCATIONS") != nullptr;
    // The first stack walk loads the unwinder; do it now rather than inside a count.
    void* frames[4];
    backtrace(frames, 4);
}

void StartCounting() {
    gModule = 0;
    gHost = 0;
    gCounting = true;
}

Allocations StopCounting() {
    gCounting = false;
    return Allocations{gModule, gHost};
}

uint64_t TotalAllocations() {
    return gTotal;
}

} // namespace bench

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = AllocateAligned(size, align)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = AllocateAligned(size, align)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}

void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
