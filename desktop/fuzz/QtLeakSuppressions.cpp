// The toolkit's own leaks left out of the leak checks of the desktop's fuzz
// programs, as of its GUI tests (the programs' main is libFuzzer's).

#include "support/QtLeakSuppressions.h"
