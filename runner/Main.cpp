// station-sim: runs a scenario of an installation on the headless host, scripted or
// interactive, and saves it, or checks an installation's files (see Runner.h).
#include "Runner.h"

int main(int argc, char** argv) {
    return runner::Main(argc, argv);
}
