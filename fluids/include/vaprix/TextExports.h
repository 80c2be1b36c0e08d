#ifndef VAPRIX_TEXT_EXPORTS_H
#define VAPRIX_TEXT_EXPORTS_H
/* Descriptive texts of a fluid file and of the library.
 *
 * Contract of every function here: `buffer` is null or holds at least
 * VAPRIX_TEXT_BUFFER_SIZE (1000) bytes. The text is cut to 999 characters and
 * ended by a 0 byte; nothing beyond the first 1000 bytes is ever written. The
 * result is the length of the (cut) text plus one, also with a null buffer.
 * For an unknown fluid, a null fluid name or a fluid file that cannot be
 * loaded the result is 65535 and the buffer is left untouched. The fluid is
 * found by name ignoring the case of A to Z and loaded on first use. */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

VAPRIX_API unsigned short fluid_file_author(const char* fluid, char* buffer);
VAPRIX_API unsigned short fluid_file_date(const char* fluid, char* buffer);
VAPRIX_API unsigned short fluid_file_gui_version(const char* fluid, char* buffer);
VAPRIX_API unsigned short fluid_file_fluid_name(const char* fluid, char* buffer);
VAPRIX_API unsigned short fluid_file_data_source_eos(const char* fluid, char* buffer);
VAPRIX_API unsigned short fluid_file_data_version_eos(const char* fluid, char* buffer);
VAPRIX_API unsigned short fluid_file_data_source_trs(const char* fluid, char* buffer);
VAPRIX_API unsigned short fluid_file_data_version_trs(const char* fluid, char* buffer);
VAPRIX_API unsigned short fluid_file_description(const char* fluid, char* buffer);

/* "5.2.3.0"; always returns 8. */
VAPRIX_API unsigned short library_version(char* buffer);

/* A fixed one-line notice of 128 characters; always returns 129. */
VAPRIX_API unsigned short library_info(char* buffer);

VAPRIX_EXTERN_C_END

#endif
