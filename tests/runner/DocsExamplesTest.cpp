// The user guides' examples are the demo's own files: every example block names the demo
// file it comes from and stands in it as written, and every demo file or scenario that a
// guide or its commands name exists. (The demo tests run those files.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kSource = STATION_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A path a guide names: "demo/..." from the source folder, "Scenarios/..." in the demo.
fs::path DemoPath(const std::string& name) {
    if (name.rfind("Scenarios/", 0) == 0) return fs::path(kSource) / "demo" / name;
    return fs::path(kSource) / name;
}

// The names in a text that look like demo files: demo/... and Scenarios/....scn.
std::vector<std::string> NamedDemoFiles(const std::string& text) {
    std::vector<std::string> names;
    const std::string stops = " \t\n`'\"()[],;:<>";
    for (const std::string prefix : {"demo/", "Scenarios/"}) {
        for (size_t at = text.find(prefix); at != std::string::npos;
             at = text.find(prefix, at + 1)) {
            if (at > 0 && stops.find(text[at - 1]) == std::string::npos) continue; // build/demo/
            size_t end = text.find_first_of(stops, at);
            std::string name = text.substr(at, end == std::string::npos ? end : end - at);
            while (!name.empty() && (name.back() == '.' || name.back() == '/'))
                name.pop_back();
            if (name.find('.') != std::string::npos) names.push_back(name);
        }
    }
    return names;
}

struct Block {
    std::string source; // the demo file named before the block, or ""
    std::string info;   // what follows the opening fence
    std::string text;
    int line = 0;
};

std::vector<Block> Blocks(const std::string& guide) {
    std::vector<Block> blocks;
    std::istringstream in(guide);
    std::string line, lastMarker;
    int number = 0;
    Block* open = nullptr;
    while (std::getline(in, line)) {
        ++number;
        if (open) {
            if (line.rfind("```", 0) == 0) {
                open = nullptr;
                lastMarker.clear();
            } else {
                open->text += line + "\n";
            }
            continue;
        }
        if (line.rfind("```", 0) == 0) {
            blocks.push_back(Block{lastMarker, line.substr(3), "", number});
            open = &blocks.back();
        } else if (line.rfind("<!-- ", 0) == 0 && line.size() > 9 &&
                   line.compare(line.size() - 4, 4, " -->") == 0) {
            lastMarker = line.substr(5, line.size() - 9);
        } else if (!line.empty()) {
            lastMarker.clear();
        }
    }
    return blocks;
}

TEST(DocsExamples, EveryExampleIsADemoFileAsWritten) {
    int examples = 0;
    for (const char* name : {"players-guide.md", "add-on-guide.md", "runner.md"}) {
        SCOPED_TRACE(name);
        const fs::path guidePath = fs::path(kSource) / "docs" / name;
        ASSERT_TRUE(fs::exists(guidePath));
        const std::string guide = ReadFile(guidePath);
        for (const std::string& file : NamedDemoFiles(guide))
            EXPECT_TRUE(fs::exists(DemoPath(file))) << "the guide names " << file;
        for (const Block& block : Blocks(guide)) {
            SCOPED_TRACE("block at line " + std::to_string(block.line));
            if (block.info == "sh") continue; // commands: their demo files are checked above
            ASSERT_FALSE(block.source.empty()) << "an example that names no demo file:\n"
                                               << block.text;
            ASSERT_EQ(block.source.rfind("demo/", 0), 0u) << block.source;
            const std::string file = ReadFile(DemoPath(block.source));
            EXPECT_NE(file.find(block.text), std::string::npos)
                << block.source << " does not hold the example as written:\n"
                << block.text;
            ++examples;
        }
    }
    EXPECT_GT(examples, 0) << "the guides' examples were not found";
}

} // namespace
