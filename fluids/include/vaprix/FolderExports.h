#ifndef VAPRIX_FOLDER_EXPORTS_H
#define VAPRIX_FOLDER_EXPORTS_H
/* Fluid folder and fluid list of the fluid property library. */

#include "vaprix/Export.h"

/* The largest fluid file the library reads: a larger file is refused before
 * anything of it is read. Units: bytes. */
#define VAPRIX_MAX_FLUID_FILE_BYTES (16u * 1024u * 1024u)

VAPRIX_EXTERN_C_BEGIN

/* Sets the folder from which fluid files ("<name>.ref") are read. `path` must
 * be a NUL-terminated text; a null pointer gives 1. The folder is `path`
 * itself when it is a directory, else its subfolder "VAPRIX_FLUIDS" or
 * "VAPRIXFLUIDS"; when none of those exists, a relative `path` is tried again
 * relative to the application folder (the folder of the running program).
 * Returns 0 when a folder was found and set (or was already set), 1 otherwise
 * (the previous folder and loaded fluids then stay). Changing to a different
 * folder forgets every loaded fluid. */
VAPRIX_API unsigned short set_fluid_path(const char* path);

/* Writes the names of the fluid files of the fluid folder, joined by ";", into
 * `buffer`. Contract: `buffer` is null or holds at least
 * VAPRIX_TEXT_BUFFER_SIZE (1000) bytes; at most 999 characters and a 0 byte
 * are written. Returns the length of the (cut) list plus one: 1 for an empty
 * list. With a null buffer nothing is written and the same count is returned. */
VAPRIX_API unsigned short get_fluid_list(char* buffer);

VAPRIX_EXTERN_C_END

#endif
