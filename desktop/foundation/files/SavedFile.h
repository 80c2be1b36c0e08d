#pragma once
// Files the program writes: replaced in one step, and only once every byte
// reached the disk.

#include <QtCore/QByteArray>
#include <QtCore/QSaveFile>
#include <QtCore/QString>

//! One save of a file in its two steps: the bytes written to a temporary file
//! beside the target, then the replacement of the target by that file. The
//! target is untouched until the replacement; a save that is not committed
//! removes its temporary file when it goes.
class FileSave {
public:
    explicit FileSave(const QString& path);
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    //! Writes `bytes` to the temporary file and flushes them (a full disk
    //! shows up at the flush, which the replacement alone does not report);
    //! false with the reason on any failure, and the temporary file is gone.
    bool write(const QByteArray& bytes);
    //! Replaces the target by the written file; false with the reason when
    //! the replacement fails, the target then left as it was and the
    //! temporary file removed.
    bool commit();
    //! The system's reason for the last failure ("No space left on device").
    const QString& reason() const { return reason_; }

private:
    bool fail();

    QSaveFile file_;
    QString reason_;
};

//! Writes `bytes` to `path` through a temporary file beside it, which replaces
//! `path` in one step. Each write, the flush of the buffered bytes and the
//! replacement are checked; on any failure `path` is left as it was, the
//! temporary file is removed and `reason`, when given, receives the system's
//! reason.
bool save_file_bytes(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
