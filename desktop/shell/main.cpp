// The desktop program: identity and crash reporter, splash screen while the
// main window is built, the toolkit's process-wide settings, and the event
// loop.

#include "shell/AppIdentity.h"
#include "shell/CrashHandler.h"
#include "shell/DisplayCheck.h"
#include "shell/MainWindow.h"
#include "shell/SplashPulse.h"
#include "shell/StyleSheet.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>

#include <cstdio>
#include <memory>

namespace {

void log_crash_handler_error()
{
    char text[256];
    glacimo::shell::crash_handler_last_error(text);
    qDebug() << text;
}

//! Runs the program once the display is known to answer.
int run(int argc, char **argv)
{
    using namespace glacimo::shell;
    apply_application_identity();
    if (crash_handler_install(crash_report_path(), crash_report_text().toUtf8()) != 0)
        log_crash_handler_error();
    if (crash_handler_configure(2, 0) != 0)
        log_crash_handler_error();

    QApplication application(argc, argv);
    apply_application_identity();

    SplashPulse pulse;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap image = QPixmap(QStringLiteral(":/vantor_logo_splash.png"))
                              .scaledToWidth(splash_width(screen ? std::optional<int>(
                                                                       screen->geometry().width())
                                                                 : std::nullopt),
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
    {
        MainWindow window;
        window.setWindowState(Qt::WindowMaximized);
        window.show();
        splash->finish(&window);
        result = QApplication::exec();
        // Work still running on the pool ends before the window and the
        // program's static objects go.
        QThreadPool::globalInstance()->waitForDone();
    }
    timer.reset();
    splash.reset();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (!display_available(argc, argv)) {
        std::fputs(no_display_message(), stderr);
        return 1;
    }
    return run(argc, argv);
}
