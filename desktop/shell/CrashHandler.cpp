#include "shell/CrashHandler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace glacimo::shell {

namespace {

constexpr std::array<int, 5> fatal_signals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int max_frames = 64;

// State the signal handler reads. It is set on the installing thread before
// the handlers exist and never freed, so a crash at any later time finds it
// intact.
int report_fd = -1;
QByteArray* report_text_bytes = nullptr;
std::array<char, 256> last_error{};
// Stack of its own for the handler, so a stack overflow can still be reported.
std::array<char, 64 * 1024> alternate_stack{};

void set_last_error(const char* text)
{
    std::strncpy(last_error.data(), text, last_error.size() - 1);
    last_error.back() = '\0';
}

void write_all(const char* data, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(report_fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<size_t>(written);
    }
}

void write_text(const char* text)
{
    write_all(text, std::strlen(text));
}

//! The signal number in decimal, without the allocation of a formatter.
void write_number(int value)
{
    char digits[16];
    int count = 0;
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && count < 15);
    if (value < 0)
        write_text("-");
    while (count > 0)
        write_all(&digits[--count], 1);
}

void on_fatal_signal(int signal_number)
{
    if (report_fd >= 0) {
        write_all(report_text_bytes->constData(), static_cast<size_t>(report_text_bytes->size()));
        write_text("\nSignal ");
        write_number(signal_number);
        write_text("\nBacktrace:\n");
        void* frames[max_frames];
        const int count = ::backtrace(frames, max_frames);
        ::backtrace_symbols_fd(frames, count, report_fd);
        write_text("\n");
        ::fsync(report_fd);
    }
    // The default action ends the process (with a core dump where enabled).
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

} // namespace

int crash_handler_install(const QString& report_path, const QByteArray& report_text)
{
    const QByteArray path = QFile::encodeName(report_path);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        set_last_error("The crash report file cannot be opened.");
        return 1;
    }
    // backtrace loads its unwinder on first use, which allocates: done here,
    // not in the handler.
    void* warm_up[1];
    ::backtrace(warm_up, 1);

    if (report_text_bytes == nullptr)
        report_text_bytes = new QByteArray(report_text); // lives until the process ends
    else
        *report_text_bytes = report_text;
    const int previous_fd = report_fd;
    report_fd = fd;
    if (previous_fd >= 0)
        ::close(previous_fd);

    stack_t stack{};
    stack.ss_sp = alternate_stack.data();
    stack.ss_size = alternate_stack.size();
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = on_fatal_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int signal_number : fatal_signals) {
        if (::sigaction(signal_number, &action, nullptr) != 0) {
            set_last_error("A signal handler cannot be installed.");
            return 1;
        }
    }
    return 0;
}

void crash_handler_last_error(char* buffer)
{
    std::memcpy(buffer, last_error.data(), last_error.size());
}

int crash_handler_configure(int first, int second)
{
    (void)first;
    (void)second;
    return 0;
}

int crash_handler_add_file(const QString& pattern, const QString& destination, const QString& description, int flags)
{
    (void)pattern;
    (void)destination;
    (void)description;
    (void)flags;
    return 0;
}

QString crash_report_path()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/crash_reports.txt");
}

} // namespace glacimo::shell
