// The terminal on Windows: the interactive session drives a POSIX terminal, which the
// Windows build does not have, so there the terminal is never available and the runner
// says that --interactive is not available in this build.
#ifdef _WIN32
#include "Terminal.h"

namespace runner {

bool Terminal::Available() {
    return false;
}

bool Terminal::Enter(std::string* error) {
    if (error) *error = "there is no interactive terminal in the Windows build";
    return false;
}

void Terminal::Leave() {}

void Terminal::Size(int* columns, int* rows) const {
    *columns = 80;
    *rows = 24;
}

bool Terminal::Write(const std::string&) const {
    return false;
}

long Terminal::Read(char*, size_t, int) const {
    return -1;
}

bool Terminal::TakeResized() {
    return false;
}

bool Terminal::TakeContinued() {
    return false;
}

bool Terminal::QuitRequested() {
    return false;
}

int Terminal::QuitSignal() {
    return 0;
}

bool Terminal::TakeInterrupt() {
    return false;
}

} // namespace runner
#endif
