// station-sim check [--root DIR] [SCENARIO...]: reads an installation as the station
// would and prints one line per problem, "FILE:LINE: what is wrong and what to do",
// then a summary. Exit codes: 0 no problem, 1 problems, 2 bad usage.
#pragma once

namespace checker {

// argv[0] is "check".
int RunCheck(int argc, char** argv);
const char* CheckUsageText();

} // namespace checker
