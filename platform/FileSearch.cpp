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

// A scan of the folder collects the kBatchNames least names after the last one returned;
// the next scan starts only when they are used up. So a folder of n files is read about
// n / kBatchNames times over, not n times, and no list of every name has to be kept.
constexpr int kBatchNames = 128;

struct Search {
    bool inUse;
    bool hasLast;
    bool moreInFolder; // the last scan left names after its batch
    char folder[4096];
    char pattern[MAX_PATH];
    char last[MAX_PATH]; // the name returned last
    int batchCount;
    int batchNext;
    // The batch's names in slots, and the slots in ascending order of their names.
    char names[kBatchNames][MAX_PATH];
    DWORD sizes[kBatchNames];
    unsigned char order[kBatchNames];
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
// on its own file system, so that every listing is the same on every machine.
int CompareNames(const char* a, const char* b) {
    const int folded = platform::CompareNoCase(a, b);
    return folded != 0 ? folded : std::strcmp(a, b);
}

bool IsDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool IsRegularFile(const Search& s, const char* name, struct stat* st) {
    char full[4096 + MAX_PATH + 2];
    platform::FormatText(full, sizeof full, "%s/%s", s.folder, name);
    return ::stat(full, st) == 0 && S_ISREG(st->st_mode);
}

const char* BatchName(const Search& s, int rank) {
    return s.names[s.order[rank]];
}

// Puts a name into the batch at its place; a full batch gives up its greatest name.
void Insert(Search& s, const char* name, DWORD size) {
    int kept = s.batchCount;
    int slot = s.batchCount;
    if (s.batchCount == kBatchNames) {
        kept = kBatchNames - 1;
        slot = s.order[kept];
        s.moreInFolder = true;
    }
    int low = 0, high = kept;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (CompareNames(BatchName(s, mid), name) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    std::memmove(&s.order[low + 1], &s.order[low], static_cast<size_t>(kept - low));
    s.order[low] = static_cast<unsigned char>(slot);
    platform::CopyText(s.names[slot], sizeof s.names[slot], name);
    s.sizes[slot] = size;
    if (s.batchCount < kBatchNames) ++s.batchCount;
}

bool FillBatch(Search& s) {
    s.batchCount = 0;
    s.batchNext = 0;
    s.moreInFolder = false;
    DIR* dir = ::opendir(s.folder);
    if (!dir) return false;
    while (struct dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (IsDotEntry(name) || std::strlen(name) >= MAX_PATH) continue;
        if (s.hasLast && CompareNames(name, s.last) <= 0) continue;
        if (!WildcardMatch(s.pattern, name)) continue;
        if (s.batchCount == kBatchNames && CompareNames(name, BatchName(s, kBatchNames - 1)) >= 0) {
            s.moreInFolder = true;
            continue;
        }
        struct stat st;
        if (!IsRegularFile(s, name, &st)) continue;
        Insert(s, name, static_cast<DWORD>(st.st_size));
    }
    ::closedir(dir);
    return s.batchCount > 0;
}

bool NextMatch(Search& s, WIN32_FIND_DATAA* data) {
    if (s.batchNext >= s.batchCount) {
        if (s.hasLast && !s.moreInFolder) return false;
        if (!FillBatch(s)) return false;
    }
    const int slot = s.order[s.batchNext++];
    platform::CopyText(s.last, sizeof s.last, s.names[slot]);
    s.hasLast = true;
    data->dwFileAttributes = 0x80; // a normal file
    data->nFileSizeLow = s.sizes[slot];
    platform::CopyText(data->cFileName, sizeof data->cFileName, s.names[slot]);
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
    slot->batchCount = 0;
    slot->batchNext = 0;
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
