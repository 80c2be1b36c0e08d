/*
 * Controls a solver library from a test and reads back what was called on it, through C functions
 * looked up by name. Constructing a ScriptedSolver loads the library and resets it; after that a
 * test sets results, delays or refusals, runs the code under test, and reads counters and recorded
 * calls. The object keeps no script or counter itself, only the library handle, so each call goes
 * through fn, which resolves the name anew and throws if it is absent.
 */
#pragma once
// Test-side handle on the scripted stand-in solver: its path in the
// application folder and its control functions, reached through a second load
// of the same file (the loader hands out the same instance).

#include "foundation/solver/SolverRecords.h"

#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace calculation_test {

inline std::string scripted_solver_path()
{
    return glacimo::platform::inApplicationFolder("libglacimo_scripted_cycle_solver.so");
}

//! One AddProductToStage call.
struct Addition {
    int32_t project = -1;
    int32_t stage = -1;
    int32_t product = -1;
};

class ScriptedSolver {
public:
    // A gtest ASSERT cannot be used in a constructor because it returns from the function, so a
    // failed load is recorded with the loader's text and execution goes on to reset().
    ScriptedSolver() : library_(scripted_solver_path())
    {
        EXPECT_TRUE(library_.isLoaded()) << library_.errorText();
        reset();
    }

    void reset() { fn<void (*)()>("scripted_solver_reset")(); }
    void setCalculateResult(int call, int32_t result)
    {
        fn<void (*)(int32_t, int32_t)>("scripted_solver_set_calculate_result")(call, result);
    }
    void setCalculateDelay_ms(int ms) { fn<void (*)(int32_t)>("scripted_solver_set_calculate_delay_ms")(ms); }
    void setCreateResult(int32_t result) { fn<void (*)(int32_t)>("scripted_solver_set_create_result")(result); }
    void setConstantsResult(int32_t result) { fn<void (*)(int32_t)>("scripted_solver_set_constants_result")(result); }
    void refuseProduct(int32_t product) { fn<void (*)(int32_t)>("scripted_solver_refuse_product")(product); }
    int created() { return count("scripted_solver_created"); }
    int closed() { return count("scripted_solver_closed"); }
    int cancels() { return count("scripted_solver_cancels"); }
    int calculations() { return count("scripted_solver_calculations"); }
    int calculating() { return count("scripted_solver_calculating"); }
    int added() { return count("scripted_solver_added"); }
    int openProjects() { return count("scripted_solver_open_projects"); }

    //! Project and inputs of Calculate call `call`; false when not made.
    bool calculation(int call, int32_t& project, ::CSolverCycleInputs& inputs)
    {
        return fn<int32_t (*)(int32_t, int32_t*, ::CSolverCycleInputs*)>("scripted_solver_calculation")(call, &project,
                                                                                                        &inputs) != 0;
    }
    Addition addition(int call)
    {
        // The returned status is not passed on; a field the library leaves unwritten keeps its -1.
        Addition a;
        fn<int32_t (*)(int32_t, int32_t*, int32_t*, int32_t*)>("scripted_solver_addition")(call, &a.project, &a.stage,
                                                                                           &a.product);
        return a;
    }

private:
    int count(const char* name) { return fn<int32_t (*)()>(name)(); }

    // Fn must match the exported function's real signature: a symbol carries no type, so neither
    // compiler nor loader notices a mismatch.
    template <typename Fn>
    Fn fn(const char* name)
    {
        const Fn f = library_.function<Fn>(name);
        if (f == nullptr)
            throw std::runtime_error(std::string("stand-in lacks ") + name);
        return f;
    }

    glacimo::platform::DynamicLibrary library_;
};

} // namespace calculation_test
