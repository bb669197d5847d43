// Installation-independent settings of the station module.
#pragma once

// Address of the maker's download site, which ends the crew system's error messages and
// the cargo system's compatibility notice.
constexpr const char* kDownloadSiteAddress = "https://station-addons.example.org";
