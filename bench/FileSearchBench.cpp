// Listing a folder of many identity files with the file search, as the first station's
// start-up lists "config\VASKIdConfig\*.cfg", beside one plain pass over the folder that
// reads and sorts its names: the least a sorted listing costs. The search reads the folder
// once per batch of names, so its cost per file stays flat as the folder grows.
#include "BenchWorld.h"
#include "Cases.h"

#include "platform/FileSearch.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {

class ListIdentityFiles {
  public:
    explicit ListIdentityFiles(int files) : files_(files) {
        char folder[] = "/tmp/station-bench-XXXXXX";
        if (!mkdtemp(folder)) Fail("no temporary folder");
        root_ = folder;
        const std::string ids = root_ + "/Config/VASKIdConfig";
        if (std::system(("mkdir -p '" + ids + "'").c_str()) != 0) Fail("no identity folder");
        // Written in an order that is not the sorted one.
        for (int i = 0; i < files; ++i) {
            const int n = (i * 7919) % files;
            const std::string name =
                ids + "/vask" + std::to_string(n) + "-crew-C" + std::to_string(n % 100) + ".cfg";
            if (FILE* f = std::fopen(name.c_str(), "w")) std::fclose(f);
        }
        folder_ = ids;
        names_.reserve(static_cast<size_t>(files) + 2);
        if (chdir(root_.c_str()) != 0) Fail("cannot enter the temporary folder");
    }
    ~ListIdentityFiles() {
        if (chdir("/") == 0) (void)std::system(("rm -rf '" + root_ + "'").c_str());
    }

    void Module() {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA("config\\VASKIdConfig\\*.cfg", &found);
        int count = 0;
        if (search != INVALID_HANDLE_VALUE) {
            do
                ++count;
            while (FindNextFileA(search, &found));
            FindClose(search);
        }
        if (count != files_) Fail("the search missed identity files");
    }

    // Into room made beforehand, so that the floor allocates nothing of its own.
    void Floor() {
        names_.clear();
        DIR* dir = ::opendir(folder_.c_str());
        while (struct dirent* entry = dir ? ::readdir(dir) : nullptr) {
            if (entry->d_name[0] == '.' || names_.size() == names_.capacity()) continue;
            names_.emplace_back();
            Name& name = names_.back();
            const size_t n = std::min(std::strlen(entry->d_name), name.size() - 1);
            std::memcpy(name.data(), entry->d_name, n);
            name[n] = '\0';
        }
        if (dir) ::closedir(dir);
        std::sort(names_.begin(), names_.end(),
                  [](const Name& a, const Name& b) { return std::strcmp(a.data(), b.data()) < 0; });
    }

  private:
    using Name = std::array<char, 256>;
    int files_;
    std::string root_, folder_;
    std::vector<Name> names_;
};

} // namespace

void RegisterFileSearchCases() {
    for (int files : {500, 5000})
        RegisterPair<ListIdentityFiles>("FileSearch/identities/" + std::to_string(files), {},
                                        files);
}

} // namespace bench
