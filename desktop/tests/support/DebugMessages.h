#pragma once
// Collects the debug messages written while it lives (on any thread).

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

class DebugMessages {
public:
    DebugMessages() { previous_ = qInstallMessageHandler(&DebugMessages::handle); }
    ~DebugMessages()
    {
        qInstallMessageHandler(previous_);
        QMutexLocker lock(&mutex());
        store().clear();
    }
    DebugMessages(const DebugMessages&) = delete;
    DebugMessages& operator=(const DebugMessages&) = delete;

    //! The messages so far, in order.
    QStringList all() const
    {
        QMutexLocker lock(&mutex());
        return store();
    }
    //! How many messages equal `text`.
    int count(const QString& text) const { return all().count(text); }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker lock(&mutex());
        store().append(message);
    }
    static QStringList& store()
    {
        static QStringList messages;
        return messages;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    QtMessageHandler previous_ = nullptr;
};
