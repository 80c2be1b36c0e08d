#pragma once
// Files the program writes: replaced in one step, and only once every byte
// reached the disk.

#include <QtCore/QByteArray>
#include <QtCore/QString>

//! Writes `bytes` to `path` through a temporary file beside it, which replaces
//! `path` in one step. Each write, the flush of the buffered bytes and the
//! replacement are checked (a full disk shows up at the flush, which the
//! replacement alone does not report); on any failure `path` is left as it
//! was, the temporary file is removed and `reason`, when given, receives the
//! system's reason ("No space left on device").
bool save_file_bytes(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
