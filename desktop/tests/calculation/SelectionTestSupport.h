#pragma once
// Test support: the stand-in server with a chosen catalogue, and the
// process-wide selection client re-seated on a wrapper made after the switch.

#include "foundation/selection/QuarryLibWrapper.h"

#include <comshim/Testing.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace selection_test {

//! The tests' own catalogue: cases neither the shipped nor the fixture catalogue has.
inline std::string own_catalogue_path() { return GLACIMO_CALCULATION_TEST_DATA "/desktop_selection_catalogue.json"; }

//! Switches the server to a catalogue for the test's lifetime and gives the
//! process a client of that catalogue; restores both afterwards.
class ServerCatalogue {
public:
    //! `path` empty: the shipped catalogue.
    explicit ServerCatalogue(const std::string& path)
    {
        EXPECT_EQ(comshim::test_hooks::use_server_catalogue(path), 0) << path;
        QuarryLib::selection_client = std::make_shared<QuarryLib::Wrapper>();
    }
    ~ServerCatalogue()
    {
        comshim::test_hooks::set_server_registered(true);
        comshim::test_hooks::use_server_catalogue("");
        QuarryLib::selection_client = saved_;
    }
    ServerCatalogue(const ServerCatalogue&) = delete;
    ServerCatalogue& operator=(const ServerCatalogue&) = delete;

    QuarryLib::Wrapper& client() { return *QuarryLib::selection_client; }

private:
    std::shared_ptr<QuarryLib::Wrapper> saved_ = QuarryLib::selection_client;
};

} // namespace selection_test
