/*
 * Maps result codes to fixed English sentences, and codes outside the list to a text that shows
 * their number. ComError uses it when it is given no message of its own, so these sentences can
 * reach whoever catches the exception. The result is never empty, which that fallback relies on.
 */
#include "comshim/HResult.h"

#include <cstdio>

namespace comshim {

std::string describe_hresult(HRESULT hr)
{
    switch (hr) {
    case S_OK: return "The operation completed successfully.";
    case S_FALSE: return "The operation completed; nothing was done.";
    case E_NOTIMPL: return "Not implemented.";
    case E_NOINTERFACE: return "No such interface supported.";
    case E_POINTER: return "Invalid pointer.";
    case E_FAIL: return "Unspecified error.";
    case E_UNEXPECTED: return "Catastrophic failure.";
    case E_OUTOFMEMORY: return "Not enough memory resources are available to complete this operation.";
    case E_INVALIDARG: return "The parameter is incorrect.";
    case DISP_E_MEMBERNOTFOUND: return "Member not found.";
    case DISP_E_TYPEMISMATCH: return "Type mismatch.";
    case DISP_E_EXCEPTION: return "Exception occurred.";
    case DISP_E_OVERFLOW: return "Out of present range.";
    case DISP_E_BADINDEX: return "Invalid index.";
    case DISP_E_BADPARAMCOUNT: return "Invalid number of parameters.";
    case CLASS_E_NOAGGREGATION: return "Class does not support aggregation (or class object is remote).";
    case CLASS_E_CLASSNOTAVAILABLE: return "ClassFactory cannot supply requested class.";
    case REGDB_E_CLASSNOTREG: return "Class not registered.";
    case CO_E_NOTINITIALIZED: return "CoInitialize has not been called.";
    case CO_E_CLASSSTRING: return "Invalid class string.";
    case CO_E_DLLNOTFOUND: return "DLL for class not found.";
    case CO_E_ERRORINDLL: return "Error in the DLL.";
    // Leaves the switch so that unlisted codes are formatted below.
    default: break;
    }
    char text[40];
    // The cast prints the bit pattern as eight hex digits, so a negative code needs no sign: -1
    // gives "Unknown error 0xFFFFFFFF". That is 24 characters, well within the buffer.
    std::snprintf(text, sizeof text, "Unknown error 0x%08X", static_cast<unsigned>(hr));
    return text;
}

} // namespace comshim
