// The crew identity table: file names split into entries, the table built from a real
// identity folder, and the two lookups (mesh without regard to case, description exact).
#include "crew/CrewIdentity.h"
#include "support/HostTest.h"
#include "support/TempInstall.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An installation folder holding only what a test puts there, entered for the test's
// lifetime because identity files are found relative to the working folder.
class IdentityFolder {
  public:
    IdentityFolder() { install_.Enter(); }
    void AddIdentityFile(const std::string& name) {
        install_.Write("Config/VASKIdConfig/" + name, "; identity\n");
    }

  private:
    testsupport::TempInstall install_;
};

// The tests build the module-wide table from their own folders; the stations of later
// tests must find it unbuilt, as in a freshly loaded module.
using IdentityTable = testsupport::LinkedModuleTest;

std::string FileCode(int i) {
    return "F" + std::to_string(i);
}

void AddNumberedFiles(IdentityFolder& folder, int count) {
    for (int i = 0; i < count; ++i)
        folder.AddIdentityFile("vaskF-file" + std::to_string(i) + "-" + FileCode(i) + ".cfg");
}

} // namespace

TEST(IdentityFileName, SplitsOrRefusesEachName) {
    struct Case {
        const char* fileName;
        bool fits;
        const char* code;
        const char* mesh;
        const char* description;
    };
    const Case cases[] = {
        {"vaskMED-doctor-Doc.cfg", true, "Doc", "vask/vaskMED", "doctor"},
        {"vaskMED-doctor.cfg", false, "", "", ""},           // one "-"
        {"vaskMED-doctor-D.cfg", false, "", "", ""},         // code of one letter
        {"vaskMED-doctor-Docto.cfg", false, "", "", ""},     // code of five letters
        {"vaskMED.cfg", false, "", "", ""},                  // no "-" at all
        {"vaskMED-doctor-Doc", false, "", "", ""},           // no "." after the code
        {"abcdefghijklmnopqrs-x-Ab.cfg", false, "", "", ""}, // meshpart of 19
        {"abcdefghijklmnopqr-x-Ab.cfg", true, "Ab", "vask/abcdefghijklmnopqr", "x"},
        {"m-flight surgeon-Surg.cfg", true, "Surg", "vask/m", "flight surgeon"},
        {"m-abcdefghijklmnopqrstuvwxyz-Ab.cfg", true, "Ab", "vask/m", "abcdefghijklmnopqrstuvwx"},
        {"m-d-a-b.cfg", true, "a-b", "vask/m", "d"}, // the code runs up to the "."
        {"-pilot-Pil.cfg", true, "Pil", "vask/", "pilot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        CrewIdentity entry{};
        ASSERT_EQ(ParseIdentityFileName(c.fileName, entry), c.fits);
        EXPECT_STREQ(entry.code, c.code);
        EXPECT_STREQ(entry.mesh, c.mesh);
        EXPECT_STREQ(entry.description, c.description);
    }
}

TEST_F(IdentityTable, WithoutFolderHoldsPassengerAndBuiltIns) {
    IdentityFolder folder;
    BuildIdentityTable();
    const CrewIdentityTable& table = GetCrewIdentityTable();
    ASSERT_EQ(table.count, 17);
    EXPECT_STREQ(table.entries[0].code, "");
    EXPECT_STREQ(table.entries[0].mesh, "vask/vask");
    EXPECT_STREQ(table.entries[0].description, "passenger");
    EXPECT_STREQ(table.entries[1].code, "Capt");
    EXPECT_STREQ(table.entries[1].mesh, "vask/vaskp");
    EXPECT_STREQ(table.entries[16].code, "Spe");
    EXPECT_STREQ(table.entries[16].description, "mission specialist");
    EXPECT_STREQ(table.entries[17].mesh, "");

    struct Lookup {
        const char* code;
        const char* mesh;
        const char* description; // null: the crew list finds none
    };
    const Lookup lookups[] = {
        {"Doc", "vask/vaskMED", "doctor"},
        {"doc", "vask/vaskMED", nullptr}, // mesh ignores case, the description does not
        {"", "vask/vask", "passenger"},
        {"Crew", "vask/vask", nullptr}, // offered by the add-crew dialog, not built in
        {"Pax", "vask/vask", nullptr},
        {"Tech", "vask/vaskTECH", "technician"},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.code);
        EXPECT_STREQ(SelectCrewMesh(l.code), l.mesh);
        const char* description = FindCrewDescription(l.code);
        if (l.description)
            EXPECT_STREQ(description, l.description);
        else
            EXPECT_EQ(description, nullptr);
    }
    EXPECT_STREQ(SelectCrewMesh(nullptr), "vask/vask");
}

TEST_F(IdentityTable, BuiltInsFollowOnlyFewFiles) {
    struct Case {
        int files;
        int count;
    };
    // 13 files and entry 0 leave room for the built-ins; with 14 they are left out.
    const Case cases[] = {{1, 18}, {13, 30}, {14, 15}, {20, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        IdentityFolder folder;
        AddNumberedFiles(folder, c.files);
        BuildIdentityTable();
        EXPECT_EQ(GetCrewIdentityTable().count, c.count);
        // Every file's entry comes before the built-ins.
        for (int i = 0; i < c.files; ++i)
            EXPECT_STREQ(SelectCrewMesh(FileCode(i).c_str()), "vask/vaskF");
        const bool builtIns = c.files < 14;
        EXPECT_STREQ(SelectCrewMesh("Sec"), builtIns ? "vask/vaskSEC" : "vask/vask");
        EXPECT_EQ(FindCrewDescription("Sec") != nullptr, builtIns);
    }
}

TEST_F(IdentityTable, UnfittingNamesAreSkipped) {
    IdentityFolder folder;
    folder.AddIdentityFile("vaskMED-doctor.cfg");
    folder.AddIdentityFile("vaskMED-doctor-D.cfg");
    folder.AddIdentityFile("vaskX-medic-Doc.cfg"); // redefines a built-in code
    folder.AddIdentityFile("notes.txt");           // not an identity file at all
    BuildIdentityTable();
    EXPECT_EQ(GetCrewIdentityTable().count, 18);
    EXPECT_STREQ(SelectCrewMesh("DOC"), "vask/vaskX");
    EXPECT_STREQ(FindCrewDescription("Doc"), "medic");
}

TEST_F(IdentityTable, FilesFillAtMost253Entries) {
    IdentityFolder folder;
    AddNumberedFiles(folder, 260);
    BuildIdentityTable();
    const CrewIdentityTable& table = GetCrewIdentityTable();
    EXPECT_EQ(table.count, 253);
    EXPECT_STREQ(table.entries[253].mesh, "");
    EXPECT_STREQ(table.entries[254].mesh, "");
}

TEST_F(IdentityTable, StartUpsShareTheTableUntilItIsForgotten) {
    IdentityFolder first;
    first.AddIdentityFile("vaskA-alpha-Alf.cfg");
    ForgetIdentityTable();
    EnsureIdentityTable();
    EXPECT_STREQ(SelectCrewMesh("Alf"), "vask/vaskA");
    {
        IdentityFolder second;
        second.AddIdentityFile("vaskB-beta-Alf.cfg");
        EnsureIdentityTable(); // a later station finds the table built
        EXPECT_STREQ(SelectCrewMesh("Alf"), "vask/vaskA");
        ForgetIdentityTable();
        EXPECT_EQ(GetCrewIdentityTable().count, 0);
        EnsureIdentityTable(); // as the first station of a freshly loaded module
        EXPECT_STREQ(SelectCrewMesh("Alf"), "vask/vaskB");
    }
}
