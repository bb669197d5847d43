// The interactive session's entry. The session (Session.h) steps the host in real time,
// draws the focus vessel's HUD in its colours every frame and takes keys as the simulator
// would; at the start the scenario's description is shown, the simulation waiting, until
// a key is pressed. Its own keys and commands are listed once, in SessionHelp.cpp, which
// `:help` shows.
#include "Interactive.h"

#include "Session.h"
#include "Terminal.h"

#include <cstdio>
#include <exception>

namespace runner {

bool InteractiveAvailable() {
#ifdef _WIN32
    return false; // the terminal is a POSIX one
#else
    return true;
#endif
}

bool InteractiveTerminal() {
    return Terminal::Available();
}

int RunInteractive(sim::Host& host, EventLog& log, const Options& options,
                   const std::string& startFolder) {
    try {
        Session session(host, log, options, startFolder);
        return session.Run();
    } catch (const std::exception& e) {
        // The session, and with it the terminal, was put back on the way out of the try.
        std::fprintf(stderr, "station-sim: the interactive session failed: %s\n", e.what());
        return 1;
    }
}

} // namespace runner
