// The toolkit's own leaks left out of the leak checks of the programs built
// for the tests and for fuzzing that show the desktop's widgets, as of its
// GUI tests. Linked as a source of the program itself: the sanitizer asks for
// it by name, so a library would not keep it.

#include "support/QtLeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions()
{
    return qt_leak_suppressions();
}
