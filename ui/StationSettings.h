// The station's fixed numbers and settings that the operator interface shows, bounds its
// selections by or writes into its messages; the station uses the same ones.
#pragma once

constexpr int kStationSeats = 8;
constexpr int kStationCargoSlots = 8;
// The docking ports a station has are its class file's docks, numbered from 0 here and
// from 1 on the HUD. The station keeps an airlock and a camera for at most this many: the
// simulator sets no limit of its own, and a class with more docks than a player steps
// through with numpad + and - is none that anyone flies; docks past it are not offered.
constexpr int kMaxDockPorts = 32;
// The dock lines of the crew page; with more docks the lines show those around the
// active one.
constexpr int kDockLinesShown = 5;

// The longest consumption setting; the shortest is 0, which switches consumption off.
constexpr double kMaxConsumptionMonths = 100.0;

// Address of the maker's download site, which ends the crew system's error messages and
// the cargo system's compatibility notice.
constexpr const char* kDownloadSiteAddress = "https://station-addons.example.org";
