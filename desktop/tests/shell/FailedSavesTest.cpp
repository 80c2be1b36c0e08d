// Saves that fail keep the file they would replace byte for byte, leave no
// temporary file behind and tell the user why, in the message list, on the
// Messages tab and in the status bar: the project (Save), the session and
// the user's settings (written at close) and the report saved as PDF. The
// writes fail past a file-size limit (everywhere), on a full memory disk and
// with a full temporary folder (where the test may mount one).

#include "MainWindowFixture.h"

#include "pages/FileDialogs.h"
#include "pages/PrintPreviewWidget.h"
#include "shell/QMainWindowUtilities.h"
#include "pages/WelcomeWidget.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include "support/FailingDisks.h"
#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QStatusBar>

#include <map>
#include <optional>

namespace {

//! Every file of these tests is larger than this, the header of a settings
//! file alone is. Units: bytes.
constexpr rlim_t kFileSizeLimit_bytes = 100;

enum class Failure { file_size_limit, full_disk, full_temporary_folder };

struct FailureCase {
    const char* name;
    Failure failure;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

//! The names in `folder` and in the folder of the per-user files below it.
QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : QDir(folder + QStringLiteral("/Vantor Europe GmbH"))
                                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        names << QStringLiteral("Vantor Europe GmbH/") + name;
    return names;
}

class FailedSaves : public MainWindowTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        glacimo::shell::set_file_dialog_hook(
            [this](glacimo::shell::FileDialogKind, const QString&, const QString&, const QString&) { return chosen; });
    }
    void TearDown() override
    {
        glacimo::shell::set_file_dialog_hook({});
        MainWindowTest::TearDown();
    }

    QString chosen;
};

TEST_P(FailedSaves, EveryFileKeepsItsBytesAndTheUserIsToldWhy)
{
    const FailureCase& c = GetParam();
    TinyDisk disk;
    if (c.failure != Failure::file_size_limit && !disk.mounted())
        GTEST_SKIP() << "this process may not mount a memory file system";
    // The files lie on the tiny disk when it is the disk that fills up.
    const QString place = c.failure == Failure::full_disk ? disk.path() : home.path();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, place);
    const QString project = place + QStringLiteral("/store.wenlo");
    const QString report = place + QStringLiteral("/report.pdf");
    const QString session = place + QStringLiteral("/Vantor Europe GmbH/Glacimo_proj.ini");
    const QString settings = place + QStringLiteral("/Vantor Europe GmbH/Glacimo_user.ini");

    // A session and settings of an earlier close, a project and a report
    // saved before.
    {
        MainWindow& first = build();
        first.ui->page_welcome->select_system_type(STANDARD_BOOSTER);
        first.close();
        window.reset();
    }
    MainWindow& w = build();
    chosen = project;
    w.ui->actionSave->trigger();
    {
        QFile old_report(report);
        ASSERT_TRUE(old_report.open(QIODevice::WriteOnly));
        old_report.write("%PDF-1.4\n% the report saved before\n");
    }
    std::map<QString, QByteArray> before;
    for (const QString& path : {project, report, session, settings}) {
        before[path] = file_bytes(path);
        ASSERT_FALSE(before[path].isEmpty()) << path.toStdString();
    }

    // Changes that every one of the four files would take.
    w.ui->doubleSpinBox_Tambient->setValueSI(273.15 + 38.0);
    w.projectInfo.name = QStringLiteral("Changed project");
    w.userInfo.name = QStringLiteral("Changed user");
    w.utilities->resetMessages();

    std::optional<FileSizeLimit> limit;
    const QByteArray temporary_folder = qgetenv("TMPDIR");
    switch (c.failure) {
    case Failure::file_size_limit:
        limit.emplace(kFileSizeLimit_bytes);
        ASSERT_TRUE(limit->active());
        break;
    case Failure::full_disk: ASSERT_TRUE(disk.fill()); break;
    case Failure::full_temporary_folder:
        ASSERT_TRUE(disk.fill());
        qputenv("TMPDIR", QFile::encodeName(disk.path()));
        break;
    }
    const QStringList names_before = entries(place);
    chosen = project;
    w.ui->actionSave->trigger();
    const bool report_saved = w.ui->widget_print_preview->save_report_file(report);
    w.close();
    limit.reset();
    if (temporary_folder.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary_folder);

    const QStringList said = message_texts(*w.ui->treeWidget_messages);
    for (const QString& path : {project, session, settings}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(file_bytes(path), before[path]) << "not a byte changed";
        const QStringList about = said.filter(path);
        ASSERT_EQ(about.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(about[0].contains(QStringLiteral("could not be saved as"))) << about[0].toStdString();
    }
    // The report is made in memory and written beside its file: without a
    // temporary folder it is saved all the same.
    if (c.failure == Failure::full_temporary_folder) {
        EXPECT_TRUE(report_saved);
        EXPECT_TRUE(file_bytes(report).startsWith("%PDF-"));
        EXPECT_NE(file_bytes(report), before[report]);
    } else {
        EXPECT_FALSE(report_saved);
        EXPECT_EQ(file_bytes(report), before[report]) << "not a byte changed";
        const QStringList about = said.filter(report);
        ASSERT_EQ(about.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(about[0].contains(QStringLiteral("The report could not be saved as"))) << about[0].toStdString();
    }
    EXPECT_EQ(entries(place), names_before) << "no temporary file is left";
    EXPECT_EQ(w.ui->tabWidget_centre->currentWidget(), w.ui->tab_messages);
    EXPECT_TRUE(w.statusBar()->currentMessage().contains(QStringLiteral("could not be saved")))
        << w.statusBar()->currentMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Disks, FailedSaves,
                         ::testing::Values(FailureCase{"WritesFailPastAFileSizeLimit", Failure::file_size_limit},
                                           FailureCase{"TheDiskIsFull", Failure::full_disk},
                                           FailureCase{"TheTemporaryFolderIsFull", Failure::full_temporary_folder}),
                         [](const ::testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

} // namespace
