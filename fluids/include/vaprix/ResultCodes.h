#ifndef VAPRIX_RESULT_CODES_H
#define VAPRIX_RESULT_CODES_H
/* Result of every property export, returned as an unsigned 16-bit number:
 * VAPRIX_NO_ERROR with the outputs written, any other code when they were not
 * (the text exports return a length instead). Plain C; the library's C++
 * enumeration VAPRIX::ErrCodes takes its values from here. */

typedef enum VaprixResultCode {
    VAPRIX_NO_ERROR = 0,
    VAPRIX_ERROR = 1, /* unknown fluid or failed load, null output address,
                                              missing equation, argument out of range */
    VAPRIX_ERR_INDEX = 2,
    VAPRIX_ERR_NO_ROOT = 3,                /* a root finder found no sign change */
    VAPRIX_ERR_NOT_CONVERGED = 4,          /* an iteration reached its limit */
    VAPRIX_ERR_OUT_OF_BOUNDS = 5,          /* an input outside the range of the equations */
    VAPRIX_ERR_NOT_DEFINED = 6,            /* a property asked in the two-phase region, where it
                                              is not defined */
    VAPRIX_ERR_LIQUID_NOT_AVAILABLE = 7,   /* a liquid function asked at a state that is not liquid */
    VAPRIX_ERR_TWOPHASE_NOT_AVAILABLE = 8, /* not returned by the library */
    VAPRIX_ERR_VAPOUR_NOT_AVAILABLE = 9    /* a vapour function asked at a state that is not vapour */
} VaprixResultCode;

#endif
