// The --log file: one tab-separated line per host event, simulation time first, written
// as the run goes so that a failed run still leaves what happened up to the failure.
#pragma once

#include "sim/Host.h"

#include <cstdio>
#include <string>

namespace runner {

class EventLog {
  public:
    EventLog() = default;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog();

    bool Open(const std::string& path);
    // Writes the host's events that are not written yet.
    void Catch(const sim::Host& host);

  private:
    FILE* file_ = nullptr;
    size_t written_ = 0;
};

} // namespace runner
