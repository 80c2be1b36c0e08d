#include "foundation/gui/GuiHelpers.h"
#include "foundation/selection/QuarryLibWrapper.h"

#include "support/QStringPrinter.h"

#include <comshim/Testing.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// Each test leaves the stand-in server registered with its own catalogue and
// the process-wide client as it found it.
struct SelectionClientFixture : testing::Test {
    std::shared_ptr<QuarryLib::Wrapper> saved_client = QuarryLib::selection_client;

    void SetUp() override
    {
        QCoreApplication::setApplicationName("Glacimo");
        QCoreApplication::setApplicationVersion("0.1.0");
    }
    void TearDown() override
    {
        comshim::test_hooks::set_server_registered(true);
        comshim::test_hooks::use_server_catalogue("");
        QuarryLib::selection_client = saved_client;
    }
};

} // namespace

TEST_F(SelectionClientFixture, ProcessWideClientReadsTheServerVersions)
{
    ASSERT_TRUE(QuarryLib::selection_client);
    EXPECT_TRUE(QuarryLib::selection_client->isValid());
    EXPECT_EQ(QuarryLib::selection_client->errorText(), "");
    EXPECT_EQ(about_version_text(), "Glacimo v0.1.0 / data version: 20261214 / schema version: 1 / library version: 1");
}

TEST_F(SelectionClientFixture, SecondWrapperHasItsOwnServerObject)
{
    // The fixture catalogue gives a negative data version; only objects made
    // after the switch read it, so the process-wide client keeps its own.
    ASSERT_EQ(comshim::test_hooks::use_server_catalogue(comshim::test_hooks::fixture_catalogue_path()), 0);
    QuarryLib::Wrapper second;
    EXPECT_TRUE(second.isValid());
    EXPECT_EQ(second.getDataVersion(), "-3");
    EXPECT_EQ(second.getSchemaVersion(), "2");
    EXPECT_EQ(QuarryLib::selection_client->getDataVersion(), "20261214");
    EXPECT_TRUE(second.setLanguage("de"));
}

TEST_F(SelectionClientFixture, UnregisteredServerGivesAnInvalidWrapper)
{
    comshim::test_hooks::set_server_registered(false);
    QuarryLib::selection_client = std::make_shared<QuarryLib::Wrapper>();
    EXPECT_FALSE(QuarryLib::selection_client->isValid());
    // The wrapper keeps why it could not connect, for the message list and the log.
    EXPECT_EQ(QuarryLib::selection_client->errorText(),
              "Could not load the compressor-selection server libGlacimoSelectionServer.so: Class not registered.");
    EXPECT_EQ(QuarryLib::selection_client->getLibraryVersion(), "Error in QuarryLib");
    EXPECT_EQ(about_version_text(), "Glacimo v0.1.0 / data version: Error in QuarryLib / schema version: Error in "
                                    "QuarryLib / library version: Error in QuarryLib");

    // The objects made before the switch keep working.
    EXPECT_TRUE(saved_client->isValid());
    EXPECT_EQ(saved_client->getDataVersion(), "20261214");
}

TEST_F(SelectionClientFixture, NoClientAtAllStillGivesAText)
{
    QuarryLib::selection_client.reset();
    EXPECT_EQ(about_version_text(), "Glacimo v0.1.0 / data version: Error in QuarryLib / schema version: Error in "
                                    "QuarryLib / library version: Error in QuarryLib");
}

TEST_F(SelectionClientFixture, WrapperOnAnotherThreadInitialisesThatThread)
{
    bool valid = false;
    std::thread worker([&valid] {
        QuarryLib::Wrapper own;
        valid = own.isValid() && own.getLibraryVersion() == "1";
    });
    worker.join();
    EXPECT_TRUE(valid);
}
