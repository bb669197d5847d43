// The one way a message is posted, whoever posts it.
#include "ui/StationControls.h"

void StationControls::PostMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    PostMessageV(format, args);
    va_end(args);
}
