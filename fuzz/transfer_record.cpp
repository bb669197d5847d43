// The transfer file "config\VasktmpT.cfg" that a sending station writes for the one its
// crew member is transferred to: the bytes are decoded on their own first, then a fresh
// station finds a transfer vessel addressed to it and takes the member aboard from the
// file. The same bytes lie in the EVA file that the crew vessel module reads when the
// vessel is made. Nobody may be lost on the way and the station keeps its invariants.
#include "support/FuzzStation.h"

#include "crew/CrewTransferRecord.h"
#include "station/ShuttlePB.h"
#include "support/StationInvariants.h"

#include <cstring>

static int RunInput(const uint8_t* data, size_t size) {
    CrewTransferRecord record;
    if (DecodeTransferRecord(data, size, record) &&
        (!std::memchr(record.name, '\0', sizeof record.name) ||
         !std::memchr(record.mesh, '\0', sizeof record.mesh)))
        fuzzsupport::Require("a text of the record is not terminated", "transfer record");

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzzsupport::WriteInstallFile("Config/VasktmpT.cfg", bytes);
    fuzzsupport::WriteInstallFile("Config/Vasktmp.cfg", bytes);
    ShuttlePB& station = fuzzsupport::FreshStation();
    station.Crew().AddCrewMember("Ann Lee", 35, 70, 60, "Capt");
    station.RebuildCrewLines();

    sim::Host& host = fuzzsupport::Host();
    const std::vector<std::string> stations = {fuzzsupport::kStationName};
    const testsupport::Census before = testsupport::TakeCensus(host, stations);
    std::string error;
    sim::Vessel* vessel =
        host.Spawn("VaskTISS", "Vask", fuzzsupport::kStationName, _V(0, -30, 10), &error);
    if (!vessel) fuzzsupport::Require("no transfer vessel: " + error, "transfer record");
    // The sending station gives a transfer vessel its data point.
    vessel->iface->CreateAttachment(true, _V(41, 70, 80), _V(0, 0, 0), _V(0, 0, 0), "V-As");
    testsupport::Allowance allow;
    allow.membersMade = 1;
    // The scan runs every quarter of a second of simulated time, from a random phase.
    host.Step(6);
    const testsupport::Census after = testsupport::TakeCensus(host, stations);
    fuzzsupport::Require(testsupport::CheckCensus(before, after, allow), "transfer record");
    if (after.Members() != before.Members() + 1)
        fuzzsupport::Require("the transfer vessel's member was lost", "transfer record");
    fuzzsupport::CheckAll("transfer record");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::Guarded(RunInput, data, size);
}
