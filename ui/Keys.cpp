// The station's keyboard commands. Until they are built no key is used.
#include "station/ShuttlePB.h"

int ShuttlePB::clbkConsumeBufferedKey(DWORD, bool, char*) { return 0; }
