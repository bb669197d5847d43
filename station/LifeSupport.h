// Food and oxygen consumption constants: percent of a full reserve per second per living
// crew member, divided by the setting in months.
#pragma once

constexpr double kOxygenRatePerMonth = 4.75e-6;
constexpr double kFoodRatePerMonth = 4.748e-6;
constexpr double kReserveKgPerPercent = 24.0;
constexpr double kDefaultMonths = 6.0; // a new station's consumption settings

enum class Reserve { Oxygen, Food };
