// The interactive session is not built yet: the runner exits after loading instead.
#include "Interactive.h"

namespace runner {

bool InteractiveAvailable() {
    return false;
}

int RunInteractive(sim::Host&, const Options&) {
    return 0;
}

} // namespace runner
