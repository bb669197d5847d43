// The parts of `station-sim check`, each reading one kind of file of the installation
// with the station's (or the host's) own reader and turning what the reader reports
// into problem lines. They run with the installation as the working folder.
#pragma once

#include "CheckReport.h"
#include "cargo/CargoResults.h"
#include "sim/Host.h"

#include <string>
#include <vector>

class ShuttlePB;

namespace checker {

// The station's vessel module, as a class file's Module line names it, and the station's
// class, whose file is Config\Vessels\<class>.cfg.
constexpr const char* kStationModule = "KorvaneStation";
constexpr const char* kStationClassName = "KorvaneStation";

// The station made as `name` by the module code linked into the checker, or null when the
// vessel of that name is none (its class names another module or none).
ShuttlePB* StationProbe(sim::Host& host, const std::string& name);

// A path of the installation as the station writes it ("config\vessels\X.cfg") in the
// spelling found on disk, with "/" between folders ("Config/Vessels/X.cfg").
std::string ShownPath(const std::string& windowsPath);

// Why the station would not load a cargo of this name, given the result its cargo reader
// gave: a cargo file missing, incomplete or refused, its mesh
// missing, a name a scenario line cannot keep; and what to do about it.
struct CargoRefusal {
    std::string reason;
    std::string remedy;
};
CargoRefusal ExplainCargoRefusal(const std::string& cargoName, CargoLoadResult loadResult);

// Every cargo file, each loaded into a slot of the station `probe` (read alone when there
// is none, or no cargo system): the entries loading needs, the mass, the mesh, texts that
// are cut, keys read as others, the catalogue's limit.
void CheckCargoFiles(ShuttlePB* probe, CheckReport& report);
// The line of a class file whose key is nearly `key` ("Modul" for Module), or 0.
int NearKeyLine(const std::string& windowsPath, const std::string& key, std::string* written);
// Every class file below Config/Vessels: its keys by the simulator's rules, the lines the
// host passes over, modules that are not there, the station's propellant tank.
void CheckClassFiles(CheckReport& report);
// The station's own dock keys of a station class file (its lines, and the docks its
// dock list has): keys it does not know or cannot read, at their line; keys for a dock
// the class lacks; docks without an airlock while the class gives some.
void CheckStationDockKeys(const std::string& shown, const std::vector<std::string>& lines,
                          int classDocks, CheckReport& report);
// The identity file names.
void CheckIdentityFiles(CheckReport& report);
// The help text, read by the station `probe`.
void CheckHelpText(ShuttlePB& probe, CheckReport& report);

// One scenario: its layout, its vessels' classes, every line of each station block read
// by a fresh station made for it, and the lines nothing reads. `probeScenario` is a
// scenario without vessels, into which the fresh stations are made.
void CheckScenario(sim::Host& host, const std::string& path, const std::string& probeScenario,
                   CheckReport& report);

} // namespace checker
