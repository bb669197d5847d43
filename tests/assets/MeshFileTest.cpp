// The mesh reader: a file of the simulator's format reads with its groups, materials and
// defaults; each kind of broken file is refused at its line.
#include "sim/MeshFile.h"

#include <gtest/gtest.h>

namespace {

// One triangle with normals, in a group of its own, and one material.
const char* const kTriangle = "MSHX1\n"
                              "GROUPS 2\n"
                              "LABEL first\n"
                              "MATERIAL 1\n"
                              "GEOM 3 1\n"
                              "0 0 0 0 0 -1\n"
                              "0 1 0 0 0 -1\n"
                              "1 0 0 0 0 -1\n"
                              "0 1 2\n"
                              "NONORMAL\n"
                              "GEOM 3 1\n"
                              "0 0 1\n"
                              "0 1 1\n"
                              "1 0 1\n"
                              "0 2 1\n"
                              "MATERIALS 1\n"
                              "white\n"
                              "MATERIAL white\n"
                              "1 1 1 1\n"
                              "1 1 1 1\n"
                              "0 0 0 1 10\n"
                              "0 0 0 1\n"
                              "TEXTURES 0\n";

// Four texts go through the reader: kTriangle as it stands, the same with Windows line ends,
// without its texture list, and a short one with neither list. Only the first has its contents
// compared; the others need only be accepted.
TEST(MeshFile, ReadsGroupsMaterialsAndTheMaterialCarriedToTheNextGroup) {
    sim::MeshData mesh;
    sim::MeshFault fault;
    ASSERT_TRUE(sim::ParseMesh(kTriangle, &mesh, &fault)) << fault.line << ": " << fault.text;
    // Stops the test if the count is off, since the lines below index groups[0] and groups[1]
    // unchecked.
    ASSERT_EQ(mesh.groups.size(), 2u);
    EXPECT_EQ(mesh.groups[0].label, "first");
    EXPECT_EQ(mesh.groups[0].normals, true);
    EXPECT_DOUBLE_EQ(mesh.groups[0].vertices[1].position[1], 1.0);
    EXPECT_DOUBLE_EQ(mesh.groups[0].vertices[1].normal[2], -1.0);
    // Material numbers count from 1: in a list of one, 1 names white, and the table of broken
    // files has 2 refused.
    EXPECT_EQ(mesh.groups[1].material, 1) << "left out: the previous group's";
    EXPECT_EQ(mesh.groups[1].normals, false);
    // The corners stay in the file's order; sorting them to 0 1 2 would reverse the triangle's
    // winding.
    EXPECT_EQ(mesh.groups[1].triangles[0], (std::array<int, 3>{0, 2, 1}));
    EXPECT_EQ(mesh.materials, std::vector<std::string>{"white"});

    std::string crlf;
    for (const char* c = kTriangle; *c; ++c)
        crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    EXPECT_TRUE(sim::ParseMesh(crlf, &mesh, &fault)) << "Windows line ends";

    // The material and texture lists are optional in the simulator's reader.
    std::string withoutTextures = kTriangle;
    // erase with only a position cuts to the end of the text; TEXTURES 0 is the last line, so
    // nothing else goes.
    withoutTextures.erase(withoutTextures.find("TEXTURES 0\n"));
    EXPECT_TRUE(sim::ParseMesh(withoutTextures, &mesh, &fault)) << fault.text;
    EXPECT_TRUE(sim::ParseMesh("MSHX1\nGROUPS 1\nNONORMAL\nGEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 2\n",
                               &mesh, &fault))
        << fault.line << ": " << fault.text;
}

TEST(MeshFile, RefusesEachKindOfBrokenFileAtItsLine) {
    struct Case {
        const char* from; // replaced in kTriangle (the first occurrence)
        const char* to;
        int line;
        const char* why;
    };
    const Case cases[] = {
        {"MSHX1\n", "; a placeholder\n", 1, "no header: the old placeholder meshes"},
        {"GROUPS 2", "GROUPS 3", 16, "a group fewer than counted"},
        {"GEOM 3 1\n0 0 0", "GEOM 4 1\n0 0 0", 9, "a vertex fewer than counted"},
        {"0 1 2\n", "0 1 3\n", 9, "an index past the group's vertices"},
        {"0 1 0 0 0 -1\n", "0 1 0 0 0\n", 7, "a normal without its z"},
        {"1 0 0 0 0 -1\n", "1 0 x 0 0 -1\n", 8, "a word that is no number"},
        {"LABEL first\n", "COLOUR red\n", 3, "an unknown group line"},
        {"MATERIAL 1\n", "MATERIAL 2\n", 3, "a material past the list"},
        {"0 0 0 1 10\n", "0 0 0\n", 21, "a colour without alpha"},
        {"GROUPS 2", "GROUPS 0", 2, "no group: the simulator's mesh manager has no mesh"},
        {"TEXTURES 0\n", "TEXTURE 0\n", 23, "a line after the lists that is neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string text = kTriangle;
        const size_t at = text.find(c.from);
        // A case whose text no longer occurs in kTriangle stops here; replace would throw
        // std::out_of_range on npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        // Fresh for each case, so that a fault left by one cannot pass for the next.
        sim::MeshData mesh;
        sim::MeshFault fault;
        EXPECT_FALSE(sim::ParseMesh(text, &mesh, &fault));
        EXPECT_EQ(fault.line, c.line) << fault.text;
        EXPECT_FALSE(fault.text.empty());
    }
}

} // namespace
