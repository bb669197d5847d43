// Class files read with the simulator's rules, their caps taken after the module's, and
// what ends the simulator: a class's mesh that is missing or no mesh file.
#include "Probe.h"
#include "sim/VesselClass.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Class file text is written into a temporary installation and then loaded in one of two ways. The
// parsing tests go through Read, which calls the class loader directly and checks the struct it
// fills, with no vessel made. The others write a scenario as well and load it in the host, so they
// can check a live vessel's caps, the error of a failed load or the vessel that has the focus. In
// both ways the files must be written before the load that reads them.
class ClassFileTest : public testsupport::HostTest {
  protected:
    // Every call overwrites the same T.cfg, so a result holds only what its own text set. A failed
    // load is reported with EXPECT, because ASSERT cannot be used in a function that returns a
    // value; the caller then gets the struct as the loader left it.
    sim::VesselClass Read(const std::string& text) {
        install.Write("Config/Vessels/T.cfg", text);
        install.Enter();
        sim::VesselClass cls;
        std::string error;
        EXPECT_TRUE(sim::LoadVesselClass("T", &cls, &error)) << error;
        return cls;
    }
};

TEST_F(ClassFileTest, KeysTheFirstMatchingLineWins) {
    const struct {
        const char* text;
        double mass; // -1: not set
        const char* why;
    } cases[] = {
        {"Mass = 5\nMass = 7\n", 5, "the first line, not the last"},
        {"  mAsS   =   6  ; kg\n", 6, "the key in any case, trimmed, with its comment cut"},
        {"Mass =\nMass = 8\n", -1, "the first line wins, and with no value there is none"},
        {"END_PARSE\nMass = 9\n", -1, "nothing after END_PARSE is read"},
        {"; Mass = 3\nMassive = 4\n", -1, "a comment or another key is no Mass"},
    };
    for (const auto& c : cases) {
        const sim::VesselClass cls = Read(c.text);
        // A mass of -1 stands for "no entry", so for "Mass =\nMass = 8\n" the flag must be false
        // and emptyMass is not looked at.
        EXPECT_EQ(cls.hasEmptyMass, c.mass >= 0) << c.why;
        if (c.mass >= 0) {
            EXPECT_EQ(cls.emptyMass, c.mass) << c.why;
        }
    }
}

TEST_F(ClassFileTest, TanksHeightDocksAndAttachmentsInTheSimulatorsKeys) {
    sim::VesselClass cls = Read("PropellantResource1 = 500 0.9\nPropellantResource2 = 250\n"
                                "PropellantResource4 = 99\nMaxFuel = 1\n"
                                "TouchdownPoints = 0 -3 1  -1 -3 -1  1 -3 -1\n");
    // Resource 3 is absent, so the 99 of resource 4 is dropped, and MaxFuel adds no tank beside
    // the numbered ones.
    EXPECT_EQ(cls.tankMaxMass, (std::vector<double>{500, 250})) << "up to the first gap";
    // All three points have y = -3, which puts their plane 3 m below the origin.
    EXPECT_NEAR(cls.cogElev, 3, 1e-12) << "the plane of the touchdown points";
    EXPECT_EQ(Read("MaxFuel = 70\n").tankMaxMass, (std::vector<double>{70}));
    EXPECT_EQ(Read("COG_OverGround = 4.5\n").cogElev, 4.5);
    EXPECT_EQ(Read("COG_Elev = 4.5\n").cogElev, 2) << "no such key: the default points' 2 m";

    // Every raw line of the dock list is a port; one found in column 0 only.
    cls = Read("BEGIN_DOCKLIST\n0 1 2  0 0 1  0 1 0\n\n; a comment\n1 2\nEND_DOCKLIST\n"
               "  BEGIN_DOCKLIST\n0 0 0 0 0 0 0 0 0\nEND_DOCKLIST\n");
    // The four ports are the full line, the blank line, the comment and "1 2"; the indented list
    // would have made a fifth. ASSERT stops the test here, since docks[3] is read below.
    ASSERT_EQ(cls.docks.size(), 4u);
    EXPECT_EQ(cls.docks[0].pos.z, 2);
    EXPECT_EQ(cls.docks[3].pos.y, 2) << "what is left out is 0";
    EXPECT_EQ(cls.docks[3].dir.z, 0);

    cls = Read("BEGIN_ATTACHMENT\nP 0 1 0  0 1 0  0 0 1  ZOLBCG\n"
               "p 0 1 0  0 1 0  0 0 1\n  P 0 0 0  0 1 0  0 0 1  X LOOSE\n"
               "X 0 0 0  0 1 0  0 0 1  Y\nEND_ATTACHMENT\n");
    ASSERT_EQ(cls.attachments.size(), 4u);
    EXPECT_TRUE(cls.attachments[0].toParent);
    EXPECT_EQ(cls.attachments[0].id, "ZOLBCG");
    EXPECT_TRUE(cls.attachments[1].toParent) << "p in any case";
    EXPECT_EQ(cls.attachments[1].id, "") << "no identifier";
    EXPECT_FALSE(cls.attachments[2].toParent) << "its first character is a blank";
    EXPECT_FALSE(cls.attachments[2].loose) << "no LOOSE word";
    EXPECT_FALSE(cls.attachments[3].toParent) << "any other letter: towards children";
}

// A module that sets its own caps, which the class file's override.
struct Sizer : probe::Probe {
    using Probe::Probe;
    // Both values are set so that the test can tell a cap the class file also gives (the mass)
    // from one it leaves alone (the size).
    void clbkSetClassCaps(FILEHANDLE) override {
        SetSize(99);
        SetEmptyMass(5);
    }
};

TEST_F(ClassFileTest, TheClassFilesCapsComeAfterTheModules) {
    install.Write("Config/Vessels/Probe.cfg", "Module = Probe\nMass = 1000\n");
    install.Write("Scenarios/One.scn",
                  "BEGIN_SHIPS\nA:Probe\n  RPOS 7000000 0 0\nEND\nEND_SHIPS\n");
    host.RegisterModule(
        "Probe", [](OBJHANDLE h, int f) -> VESSEL* { return new Sizer(h, f); }, &probe::Exit);
    ASSERT_TRUE(Load("Scenarios/One.scn"));
    VESSEL* a = host.Interface<VESSEL>("A");
    // The module sets 5 first and the file's 1000 replaces it; in the opposite order 5 would
    // remain.
    EXPECT_EQ(a->GetEmptyMass(), 1000) << "the class file's Mass wins";
    EXPECT_EQ(a->GetSize(), 99) << "the module's size stands where the file has none";
}

TEST_F(ClassFileTest, AClassMeshThatCannotBeLoadedEndsTheSimulator) {
    install.Write("Meshes/Good.msh", testsupport::kMeshFile);
    // The MSHX1 on the second line does not help, as a comment line before it already counts as
    // the first line.
    install.Write("Meshes/Old.msh", "; a placeholder\nMSHX1\n");
    install.Write("Meshes/Empty.msh", "");
    install.Write("Meshes/NoGroup.msh", "MSHX1\nGROUPS 0\nMATERIALS 0\nTEXTURES 0\n");
    install.Write("Meshes/Unreadable.msh", "MSHX1\nGROUPS 1\nGEOM three 1\n");
    // The first group is read; the fault in the second leaves the mesh one group.
    install.Write("Meshes/HalfRead.msh",
                  "MSHX1\nGROUPS 2\nNONORMAL\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n"
                  "0 1 2\nGEOM 3\n");
    install.Write("Scenarios/One.scn", "BEGIN_SHIPS\nA:Box\n  RPOS 7000000 0 0\nEND\nEND_SHIPS\n");
    const struct {
        const char* mesh;
        // Matched as a part of the error, so an entry may stop in mid-sentence.
        const char* reason; // empty: loads
    } cases[] = {
        {"Good", ""},
        {"Missing",
         "Meshes\\Missing.msh: mesh file not found (MeshName of Config\\Vessels\\Box.cfg)"},
        {"Old", "Meshes\\Old.msh: not a mesh file (its first line is not MSHX1)"},
        {"Empty", "Meshes\\Empty.msh: not a mesh file (its first line is not MSHX1)"},
        {"NoGroup", "Meshes\\NoGroup.msh: no group of the mesh can be read (the mesh has no group"},
        {"Unreadable", "Meshes\\Unreadable.msh: no group of the mesh can be read (group 1: GEOM"},
        {"HalfRead", ""},
    };
    for (const auto& c : cases) {
        install.Write("Config/Vessels/Box.cfg", std::string("MeshName = ") + c.mesh + "\n");
        host.Unload();
        std::string error;
        // Called on the host directly because failure is an expected result here and its error
        // text is compared.
        const bool loaded = host.Load(install.Root(), "Scenarios/One.scn", &error);
        EXPECT_EQ(loaded, c.reason[0] == '\0') << c.mesh;
        if (!loaded) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST_F(ClassFileTest, TheFocusIsFoundByItsNameAsWritten) {
    install.Write("Config/Vessels/Box.cfg", "Mass = 1\n");
    for (const char* focus : {"b", "B"}) {
        install.Write("Scenarios/Two.scn", std::string("BEGIN_FOCUS\n  Ship ") + focus +
                                               "\nEND_FOCUS\nBEGIN_SHIPS\nA:Box\nEND\nB:Box\n"
                                               "END\nEND_SHIPS\n");
        ASSERT_TRUE(Load("Scenarios/Two.scn"));
        // "b" equals neither name exactly, so the focus falls to A; a match in any case would have
        // given B.
        EXPECT_EQ(host.FocusVessel()->name, focus[0] == 'B' ? "B" : "A")
            << "the first vessel when no name matches in case";
    }
}

} // namespace
