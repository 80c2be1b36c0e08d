#pragma once
// Runs a callable and returns the message of the exception of type E it
// raised, or a marker when it raised nothing.

#include <string>

namespace glacimo::test {

template <class E, class F>
std::string ErrorMessage(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "<nothing raised>";
}

} // namespace glacimo::test
