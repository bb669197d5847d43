// demo.sh as its header and the README say: -jN (or DEMO_JOBS) chooses the build's jobs,
// one per core by default, and a -j that is no number is refused before anything builds.
// The script runs on a copy of itself, with a cmake on the PATH that only writes down how
// it was called, so that nothing is built.
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

#ifndef _WIN32

class DemoScript : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(STATION_SOURCE_DIR "/demo.sh", work.Path("demo.sh"));
        // Records its arguments, one call per line; configures, and fails the build.
        work.Write("bin/cmake", "#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/../calls.txt\"\n"
                                "[ \"$1\" = -S ] && exit 0\nexit 1\n");
        std::filesystem::permissions(work.Path("bin/cmake"), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }

    // Runs the copy with these arguments (and environment words before it); its exit code.
    int Run(const std::string& args, const std::string& environment = "") {
        const std::string command = "cd '" + work.Root() + "' && env PATH='" + work.Root() +
                                    "/bin':\"$PATH\" " + environment + " bash ./demo.sh " + args +
                                    " > out.txt 2> err.txt < /dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testsupport::TempInstall work;
};

TEST_F(DemoScript, TheJobsAreTheUsersChoice) {
    struct Case {
        const char* args;
        const char* environment;
        const char* build; // in the cmake call that builds
    } const cases[] = {
        {"-j3", "", "-j3 --target demo_installation"},
        {"-j 2 Scenarios/Docked.scn", "", "-j2 --target demo_installation"},
        {"", "DEMO_JOBS=5", "-j5 --target demo_installation"},
        {"-j4", "DEMO_JOBS=5", "-j4 --target demo_installation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " " + c.environment);
        work.Remove("calls.txt");
        EXPECT_EQ(Run(c.args, c.environment), 1) << work.Read("err.txt");
        EXPECT_NE(work.Read("calls.txt").find(c.build), std::string::npos)
            << work.Read("calls.txt");
        EXPECT_NE(work.Read("err.txt").find("the build failed"), std::string::npos);
    }
    // By default one job per core.
    work.Remove("calls.txt");
    Run("");
    std::string cores;
    {
        std::system(("nproc > '" + work.Path("cores.txt") + "'").c_str());
        cores = work.Read("cores.txt");
        while (!cores.empty() && cores.back() == '\n')
            cores.pop_back();
    }
    EXPECT_NE(work.Read("calls.txt").find("-j" + cores + " --target"), std::string::npos)
        << work.Read("calls.txt");
}

TEST_F(DemoScript, AJobCountThatIsNoNumberIsRefusedBeforeTheBuild) {
    for (const char* args : {"-jmany", "-j0", "-j"}) {
        SCOPED_TRACE(args);
        work.Remove("calls.txt");
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(work.Read("err.txt").find("-j needs a number of build jobs"), std::string::npos)
            << work.Read("err.txt");
        EXPECT_FALSE(work.Exists("calls.txt"));
    }
}

#endif

} // namespace
