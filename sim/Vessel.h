// One vessel of the host's world: its class data, state, docks, attachments, meshes and
// visual. The world owns the record; OBJHANDLE is a pointer to it. Tests may read the
// record through Host; only the host changes it.
#pragma once

#include "simapi/VesselInterface.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

struct Vessel;
struct VesselModule;

struct Mesh {
    std::string name;    // as asked for, e.g. "Korvane_ISS"
    std::string path;    // native path of the file; empty when there was none
    bool valid = false;  // the simulator loads it: at least one group could be read
    bool header = false; // the file starts with MSHX1
    int groups = 0;      // the groups read, up to the first fault
    std::string fault;   // what the reader stopped at, when it did
};

struct MeshSlot {
    bool present = false;
    std::string name;          // the mesh name, also when its file was missing
    MESHHANDLE mesh = nullptr; // null when the file was missing
    VECTOR3 offset{};
    int visibility = MESHVIS_EXTERNAL;
};

struct Dock {
    Vessel* owner = nullptr;
    int index = 0;
    VECTOR3 pos{}, dir{}, rot{};
    Dock* mate = nullptr;
};

struct Attachment {
    Vessel* owner = nullptr;
    bool toParent = false;
    VECTOR3 pos{}, dir{}, rot{};
    std::string id;
    bool loose = false;
    Attachment* mate = nullptr; // the point on the other vessel
};

struct Tank {
    double maxMass = 0;
    double mass = 0;
};

struct Visual {
    Vessel* owner = nullptr;
    int generation = 0;
};

// Where a vessel stands and how it moves: what a step changes.
struct StepState {
    VECTOR3 pos{}, vel{}, angVel{};
    MATRIX3 rot = identity3();
    bool landed = false;
    double lng = 0, lat = 0, heading = 0;
};

struct Vessel {
    std::string name;
    std::string className;
    std::string classPath;    // the class file that was read
    VESSEL2* iface = nullptr; // every vessel module gives a VESSEL2
    // Points towards a parent and for children. The module's passes over all vessels
    // read a vessel's interface, class name and parent points one after the other, so
    // they are kept together on the record's first cache lines.
    std::vector<std::unique_ptr<Attachment>> toParent;
    std::vector<std::unique_ptr<Attachment>> toChild;
    const VesselModule* module = nullptr; // null for the host's generic vessel
    bool alive = true;
    bool killPending = false; // oapiDeleteVessel was called; ends after the PostStep loop
    int flightModel = 1;

    // Class data.
    double emptyMass = 0;
    double size = 1;
    double cogElev = 1;
    VECTOR3 crossSections{};

    // State relative to the reference body (global frame = body frame).
    VECTOR3 pos{}, vel{};
    VECTOR3 angVel{}; // rad/s about the vessel's own axes
    MATRIX3 rot = identity3();
    bool landed = false;
    double lng = 0, lat = 0, heading = 0; // radians, kept while landed
    bool touchedDown = false;             // reached the ground in this step's motion
    // The state the step ends with, published after the clbkPostStep loop unless the
    // state is set again before.
    bool hasNext = false;
    StepState next;
    DWORD adCtrl = 0;

    std::vector<std::unique_ptr<Tank>> tanks;
    std::vector<std::unique_ptr<Dock>> docks;
    std::vector<MeshSlot> meshes;
    std::unique_ptr<Visual> visual;
    VISHANDLE visualHandle = nullptr; // what oapiObjectVisualPtr points to
    int visualGenerations = 0;

    VECTOR3 cameraOffset{};
    VECTOR3 cameraDirection{0, 0, 1};
    double cameraTilt = 0;

    // Forces given this step, global frame, newtons; used by the next motion phase.
    VECTOR3 force{};
    // Gravity's pull (m/s^2) at the place where the last flight step ended.
    VECTOR3 pullPos{}, pull{};

    // Docked and attached vessels move as one body with their root.
    Vessel* root = this;
    VECTOR3 relPos{};
    MATRIX3 relRot = identity3();
    VECTOR3 groupForce{};
    double groupMass = 0;

    // Scenario lines that neither the module nor the host understood.
    std::vector<std::string> unknownLines;

    double Mass() const {
        double m = emptyMass;
        for (const auto& t : tanks)
            m += t->mass;
        return m;
    }
};

} // namespace sim
