// Saving and loading the station's full block: eight crew, eight cargo, the saved
// variables and the host's own vessel lines, through the host's scenario reader and
// writer as a scenario save and load use them.
#include "BenchWorld.h"
#include "Cases.h"

#include "platform/BoundedText.h"
#include "sim/ScenarioHandles.h"

#include <string>
#include <vector>

namespace bench {

namespace {

class SaveState {
  public:
    SaveState() {
        station_ = BenchWorld::Get().Use({});
        writer_.text.reserve(4096);
    }
    void Module() {
        writer_.text.clear();
        station_->clbkSaveState(&writer_);
    }

  private:
    ShuttlePB* station_;
    sim::ScenarioWriter writer_;
};

// The load of the block into the running station. Between loads, outside the timed part,
// the crew leave the roster, so that every load takes all eight members as the load
// into a station just set up does; slots that hold cargo take the block's cargo in
// their place.
class LoadState {
  public:
    LoadState() {
        station_ = BenchWorld::Get().Use({});
        sim::ScenarioWriter writer;
        station_->clbkSaveState(&writer);
        // The lines as the host hands them out: without the indent.
        size_t start = 0;
        while (start < writer.text.size()) {
            size_t end = writer.text.find('\n', start);
            if (end == std::string::npos) end = writer.text.size();
            std::string line = writer.text.substr(start, end - start);
            const size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos) lines_.push_back(line.substr(first));
            start = end + 1;
        }
        reader_.lines = &lines_;
    }

    void Reset() {
        CrewManager& crew = station_->Crew();
        while (crew.GetCrewCount() > 0) {
            char name[kCrewNameChars + 1];
            platform::CopyText(name, sizeof name, crew.GetCrewNameByIndex(0));
            if (!crew.RemoveCrewMember(name)) Fail("a crew member cannot leave the roster");
        }
        reader_.next = 0;
        status_ = sim::LoadStatus{};
        status_.status.version = 2;
    }

    void Module() {
        station_->clbkLoadStateEx(&reader_, &status_);
        if (station_->Crew().GetCrewCount() != 8) Fail("the block did not load its crew");
    }

  private:
    ShuttlePB* station_;
    std::vector<std::string> lines_;
    sim::ScenarioReader reader_;
    sim::LoadStatus status_;
};

} // namespace

void RegisterScenarioCases() {
    RegisterSingle<SaveState>("SaveState/full", {});
    RegisterSingle<LoadState>("LoadStateEx/full", {});
}

} // namespace bench
