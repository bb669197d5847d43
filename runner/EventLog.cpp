// The --log file.
#include "EventLog.h"

namespace runner {

EventLog::~EventLog() {
    if (file_) std::fclose(file_);
}

bool EventLog::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "wb"); // lines end in "\n" on every system
    return file_ != nullptr;
}

void EventLog::Catch(const sim::Host& host) {
    const auto& events = host.Events();
    if (written_ > events.size()) written_ = 0; // the world was loaded anew
    if (!file_) {
        written_ = events.size();
        return;
    }
    for (; written_ < events.size(); ++written_) {
        const std::string line = sim::FormatEvent(events[written_]);
        std::fprintf(file_, "%s\n", line.c_str());
    }
    std::fflush(file_);
}

} // namespace runner
