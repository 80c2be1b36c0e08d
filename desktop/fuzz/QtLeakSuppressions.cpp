// The toolkit's own leaks left out of the leak checks of the desktop's fuzz
// programs and of their corpus tests, as of its GUI tests (their main is
// libFuzzer's and GoogleTest's).

#include "support/QtLeakSuppressions.h"
