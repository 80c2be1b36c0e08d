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

    //! Announces a signal that arrived but was not read yet, without waiting
    //! for the event loop: for the points of the start where no events are
    //! processed.
    void read_pending();

signals:
    //! A termination signal arrived (its number), on the GUI thread.
    void terminationRequested(int signal_number);

private:
    void read_signal();
    //! Reads one byte of the socket pair and announces it; `flags` of recv(2).
    void read_byte(int flags);

    int sockets_[2] = {-1, -1};
    bool installed_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace glacimo::shell
