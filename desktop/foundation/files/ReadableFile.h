#pragma once
// Files the program reads through a library that opens them itself (the
// settings store): checked by their status first, so that a pipe, a device,
// a folder or a huge file is refused before anything opens it.

#include <QtCore/QString>

//! Why the file at `path` cannot be read as a file of its kind, as the end of
//! the user's message ("The file … cannot be opened: it is a folder."); empty
//! when it is a regular file (after following links) of at most `max_bytes`.
//! `too_large` is the message for a larger file, with %1 the path, %2 its size
//! and %3 the limit, both in MB. Opens nothing.
QString unreadable_file_reason(const QString& path, qint64 max_bytes, const QString& too_large);
