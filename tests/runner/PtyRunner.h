// station-sim run in a pseudo-terminal, as a person runs it: the test types bytes into
// the terminal and reads what the runner draws. The test keeps the terminal's own end
// open as well, so that it can read the terminal settings before, during and after the
// session.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

class PtyRunner {
  public:
    PtyRunner() = default;
    PtyRunner(const PtyRunner&) = delete;
    PtyRunner& operator=(const PtyRunner&) = delete;
    ~PtyRunner() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }

    // Starts station-sim from `folder` with the arguments, in a terminal of that size.
    bool Start(const std::string& folder, const std::vector<std::string>& args, int columns,
               int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return false;
        ::tcgetattr(slave_, &before_);
        pid_ = ::fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            // The child: a session of its own with the terminal as its controlling one,
            // so that Ctrl+C typed into it interrupts the runner.
            ::setsid();
            ::ioctl(slave_, TIOCSCTTY, 0);
            ::dup2(slave_, 0);
            ::dup2(slave_, 1);
            ::dup2(slave_, 2);
            ::close(master_);
            ::close(slave_);
            if (::chdir(folder.c_str()) != 0) ::_exit(126);
            ::setenv("TERM", "xterm-256color", 1);
            std::vector<char*> argv;
            static std::string program = STATION_BINARY_DIR "/station-sim";
            argv.push_back(program.data());
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        return true;
    }

    void Type(const std::string& bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Where the output is now; WaitFor looks only after such a mark.
    size_t Mark() {
        Drain(0);
        return output_.size();
    }

    // Reads until `text` has been drawn after `from`; false when it did not come in time.
    bool WaitFor(const std::string& text, size_t from, int timeoutMs = 15000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (output_.find(text, from) != std::string::npos) return true;
            if (std::chrono::steady_clock::now() >= end || !Drain(50)) {
                return output_.find(text, from) != std::string::npos;
            }
        }
    }

    // Waits for the runner to end; its wait status, or -1 when it did not end in time.
    int Wait(int timeoutMs = 15000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            Drain(20);
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                Drain(0);
                return status;
            }
        }
        return -1;
    }

    void Resize(int columns, int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        ::ioctl(master_, TIOCSWINSZ, &size);
        if (pid_ > 0) ::kill(pid_, SIGWINCH);
    }

    void Signal(int signal) {
        if (pid_ > 0) ::kill(pid_, signal);
    }

    // The terminal's settings now, and as they were before the runner started.
    termios Settings() const {
        termios now{};
        ::tcgetattr(slave_, &now);
        return now;
    }
    const termios& Before() const { return before_; }

    const std::string& Output() const { return output_; }

  private:
    // Reads what is there within `timeoutMs`; false when the terminal has no writer left.
    bool Drain(int timeoutMs) {
        for (;;) {
            pollfd in{master_, POLLIN, 0};
            const int ready = ::poll(&in, 1, timeoutMs);
            if (ready <= 0) return ready == 0 || errno == EINTR;
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) return false;
            output_.append(buffer, static_cast<size_t>(n));
            timeoutMs = 0;
        }
    }

    int master_ = -1, slave_ = -1;
    pid_t pid_ = -1;
    termios before_{};
    std::string output_;
};

// The terminal settings that the session changes, compared as one text for messages.
inline std::string Describe(const termios& t) {
    return "iflag " + std::to_string(t.c_iflag) + " lflag " + std::to_string(t.c_lflag) +
           " VSUSP " + std::to_string(t.c_cc[VSUSP]) + " VQUIT " + std::to_string(t.c_cc[VQUIT]) +
           " VMIN " + std::to_string(t.c_cc[VMIN]);
}

} // namespace testsupport
