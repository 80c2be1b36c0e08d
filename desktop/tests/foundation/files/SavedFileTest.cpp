// A save whose final replacement fails says so, with the system's reason, and
// leaves what was at the target as it was, without a temporary file beside it.

#include "foundation/files/SavedFile.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>

namespace {

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

//! What happens to the folder between the written bytes and the replacement.
struct ReplaceCase {
    const char* name;
    //! Gets the folder and the target's name.
    std::function<bool(QDir&, const QString&)> interfere;
    bool saved;
    const char* reason; //!< part of the reason given, when not saved
};

const QByteArray kOldBytes = "the file saved before\n";
const QByteArray kNewBytes = "the bytes of this save\n";

} // namespace

TEST(SavedFile, AFailedReplacementIsReportedAndLeavesTheTargetAsItWas)
{
    const ReplaceCase cases[] = {
        {"nothing in the way", [](QDir&, const QString&) { return true; }, true, ""},
        // A folder took the target's name: a file cannot replace it.
        {"the target became a folder",
         [](QDir& folder, const QString& target) {
             return folder.remove(target) && folder.mkdir(target) &&
                    write_file(folder.filePath(target + QStringLiteral("/inside.txt")), kOldBytes);
         },
         false, "directory"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir place;
        ASSERT_TRUE(place.isValid());
        QDir folder(place.path());
        const QString target = QStringLiteral("store.wenlo");
        const QString target_path = folder.filePath(target);
        ASSERT_TRUE(write_file(target_path, kOldBytes));

        FileSave save(target_path);
        ASSERT_TRUE(save.write(kNewBytes)) << save.reason().toStdString();
        EXPECT_EQ(file_bytes(target_path), kOldBytes) << "the target is untouched until the replacement";
        ASSERT_TRUE(c.interfere(folder, target));

        EXPECT_EQ(save.commit(), c.saved);
        const QStringList after = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(after, QStringList{target}) << "no temporary file is left behind";
        if (c.saved) {
            EXPECT_EQ(file_bytes(target_path), kNewBytes);
            continue;
        }
        EXPECT_TRUE(save.reason().contains(QLatin1String(c.reason))) << save.reason().toStdString();
        const QFileInfo kept(target_path);
        if (kept.isDir())
            EXPECT_EQ(file_bytes(target_path + QStringLiteral("/inside.txt")), kOldBytes);
        else
            EXPECT_EQ(file_bytes(target_path), kOldBytes);
    }
}

TEST(SavedFile, SaveFileBytesGivesTheReasonOfAFailedWrite)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    // The target's folder does not exist: the temporary file cannot be made.
    const QString target_path = place.filePath(QStringLiteral("missing/store.wenlo"));
    QString reason;
    EXPECT_FALSE(save_file_bytes(target_path, kNewBytes, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target_path));
}
