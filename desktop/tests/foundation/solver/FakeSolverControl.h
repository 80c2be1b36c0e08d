#pragma once
// Test-side handle on the stand-in solver libraries: their paths in the
// application folder and their control functions, reached through a second
// load of the same file (the loader hands out the same instance).

#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

namespace glacimo::desktop::test {

//! The stand-in with all eight exports.
inline std::string fake_solver_path()
{
    return platform::inApplicationFolder("libglacimo_fake_cycle_solver_full.so");
}

//! The stand-in without `GetResults` and `GetStatePoints`.
inline std::string partial_fake_solver_path()
{
    return platform::inApplicationFolder("libglacimo_fake_cycle_solver_partial.so");
}

class FakeSolverControl {
public:
    explicit FakeSolverControl(const std::string& path) : library_(path)
    {
        // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(library_.isLoaded()) << library_.errorText();
        // The library's state outlives a single control object, so results and counts of an
        // earlier test are cleared here.
        reset();
    }

    void reset() { call<void (*)()>("fake_solver_reset"); }
    void setResult(const char* exportName, int32_t result)
    {
        call<void (*)(const char*, int32_t)>("fake_solver_set_result", exportName, result);
    }
    // Gives -1 for a name that is not among the eight exports, so a misspelt name does not pass
    // for zero calls.
    int32_t callCount(const char* exportName)
    {
        return call<int32_t (*)(const char*)>("fake_solver_call_count", exportName);
    }
    void setStageResult(int32_t level, int32_t stage, int32_t result)
    {
        call<void (*)(int32_t, int32_t, int32_t)>("fake_solver_set_stage_result", level, stage, result);
    }
    void setPropertyResult(int32_t level, int32_t property, int32_t result)
    {
        call<void (*)(int32_t, int32_t, int32_t)>("fake_solver_set_property_result", level, property, result);
    }
    void setWarnings(int32_t mask) { call<void (*)(int32_t)>("fake_solver_set_warnings", mask); }
    int32_t lastCount() { return call<int32_t (*)()>("fake_solver_last_count"); }
    int32_t lastProduct() { return call<int32_t (*)()>("fake_solver_last_product"); }
    int32_t lastStage() { return call<int32_t (*)()>("fake_solver_last_stage"); }
    double lastFirstInput() { return call<double (*)()>("fake_solver_last_first_input"); }

private:
    // `Fn` must be the exact pointer type of the C function, as nothing checks it against the
    // library.
    template <typename Fn, typename... Args>
    std::invoke_result_t<Fn, Args...> call(const char* name, Args... args)
    {
        using Result = std::invoke_result_t<Fn, Args...>;
        const Fn fn = library_.function<Fn>(name);
        if (fn == nullptr) {
            ADD_FAILURE() << "stand-in lacks " << name;
            if constexpr (std::is_void_v<Result>) {
                return;
            } else {
                // The test has already failed here; a zero value lets it run on without calling a
                // null pointer.
                return Result{};
            }
        }
        return fn(args...);
    }

    platform::DynamicLibrary library_;
};

} // namespace glacimo::desktop::test
