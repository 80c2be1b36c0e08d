// Command-line demonstration of the cycle solver's base services.
#include "base/Sentinels.h"

#include <cstdio>

int main() {
    std::printf("Glacimo cycle solver: base services\n");
    std::printf("  undefined property value  %g\n", glacimo::NotDefValue);
    return 0;
}
