// Crew lines, cargo lines, help text and the last message. Until they are built the
// blocks stay empty.
#include "station/ShuttlePB.h"

char* ShuttlePB::PostMessageLine() {
    PlayStationWave("ding.wav");
    return messageLine;
}

void ShuttlePB::RebuildCrewLines() {
    crewLines.count = 0;
    livingCrewCount = 0;
}

void ShuttlePB::RebuildCargoLines() {
    for (auto& line : cargoLines) line[0] = '\0';
}

void ShuttlePB::LoadHelpText(const char*) {
    for (auto& line : helpText) line[0] = '\0';
}
