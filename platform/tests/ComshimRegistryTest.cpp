/*
 * Checks object creation, interface queries and late-bound calls through comshim's COM-style
 * functions. Initialisation is counted per thread, so the apartment tests run on threads of their
 * own, while the other tests rely on a fixture that initialises the test thread first. Server
 * registration is a switch shared by the tests, which decides whether lookups and new objects
 * succeed but leaves existing objects working. The creation and lookup functions report failure as
 * a returned code, whereas invoke throws a ComError.
 */
#include "comshim/Com.h"
#include "comshim/Testing.h"

#include <gtest/gtest.h>

#include <thread>

using namespace comshim;

namespace {

//! Initialises the test thread and restores the registry after each test.
class ComshimRegistry : public ::testing::Test {
protected:
    void SetUp() override { co_initialize_ex(COINIT_MULTITHREADED); }
    void TearDown() override
    {
        // An ASSERT that fails while the server is switched off leaves the test early, so the
        // switch is set back here and not only at the end of that test.
        test_hooks::set_server_registered(true);
        co_uninitialize();
    }
};

} // namespace

TEST(ComshimApartment, InitialisationIsCountedPerThread)
{
    HRESULT first = E_FAIL;
    HRESULT second = E_FAIL;
    HRESULT otherThread = E_FAIL;
    // A new thread starts with no initialisation, whatever the test thread has done. The codes are
    // checked after the join, when the worker has finished writing them.
    std::thread worker([&] {
        first = co_initialize_ex(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        second = co_initialize_ex(COINIT_MULTITHREADED);
        std::thread([&] { otherThread = co_initialize_ex(COINIT_MULTITHREADED); }).join();
        // Two successful calls need two releases: the count goes from 2 to 1, where the thread is
        // still initialised, then to 0. The next call gives S_OK and not S_FALSE, which shows that
        // the count really started again.
        co_uninitialize();
        EXPECT_TRUE(is_thread_initialised());
        co_uninitialize();
        EXPECT_FALSE(is_thread_initialised());
        EXPECT_EQ(co_initialize_ex(COINIT_MULTITHREADED), S_OK);
        co_uninitialize();
    });
    worker.join();
    EXPECT_EQ(first, S_OK);
    EXPECT_EQ(second, S_FALSE);
    EXPECT_EQ(otherThread, S_OK);
}

TEST(ComshimApartment, CreationNeedsAnInitialisedThread)
{
    // This test has no fixture, and the new thread makes no initialising call, so creation must
    // fail before any class is looked up.
    std::thread([] {
        DispatchPtr object;
        EXPECT_EQ(co_create_instance(CLSID_QuarryApi, CLSCTX_INPROC_SERVER, IID_IUnknown, object), CO_E_NOTINITIALIZED);
        EXPECT_EQ(object, nullptr);
    }).join();
}

TEST_F(ComshimRegistry, ProgIdAndBothClassIdsNameTheServer)
{
    Guid clsid;
    ASSERT_EQ(clsid_from_progid("QuarryLib.QuarryApi", clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_QuarryApi);
    // The ProgID is matched without regard to case.
    EXPECT_EQ(clsid_from_progid("quarrylib.quarryapi", clsid), S_OK);
    EXPECT_EQ(clsid_from_progid("Other.Server", clsid), CO_E_CLASSSTRING);
    // The identifier still held CLSID_QuarryApi from the lookup before, so a null value shows that
    // a failed lookup clears its output.
    EXPECT_TRUE(clsid.is_null());

    for (const Guid& id : {CLSID_QuarryApi, CLSID_QuarryApiAlt}) {
        SCOPED_TRACE(id.to_string());
        // The desktop way: class factory, then the object for IQuarryAPI.
        ClassFactoryPtr factory;
        ASSERT_EQ(co_get_class_object(id, CLSCTX_INPROC_SERVER, factory), S_OK);
        DispatchPtr server;
        ASSERT_EQ(factory->create_instance(IID_IQuarryAPI, server), S_OK);
        EXPECT_NE(get_object(server, 0x60020027), nullptr);
        // The solver way: IUnknown from the class, then IQuarryAPI from it.
        DispatchPtr unknown;
        // A mask of several contexts succeeds when it includes the in-process one; the
        // local-server context alone is refused in ForeignInterfacesAndClassesAreRefused.
        ASSERT_EQ(co_create_instance(id, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown, unknown), S_OK);
        DispatchPtr api;
        ASSERT_EQ(query_interface(unknown, IID_IQuarryAPI, api), S_OK);
        // Asking an object for another of its interfaces gives the same object, not a copy, so
        // state set through one pointer is seen through the other.
        EXPECT_EQ(api, unknown);
        EXPECT_NE(api, server); // a new object every time
    }
}

TEST_F(ComshimRegistry, ForeignInterfacesAndClassesAreRefused)
{
    DispatchPtr object;
    EXPECT_EQ(co_create_instance(CLSID_QuarryApi, CLSCTX_INPROC_SERVER, IID_IClassFactory, object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // An interface identifier in the class position is not a registered class. The class is found
    // first and the interface judged after, hence the different code from the E_NOINTERFACE case.
    EXPECT_EQ(co_create_instance(IID_IQuarryAPI, CLSCTX_INPROC_SERVER, IID_IUnknown, object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(co_create_instance(CLSID_QuarryApi, CLSCTX_LOCAL_SERVER, IID_IUnknown, object), REGDB_E_CLASSNOTREG);
    ASSERT_EQ(co_create_instance(CLSID_QuarryApi, CLSCTX_INPROC_SERVER, IID_IUnknown, object), S_OK);
    DispatchPtr other;
    EXPECT_EQ(query_interface(object, IID_ICompressor, other), E_NOINTERFACE);
    EXPECT_EQ(query_interface(nullptr, IID_IUnknown, other), E_POINTER);
}

TEST_F(ComshimRegistry, UnregisteredServerLooksNotInstalled)
{
    DispatchPtr kept;
    ASSERT_EQ(co_create_instance(CLSID_QuarryApi, CLSCTX_INPROC_SERVER, IID_IUnknown, kept), S_OK);

    test_hooks::set_server_registered(false);
    EXPECT_FALSE(test_hooks::server_registered());
    // Starts from a valid identifier so that the null check below proves the failed lookup cleared
    // it.
    Guid clsid = CLSID_QuarryApi;
    EXPECT_EQ(clsid_from_progid("QuarryLib.QuarryApi", clsid), CO_E_CLASSSTRING);
    EXPECT_TRUE(clsid.is_null());
    for (const Guid& id : {CLSID_QuarryApi, CLSID_QuarryApiAlt}) {
        ClassFactoryPtr factory;
        EXPECT_EQ(co_get_class_object(id, CLSCTX_INPROC_SERVER, factory), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(factory, nullptr);
        DispatchPtr object;
        EXPECT_EQ(co_create_instance(id, CLSCTX_INPROC_SERVER, IID_IUnknown, object), REGDB_E_CLASSNOTREG);
    }
    // An object made before keeps working.
    EXPECT_EQ(get_property(kept, 0x60020005).as_i4(), 1);

    // Registration takes effect again at once, on the same thread and without a new
    // initialisation.
    test_hooks::set_server_registered(true);
    ClassFactoryPtr factory;
    EXPECT_EQ(co_get_class_object(CLSID_QuarryApi, CLSCTX_INPROC_SERVER, factory), S_OK);
}

TEST_F(ComshimRegistry, InvokeRaisesTheServersCodeAndText)
{
    DispatchPtr server;
    ASSERT_EQ(co_create_instance(CLSID_QuarryApi, CLSCTX_INPROC_SERVER, IID_IUnknown, server), S_OK);
    try {
        // No member has this number. The error text must name it in hexadecimal, so that a wrong
        // dispatch identifier can be found from the message alone.
        invoke(server, 0x600200FF, InvokeKind::PropertyGet);
        FAIL() << "no error raised";
    } catch (const ComError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_MEMBERNOTFOUND);
        EXPECT_NE(e.message().find("600200FF"), std::string::npos);
    }
    try {
        // A null object raises E_POINTER as a ComError too, so callers need only one kind of
        // handler around invoke.
        invoke(nullptr, 0x60020004, InvokeKind::PropertyGet);
        FAIL() << "no error raised";
    } catch (const ComError& e) {
        EXPECT_EQ(e.hresult(), E_POINTER);
    }
}

TEST_F(ComshimRegistry, CatalogueSwitchRefusesRelativeAndMissingFiles)
{
    EXPECT_EQ(test_hooks::use_server_catalogue("relative/catalogue.json"), E_INVALIDARG);
    EXPECT_TRUE(failed(test_hooks::use_server_catalogue("/no/such/catalogue.json")));
    EXPECT_EQ(test_hooks::use_server_catalogue(test_hooks::fixture_catalogue_path()), S_OK);
    EXPECT_EQ(test_hooks::use_server_catalogue(""), S_OK);
}
