// Test support: runs the built runner station-sim as a user would, through the system's
// command shell (sh, or cmd.exe on Windows), from a given folder, with its standard
// output and standard error in files.
//
//   const int code = testsupport::RunStationSim(install.Root(),
//       {"--root", install.Root(), "--script", "run.txt", "Scenarios/ISS.scn"},
//       install.Path("out.txt"), install.Path("out.txt"));   // one file: "2>&1"
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The runner's exit code, or -1 when it did not exit normally. Each argument is passed
// as it stands (none may hold a double quote, which cmd.exe cannot pass on).
int RunStationSim(const std::string& folder, const std::vector<std::string>& args,
                  const std::string& outFile, const std::string& errFile);
// The same with the arguments as words separated by blanks; a part in single quotes
// keeps its blanks ("--save 'my file.scn'").
int RunStationSim(const std::string& folder, const std::string& words, const std::string& outFile,
                  const std::string& errFile);

} // namespace testsupport
