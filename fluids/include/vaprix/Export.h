#ifndef VAPRIX_EXPORT_H
#define VAPRIX_EXPORT_H
/* Export marker of the fluid property library. The library is built with
 * hidden visibility; only functions marked VAPRIX_API are visible to callers.
 * Every export has C linkage and never lets an exception escape. */

#if defined(VAPRIX_BUILDING)
#define VAPRIX_API __attribute__((visibility("default")))
#else
#define VAPRIX_API
#endif

#ifdef __cplusplus
#define VAPRIX_EXTERN_C_BEGIN extern "C" {
#define VAPRIX_EXTERN_C_END }
#else
#define VAPRIX_EXTERN_C_BEGIN
#define VAPRIX_EXTERN_C_END
#endif

/* Size of the caller's text buffer that every text export may fill: the text
 * is cut to VAPRIX_TEXT_BUFFER_SIZE - 1 characters and ended by a 0 byte, so a
 * buffer of VAPRIX_TEXT_BUFFER_SIZE bytes is always enough and nothing beyond
 * it is ever written. */
#define VAPRIX_TEXT_BUFFER_SIZE 1000

#endif
