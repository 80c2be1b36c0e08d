#pragma once
//! The exception raised on the calling side when a late-bound call fails.

#include "comshim/HResult.h"

#include <stdexcept>
#include <string>

namespace comshim {

//! A failed automation call: the failure code and the server's error text.
//! Raised by `invoke` (and the typed value accessors of `Variant`) in the
//! caller's module; it never crosses the boundary into or out of the server,
//! where failures travel as result codes.
class ComError : public std::runtime_error {
public:
    //! `message` empty: the platform's description of `hresult` is used.
    explicit ComError(HRESULT hresult, const std::string& message = {});

    HRESULT hresult() const noexcept { return hresult_; }
    //! The error text: the server's own, or the description of the code.
    const std::string& message() const noexcept { return message_; }

private:
    HRESULT hresult_;
    std::string message_;
};

} // namespace comshim
