#include "shell/TerminationSignals.h"

#include <QtCore/QDebug>
#include <QtCore/QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace glacimo::shell {

namespace {

// The writing end of the socket pair: a signal handler can reach nothing but
// process-wide state, and an atomic int is safe to read there.
std::atomic<int> g_signal_socket{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler must not take a lock");

constexpr int kHandledSignals[] = {SIGTERM, SIGINT};

extern "C" void on_termination_signal(int signal_number)
{
    // Only async-signal-safe calls: write(2), and errno kept for the code the
    // signal interrupted.
    const int saved_errno = errno;
    const int socket = g_signal_socket.load();
    if (socket >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signal_number);
        const ssize_t written = ::write(socket, &byte, 1);
        (void)written;
    }
    errno = saved_errno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (g_signal_socket.load() >= 0) {
        qDebug() << "Termination signals are handled already.";
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets_) != 0) {
        qDebug() << "Cannot create the socket pair for termination signals.";
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::read_signal);
    g_signal_socket.store(sockets_[0]);

    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls keep the toolkit's own waits intact; the reset
    // lets a second signal end a program that does not answer the first.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    installed_ = true;
    for (const int signal_number : kHandledSignals)
        if (::sigaction(signal_number, &action, nullptr) != 0)
            installed_ = false;
}

TerminationSignals::~TerminationSignals()
{
    if (sockets_[0] < 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : kHandledSignals)
        ::sigaction(signal_number, &action, nullptr);
    g_signal_socket.store(-1);
    notifier_.reset();
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void TerminationSignals::read_signal()
{
    read_byte(0);
}

void TerminationSignals::read_pending()
{
    if (sockets_[1] >= 0)
        read_byte(MSG_DONTWAIT);
}

void TerminationSignals::read_byte(int flags)
{
    unsigned char byte = 0;
    if (::recv(sockets_[1], &byte, 1, flags) != 1)
        return;
    qDebug().nospace() << "Termination signal " << byte << " received, closing.";
    emit terminationRequested(static_cast<int>(byte));
}

} // namespace glacimo::shell
