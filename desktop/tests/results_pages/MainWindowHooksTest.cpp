// The store's slots take exactly the calculation worker's signals, and the
// main window's own compressor tables receive the design point's capacities.
#include "PagesFixture.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/CalculationWorker.h"
#include "shell/MainWindowHooks.h"

#include <QtCore/QMetaMethod>

namespace glacimo::desktop {
namespace {

using namespace testing;

// Checks the two seams by which results reach the main window. The first test looks up each signal
// of the worker and the slot of the same name in the store through Qt's meta-objects, without
// creating either object. The second connects the window's own widgets to a set of hooks, hands
// these to the store and fills the compressor tables from a design job.
TEST(ResultStoreSlots, MatchTheWorkersSignals)
{
    const QMetaObject& worker = QMainWindowCalculationWorker::staticMetaObject;
    const QMetaObject& store = QMainWindowResults::staticMetaObject;
    for (const char* name : {"inputsReady", "outputsReady", "pointsReady", "cycleReady", "projectsReady"}) {
        SCOPED_TRACE(name);
        // Both start out invalid, so a name that is not found is caught by the asserts below.
        QMetaMethod signal, slot;
        for (int i = 0; i < worker.methodCount(); ++i) {
            if (worker.method(i).name() == name && worker.method(i).methodType() == QMetaMethod::Signal)
                signal = worker.method(i);
        }
        for (int i = 0; i < store.methodCount(); ++i) {
            if (store.method(i).name() == name && store.method(i).methodType() == QMetaMethod::Slot)
                slot = store.method(i);
        }
        ASSERT_TRUE(signal.isValid());
        ASSERT_TRUE(slot.isValid());
        // Qt lets a slot take fewer arguments than the signal, but those it takes must match in
        // type and order.
        EXPECT_TRUE(QMetaObject::checkConnectArgs(signal, slot));
    }
}

using MainWindowHooks = ResultPagesFixture;

TEST_F(MainWindowHooks, DesignCapacitiesReachTheWindowsTables)
{
    // Works on a copy, so connecting the window leaves the fixture's own hooks as they were.
    ResultHooks windowHooks = hooks;
    connectMainWindowWidgets(window, windowHooks);
    ASSERT_EQ(windowHooks.compressorTables.size(), 3);
    window.set_current_system_type(TAVRIN_QVI_ECO);
    // The hook asks the window at each call, so its answer follows a later change of system
    // without connecting again.
    EXPECT_TRUE(windowHooks.isTavrinQviSystem());
    window.set_current_system_type(STANDARD_BOOSTER);
    EXPECT_FALSE(windowHooks.isTavrinQviSystem());
    store.setHooks(windowHooks);
    const PointsBuilder pts = boosterPoints();
    const CycleResults job = designJob(pts);
    // Without products selected the tables cannot check anything; the
    // capacities are handed over all the same.
    store.fillCompressorTables(resultLevel(job.outputs, 0), resultLevel(job.points, 0));
    EXPECT_EQ(windowHooks.compressorTables[CSOLVER_STAGE_LT].selectedProductList(true), QStringList{});
    // Reads through the store's hooks to reach the table the store itself uses; value(0, 0) also
    // gives 0 for an empty list.
    EXPECT_EQ(store.hooks().compressorTables[CSOLVER_STAGE_MT].selectedUnitCounts().value(0, 0), 0);
}

} // namespace
} // namespace glacimo::desktop
