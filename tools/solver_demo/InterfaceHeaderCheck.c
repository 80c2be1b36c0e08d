/* Compiles the solver's exported interface header as C, so that its record
 * layout checks hold for C callers too, and reports the record size. */
#include "glacimo/GlacimoCycleSolver.h"

#include "InterfaceHeaderCheck.h"

size_t SolverInputRecordSizeFromC(void)
{
    return sizeof(CSolverCycleInputs);
}
