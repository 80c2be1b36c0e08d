/*
 * Checks whether a path names a regular file within a size limit and puts the outcome into a
 * translated sentence for the user. An empty result means that the check found no problem.
 */
#include "foundation/files/ReadableFile.h"

#include <platform/RegularFile.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <cstring>

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

QString cannot_open(const QString& path, const QString& why)
{
    // Both markers are replaced in one call, so a "%2" inside the path stays as it is.
    return QCoreApplication::translate("ProjectFiles", "The file %1 cannot be opened: %2.").arg(path, why);
}

} // namespace

QString unreadable_file_reason(const QString& path, qint64 max_bytes, const QString& too_large)
{
    using glacimo::platform::FileProblem;
    const glacimo::platform::FileCheck check = glacimo::platform::check_regular_file(
        QFile::encodeName(path).toStdString(), static_cast<std::uint64_t>(max_bytes));
    switch (check.problem) {
    case FileProblem::none: return QString();
    case FileProblem::cannot_open:
    case FileProblem::read_error: return cannot_open(path, QString::fromLocal8Bit(std::strerror(check.error_number)));
    case FileProblem::folder: return cannot_open(path, QCoreApplication::translate("ProjectFiles", "it is a folder"));
    case FileProblem::not_regular:
        return cannot_open(path, QCoreApplication::translate("ProjectFiles",
                                                             "it is no regular file but a pipe, a device or a socket"));
    // The caller's text gets the path, the file's size and the limit, in that order. 13107200
    // bytes against a limit of 10485760 show as 12.5 and 10.
    case FileProblem::too_large:
        return too_large.arg(path)
            .arg(static_cast<double>(check.size_bytes) / kBytesPerMegabyte, 0, 'f', 1)
            .arg(static_cast<double>(max_bytes) / kBytesPerMegabyte, 0, 'f', 0);
    }
    return QString();
}
