// The station's fixed numbers and settings that the operator interface shows, bounds its
// selections by or writes into its messages; the station uses the same ones.
#pragma once

constexpr int kStationSeats = 8;
constexpr int kStationCargoSlots = 8;
constexpr int kDockPorts = 5; // numbered from 0 here, from 1 on the HUD

// The longest consumption setting; the shortest is 0, which switches consumption off.
constexpr double kMaxConsumptionMonths = 100.0;

// Address of the maker's download site, which ends the crew system's error messages and
// the cargo system's compatibility notice.
constexpr const char* kDownloadSiteAddress = "https://station-addons.example.org";
