// The bytes the terminal sent that are no whole key yet: an escape sequence may arrive in
// pieces, and ESC is the Escape key only when nothing follows it in time.
#pragma once

#include "TerminalKeys.h"

#include <chrono>
#include <string>

namespace runner {

class KeyQueue {
  public:
    using Clock = std::chrono::steady_clock;
    // How long the rest of an escape sequence may take before ESC counts as the Escape key.
    static constexpr auto kEscapeWait = std::chrono::milliseconds(50);

    bool Empty() const { return pending_.empty(); }
    void Add(const char* bytes, size_t count, Clock::time_point now) {
        pending_.append(bytes, count);
        lastByte_ = now;
    }
    // Whether the bytes waiting are to be read as they stand: none came for kEscapeWait.
    bool Final(Clock::time_point now) const {
        return !pending_.empty() && now - lastByte_ >= kEscapeWait;
    }
    // Takes the next whole key; false while the rest of its sequence may still come.
    bool Next(bool final, TerminalKey* key) {
        if (pending_.empty()) return false;
        const size_t taken = DecodeTerminalKey(pending_.data(), pending_.size(), final, key);
        if (taken == 0) return false;
        pending_.erase(0, taken);
        return true;
    }

  private:
    std::string pending_;
    Clock::time_point lastByte_{};
};

} // namespace runner
