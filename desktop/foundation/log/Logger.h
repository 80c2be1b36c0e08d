#pragma once
// The debug log: while switched on, every Qt message of the process goes,
// with a time stamp, to an optional log file and an optional text view.

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QPlainTextEdit;

class Logger : public QObject {
    Q_OBJECT

public:
    //! Switches the log on: creates the logger unless one exists (then the
    //! first one's file and view stay in use) and installs its message
    //! handler. An empty file name writes to the view only.
    static void init(QObject* parent, const QString& file_name, QPlainTextEdit* view);
    //! Switches the log off: Qt's default message output again.
    static void shutdown();

    ~Logger() override;

public slots:
    //! Writes one text, prefixed with the local date and time, to the file
    //! and (on the view's thread, in order) to the view.
    void write(const QString& value);

private:
    Logger(const QString& file_name, QPlainTextEdit* view);

    std::unique_ptr<QFile> file_;
    QPointer<QPlainTextEdit> view_;
};

//! The message handler that Logger::init installs.
void loggerMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
