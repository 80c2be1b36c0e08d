#include "shell/ProgramRun.h"

#include "shell/AppIdentity.h"
#include "shell/CrashHandler.h"
#include "shell/MainWindow.h"
#include "shell/SplashPulse.h"
#include "shell/StyleSheet.h"
#include "shell/TerminationSignals.h"
#include "shell/WindowPlacement.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace glacimo::shell {

namespace {

void log_crash_handler_error()
{
    char text[256];
    crash_handler_last_error(text);
    qDebug() << text;
}

} // namespace

int run_program(int argc, char** argv, const std::function<void(MainWindow&)>& shown,
                const std::function<void(StartPhase)>& at_phase)
{
    apply_application_identity();
    if (crash_handler_install(crash_report_path(), crash_report_text().toUtf8()) != 0)
        log_crash_handler_error();
    if (crash_handler_configure(2, 0) != 0)
        log_crash_handler_error();

    // The window, its charts and the system drawing are painted by the raster
    // engine alone. Without this the X11 platform binds OpenGL at start,
    // which loads the system's GL drivers (a software renderer with its
    // compiler where no GPU is present) and costs a few hundred milliseconds
    // before the window shows, for nothing the program draws.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    apply_application_identity();

    const auto phase = [&at_phase](StartPhase reached) {
        if (at_phase)
            at_phase(reached);
    };
    // SIGTERM and SIGINT close the window as the user would, so the
    // session's state is written and the calculations are cancelled;
    // quitting also ends any dialog's event loop. They are handled from here
    // on: a signal may be read wherever events are processed before the
    // event loop runs (the splash shows and waits for the window), and a quit
    // asked for then is lost, so the request is remembered and the loop is
    // not entered once it came.
    TerminationSignals termination;
    bool termination_requested = false;
    MainWindow* built_window = nullptr;
    bool window_closed = false;
    const auto close_window = [&built_window, &window_closed] {
        if (built_window == nullptr || window_closed)
            return;
        window_closed = true;
        built_window->close();
    };
    QObject::connect(&termination, &TerminationSignals::terminationRequested, [&](int) {
        termination_requested = true;
        close_window();
        QCoreApplication::quit();
    });

    SplashPulse pulse;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap image =
        QPixmap(QStringLiteral(":/vantor_logo_splash.png"))
            .scaledToWidth(splash_width(screen ? std::optional<int>(screen->geometry().width()) : std::nullopt),
                           Qt::SmoothTransformation);
    auto splash = std::make_unique<QSplashScreen>(image);
    splash->show();
    QCoreApplication::processEvents();

    auto timer = std::make_unique<QTimer>();
    pulse.splash = splash.get();
    pulse.timer = timer.get();
    pulse.message = QCoreApplication::translate("main", "Loading %1").arg(application_name());
    QObject::connect(timer.get(), &QTimer::timeout, [&pulse] { splash_pulse(pulse); });
    timer->setInterval(50);
    timer->start();

    const QString debug_files =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/*.pdb"));
    if (crash_handler_add_file(debug_files, QString(), QStringLiteral("PDB files"), 1) != 0)
        log_crash_handler_error();

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    application.setStyleSheet(application_style_sheet());

    int result = 0;
    phase(StartPhase::window_building);
    // A signal before the window exists ends the start without building it,
    // so the session file of the last run is left as it is.
    termination.read_pending();
    if (!termination_requested) {
        MainWindow window;
        built_window = &window;
        if (!termination_requested) {
            // Restored, the window lies within the screen, however small.
            glacimo::shell::fit_window_to_screen(window);
            window.setWindowState(Qt::WindowMaximized);
            window.show();
            phase(StartPhase::splash_closing);
            splash->finish(&window);
            phase(StartPhase::splash_closed);
            if (shown && !termination_requested)
                shown(window);
        }
        termination.read_pending();
        if (termination_requested) {
            // Read while the window was built or the splash closed: the
            // window closes (once) and the loop is not entered.
            close_window();
        } else {
            result = QApplication::exec();
        }
        // Work still running on the pool ends before the window and the
        // program's static objects go, but a calculation that does not stop
        // must not keep the process alive: the window has written the
        // session, so the process ends without tearing down what that
        // calculation may still use.
        if (!QThreadPool::globalInstance()->waitForDone(kPoolWaitAtExit_ms)) {
            qDebug() << "A calculation did not stop in time; ending without waiting for it.";
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(result);
        }
        built_window = nullptr;
    }
    timer.reset();
    splash.reset();
    return result;
}

} // namespace glacimo::shell
