// Reading and naming the installation's files for the checker's parts.
#include "InstallationFiles.h"

#include "CheckParts.h"

#include "platform/BoundedText.h"
#include "platform/FileSearch.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace checker {

namespace {

// The installation's folders as the simulator and the add-on spell them, for paths that
// are not on disk (the station writes "sound\\ZAZUROZ", the folder is "Sound/ZAZUROZ").
const char* const kFolderNames[] = {"Config", "Vessels", "ZOLB",         "Cargos",
                                    "Meshes", "Modules", "Plugin",       "Scenarios",
                                    "Sound",  "ZAZUROZ", "VASKIdConfig", "Drevanik"};

} // namespace

// The names that the platform's file search finds for a pattern, in its order.
std::vector<std::string> FindNames(const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        names.emplace_back(found.cFileName,
                           platform::BoundedLength(found.cFileName, sizeof found.cFileName));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// The lines of a file of the installation without their line ends; empty when it
// cannot be read. Read byte by byte, so that a NUL byte or a line of any length neither
// ends a line nor starts one.
std::vector<std::string> FileLines(const std::string& windowsPath) {
    std::vector<std::string> lines;
    FILE* file = platform::OpenFile(windowsPath.c_str(), "rb");
    if (!file) return lines;
    std::string line;
    bool pending = false;
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
        pending = true;
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        line.clear();
        pending = false;
    }
    if (pending) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::fclose(file);
    return lines;
}

int BareCarriageReturnLine(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find('\r') != std::string::npos) return static_cast<int>(i) + 1;
    return 0;
}

std::string BareCarriageReturnText(const std::string& what) {
    return "the lines end in a carriage return alone (<0D>), which the readers do not take "
           "for a line end: " +
           what + "; save the file with LF or CR LF line ends";
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}
std::string ShownPath(const std::string& windowsPath) {
    std::string asked = windowsPath;
#ifndef _WIN32
    // The station names its module files as Windows does; here they are ".so" files.
    if (StartsWithNoCase(asked, "Modules\\") && asked.size() > 4 &&
        StartsWithNoCase(asked.substr(asked.size() - 4), ".dll"))
        asked.replace(asked.size() - 4, 4, ".so");
#endif
    char native[4096];
    std::string path =
        platform::ResolvePath(asked.c_str(), native, sizeof native) ? std::string(native) : asked;
    std::replace(path.begin(), path.end(), '\\', '/');
    // Each folder and file as it is spelt on disk (Windows keeps the spelling asked for).
    std::string shown;
    bool onDisk = true;
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (onDisk) {
            std::error_code error;
            bool matched = false;
            for (const auto& entry : std::filesystem::directory_iterator(
                     shown.empty() ? std::filesystem::path(".") : std::filesystem::path(shown),
                     error)) {
                const std::string name = entry.path().filename().string();
                if (name.size() == part.size() && StartsWithNoCase(name, part)) {
                    part = name;
                    matched = true;
                    break;
                }
            }
            onDisk = matched;
        }
        if (!onDisk)
            for (const char* folder : kFolderNames)
                if (part.size() == std::strlen(folder) && StartsWithNoCase(part, folder))
                    part = folder;
        shown += (shown.empty() ? "" : "/") + part;
    }
    return shown;
}

} // namespace checker
