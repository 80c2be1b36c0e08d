#pragma once
// Disks on which writes fail, for saves that must keep the file they replace:
// a limit on the size of every file the process writes (works everywhere,
// writes past it fail with EFBIG), and a memory file system of a few
// kilobytes filled to the last byte (where the process may mount one).

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

//! While alive, no file this process writes grows beyond `limit_bytes`: a
//! write past it fails with EFBIG, as on a full disk (the signal that would
//! end the process meanwhile is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit_bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limit_bytes, saved_.rlim_max};
        active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = SIG_DFL;
    bool active_ = false;
};

//! A memory file system of `size_kB` kilobytes mounted on a fresh folder and
//! unmounted when it goes. Mounting needs privileges: where the process has
//! none, `mounted()` is false (the test then skips).
class TinyDisk {
public:
    explicit TinyDisk(int size_kB = 64)
    {
        if (!folder_.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(size_kB) + "k,mode=0700";
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData()) == 0;
    }
    ~TinyDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    //! Takes every byte still free with one file; true when the disk is full.
    bool fill() const
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(512, 'f');
        bool full = false;
        for (int round = 0; round < 100000 && !full; ++round)
            full = ::write(fd, block.constData(), static_cast<size_t>(block.size())) < 0 && errno == ENOSPC;
        // The bytes left in the last page the file started.
        for (int round = 0; round < 8192 && full && ::write(fd, "f", 1) == 1; ++round) {
        }
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};
