// One member of a station's roster, as the roster keeps him.
#pragma once

#include <cstdint>

constexpr int kCrewNameChars = 25; // longest crew name kept
constexpr int kCrewCodeChars = 4;  // longest function code kept

struct CrewMember {
    char name[kCrewNameChars + 1];
    int32_t age;
    int32_t pulse;
    double weight; // kg
    char functionCode[kCrewCodeChars + 1];
};
