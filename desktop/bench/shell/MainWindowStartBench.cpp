// What a user waits for at the desktop: the program started until its main
// window is mapped on a virtual X display (a fresh home folder each time, so
// the first start's defaults are written too), and a saved project opened
// through the Open command until its values are in the form.

#include "support/VirtualDisplay.h"

#include "form/BasicInputsForm.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/AppIdentity.h"
#include "pages/FileDialogs.h"
#include "shell/MainWindow.h"
#include "shell/MessageBoxes.h"
#include "shell/StyleSheet.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

const QByteArray kWindowTitle = QByteArrayLiteral("Vantor Glacimo - Glacimo v");

void BM_ProgramStartToVisibleWindow(benchmark::State& state)
{
    QProcess server;
    const QString display = desktop_test::start_virtual_display(server);
    if (display.isEmpty()) {
        state.SkipWithError("no virtual display (Xvfb) could be started");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("HOME"), home.path());
        QProcess glacimo;
        glacimo.setProcessEnvironment(env);
        glacimo.setStandardOutputFile(QProcess::nullDevice());
        glacimo.setStandardErrorFile(QProcess::nullDevice());

        QElapsedTimer clock;
        clock.start();
        glacimo.start(QCoreApplication::applicationDirPath() + "/Glacimo", QStringList());
        bool shown = false;
        while (!shown && glacimo.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
            shown = desktop_test::find_window(display.toLatin1(), kWindowTitle).viewable;
            // Polled every 10 ms: a faster poll fills the X server's queue of
            // new connections and the program's own connection is refused.
            if (!shown)
                QThread::msleep(10);
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        desktop_test::end_process(glacimo);
        if (!shown) {
            state.SkipWithError("the main window was not shown within a minute");
            break;
        }
    }
    desktop_test::end_process(server);
}
BENCHMARK(BM_ProgramStartToVisibleWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenSavedProject(benchmark::State& state)
{
    QTemporaryDir home;
    glacimo::shell::apply_application_identity();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    qApp->setStyleSheet(glacimo::shell::application_style_sheet());
    glacimo::shell::set_message_box_hook([](glacimo::shell::BoxKind, const QString&, const QString&) { return true; });
    const QString project = home.filePath(QStringLiteral("bench.wenlo"));
    glacimo::shell::set_file_dialog_hook(
        [&project](glacimo::shell::FileDialogKind, const QString&, const QString&, const QString&) { return project; });
    {
        auto window = std::make_unique<MainWindow>();
        window->show();
        settle_events();
        // A project that differs from the defaults in a field the open must restore.
        QDoubleSpinBoxUnits* const capacity_mt = window->form<BasicInputsForm>().doubleSpinBox_capacity_mt;
        capacity_mt->setValue(capacity_mt->value() + 7);
        settle_events();
        window->on_actionSave_triggered(false);
        const double saved = capacity_mt->value();
        for (auto _ : state) {
            state.PauseTiming();
            capacity_mt->setValue(saved + 1);
            settle_events();
            state.ResumeTiming();
            window->on_actionOpen_triggered(false);
            settle_events();
        }
        if (capacity_mt->value() != saved)
            state.SkipWithError("the opened project did not restore its MT capacity");
    }
    glacimo::shell::set_file_dialog_hook({});
    glacimo::shell::set_message_box_hook({});
}
BENCHMARK(BM_OpenSavedProject)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
