/*
 * Gives an exception its HRESULT and one text for both what() and message_: the caller's message,
 * or the code's standard description when that is empty.
 */
#include "comshim/ComError.h"

namespace comshim {

namespace {

std::string textFor(HRESULT hresult, const std::string& message)
{
    return message.empty() ? describe_hresult(hresult) : message;
}

} // namespace

ComError::ComError(HRESULT hresult, const std::string& message)
    : std::runtime_error(textFor(hresult, message)),
      hresult_(hresult),
      message_(textFor(hresult, message))
{}

} // namespace comshim
