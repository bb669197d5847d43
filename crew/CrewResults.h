// What the crew system's operations answer. Every enumerator keeps the numeric code the
// crew interface has always given for it, so that a code turned into a number where it
// leaves the module reads as it did.
#pragma once

// Results of EvaCrewMember.
enum class EvaResult : int {
    EvaDone = 1,
    TransferDone = 2,
    NoCrewAboard = 0,
    AirlockClosed = -1,
    TargetAirlockClosed = -2,
    TargetFull = -3,
    NoSuchMember = -4,
    TargetIncompatible = -5,
    CrewSystemError = -6,
    // A transfer sent earlier is not aboard its vessel yet: its record would be
    // overwritten, or its vessel's name taken. The member stays aboard.
    TransferWaiting = -7,
    // The exchange file cannot be written: the crew vessel would not know its member.
    ExchangeFileError = -8,
    // The crew vessel's class file is not installed, and the simulator ends when it is
    // asked for a vessel of a class it cannot find.
    CrewClassMissing = -9,
};

// Results of SpawnCrewVessel; EvaCrewMember turns them into its own.
enum class SpawnResult : int {
    Eva = 1,
    Transfer = 2,
    NotCreated = 0,          // no free name, or the host made no EVA vessel
    NoTargetPoint = -1,      // the docked vessel has no airlock point
    TargetClosed = -2,       // its airlock points are all closed
    NoInterface = -3,        // no interface for the station or the docked vessel
    TransferWaiting = -4,    // an earlier transfer is not taken aboard yet
    NoTransferInterface = 3, // no interface for the new transfer vessel
    FileNotWritten = -5,     // the exchange file cannot be written
    NoClassFile = -6,        // the crew vessel's class file is missing
};

// Results of ProcessInboundCrew.
enum class InboundResult : int {
    None = 0,
    Entered = 1,
    Transferred = 2,
    // A transfer vessel addressed to this station has no transfer record: it stays
    // outside (GetUnreadTransferName names it).
    TransferUnread = 3,
    NotReady = -1,
};

// Results of AdvancePendingTransfer.
enum class PendingResult : int {
    None = 0,     // nothing pending, or still waiting
    Arrived = 1,  // the receiver took the member aboard
    Returned = 2, // nobody took him: he is aboard again (GetLastReturnedCrewName)
};

// Start-up results of InitCrewManager and CheckCrewModule.
enum class CrewStartResult : int {
    Started = 1,
    NoStation = -1,
    ModuleMissing = -999,
};
