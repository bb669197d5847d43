// The terminal of the interactive session: raw full-screen mode on standard input and
// output, and its restoration on every way out of the process (normal return, exit(),
// an uncaught exception, a fatal signal, Ctrl+C, hang-up, termination, suspension).
//
// Raw mode keeps Ctrl+C as an interrupt (the session then quits and saves, or a long
// command stops), but turns
// off flow control and the other control characters the terminal would take for itself
// (Ctrl+S, Ctrl+Q, Ctrl+O, Ctrl+V, Ctrl+Z, Ctrl+\), so that they reach the session as keys.
#pragma once

#include <cstddef>
#include <string>

namespace runner {

class Terminal {
  public:
    Terminal() = default;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal() { Leave(); }

    // Both standard input and standard output are terminals.
    static bool Available();

    // Saves the terminal's settings, switches to raw mode and the alternate screen, and
    // installs the handlers that put everything back. False with the reason.
    bool Enter(std::string* error);
    // Puts the terminal back as it was; harmless when not entered.
    void Leave();
    bool Entered() const { return entered_; }

    // Columns and rows; 80x24 when the terminal does not say.
    void Size(int* columns, int* rows) const;
    // Writes all of `bytes`; false when the terminal is gone.
    bool Write(const std::string& bytes) const;
    // Waits up to `timeoutMs` for input and reads what is there. Answers the bytes read,
    // 0 when none came, -1 when input has ended or failed.
    long Read(char* buffer, size_t size, int timeoutMs) const;

    // Signals seen since the last call (each call clears its own).
    static bool TakeResized();
    static bool TakeContinued(); // back from a suspension: raw mode is set again
    static bool QuitRequested(); // interrupt, hang-up or termination
    // Which signal asked to quit, 0 when none did.
    static int QuitSignal();
    // An interrupt (Ctrl+C) that asked to quit is taken back: true when there was one.
    // A long command uses it to stop instead of ending the session.
    static bool TakeInterrupt();

  private:
    bool entered_ = false;
};

} // namespace runner
