#pragma once
// A driver program of the application folder run as a child process on the
// offscreen platform, with a home folder of the test's own that places its
// settings files, and the lines it writes to its output.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>

//! The longest a test waits for a driver program to start, and for it to end
//! after a hang was found. A bound for a hang only. Units: ms.
constexpr int kDriverStartHang_ms = 60000;
constexpr int kDriverKillHang_ms = 60000;
//! The longest a test waits for a driver program to end by itself once it
//! was told to end: on a machine loaded with other tests its end may take
//! many seconds, so this bounds a hang only; the time of the end is
//! measured by the benchmark ProgramEndBench. Units: ms.
constexpr int kDriverEndHang_ms = 180000;

//! Starts `driver` with `argument`, its home folder `home` and its error
//! output into `stderr_path`; false when it did not start.
inline bool start_driver(QProcess& child, const QString& driver, const QString& argument, const QString& home,
                         const QString& stderr_path)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(stderr_path);
    child.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + driver, {argument});
    return child.waitForStarted(kDriverStartHang_ms);
}

//! Waits for `line` on the child's standard output; false when it ended or
//! the time ran out first.
inline bool wait_for_line(QProcess& child, const QByteArray& line, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray seen;
    while (clock.elapsed() < timeout_ms && child.state() == QProcess::Running) {
        child.waitForReadyRead(200);
        seen += child.readAllStandardOutput();
        if (seen.contains(line + '\n'))
            return true;
    }
    return seen.contains(line + '\n');
}

//! Waits until the child has ended by itself; a child still running after
//! `timeout_ms` is killed. Whether it ended by itself.
inline bool wait_for_end(QProcess& child, int timeout_ms = kDriverEndHang_ms)
{
    if (child.waitForFinished(timeout_ms))
        return true;
    child.kill();
    child.waitForFinished(kDriverKillHang_ms);
    return false;
}
