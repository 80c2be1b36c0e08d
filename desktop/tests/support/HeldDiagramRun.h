#pragma once
// Holds a run of the pressure-enthalpy diagram's lines at a line of the
// test's choosing, through the diagram page's announcement of each run.

#include "support/PoolGate.h"

#include "results/PlotDataGenerator.h"
#include "results/PlotThermoWidget.h"

#include <memory>

//! Holds the next run `page` starts, on its pool thread as it hands out its
//! isotherm number `held_isotherm` (from 1), until `gate` is released. Runs
//! after it run freely.
inline void hold_next_run_at_isotherm(PlotThermoWidget& page, const PoolGate& gate, int held_isotherm)
{
    auto starting = std::make_shared<QMetaObject::Connection>();
    *starting = QObject::connect(&page, &PlotThermoWidget::generatorStarting,
                                 [starting, held_isotherm, hold = gate.hold()](PlotDataGenerator* generator) {
                                     QObject::disconnect(*starting);
                                     QObject::connect(
                                         generator, &PlotDataGenerator::isothermLineReady, generator,
                                         [hold, held_isotherm, lines = 0]() mutable {
                                             if (++lines == held_isotherm)
                                                 hold();
                                         },
                                         Qt::DirectConnection);
                                 });
}
