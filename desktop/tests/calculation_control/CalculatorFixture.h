#pragma once
// A main window with its state object, the calculator on the scripted
// stand-in solver and a recording results store; the climate locations in
// the location box, metric units, the standard booster.

#include "RecordingStore.h"
#include "WorkerTestSupport.h"

#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "form/Ui_MainWindow.h"
#include "shell/MainWindow.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <string>

namespace calculation_test {

//! One user message of the calculator.
struct Message {
    WENLO::calc_types type;
    QtMsgType level;
    QString text;
};

class CalculatorFixture : public ::testing::Test {
protected:
    //! `solver_library`: the stand-in unless a test names another library.
    explicit CalculatorFixture(std::string solver_library = scripted_solver_path());
    void SetUp() override;
    void TearDown() override;

    //! Waits until the store has seen `call`.
    bool wait_for_call(const QString& call, int timeout_ms = 60000);
    //! The location box's index of the first location with `bins` bins; -1 if none.
    int location_with_bins(size_t bins) const;
    //! Adds a row per (fixed-speed id, variable-speed id) to a stage table, in order.
    static void add_rows(CompressorTableWidget* table, const std::vector<std::pair<int, int>>& ids);
    QMainWindowStates::OuterState outer() const { return window.states->outerState(); }
    QMainWindowStates::InnerState inner() const { return window.states->innerState(); }

    std::string solver_library_;
    RecordingStore store;
    MainWindow window;
    Ui_MainWindow& ui = *window.ui;
    QMainWindowCalculator* calculator = nullptr;
    std::vector<Message> messages;
};

} // namespace calculation_test
