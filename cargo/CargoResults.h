// What the cargo system's operations answer. Every enumerator keeps the numeric code the
// cargo interface has always given for it, so that a code turned into a number where it
// leaves the module (a caller of the cargo interface, the installation check) reads as it
// did.
#pragma once

// Results of LoadCargoIntoSlot, AddCargo and AddSelectedCargo.
enum class CargoLoadResult : int {
    Loaded = 1,
    NotLoaded = 0,   // system absent, bad or undeclared slot, no free slot, no file
    BadMass = -1,    // mass outside 0..10000 kg, or the total would pass the cap
    Incomplete = -2, // a required entry of the file is missing, or its mesh does not load
};

// Results of GrappleCargo; a refused load of the cargo comes out as the code it has.
enum class CargoGrappleResult : int {
    Grappled = 1,
    NothingInRange = 0, // no eligible cargo vessel within range, or its file cannot be read
    BadMass = -1,       // the cargo's mass, or the total, as for loading
    Refused = -2,       // system absent, bad or undeclared slot, no station, incomplete file
    SlotOccupied = -3,
    SlotNotUsable = -4,
    NoFreeSlot = -5, // slot -1 and no declared, empty, usable slot
};

// Results of ReleaseCargo.
enum class CargoReleaseResult : int {
    Released = 1,
    NothingReleased = 0, // an empty slot, or the cargo system refused
    // The cargo's vessel class file is gone: the simulator ends when it is asked for a
    // vessel of a class it cannot find.
    NoClassFile = -1,
    // The mesh the class file names is missing or no mesh: the simulator ends when it
    // cannot load a new vessel's class mesh.
    NoClassMesh = -2,
};
