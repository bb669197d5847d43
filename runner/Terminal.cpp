// Raw full-screen terminal mode and its restoration on every exit.
#include "Terminal.h"

#ifndef _WIN32 // the Windows build has no interactive terminal (TerminalWindows.cpp)
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace runner {

namespace {

// Alternate screen, cursor hidden, application keypad (numpad plus and minus then send
// their own sequences), screen cleared; and the way back.
constexpr char kEnterScreen[] = "\x1b[?1049h\x1b[?25l\x1b=\x1b[H\x1b[2J";
constexpr char kLeaveScreen[] = "\x1b[0m\x1b[?25h\x1b>\x1b[?1049l";

// What the handlers need: plain data, touched only with async-signal-safe calls.
termios g_saved{};
termios g_raw{};
volatile sig_atomic_t g_active = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_continued = 0;
volatile sig_atomic_t g_quitSignal = 0;
bool g_handlersInstalled = false;
std::terminate_handler g_previousTerminate = nullptr;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kMaxSignal = 65;
struct sigaction g_previous[kMaxSignal];

void WriteRaw(const char* text, size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        length -= static_cast<size_t>(n);
    }
}

// Async-signal-safe: only write() and tcsetattr().
void RestoreNow() {
    if (!g_active) return;
    g_active = 0;
    WriteRaw(kLeaveScreen, sizeof kLeaveScreen - 1);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
}

void ApplyRaw() {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_raw);
    WriteRaw(kEnterScreen, sizeof kEnterScreen - 1);
    g_active = 1;
}

void InstallHandler(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal, &action, signal < kMaxSignal ? &g_previous[signal] : nullptr);
}

// A fatal signal: put the terminal back, then let the signal do what it did before
// (the default action, or a sanitizer's report) once this handler returns.
void OnFatal(int signal) {
    RestoreNow();
    ::sigaction(signal, &g_previous[signal], nullptr);
    ::raise(signal);
}

// The first interrupt asks the session to quit (and save), or a long command to stop; a
// second one while the first is still waiting (a command that does not look) ends the
// process at once.
void OnQuit(int signal) {
    if (g_quitSignal != 0) {
        RestoreNow();
        ::sigaction(signal, &g_previous[signal], nullptr);
        ::raise(signal);
        return;
    }
    g_quitSignal = signal;
}

void OnResize(int) {
    g_resized = 1;
}

void OnContinue(int);

// Suspension by another process: the shell gets its terminal back as it was.
void OnSuspend(int) {
    RestoreNow();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTSTP, &action, nullptr);
    ::raise(SIGTSTP); // stops once this handler returns
}

void OnContinue(int) {
    g_continued = 1;
}

void RestoreAtExit() {
    RestoreNow();
}

void RestoreAtTerminate() {
    RestoreNow();
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

void InstallHandlers() {
    if (g_handlersInstalled) return;
    g_handlersInstalled = true;
    for (int signal : kFatalSignals)
        InstallHandler(signal, OnFatal, SA_RESETHAND);
    for (int signal : kQuitSignals)
        InstallHandler(signal, OnQuit, 0);
    InstallHandler(SIGWINCH, OnResize, SA_RESTART);
    InstallHandler(SIGTSTP, OnSuspend, SA_RESTART);
    InstallHandler(SIGCONT, OnContinue, SA_RESTART);
    std::atexit(RestoreAtExit);
    g_previousTerminate = std::set_terminate(RestoreAtTerminate);
}

} // namespace

bool Terminal::Available() {
    return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
}

bool Terminal::Enter(std::string* error) {
    if (entered_) return true;
    if (!Available()) {
        *error = "the interactive session needs a terminal on standard input and output";
        return false;
    }
    if (::tcgetattr(STDIN_FILENO, &g_saved) != 0) {
        *error = std::string("cannot read the terminal settings: ") + std::strerror(errno);
        return false;
    }
    g_raw = g_saved;
    // No line editing, echo, flow control, CR translation or extended control characters.
    g_raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    g_raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    g_raw.c_lflag |= ISIG; // Ctrl+C stays an interrupt, handled by OnQuit
    g_raw.c_cflag |= CS8;
    g_raw.c_cc[VMIN] = 0;
    g_raw.c_cc[VTIME] = 0;
    // Ctrl+Z and Ctrl+\ reach the session as keys instead of stopping or killing it.
    const cc_t disabled = static_cast<cc_t>(::fpathconf(STDIN_FILENO, _PC_VDISABLE));
    g_raw.c_cc[VSUSP] = disabled;
    g_raw.c_cc[VQUIT] = disabled;
    InstallHandlers();
    g_quitSignal = 0;
    g_resized = 0;
    g_continued = 0;
    ApplyRaw();
    entered_ = true;
    return true;
}

void Terminal::Leave() {
    if (!entered_) return;
    entered_ = false;
    RestoreNow();
}

void Terminal::Size(int* columns, int* rows) const {
    winsize size{};
    *columns = 80;
    *rows = 24;
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        *columns = size.ws_col;
        *rows = size.ws_row;
    }
}

bool Terminal::Write(const std::string& bytes) const {
    const char* text = bytes.data();
    size_t length = bytes.size();
    while (length > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

long Terminal::Read(char* buffer, size_t size, int timeoutMs) const {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&in, 1, timeoutMs);
    if (ready < 0) return errno == EINTR ? 0 : -1;
    if (ready == 0) return 0;
    if (!(in.revents & POLLIN)) return (in.revents & (POLLHUP | POLLERR | POLLNVAL)) ? -1 : 0;
    const ssize_t n = ::read(STDIN_FILENO, buffer, size);
    if (n < 0) return errno == EINTR || errno == EAGAIN ? 0 : -1;
    if (n == 0) return -1; // readable with nothing to read: the terminal has hung up
    return n;
}

bool Terminal::TakeResized() {
    const bool resized = g_resized != 0;
    g_resized = 0;
    return resized;
}

bool Terminal::TakeContinued() {
    if (!g_continued) return false;
    g_continued = 0;
    // Back in the foreground after a stop: suspension is handled again, raw mode is back.
    InstallHandler(SIGTSTP, OnSuspend, SA_RESTART);
    ApplyRaw();
    return true;
}

bool Terminal::QuitRequested() {
    return g_quitSignal != 0;
}

int Terminal::QuitSignal() {
    return g_quitSignal;
}

bool Terminal::TakeInterrupt() {
    if (g_quitSignal != SIGINT) return false;
    g_quitSignal = 0;
    return true;
}

} // namespace runner
#endif
