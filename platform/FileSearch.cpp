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
    DIR* dir;
    char folder[4096];
    char pattern[MAX_PATH];
};

constexpr int kMaxSearches = 8;
Search gSearches[kMaxSearches];

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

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
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

bool NextMatch(Search& s, WIN32_FIND_DATAA* data) {
    while (struct dirent* entry = ::readdir(s.dir)) {
        if (entry->d_name[0] == '.' &&
            (entry->d_name[1] == '\0' || (entry->d_name[1] == '.' && entry->d_name[2] == '\0')))
            continue;
        if (!WildcardMatch(s.pattern, entry->d_name)) continue;
        if (std::strlen(entry->d_name) >= sizeof data->cFileName) continue;
        char full[4096 + MAX_PATH + 2];
        platform::FormatText(full, sizeof full, "%s/%s", s.folder, entry->d_name);
        struct stat st;
        if (::stat(full, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        data->dwFileAttributes = 0x80;  // a normal file
        data->nFileSizeLow = static_cast<DWORD>(st.st_size);
        platform::CopyText(data->cFileName, sizeof data->cFileName, entry->d_name);
        return true;
    }
    return false;
}

}  // namespace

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
    slot->dir = ::opendir(slot->folder);
    if (!slot->dir) return INVALID_HANDLE_VALUE;
    slot->inUse = true;
    if (!NextMatch(*slot, data)) {
        ::closedir(slot->dir);
        slot->inUse = false;
        return INVALID_HANDLE_VALUE;
    }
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
    ::closedir(s->dir);
    s->inUse = false;
    return 1;
}
#endif
