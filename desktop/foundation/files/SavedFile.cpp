#include "foundation/files/SavedFile.h"

FileSave::FileSave(const QString& path) : file_(path)
{}

bool FileSave::fail()
{
    reason_ = file_.errorString();
    // Removes the temporary file; the target was never touched.
    file_.cancelWriting();
    return false;
}

bool FileSave::write(const QByteArray& bytes)
{
    if (!file_.open(QIODevice::WriteOnly))
        return fail();
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        return fail();
    return true;
}

bool FileSave::commit()
{
    if (!file_.commit()) {
        // The toolkit has removed the temporary file already.
        reason_ = file_.errorString();
        return false;
    }
    return true;
}

bool save_file_bytes(const QString& path, const QByteArray& bytes, QString* reason)
{
    FileSave save(path);
    const bool saved = save.write(bytes) && save.commit();
    if (!saved && reason != nullptr)
        *reason = save.reason();
    return saved;
}
