// The class file a module's clbkSetClassCaps is handed, read with the item readers as the
// simulator reads it: each call from the file's start, the first line of the item in any
// case, ';' comments, END_PARSE, an empty value as none, and the value read as the type.
#include "ProbeTest.h"

#include <cmath>

namespace probe {
namespace {

// What each reader answered in clbkSetClassCaps, as text: "-" for false.
std::vector<std::string>& Answers() {
    static std::vector<std::string> answers;
    return answers;
}

const char* const kItems[] = {"Number", "Whole", "Flag", "Vector", "Empty", "Later", "Short"};

class ItemReader : public Probe {
  public:
    using Probe::Probe;
    void clbkSetClassCaps(FILEHANDLE cfg) override {
        Answers().clear();
        for (const char* name : kItems) {
            char item[32];
            std::snprintf(item, sizeof item, "%s", name);
            double d = 0;
            int i = 0;
            bool b = false;
            VECTOR3 v{};
            char text[256] = "";
            std::string answer = std::string(name) + ":";
            answer += oapiReadItem_float(cfg, item, d) ? " f=" + std::to_string(d) : " f-";
            answer += oapiReadItem_int(cfg, item, i) ? " i=" + std::to_string(i) : " i-";
            answer += oapiReadItem_bool(cfg, item, b) ? (b ? " b=true" : " b=false") : " b-";
            answer += oapiReadItem_vec(cfg, item, v) ? " v=" + std::to_string(v.z) : " v-";
            answer += oapiReadItem_string(cfg, item, text) ? " s=" + std::string(text) : " s-";
            Answers().push_back(answer);
        }
    }
};

VESSEL* InitReader(OBJHANDLE h, int fmodel) {
    return new ItemReader(h, fmodel);
}

class ClassFileItemsTest : public ProbeTest {};

TEST_F(ClassFileItemsTest, TheModuleReadsItsOwnItemsAsTheSimulatorDoes) {
    install.Write("Config/Vessels/Reader.cfg", "Module = Reader\n"
                                               "  number = 12abc  ; the first line counts\n"
                                               "Number = 99\n"
                                               "Whole=7\n"
                                               "FLAG = True\n"
                                               "Vector = 1 2 3.5\n"
                                               "Short = 1 2\n"
                                               "Empty =\n"
                                               "Empty = 5\n"
                                               "END_PARSE\n"
                                               "Later = 1\n");
    host.RegisterModule("Reader", &InitReader, &Exit);
    ASSERT_TRUE(LoadScenarioText("BEGIN_SHIPS\nR:Reader\n  STATUS Orbiting Earth\n"
                                 "  RPOS 6771000 0 0\nEND\nEND_SHIPS\n"));
    EXPECT_EQ(Answers(), (std::vector<std::string>{
                             "Number: f=12.000000 i=12 b- v- s=12abc",
                             "Whole: f=7.000000 i=7 b- v- s=7",
                             "Flag: f- i- b=true v- s=True",
                             "Vector: f=1.000000 i=1 b- v=3.500000 s=1 2 3.5",
                             // An empty value is no entry, and the later line is not read.
                             "Empty: f- i- b- v- s-",
                             "Later: f- i- b- v- s-",
                             "Short: f=1.000000 i=1 b- v- s=1 2",
                         }));
}

TEST_F(ClassFileItemsTest, AHandleThatIsNoClassFileGivesNothing) {
    char item[] = "Mass";
    double d = 0;
    VECTOR3 v{};
    EXPECT_FALSE(oapiReadItem_float(nullptr, item, d));
    int notAFile = 0;
    EXPECT_FALSE(oapiReadItem_vec(&notAFile, item, v));
}

} // namespace
} // namespace probe
