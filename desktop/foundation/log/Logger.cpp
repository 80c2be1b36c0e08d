#include "foundation/log/Logger.h"

#include <QDateTime>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextStream>

namespace {

// The one logger and its guard; lock order: instance, then write.
QMutex instance_mutex;
QMutex write_mutex;
std::shared_ptr<Logger> instance;
Logger* handler_target = nullptr;

// A message raised while this thread is inside the handler (Qt warning about
// the log file, for example) would wait for the handler's own lock: such a
// message is dropped.
thread_local bool in_handler = false;

const char* message_template(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "Debug:    %1 (%2:%3, %4)\n";
    case QtWarningMsg: return "Warning:  %1 (%2:%3, %4)\n";
    case QtCriticalMsg: return "Critical: %1 (%2:%3, %4)\n";
    case QtFatalMsg: return "Fatal:    %1 (%2:%3, %4)\n";
    case QtInfoMsg: return "Info:     %1 (%2:%3, %4)\n";
    }
    return nullptr;
}

} // namespace

Logger::Logger(const QString& file_name, QPlainTextEdit* view) : view_(view)
{
    if (!file_name.isEmpty()) {
        file_ = std::make_unique<QFile>(file_name);
        file_->open(QIODevice::Append | QIODevice::Text); // a failed open is not announced
    }
}

Logger::~Logger() = default;

void Logger::init(QObject* parent, const QString& file_name, QPlainTextEdit* view)
{
    // The logger is owned by the shared pointer alone: as a child of `parent`
    // it would be deleted twice if the parent went first.
    static_cast<void>(parent);
    const QMutexLocker locker(&instance_mutex);
    if (!instance) {
        instance.reset(new Logger(file_name, view));
        handler_target = instance.get();
    }
    qInstallMessageHandler(loggerMessageHandler);
}

void Logger::shutdown()
{
    const QMutexLocker locker(&instance_mutex);
    qInstallMessageHandler(nullptr);
    handler_target = nullptr;
    instance.reset();
}

void Logger::write(const QString& value)
{
    const QMutexLocker locker(&write_mutex);
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ")) + value;

    if (file_ && file_->isOpen()) {
        QTextStream stream(file_.get());
        stream.setCodec("UTF-8");
        stream << line;
    } // flushed here, so every line reaches the file at once

    if (view_) {
        // Widgets belong to the GUI thread. Every line goes through the view's
        // event queue, posted under the write lock, so the view shows the
        // lines in the order the file received them; a view deleted in the
        // meantime drops its pending lines. No sleep here: it would stall
        // every logging thread behind the lock.
        QPlainTextEdit* view = view_.data();
        QMetaObject::invokeMethod(
            view,
            [view, line] {
                view->appendPlainText(line);
                view->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
            },
            Qt::QueuedConnection);
    }
}

void loggerMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (in_handler)
        return;
    in_handler = true;
    {
        const QMutexLocker locker(&instance_mutex);
        const char* pattern = message_template(type);
        if (handler_target != nullptr && pattern != nullptr) {
            const QString file =
                context.file != nullptr ? QString::fromUtf8(context.file).split(QDir::separator()).last() : QString();
            const QString function = context.function != nullptr ? QString::fromUtf8(context.function) : QString();
            // One pass over the template, so that a "%2" inside the message
            // text stays as written.
            handler_target->write(
                QString::fromLatin1(pattern).arg(message, file, QString::number(context.line), function));
        }
    }
    in_handler = false;
}
