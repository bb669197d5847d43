// The demo's meshes as the simulator will draw them: each file reads as a mesh of the
// simulator's format, every vertex normal has length 1, every triangle faces away from
// the inside of its part (each group is one closed convex part), and every mesh lies
// within the Size of the class that shows it. The station's mesh has a ring at each
// docking port of its class file and a door inside each airlock box of its dock table.
#include "sim/VesselClass.h"
#include "sim/ClassFileItems.h"
#include "station/ClassDockKeys.h"
#include "station/DockPorts.h"
#include "support/TempInstall.h"
#include "sim/MeshFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

namespace {

using Vec = std::array<double, 3>;

Vec Sub(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const Vec& a) {
    return std::sqrt(Dot(a, a));
}

sim::MeshData ReadDemoMesh(const std::string& name) {
    sim::MeshData mesh;
    sim::MeshFault fault;
    const std::string path = STATION_SOURCE_DIR "/demo/Meshes/" + name + ".msh";
    EXPECT_TRUE(sim::ReadMeshFile(path, &mesh, &fault))
        << path << ":" << fault.line << ": " << fault.text;
    return mesh;
}

Vec Centre(const sim::MeshGroup& group) {
    Vec sum{};
    for (const sim::MeshVertex& v : group.vertices)
        for (int i = 0; i < 3; ++i)
            sum[i] += v.position[i] / static_cast<double>(group.vertices.size());
    return sum;
}

// Low and high corner of a group's vertices.
std::pair<Vec, Vec> Bounds(const sim::MeshGroup& group) {
    Vec low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
    for (const sim::MeshVertex& v : group.vertices)
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], v.position[i]);
            high[i] = std::max(high[i], v.position[i]);
        }
    return {low, high};
}

const sim::MeshGroup* FindGroup(const sim::MeshData& mesh, const std::string& label) {
    for (const sim::MeshGroup& group : mesh.groups)
        if (group.label == label) return &group;
    return nullptr;
}

// Each demo mesh and the class file whose Size it must keep within.
struct DemoMesh {
    const char* mesh;
    const char* className;
};
const DemoMesh kDemoMeshes[] = {
    {"Korvane_ISS", "KorvaneStation"},
    {"CargoFoodCrate", "ZOLB\\Cargos\\FoodCrate"},
    {"CargoFuelTank", "ZOLB\\Cargos\\FuelTank"},
    {"CargoOxygenTank", "ZOLB\\Cargos\\OxygenTank"},
    {"CargoSpaceTrash", "ZOLB\\Cargos\\CargoSpaceTrashR34"},
    {"Tender", "Tender"},
};

class DemoMeshes : public ::testing::Test {
  protected:
    void SetUp() override {
        install.CopyDemo();
        install.Enter();
    }
    sim::VesselClass Class(const std::string& name) {
        sim::VesselClass cls;
        std::string error;
        EXPECT_TRUE(sim::LoadVesselClass(name, &cls, &error)) << error;
        return cls;
    }
    testsupport::TempInstall install;
};

TEST_F(DemoMeshes, EveryGroupIsAClosedConvexPartWithItsFacesOutwards) {
    for (const DemoMesh& demo : kDemoMeshes) {
        SCOPED_TRACE(demo.mesh);
        const sim::MeshData mesh = ReadDemoMesh(demo.mesh);
        ASSERT_FALSE(mesh.groups.empty());
        EXPECT_TRUE(mesh.textures.empty());
        for (const sim::MeshGroup& group : mesh.groups) {
            SCOPED_TRACE(group.label);
            ASSERT_TRUE(group.normals);
            ASSERT_GE(group.vertices.size(), 4u);
            ASSERT_GE(group.triangles.size(), 4u);
            EXPECT_GE(group.material, 1) << "each part has a material of its own";
            for (const sim::MeshVertex& v : group.vertices)
                ASSERT_NEAR(Length(v.normal), 1.0, 1e-3);
            const Vec centre = Centre(group);
            // Every edge, by its ends' positions, once in each direction: the part is closed.
            std::map<std::tuple<long, long, long, long, long, long>, int> edges;
            auto key = [](const Vec& p) {
                return std::make_tuple(std::lround(p[0] * 1000), std::lround(p[1] * 1000),
                                       std::lround(p[2] * 1000));
            };
            for (const std::array<int, 3>& t : group.triangles) {
                const Vec& a = group.vertices[t[0]].position;
                const Vec& b = group.vertices[t[1]].position;
                const Vec& c = group.vertices[t[2]].position;
                // Clockwise seen from the front in the left-handed frame: the cross
                // product points to the front.
                const Vec front = Cross(Sub(b, a), Sub(c, a));
                ASSERT_GT(Length(front), 1e-9) << "a triangle without area";
                const Vec middle{(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3,
                                 (a[2] + b[2] + c[2]) / 3};
                ASSERT_GT(Dot(front, Sub(middle, centre)), 0) << "a face turned inwards";
                for (int corner : t)
                    ASSERT_GT(Dot(front, group.vertices[corner].normal), 0)
                        << "a normal against its face";
                for (int e = 0; e < 3; ++e) {
                    const auto from = key(group.vertices[t[e]].position);
                    const auto to = key(group.vertices[t[(e + 1) % 3]].position);
                    edges[std::tuple_cat(from, to)] += 1;
                    edges[std::tuple_cat(to, from)] -= 1;
                }
            }
            for (const auto& [edge, balance] : edges)
                ASSERT_EQ(balance, 0) << "an edge with a face on one side only";
        }
    }
}

TEST_F(DemoMeshes, EachMeshLiesWithinTheSizeOfItsClassAndFillsMostOfIt) {
    for (const DemoMesh& demo : kDemoMeshes) {
        SCOPED_TRACE(demo.mesh);
        const sim::VesselClass cls = Class(demo.className);
        if (cls.module.empty()) {
            EXPECT_EQ(cls.meshName, demo.mesh) << "the class shows this mesh";
        }
        double reach = 0;
        for (const sim::MeshGroup& group : ReadDemoMesh(demo.mesh).groups)
            for (const sim::MeshVertex& v : group.vertices)
                reach = std::max(reach, Length(v.position));
        EXPECT_LE(reach, cls.size);
        EXPECT_GE(reach, 0.5 * cls.size) << "not a speck inside its Size";
    }
}

// The airlock box the class file gives for a dock (from 1): x1, x2, y1, y2, z1, z2.
std::array<double, 6> ClassAirlockBox(const sim::VesselClass& cls, int dock) {
    const sim::ClassFileItems file{sim::kClassFileMagic, &cls.lines};
    double low[3] = {}, high[3] = {};
    for (const auto& [key, out] :
         {std::pair{DockKey::AirlockMin, low}, {DockKey::AirlockMax, high}}) {
        char name[64];
        FormatDockKey(name, sizeof name, dock, key);
        std::string value;
        EXPECT_TRUE(sim::FindClassFileItem(file, name, &value)) << name;
        EXPECT_EQ(std::sscanf(value.c_str(), "%lf%lf%lf", &out[0], &out[1], &out[2]), 3) << name;
    }
    return {low[0], high[0], low[1], high[1], low[2], high[2]};
}

TEST_F(DemoMeshes, TheStationHasARingAtEachDockingPortAndADoorInEachAirlockBox) {
    const sim::VesselClass cls = Class("KorvaneStation");
    const sim::MeshData mesh = ReadDemoMesh("Korvane_ISS");
    ASSERT_EQ(cls.docks.size(), 5u);
    for (int port = 0; port < 5; ++port) {
        SCOPED_TRACE("port " + std::to_string(port + 1));
        const std::string number = std::to_string(port + 1);
        const sim::MeshGroup* ring = FindGroup(mesh, "port" + number);
        const sim::MeshGroup* door = FindGroup(mesh, "door" + number);
        const sim::MeshGroup* chamber = FindGroup(mesh, "airlock" + number);
        ASSERT_TRUE(ring && door && chamber);

        // The ring's outer face is the port: its vertices farthest along the port's
        // direction are centred on the port's position.
        const sim::DockDefinition& dock = cls.docks[port];
        const Vec at{dock.pos.x, dock.pos.y, dock.pos.z};
        const Vec facing{dock.dir.x, dock.dir.y, dock.dir.z};
        double outermost = -1e9;
        for (const sim::MeshVertex& v : ring->vertices)
            outermost = std::max(outermost, Dot(v.position, facing));
        Vec face{};
        int count = 0;
        for (const sim::MeshVertex& v : ring->vertices)
            if (Dot(v.position, facing) > outermost - 1e-3) {
                for (int i = 0; i < 3; ++i)
                    face[i] += v.position[i];
                ++count;
            }
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(face[i] / count, at[i], 1e-3);

        // The door lies inside the airlock box the class file gives, and spans it across
        // the port's direction.
        const std::array<double, 6> box = ClassAirlockBox(cls, port + 1);
        const auto [low, high] = Bounds(*door);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(low[i], box[2 * i] - 1e-3) << "axis " << i;
            EXPECT_LE(high[i], box[2 * i + 1] + 1e-3) << "axis " << i;
            if (std::fabs(facing[i]) < 0.5) {
                EXPECT_NEAR(low[i], box[2 * i], 1e-3) << "axis " << i;
                EXPECT_NEAR(high[i], box[2 * i + 1], 1e-3) << "axis " << i;
            }
        }
    }
}

} // namespace
