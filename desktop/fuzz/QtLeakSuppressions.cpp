// The toolkit's own leaks left out of the leak checks of the desktop's fuzz
// programs, as of its GUI tests.

#include "support/QtLeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions()
{
    return qt_leak_suppressions();
}
