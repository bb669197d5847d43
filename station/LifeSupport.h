// Food and oxygen consumption constants: percent of a full reserve per second per living
// crew member, divided by the setting in months.
#pragma once

constexpr double kOxygenRatePerMonth = 4.75e-6;
constexpr double kFoodRatePerMonth = 4.748e-6;
constexpr double kReserveKgPerPercent = 24.0;
// A loaded reserve level (percent) and consumption setting (months) are held within these.
constexpr double kReserveMaxPercent = 100.0;
constexpr double kConsumptionMaxMonths = 100.0;
// A smaller setting than this (which would be saved as 0.00) is taken as 0: no consumption.
constexpr double kLeastConsumptionMonths = 0.005;
constexpr double kDefaultMonths = 6.0; // a new station's consumption settings

enum class Reserve { Oxygen, Food };
