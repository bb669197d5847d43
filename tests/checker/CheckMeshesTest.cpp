// `station-sim check` and the meshes: a mesh file that is no mesh of the simulator's
// format is reported at its line, for the mesh the station's module shows as for a
// cargo's; a missing one at the class file that names it.
#include "support/RunStationSim.h"
#include "support/TempInstall.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckMeshes, ABrokenOrMissingMeshIsReportedForTheStationAndForACargo) {
    testsupport::TempInstall install, work;
    install.CopyDemo();
    const std::string clean = install.Path("clean.txt");
    ASSERT_EQ(testsupport::RunStationSim(work.Root(), "check --root '" + install.Root() + "'",
                                         clean, clean),
              0)
        << install.Read("clean.txt");

    // The placeholder the station once shipped, and a cargo mesh cut short.
    install.Write("Meshes/Korvane_ISS.msh", "; Placeholder for the station's mesh.\n");
    std::string fuel = install.Read("Meshes/CargoFuelTank.msh");
    install.Write("Meshes/CargoFuelTank.msh", fuel.substr(0, fuel.size() / 2));
    install.Remove("Meshes/CargoSpaceTrash.msh");
    // A mesh without a group, which the simulator loads as an empty one.
    install.Write("Meshes/CargoFoodCrate.msh", "MSHX1\nGROUPS 0\nMATERIALS 0\nTEXTURES 0\n");
    // A cargo whose vessel's mesh, by the simulator's reading, is missing.
    install.Write("Config/Vessels/ZOLB/Cargos/Lower.cfg",
                  "meshname = NoSuchMesh\nZoDescription = Odd box\nMass = 100\n"
                  "MeshName = CargoFuelTank2\nBEGIN_ATTACHMENT\nP 0 0 0 0 1 0 0 0 1 ZOLBCG\n"
                  "END_ATTACHMENT\n");
    install.Write("Meshes/CargoFuelTank2.msh", fuel);
    const std::string out = install.Path("out.txt");
    EXPECT_EQ(
        testsupport::RunStationSim(work.Root(), "check --root '" + install.Root() + "'", out, out),
        1);
    const std::string text = install.Read("out.txt");
    EXPECT_NE(text.find("Meshes/Korvane_ISS.msh:1: the file does not begin with MSHX1: the "
                        "simulator cannot load this mesh of Config/Vessels/KorvaneStation.cfg"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Meshes/CargoFuelTank.msh:"), std::string::npos) << text;
    EXPECT_NE(text.find("of Config/Vessels/ZOLB/Cargos/FuelTank.cfg"), std::string::npos) << text;
    EXPECT_NE(text.find("Config/Vessels/ZOLB/Cargos/CargoSpaceTrashR34.cfg:6: the mesh file "
                        "Meshes/CargoSpaceTrash.msh is missing"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("the mesh file Meshes/CargoFoodCrate.msh is no mesh the simulator "
                        "loads: the station refuses the cargo"),
              std::string::npos)
        << text;
    // Said once, at the first MeshName line, which is the one the simulator takes.
    EXPECT_NE(text.find("Config/Vessels/ZOLB/Cargos/Lower.cfg:1: the mesh file "
                        "Meshes/NoSuchMesh.msh is missing"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Lower.cfg:4: the mesh file"), std::string::npos) << text;

    install.Remove("Meshes/Korvane_ISS.msh");
    EXPECT_EQ(
        testsupport::RunStationSim(work.Root(), "check --root '" + install.Root() + "'", out, out),
        1);
    EXPECT_NE(install.Read("out.txt").find("Config/Vessels/KorvaneStation.cfg: the mesh file "
                                           "Meshes/Korvane_ISS.msh is missing"),
              std::string::npos)
        << install.Read("out.txt");
}

} // namespace
