// Keeping and writing back the scenario lines of a part that is not installed.
#include "station/KeptScenarioLines.h"

#include "platform/BoundedText.h"

#include <cstring>

int KeptScenarioLines::Keep(const char* line) {
    if (!line || count_ >= kKeptScenarioLines) return 0;
    // Only a whole line is kept: one cut short would be written back changed.
    if (platform::BoundedLength(line, kKeptScenarioLineChars + 1) > kKeptScenarioLineChars)
        return 0;
    platform::CopyText(lines_[count_], sizeof lines_[count_], line);
    ++count_;
    return 1;
}

void KeptScenarioLines::Write(FILEHANDLE scn) const {
    for (int i = 0; i < count_; ++i) {
        // The host writes the key, one blank and the value, which gives the line back.
        char key[kKeptScenarioLineChars + 1];
        const char* line = lines_[i];
        const size_t keyChars = std::strcspn(line, " ");
        platform::CopyText(key, sizeof key, line, keyChars);
        char value[kKeptScenarioLineChars + 1];
        platform::CopyText(value, sizeof value, line[keyChars] ? line + keyChars + 1 : "");
        oapiWriteScenario_string(scn, key, value);
    }
}
