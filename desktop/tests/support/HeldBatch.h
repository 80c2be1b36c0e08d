#pragma once
// Holds a calculation batch a calculator starts at a job of the test's
// choosing, through the calculator's announcement of each batch's worker.

#include "support/PoolGate.h"

#include "calculation/control/MainWindowCalculator.h"

//! Holds the first worker `calculator` starts from now on that begins a job
//! of type `type`, on its pool thread as that job begins (before its solver
//! call), until `gate` is released. Batches before it and after the release
//! run freely.
inline void hold_batch_at_job(QMainWindowCalculator& calculator, WENLO::calc_types type, const PoolGate& gate)
{
    using W = QMainWindowCalculationWorker;
    QObject::connect(&calculator, &QMainWindowCalculator::workerStarting, [type, hold = gate.hold()](W* worker) {
        QObject::connect(
            worker, &W::inputsReady, worker,
            [type, hold](int, WENLO::calc_types begun) {
                if (begun == type)
                    hold();
            },
            Qt::DirectConnection);
    });
}
