// Writes the stored results the golden-results test compares against: every
// configuration's design point and the standard booster's year, calculated
// through the solver library of this build. Run it (through the
// solver_golden_update target) on the head whose results are the reference.

#include "GoldenResults.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <golden file>\n", argv[0]);
        return 2;
    }
    const glacimo::client::SolverLibrary library;
    if (!library.loaded()) {
        std::fprintf(stderr, "cannot load the solver library: %s\n", library.error().c_str());
        return 1;
    }
    const auto values = glacimo::test::CalculateGoldenValues(library.functions());
    if (!glacimo::test::WriteGoldenFile(argv[1], values)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu values written to %s\n", values.size(), argv[1]);
    return 0;
}
