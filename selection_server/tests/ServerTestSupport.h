/*
 * Gives each test a fresh server object on the fixture catalogue and short helpers to drive it by
 * number. SetUp creates the server, then takes the selector from it and the conditions from the
 * selector, so the three handles belong to the same server. A test usually selects a product,
 * loads a standard rating point, changes single conditions with put and then reads status or
 * results through the selected object.
 */
#pragma once
//! A server object on the fixture catalogue, reached through the automation
//! layer exactly as the clients reach it.

#include "comshim/Com.h"
#include "comshim/Testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace selection_server_test {

// Tests name members by their offset from a common base: id(0x27) is 0x60020027.
constexpr comshim::DispId id(int offset)
{
    return 0x60020000 + offset;
}

//! The failure code of `action`, S_OK when it raised nothing.
inline comshim::HRESULT codeOf(const std::function<void()>& action)
{
    // Only ComError becomes a return value; an exception of another type passes through and fails
    // the calling test.
    try {
        action();
    } catch (const comshim::ComError& e) {
        return e.hresult();
    }
    return comshim::S_OK;
}

class FixtureServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        // ASSERT leaves SetUp at once on failure, before a server is created, so the three handles
        // stay empty.
        ASSERT_EQ(comshim::test_hooks::use_server_catalogue(comshim::test_hooks::fixture_catalogue_path()),
                  comshim::S_OK);
        server = newServer();
        selector = comshim::get_object(server, id(0x27));
        conditions = comshim::get_object(selector, id(0x02));
    }
    void TearDown() override
    {
        comshim::test_hooks::use_server_catalogue("");
        comshim::co_uninitialize();
    }

    static comshim::DispatchPtr newServer()
    {
        comshim::DispatchPtr object;
        // EXPECT is used because ASSERT needs a void function; after a failure the test goes on
        // with the object as it stands.
        EXPECT_EQ(comshim::co_create_instance(comshim::CLSID_QuarryApi, comshim::CLSCTX_INPROC_SERVER,
                                              comshim::IID_IQuarryAPI, object),
                  comshim::S_OK);
        return object;
    }

    void method(const comshim::DispatchPtr& object, int offset, comshim::ArgList args = {})
    {
        comshim::invoke(object, id(offset), comshim::InvokeKind::Method, std::move(args));
    }
    comshim::Variant get(const comshim::DispatchPtr& object, int offset)
    {
        return comshim::get_property(object, id(offset));
    }
    // Writes only to this fixture's own conditions; a second server's conditions need put_property
    // with their own handle.
    void put(int offset, comshim::Variant value) { comshim::put_property(conditions, id(offset), std::move(value)); }

    comshim::DispatchPtr selectCompressor(int productId)
    {
        // The selection comes first, since the object is then read from the selector as the
        // current one.
        method(selector, 0x07, {productId});
        return comshim::get_object(selector, id(0x00));
    }
    comshim::DispatchPtr selectUnit(int productId)
    {
        method(selector, 0x09, {productId});
        return comshim::get_object(selector, id(0x01));
    }
    void loadStandard(int kind, int ratingPoint) { method(conditions, 0x2E, {kind, ratingPoint}); }

    //! Compressor status, validity and one result value read fresh.
    int compressorStatus(const comshim::DispatchPtr& compressor) { return get(compressor, 0x09).as_i2(); }
    double compressorResult(const comshim::DispatchPtr& compressor, int offset)
    {
        // Fetches a new results object for each value, because one that is held keeps the rating
        // from the moment it was read.
        return get(comshim::get_object(compressor, id(0x0B)), offset).as_r8();
    }
    double unitResult(const comshim::DispatchPtr& unit, int offset)
    {
        return get(comshim::get_object(unit, id(0x0E)), offset).as_r8();
    }

    comshim::DispatchPtr server;
    comshim::DispatchPtr selector;
    comshim::DispatchPtr conditions;
};

} // namespace selection_server_test
