// The four HUD pages, chosen with F5 to F8.
#pragma once

#include <cstdint>

enum class HudPage : int32_t {
    Help = 0,
    Crew = 1,
    Consumables = 2,
    Config = 3,
};
