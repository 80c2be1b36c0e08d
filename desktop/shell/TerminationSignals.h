#pragma once
// SIGTERM and SIGINT end the program as closing its window does: the session's
// state is written and running calculations are cancelled. The signal handler
// itself only writes one byte to a socket pair, which is safe in a signal
// handler; the GUI thread reads it through a socket notifier and announces the
// request. A second signal of the same kind ends the process at once (the
// handler is reset to the default action when it first runs).

#include <QtCore/QObject>

#include <memory>

class QSocketNotifier;

namespace glacimo::shell {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    //! Installs the handlers for SIGTERM and SIGINT; only one object may exist
    //! at a time, since a signal handler can only reach a process-wide pipe.
    explicit TerminationSignals(QObject* parent = nullptr);
    //! Restores the default actions and closes the socket pair.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    //! False when the socket pair or a handler could not be set up (the
    //! signals then keep their default action).
    bool installed() const { return installed_; }

signals:
    //! A termination signal arrived (its number), on the GUI thread.
    void terminationRequested(int signal_number);

private:
    void read_signal();

    int sockets_[2] = {-1, -1};
    bool installed_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace glacimo::shell
