// The file search stand-in: a folder resolved like every other path and a wildcard
// pattern for the names in it, matched without regard to case.
#include "platform/FileSearch.h"

#ifndef _WIN32
#include "platform/BoundedText.h"
#include "platform/Paths.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

struct Search {
    bool inUse;
    bool hasLast;
    char folder[4096];
    char pattern[MAX_PATH];
    char last[MAX_PATH]; // the name returned last
};

constexpr int kMaxSearches = 8;
Search gSearches[kMaxSearches];

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool WildcardMatch(const char* pattern, const char* name) {
    // Iterative match with backtracking to the last "*".
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || UpperAscii(*pattern) == UpperAscii(*name)) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

// Names come in ascending order without regard to case, as the Windows search gives them
// on its own file system, so that every listing is the same on every machine. Each call
// scans the folder again for the least name after the last one returned: folders hold a
// few hundred files at most, and no list of names has to be kept.
int CompareNames(const char* a, const char* b) {
    const int folded = platform::CompareNoCase(a, b);
    return folded != 0 ? folded : std::strcmp(a, b);
}

bool Eligible(const Search& s, const char* name, struct stat* st) {
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) return false;
    if (!WildcardMatch(s.pattern, name)) return false;
    if (std::strlen(name) >= MAX_PATH) return false;
    char full[4096 + MAX_PATH + 2];
    platform::FormatText(full, sizeof full, "%s/%s", s.folder, name);
    return ::stat(full, st) == 0 && S_ISREG(st->st_mode);
}

bool NextMatch(Search& s, WIN32_FIND_DATAA* data) {
    DIR* dir = ::opendir(s.folder);
    if (!dir) return false;
    bool found = false;
    char best[MAX_PATH];
    off_t bestSize = 0;
    while (struct dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (s.hasLast && CompareNames(name, s.last) <= 0) continue;
        if (found && CompareNames(name, best) >= 0) continue;
        struct stat st;
        if (!Eligible(s, name, &st)) continue;
        platform::CopyText(best, sizeof best, name);
        bestSize = st.st_size;
        found = true;
    }
    ::closedir(dir);
    if (!found) return false;
    platform::CopyText(s.last, sizeof s.last, best);
    s.hasLast = true;
    data->dwFileAttributes = 0x80; // a normal file
    data->nFileSizeLow = static_cast<DWORD>(bestSize);
    platform::CopyText(data->cFileName, sizeof data->cFileName, best);
    return true;
}

} // namespace

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data) {
    if (!pattern || !data) return INVALID_HANDLE_VALUE;
    const char* lastSep = nullptr;
    for (const char* p = pattern; *p; ++p)
        if (*p == '\\' || *p == '/') lastSep = p;
    char folderPath[4096];
    const char* namePattern = pattern;
    if (lastSep) {
        const size_t n = static_cast<size_t>(lastSep - pattern);
        if (n >= sizeof folderPath) return INVALID_HANDLE_VALUE;
        std::memcpy(folderPath, pattern, n);
        folderPath[n] = '\0';
        namePattern = lastSep + 1;
    } else {
        platform::CopyText(folderPath, sizeof folderPath, ".");
    }
    Search* slot = nullptr;
    for (Search& s : gSearches)
        if (!s.inUse) {
            slot = &s;
            break;
        }
    if (!slot) return INVALID_HANDLE_VALUE;
    if (!platform::ResolvePath(folderPath, slot->folder, sizeof slot->folder))
        return INVALID_HANDLE_VALUE;
    if (platform::CopyText(slot->pattern, sizeof slot->pattern, namePattern) !=
        std::strlen(namePattern))
        return INVALID_HANDLE_VALUE;
    slot->hasLast = false;
    if (!NextMatch(*slot, data)) return INVALID_HANDLE_VALUE;
    slot->inUse = true;
    return slot;
}

BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data) {
    Search* s = static_cast<Search*>(search);
    if (!s || search == INVALID_HANDLE_VALUE || !s->inUse || !data) return 0;
    return NextMatch(*s, data) ? 1 : 0;
}

BOOL FindClose(HANDLE search) {
    Search* s = static_cast<Search*>(search);
    if (!s || search == INVALID_HANDLE_VALUE || !s->inUse) return 0;
    s->inUse = false;
    return 1;
}
#endif
