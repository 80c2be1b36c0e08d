//! The interface failures carry the texts the exports' callers log, and each
//! is caught by its own class and by the common base only.

#include "calculation/SolverInterfaceErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace glacimo {
namespace {

// One failure and its expected text. The throw sits in a callable so that it happens inside the
// loop's try block and not while the table is built.
struct TErrorCase {
    const char* what;
    std::function<void()> raise;
    std::string message;
};

// Each case is caught through the common base, which proves both the text and the inheritance at
// run time. An exception of another type would leave the loop and fail the test.
TEST(SolverInterfaceErrors, MessagesAndClasses)
{
    const TErrorCase cases[] = {
        {"project", [] { throw EProjectNotFound(); }, ""},
        {"compressor", [] { throw ECompressorNotFound(1007); }, "CompressorNotFound: 1007"},
        {"negative product id", [] { throw ECompressorNotFound(-3); }, "CompressorNotFound: -3"},
        {"empty pack", [] { throw ECompressorPackEmpty(); }, "CompressorPackEmpty"},
        {"cycle type", [] { throw EInvalidSystemType(6); }, "Cycle type ID 6 not recognized"},
        {"unsupported system", [] { throw EInvalidSystemType::Unsupported(); }, "UnsupportedSystemType"},
        {"stage id", [] { throw EInvalidStage::UnknownStage(4); }, "Pack stage ID 4 not recognized"},
        {"parallel stage", [] { throw EInvalidStage::ParallelOrAcCompressorNotAllowed(); },
         "ParallelOrAcCompressorNotAllowed"},
        {"IT stage", [] { throw EInvalidStage::ItCompressorPackNotAllowed(); }, "ItCompressorPackNotAllowed"},
        {"state point", [] { throw EInvalidStatePoint(); }, "InvalidStatePoint"},
        {"gas cooler", [] { throw EGasCoolerCapTooLow(); }, "GasCoolerCapTooLow"},
        {"pressure levels", [] { throw EPressureLevelError(); }, "Pressure level error"},
        {"envelope", [] { throw EOutOfEnvelopeError(); }, "Calculation results invalid"},
        {"results", [] { throw EResultsUnavailable(); }, "Calculation results unavailable"},
        {"cancelled", [] { throw ECalculationCancelled(); }, "Calculation cancelled"},
    };
    for (const TErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.raise();
            // Reached only if the callable returns normally; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << "nothing raised";
        } catch (const ESolverError& e) {
            // Compared as strings, since comparing the bare pointers would test addresses and not
            // the text.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The export tests the classes in turn: none may be caught by another's handler.
    static_assert(!std::is_base_of_v<EInvalidStage, EOutOfEnvelopeError>);
    // A base class relation is one-way, so this pair is checked in both directions. Were one the
    // base of the other, the order of the handlers would decide which of them reports the failure.
    // These checks stop the build, not just the test.
    static_assert(!std::is_base_of_v<EResultsUnavailable, ECalculationCancelled>);
    static_assert(!std::is_base_of_v<ECalculationCancelled, EResultsUnavailable>);
    static_assert(!std::is_base_of_v<ECompressorNotFound, EInvalidStatePoint>);
    static_assert(std::is_base_of_v<ESolverError, EProjectNotFound>);
}

} // namespace
} // namespace glacimo
