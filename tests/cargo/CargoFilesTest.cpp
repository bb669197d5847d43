// The cargo file readers and the text helpers, on small real files.
#include "CargoInstallTest.h"

#include "cargo/CargoFiles.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// Lines every loadable cargo file needs besides the one a case is about.
const std::string kMeshLine = "MeshName = CargoBox\n";
const std::string kDescriptionLine = "ZoDescription = Fuel tank\n";
const std::string kMassLine = "Mass = 500\n";
const std::string kMarkerLine = "P 0 0 0 0 1 0 0 0 1 ZOLBCG\n";
// Mesh, description, mass and marker are the least the loading reader accepts: without one of them
// the status is Incomplete. Each ends its own line, so a case can append another entry directly.
// This must stay below the four strings it joins, because objects of one file are initialised in
// the order of their definitions.
const std::string kComplete = kMeshLine + kDescriptionLine + kMassLine + kMarkerLine;

std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}

TEST(FindTextNoCase, FindsThePatternWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* pattern;
        int position; // -1: not found
        const char* why;
    } cases[] = {
        {"Spare fuel tank", "FUEL", 6, "letters compared in upper case"},
        {"Spare OXYGEN bottles", "oxygen", 6, "either side may be upper case"},
        {"fuel fuel", "fuel", 0, "the first occurrence"},
        {"Spare fuel tank", "", -1, "an empty pattern finds nothing"},
        {"", "fuel", -1, "an empty text finds nothing"},
        {"Spare tank", "fuel", -1, "absent"},
        {"fue", "fuel", -1, "the text ends inside the pattern"},
        // Only 21 characters of a pattern take part: 25 characters whose last four are
        // not in the text still match.
        {"xxABCDEFGHIJKLMNOPQRSTUxx", "ABCDEFGHIJKLMNOPQRSTU9999", 2, "pattern cut at 21"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTU", -1, "all 21 characters count"},
    };
    for (const Case& c : cases) {
        const char* found = FindTextNoCase(c.text, c.pattern);
        // The result points into the text itself, so its distance from the start is the position.
        // Null means no match and has to be sorted out before the subtraction.
        const int position = found ? static_cast<int>(found - c.text) : -1;
        EXPECT_EQ(position, c.position) << c.why;
    }
    // A null text or pattern counts as no match and gives null.
    EXPECT_EQ(FindTextNoCase(nullptr, "x"), nullptr);
    EXPECT_EQ(FindTextNoCase("x", nullptr), nullptr);
}

// The prefix is matched without regard to case and may stand behind other folders:
// Other\ZOLB\Cargos\Fuel gives Fuel. A name without the prefix passes unchanged, and an extension
// is neither added nor removed here; that is left to the reader.
TEST(NormaliseCargoName, TakesWhatFollowsTheCargoClassPrefix) {
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"Fuel", "Fuel"},
        {"Fuel.cfg", "Fuel.cfg"},
        {"ZOLB\\Cargos\\Fuel", "Fuel"},
        {"zolb\\cargos\\Fuel", "Fuel"},
        {"Other\\ZOLB\\Cargos\\Fuel", "Fuel"},
    };
    for (const Case& c : cases) {
        char out[kCargoNameChars + 1];
        NormaliseCargoName(c.given, out, sizeof out);
        EXPECT_STREQ(out, c.expected) << c.given;
    }
    char out[kCargoNameChars + 1];
    const std::string longName = Repeat('n', 120);
    // A name of 120 characters has to come out as exactly kCargoNameChars of them, which leaves
    // the last byte of the buffer for the ending NUL.
    NormaliseCargoName(longName.c_str(), out, sizeof out);
    EXPECT_EQ(std::strlen(out), static_cast<size_t>(kCargoNameChars));
}

// Empty, but it gives these tests a suite name of their own while they keep the fixture's Write
// and WriteCargo.
class CargoFileReaders : public CargoInstallTest {};

// A key counts only at the very start of a line, in its exact case and with an '=' after it. Long
// lines are read in pieces of 254 characters, and each piece is treated as a line. "ZoDescription
// = Fuel;" has 21 characters, so 233 more fill the piece and "Mass = 42" opens the next one. With
// 232 the M still falls into the first piece, the next begins with "ass = 42", and the file counts
// as having no mass.
TEST_F(CargoFileReaders, LoadingReaderAppliesItsKeyAndValueRules) {
    struct Case {
        std::string file;
        CargoFileStatus status;
        // Null, not an empty string, marks a text as unchecked, because some cases expect an empty
        // mesh name or description.
        const char* mesh;        // null: not checked
        const char* description; // null: not checked
        // 0 is a valid mass and cannot mark an unchecked one, so such cases give -1e9, far below
        // the accepted range of 0 to 10000.
        double mass;             // < -1e8: not checked
        const char* why;
    } cases[] = {
        {kComplete + "zoForceName = FUEL tanks\n", CargoFileStatus::Read, "CargoBox", "Fuel tank",
         500, "a complete file"},
        {"; " + kMeshLine + kDescriptionLine + kMassLine + kMarkerLine, CargoFileStatus::Incomplete,
         nullptr, nullptr, -1e9, "a commented mesh line"},
        {"MeshName CargoBox\n" + kDescriptionLine + kMassLine + kMarkerLine,
         CargoFileStatus::Incomplete, nullptr, nullptr, -1e9, "a key without '='"},
        {"  " + kMeshLine + kDescriptionLine + kMassLine + kMarkerLine, CargoFileStatus::Incomplete,
         nullptr, nullptr, -1e9, "an indented key"},
        {"meshname = CargoBox\n" + kDescriptionLine + kMassLine + kMarkerLine,
         CargoFileStatus::Incomplete, nullptr, nullptr, -1e9, "keys are case-sensitive"},
        {"MeshName=CargoBox\n" + kDescriptionLine + kMassLine + kMarkerLine, CargoFileStatus::Read,
         "CargoBox", nullptr, -1e9, "no blanks around '='"},
        {"MeshName    =   CargoBox extra words\n" + kDescriptionLine + kMassLine + kMarkerLine,
         CargoFileStatus::Read, "CargoBox", nullptr, -1e9, "blanks before '=', first word"},
        {"MeshName =\n" + kDescriptionLine + kMassLine + kMarkerLine, CargoFileStatus::Read, "",
         nullptr, -1e9, "a mesh entry without a word still counts"},
        {kMeshLine + "ZoDescription =\tFuel tank\n" + kMassLine + kMarkerLine,
         CargoFileStatus::Read, nullptr, "", -1e9, "a tab after '=' ends the description"},
        {kMeshLine + "ZoDescription = Fuel tank ; the big one\n" + kMassLine + kMarkerLine,
         CargoFileStatus::Read, nullptr, "Fuel tank ", -1e9, "cut at ';', blank kept"},
        {kMeshLine + "ZoDescription = " + Repeat('d', 40) + "\n" + kMassLine + kMarkerLine,
         CargoFileStatus::Read, nullptr, "ddddddddddddddddddddddddddddd", -1e9, "cut at 29"},
        {kMeshLine + "ZoDescription = Fuel\x07tank\n" + kMassLine + kMarkerLine,
         CargoFileStatus::Read, nullptr, "Fuel", -1e9, "cut at a control byte"},
        {kMeshLine + "ZoDescription = Fuel\xE9tank\n" + kMassLine + kMarkerLine,
         CargoFileStatus::Read, nullptr, "Fuel", -1e9, "cut at a high byte"},
        {kMeshLine + "ZoDescription = Old\nZoDescription = New\n" + kMassLine + kMarkerLine,
         CargoFileStatus::Read, nullptr, "New", -1e9, "the last description wins"},
        {kMeshLine + kDescriptionLine + kMarkerLine, CargoFileStatus::Incomplete, nullptr, nullptr,
         -1e9, "no mass"},
        {kMeshLine + kMassLine + kMarkerLine, CargoFileStatus::Incomplete, nullptr, nullptr, -1e9,
         "no description"},
        {kMeshLine + kDescriptionLine + kMassLine, CargoFileStatus::Incomplete, nullptr, nullptr,
         -1e9, "no marker line"},
        {kMeshLine + kDescriptionLine + kMassLine + " " + kMarkerLine, CargoFileStatus::Incomplete,
         nullptr, nullptr, -1e9, "a marker line starting with a blank"},
        {kMeshLine + kDescriptionLine + kMassLine + "P 0 0 0 0 1 0 0 0 1 zolbcg\n",
         CargoFileStatus::Incomplete, nullptr, nullptr, -1e9, "a marker in lower case"},
        {kMeshLine + kDescriptionLine + "Mass = 0\n" + kMarkerLine, CargoFileStatus::Read, nullptr,
         nullptr, 0, "mass 0 accepted"},
        {kMeshLine + kDescriptionLine + "Mass = 10000\n" + kMarkerLine, CargoFileStatus::Read,
         nullptr, nullptr, 10000, "mass 10000 accepted"},
        {kMeshLine + kDescriptionLine + "Mass = 10000.01\n" + kMarkerLine, CargoFileStatus::BadMass,
         nullptr, nullptr, -1e9, "just above 10000"},
        {kMeshLine + kDescriptionLine + "Mass = -0.5\n" + kMarkerLine, CargoFileStatus::BadMass,
         nullptr, nullptr, -1e9, "below 0"},
        {kMeshLine + kDescriptionLine + "Mass = 300\nMass = heavy\n" + kMarkerLine,
         CargoFileStatus::Read, nullptr, nullptr, 300, "no number keeps the earlier mass"},
        {kMeshLine + kDescriptionLine + "Mass = nan\n" + kMarkerLine, CargoFileStatus::Read,
         nullptr, nullptr, 0, "NaN is no number"},
        {kMeshLine + kDescriptionLine + "Mass = 12.5\n" + kMarkerLine, CargoFileStatus::Read,
         nullptr, nullptr, 12.5, "a decimal mass"},
        {kMeshLine + kDescriptionLine + "mass = 500\n" + kMarkerLine, CargoFileStatus::Incomplete,
         nullptr, nullptr, -1e9, "the mass key is case-sensitive for loading"},
        // A physical line longer than a piece goes on as a piece of its own: here the
        // second piece of the description line begins with the mass entry.
        {kMeshLine + "ZoDescription = Fuel;" + Repeat('x', 254 - 21) + "Mass = 42\n" + kMarkerLine,
         CargoFileStatus::Read, nullptr, "Fuel", 42, "a continuation piece is a line"},
        {kMeshLine + "ZoDescription = Fuel;" + Repeat('x', 253 - 21) + "Mass = 42\n" + kMarkerLine,
         CargoFileStatus::Incomplete, nullptr, nullptr, -1e9, "one character short of a piece"},
    };
    for (const Case& c : cases) {
        WriteCargo("Case.cfg", c.file);
        CargoFileEntries entries;
        // The file is Case.cfg but is asked for as Case: this reader adds the extension itself.
        EXPECT_EQ(ReadCargoFile("Case", &entries), c.status) << c.why;
        // Entries are compared only after a complete read; these cases settle nothing about what
        // they hold after another status.
        if (c.status != CargoFileStatus::Read) continue;
        if (c.mesh) {
            EXPECT_STREQ(entries.meshName, c.mesh) << c.why;
        }
        if (c.description) {
            EXPECT_STREQ(entries.description, c.description) << c.why;
        }
        if (c.mass > -1e8) {
            EXPECT_DOUBLE_EQ(entries.massKg, c.mass) << c.why;
        }
    }
}

// A NUL byte ends the description as a control byte does; it once hid the line end
// after it, so that the next line was counted as part of its line and every report
// after it named the line before.
TEST_F(CargoFileReaders, ANulByteEndsTheValueButNotTheLine) {
    // The length has to be given, because a string built from the bare literal would stop at the
    // NUL and lose the line end too. The 32 characters are 16 up to the value, the O, the NUL, 13
    // for the rest of the words and the line end.
    WriteCargo("Case.cfg", kMeshLine + std::string("ZoDescription = O\0xygen bottles\n", 32) +
                               kMassLine + kMarkerLine);
    CargoFileEntries entries;
    CargoFileReport found;
    ASSERT_EQ(ReadCargoFile("Case", &entries, &found), CargoFileStatus::Read);
    EXPECT_STREQ(entries.description, "O");
    EXPECT_EQ(found.descriptionLine, 2);
    EXPECT_EQ(found.massLine, 3);
    EXPECT_EQ(found.markerLine, 4);
}

// Only the first word after '=' is taken, and of that word seven characters: "SUPPLYSHIP forever"
// gives SUPPLYS.
TEST_F(CargoFileReaders, LoadingReaderTakesTheVesselNamePrefixAsOneCutWord) {
    WriteCargo("Case.cfg", kComplete + "zoForceName = SUPPLYSHIP forever\n");
    CargoFileEntries entries;
    ASSERT_EQ(ReadCargoFile("Case", &entries), CargoFileStatus::Read);
    EXPECT_STREQ(entries.vesselNamePrefix, "SUPPLYS");

    // The entries still hold SUPPLYS from the read above. A file without the key has to empty the
    // prefix, or one cargo's prefix would carry over to the next.
    WriteCargo("Case.cfg", kComplete);
    ASSERT_EQ(ReadCargoFile("Case", &entries), CargoFileStatus::Read);
    EXPECT_STREQ(entries.vesselNamePrefix, "");
}

TEST_F(CargoFileReaders, EveryWayOfNamingOneFileOpensIt) {
    WriteCargo("Fuel.cfg", kComplete);
    // After normalising, these four arrive as Fuel or Fuel.cfg, so the reader must add .cfg only
    // where it is not there yet.
    for (const char* given : {"Fuel", "Fuel.cfg", "ZOLB\\Cargos\\Fuel", "zolb\\cargos\\Fuel"}) {
        char name[kCargoNameChars + 1];
        NormaliseCargoName(given, name, sizeof name);
        CargoFileEntries entries;
        EXPECT_EQ(ReadCargoFile(name, &entries), CargoFileStatus::Read) << given;
    }
    CargoFileEntries entries;
    EXPECT_EQ(ReadCargoFile("Missing", &entries), CargoFileStatus::Unreadable);
    // "none" is refused as such; any other spelling is just a name.
    WriteCargo("none.cfg", kComplete);
    // The file none.cfg exists by now, so the refusal comes from the name itself and not from a
    // file that cannot be found.
    EXPECT_EQ(ReadCargoFile("none", &entries), CargoFileStatus::Refused);
    EXPECT_EQ(ReadCargoFile("none.cfg", &entries), CargoFileStatus::Read);
}

// Names come from scenario lines, other vessels' class names and files on disk; none of
// them may open a file outside the installation's cargo and class folders.
TEST_F(CargoFileReaders, NamesNeverLeaveTheCargoAndClassFolders) {
    // This content has all four needed entries, so a name that did reach one of these files would
    // give Read instead of Unreadable. The copies lie where climbing names would land: from the
    // class folder Config/Vessels, one step up leads to Config/Outside.cfg and two steps to the
    // one at the root; from the cargo folder below it, two steps up lead to
    // Config/Vessels/Outside.cfg.
    const std::string outside = "ZoDescription = secret\n" + kMeshLine + kMassLine + kMarkerLine;
    Write("Outside.cfg", outside);
    Write("Config/Outside.cfg", outside);
    Write("Config/Vessels/Outside.cfg", outside);
    WriteCargo("Fuel.cfg", kComplete);

    const char* escapes[] = {
        "..\\Outside",
        "..\\..\\Outside",
        "..\\..\\..\\Outside",
        "ZOLB\\Cargos\\..\\..\\Outside",
        "C:\\Outside",
        "\\Outside",
        "/Outside",
        "../../Outside",
    };
    for (const char* name : escapes) {
        char normalised[kCargoNameChars + 1];
        // Taking the prefix off ZOLB\Cargos\..\..\Outside leaves ..\..\Outside, so a name that
        // begins in the right folder must be stopped as well.
        NormaliseCargoName(name, normalised, sizeof normalised);
        CargoFileEntries entries;
        EXPECT_EQ(ReadCargoFile(normalised, &entries), CargoFileStatus::Unreadable) << name;
        CatalogueLineValues values;
        EXPECT_FALSE(ReadCatalogueLineValues(name, &values)) << name;
    }
    // 0 stands both for no match and for no file. Every copy outside has "secret" in its
    // description, so a 1 here would mean that one of them had been opened.
    for (const char* className : {"..\\Outside", "..\\..\\Outside", "C:\\Outside"})
        EXPECT_EQ(ClassDescriptionContains(className, "secret"), 0) << className;

    // Inside the installation, class names with backslashes keep working.
    EXPECT_EQ(ClassDescriptionContains("ZOLB\\Cargos\\Fuel", "fuel"), 1);
    // The copy in Config/Vessels lies inside the class folder and is found by its plain name. This
    // also shows that the text would match, so the zeros above are not due to the content.
    EXPECT_EQ(ClassDescriptionContains("Outside", "secret"), 1);
}

// This reader is looser than the loading one. It needs no mesh or marker, takes a mass from any
// line with "mass" in it, in either case, and an '=', and fills in "unknow" and 0 for what is left
// out. A mass outside the range is clamped rather than refused: 25000 becomes 10000 here, where
// loading reports BadMass. Its pieces are shorter too: 21 characters and 128 more make 149, so
// "Mass = 77" starts a piece of its own.
TEST_F(CargoFileReaders, CatalogueLineReaderTakesAnyMassAndClamps) {
    struct Case {
        std::string file;
        const char* description;
        int mass;
        const char* why;
    } cases[] = {
        {"ZoDescription = Fuel tank\nMass = 750\n", "Fuel tank", 750, "plain entries"},
        {"Size = 2\n", "unknow", 0, "defaults"},
        {"mass = 200\n", "unknow", 200, "mass key in lower case"},
        {"EmptyMass=300\n", "unknow", 300, "any key containing mass"},
        {"Mass 300\n", "unknow", 0, "no '='"},
        {"Mass = 25000\n", "unknow", 10000, "clamped to 10000"},
        {"Mass = -5\n", "unknow", 0, "clamped to 0"},
        {"Mass = 12.9\n", "unknow", 12, "integer part only"},
        {"Mass = 100\nMass = 200\n", "unknow", 200, "the last mass wins"},
        {"ZoDescription = A\nZoDescription = B\n", "B", 0, "the last description wins"},
        {"ZoDescription Fuel\n", "unknow", 0, "a description key without '='"},
        {"; Mass = 99\n;ZoDescription = X\n", "unknow", 0, "comments"},
        {"ZoDescription = Mass driver 40t\n", "Mass driver 40t", 0,
         "a description mentioning mass is read as a mass too"},
        {"ZoDescription = Fuel ; comment\n", "Fuel ", 0, "description rules apply"},
        // 149-character pieces: the mass entry after 149 characters is a piece of its own.
        {"ZoDescription = Fuel;" + Repeat('x', 149 - 21) + "Mass = 77\n", "Fuel", 77,
         "pieces of 149 characters"},
    };
    for (const Case& c : cases) {
        WriteCargo("Entry.cfg", c.file);
        CatalogueLineValues values;
        ASSERT_TRUE(ReadCatalogueLineValues("Entry.cfg", &values)) << c.why;
        EXPECT_STREQ(values.description, c.description) << c.why;
        EXPECT_EQ(values.massKg, c.mass) << c.why;
    }
    // The entry is used as found on disk: no extension is added.
    CatalogueLineValues values;
    // Entry.cfg is still there from the last case, yet Entry alone fails. The description is set
    // to its default even then, so a caller has a text to show.
    EXPECT_FALSE(ReadCatalogueLineValues("Entry", &values));
    EXPECT_STREQ(values.description, "unknow");
}

// One file goes through both readers. The catalogue finds "mass" in either case and gives 750;
// loading knows only "Mass", so for it the entry is absent and the status is Incomplete, not
// BadMass. The names differ because the catalogue reader needs the extension and the loading
// reader adds it.
TEST_F(CargoFileReaders, ALowerCaseMassShowsInTheCatalogueButDoesNotLoad) {
    WriteCargo("Lower.cfg", kMeshLine + kDescriptionLine + "mass = 750\n" + kMarkerLine);
    CatalogueLineValues values;
    ASSERT_TRUE(ReadCatalogueLineValues("Lower.cfg", &values));
    EXPECT_EQ(values.massKg, 750);
    CargoFileEntries entries;
    EXPECT_EQ(ReadCargoFile("Lower", &entries), CargoFileStatus::Incomplete);
}

// The search ends at the first valid description, whereas in the other two readers the last one
// wins. In Tank.cfg the first line is a comment and the second has no '=', so the third line, the
// oxygen bottles, is the one searched, and the fuel on the fourth is never matched.
TEST_F(CargoFileReaders, ClassDescriptionUsesTheFirstDescription) {
    Write("Config/Vessels/Tank.cfg",
          "; ZoDescription = oxygen\nZoDescription food\nZoDescription = Spare OXYGEN "
          "bottles\nZoDescription = fuel\n");
    struct Case {
        const char* className;
        const char* pattern;
        int result;
        const char* why;
    } cases[] = {
        {"Tank", "oxygen", 1, "found ignoring case"},
        {"Tank.cfg", "oxygen", 1, "extension not added twice"},
        {"TANK", "oxygen", 1, "file names without regard to case"},
        {"Tank", "fuel", 0, "only the first description counts"},
        {"Tank", "food", 0, "a key without '=' is skipped"},
        {"Missing", "oxygen", 0, "no class file"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassDescriptionContains(c.className, c.pattern), c.result) << c.why;

    Write("Config/Vessels/NoDescription.cfg", "Mass = 5\n");
    // A class file without a description gives 0, the same as a missing file.
    EXPECT_EQ(ClassDescriptionContains("NoDescription", "oxygen"), 0);
    // The description is cut at 29 characters before the search.
    Write("Config/Vessels/Long.cfg", "ZoDescription = " + Repeat('x', 29) + "oxygen\n");
    // The 29 x's use up all the characters that are kept, so "oxygen", which begins at the 30th,
    // is gone before the search. A word late in a long description therefore does not count.
    EXPECT_EQ(ClassDescriptionContains("Long", "oxygen"), 0);
}

} // namespace
