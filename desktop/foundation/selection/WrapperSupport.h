#pragma once
// Internals of the selection client's operations: the guard that turns a
// failed server call into the operation's failure value, number texts, and
// the by-reference arguments of list steps.

#include <comshim/ComError.h>
#include <comshim/Dispatch.h>

#include <string>

namespace QuarryLib::detail {

//! Product kinds as the operations compare them.
constexpr int KIND_COMPRESSOR = 0;
constexpr int KIND_CONDENSING_UNIT = 1;

//! Placeholder of by-reference texts before the server writes them.
inline const std::string SOME_TEXT = "Some text";

//! Runs `body`; a failed server call gives `failure` instead. Callers of the
//! client expect failure values, never an exception, and the lock is released
//! as the error leaves the body.
template <typename Result, typename Body>
Result guarded(Result failure, Body&& body)
{
    try {
        return body();
    } catch (const comshim::ComError&) {
        return failure;
    }
}

//! Runs a list step (`step`) until the status it writes back is negative,
//! `take` after each step that gave an entry. The server keeps its position
//! in the status, so every call passes the same variables.
template <typename Step, typename Take>
void read_list(const comshim::Variant& status, Step&& step, Take&& take)
{
    while (true) {
        step();
        if (status.as_i4() < 0)
            return;
        take();
    }
}

//! Reads a number as std::stod does in the "C" locale, whatever the process's
//! locale (leading blanks, the longest number at the start, correctly rounded,
//! the rest ignored). False, with `value` untouched, when the text does not
//! start with a number or the number is not finite.
bool read_number(const std::string& text, double& value);

} // namespace QuarryLib::detail
