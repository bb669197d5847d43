// The input dialogs as a person drives them through the runner: a script that adds a
// member with one refused entry on the way, abandons a second dialog with escape and sets
// the oxygen consumption, then saves; the event log shows every box as it opens and closes.
#include "support/HostTest.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

class DialogScript : public ::testing::Test {
  protected:
    void SetUp() override {
        install.CopyDemo();
        install.Write("Scenarios/Test.scn", testsupport::StationScenario());
    }

    int Run(const std::string& script) {
        work.Write("script.txt", script);
        const std::string args =
            " --script script.txt --log log.txt Scenarios/Test.scn >stdout.txt 2>stderr.txt";
#ifdef _WIN32
        // cmd.exe quotes with double quotes only and answers the program's exit code.
        const std::string command = "cd /d \"" + work.Root() +
                                    "\" && \"" STATION_BINARY_DIR "/station-sim.exe\" --root \"" +
                                    install.Root() + "\"" + args;
        return std::system(command.c_str());
#else
        const std::string command = "cd '" + work.Root() +
                                    "' && '" STATION_BINARY_DIR "/station-sim' --root '" +
                                    install.Root() + "'" + args;
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    }

    // The log's input box lines without their times.
    std::vector<std::string> BoxEvents() const {
        std::vector<std::string> events;
        std::istringstream log(work.Read("log.txt"));
        for (std::string line; std::getline(log, line);) {
            const std::string event = line.substr(line.find('\t') + 1);
            if (event.rfind("inputbox", 0) == 0) events.push_back(event);
        }
        return events;
    }

    testsupport::TempInstall install;
    testsupport::TempInstall work;
};

TEST_F(DialogScript, AddAbandonAndConfigure) {
    const int code = Run("step\n"
                         "key M\n"
                         "step\n"
                         "type B\n" // one character: refused, the box stays open
                         "type Bob Stone\n"
                         "step\n"
                         "type 7\n"   // refused the same way
                         "type abc\n" // no number: refused
                         "type 07\n"
                         "step\n"
                         "type Captain\n"
                         "step\n"
                         "key M\n"
                         "step\n"
                         "type Dana\n"
                         "step\n"
                         "escape\n"
                         "step 3\n"
                         "key Shift+O\n"
                         "type 150\n"
                         "key Shift+F\n"
                         "type abc\n" // a typo: refused, the food setting stays
                         "escape\n"
                         "hud hud.txt\n"
                         "save out.scn\n");
    ASSERT_EQ(code, 0) << work.Read("stderr.txt");

    const std::vector<std::string> expected = {
        "inputbox\tEnter new crew's name (or escape)\t30",
        "inputbox-closed",
        "inputbox\tEnter crew's age\t30",
        "inputbox-closed",
        "inputbox\tEnter function "
        "(Surg,Cmdr,Bot,Rob,Capt,Ast,Sec,Vip,Sci,Bio,Doc,Geo,Exo,Clim,APhy,Chem,Eng,Min,Tech,Spe)"
        "\t30",
        "inputbox-closed",
        "inputbox\tEnter new crew's name (or escape)\t30",
        "inputbox-closed",
        "inputbox\tEnter crew's age\t30",
        "inputbox-closed",
        "inputbox\tEnter 02 consumption in month (0= disable to 100 month max)\t4",
        "inputbox-closed",
        "inputbox\tEnter Food consumption in month (0= disable to 100 month max)\t4",
        "inputbox-closed",
    };
    EXPECT_EQ(BoxEvents(), expected);

    const std::string hud = work.Read("hud.txt");
    EXPECT_NE(hud.find("Crew \"Bob Stone\" aged 7 added to vessel"), std::string::npos) << hud;
    EXPECT_EQ(hud.find("Dana"), std::string::npos) << "the abandoned dialog added nobody";

    const std::string saved = work.Read("out.scn");
    EXPECT_NE(saved.find("  VASKCREW Capt-Bob_Stone-7-70-70\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("  CFG_MONTH_O2 100"), std::string::npos) << saved;
    EXPECT_NE(saved.find("  CFG_MONTH_FOOD 6"), std::string::npos) << "as loaded: " << saved;
}

} // namespace
