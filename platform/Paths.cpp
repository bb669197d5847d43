// Resolution of the module's Windows-style relative paths to native ones.
#include "platform/Paths.h"

#include "platform/BoundedText.h"

#include <cstring>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

constexpr size_t kMaxComponent = 256;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

#ifdef _WIN32
// Windows opens a device, not a file, for a component named CON, NUL, COM1 and so on,
// with any extension ("nul.cfg") and trailing blanks, in any folder: such a path leaves
// the installation as surely as "..".
bool IsDeviceName(const char* component, size_t len) {
    size_t stem = 0;
    while (stem < len && component[stem] != '.')
        ++stem;
    while (stem > 0 && component[stem - 1] == ' ')
        --stem;
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : kDevices)
        if (std::strlen(device) == stem && CompareNoCase(component, device, stem) == 0) return true;
    // COM0 to COM9 and LPT0 to LPT9, also with the superscript digits 1, 2 and 3 of the
    // Windows code page.
    if (stem != 4 ||
        (CompareNoCase(component, "COM", 3) != 0 && CompareNoCase(component, "LPT", 3) != 0))
        return false;
    const unsigned char digit = static_cast<unsigned char>(component[3]);
    return (digit >= '0' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}
#endif

// A path from outside that names a drive, starts at a root or climbs out of the
// installation is refused.
bool IsRefused(const char* path) {
    if (!path || path[0] == '\0') return true;
    if (IsSeparator(path[0])) return true;
    if (std::strchr(path, ':')) return true;
    const char* p = path;
    while (*p) {
        const char* start = p;
        while (*p && !IsSeparator(*p))
            ++p;
        const size_t len = static_cast<size_t>(p - start);
        if (len == 2 && start[0] == '.' && start[1] == '.') return true;
#ifdef _WIN32
        if (IsDeviceName(start, len)) return true;
#endif
        if (*p) ++p;
    }
    return false;
}

#ifndef _WIN32
bool Exists(const char* native) {
    struct stat st;
    return ::stat(native, &st) == 0;
}

bool EndsWithNoCase(const char* text, size_t len, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return len >= n && CompareNoCase(text + len - n, suffix, n) == 0;
}

// Finds `component` in `folder` without regard to case; writes the name found.
bool MatchInFolder(const char* folder, const char* component, char* found, size_t size) {
    DIR* dir = ::opendir(folder[0] ? folder : ".");
    if (!dir) return false;
    bool matched = false;
    while (struct dirent* entry = ::readdir(dir)) {
        if (CompareNoCase(entry->d_name, component) == 0) {
            matched = CopyText(found, size, entry->d_name) == std::strlen(entry->d_name);
            if (matched) break;
        }
    }
    ::closedir(dir);
    return matched;
}
#endif

} // namespace

bool ResolvePath(const char* path, char* out, size_t outSize) {
    if (!out || outSize == 0) return false;
    out[0] = '\0';
    if (IsRefused(path)) return false;
#ifdef _WIN32
    // Windows matches names without regard to case itself; only the separators change.
    const size_t n = CopyText(out, outSize, path);
    if (n != std::strlen(path)) {
        out[0] = '\0';
        return false;
    }
    for (size_t i = 0; i < n; ++i)
        if (out[i] == '/') out[i] = '\\';
    return true;
#else
    size_t used = 0;
    const char* p = path;
    while (*p) {
        char component[kMaxComponent];
        size_t len = 0;
        while (*p && !IsSeparator(*p)) {
            if (len + 1 >= sizeof component) return false;
            component[len++] = *p++;
        }
        component[len] = '\0';
        const bool last = (*p == '\0');
        while (IsSeparator(*p))
            ++p;
        if (len == 0 || (len == 1 && component[0] == '.')) continue;

        // Module files are named for Windows; here they are shared objects.
        if (last && EndsWithNoCase(component, len, ".dll")) {
            component[len - 3] = 's';
            component[len - 2] = 'o';
            component[len - 1] = '\0';
            len -= 1;
        }

        char candidate[4096];
        if (FormatText(candidate, sizeof candidate, "%s%s%s", out, used ? "/" : "", component) !=
            std::strlen(out) + (used ? 1 : 0) + len)
            return false;
        if (!Exists(candidate)) {
            char found[kMaxComponent];
            if (MatchInFolder(out, component, found, sizeof found))
                FormatText(candidate, sizeof candidate, "%s%s%s", out, used ? "/" : "", found);
        }
        const size_t n = CopyText(out, outSize, candidate);
        if (n != std::strlen(candidate)) return false;
        used = n;
    }
    return used > 0;
#endif
}

FILE* OpenFile(const char* path, const char* mode) {
    char native[4096];
    if (!ResolvePath(path, native, sizeof native)) return nullptr;
    return std::fopen(native, mode);
}

int RemoveFile(const char* path) {
    char native[4096];
    if (!ResolvePath(path, native, sizeof native)) return -1;
    return std::remove(native);
}

bool FileExists(const char* path) {
    FILE* f = OpenFile(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

} // namespace platform
