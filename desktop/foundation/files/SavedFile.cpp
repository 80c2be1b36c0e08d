#include "foundation/files/SavedFile.h"

#include <QtCore/QSaveFile>

bool save_file_bytes(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    const auto fail = [&] {
        if (reason != nullptr)
            *reason = file.errorString();
        // Removes the temporary file; the file at `path` was never touched.
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail();
    if (!file.commit()) {
        if (reason != nullptr)
            *reason = file.errorString();
        return false;
    }
    return true;
}
