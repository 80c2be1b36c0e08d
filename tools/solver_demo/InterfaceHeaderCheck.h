#ifndef GLACIMO_INTERFACE_HEADER_CHECK_H
#define GLACIMO_INTERFACE_HEADER_CHECK_H
/* Size of the solver's calculation input record as a C compiler lays it out. */
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

size_t SolverInputRecordSizeFromC(void);

#ifdef __cplusplus
}
#endif

#endif
