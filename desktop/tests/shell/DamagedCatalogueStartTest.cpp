// A damaged catalogue beside the selection server (200,000 opening
// brackets, a few hundred kilobytes) is refused, and the programs that load
// it at their start go on: the desktop program opens its window and its
// message list says why the compressor selection is not available; the
// solver's example program runs its calculation to its end. Each runs from
// an application folder of the test's own, where only the catalogue differs.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

namespace {

//! Opening brackets of the damaged catalogue: far beyond what a recursive
//! parser survives on the stack.
constexpr int kDeepNesting = 200000;
//! Longest wait for a program of the test to end; it ends long before.
constexpr int kProgramEnd_ms = 180000;

//! Files of the application folder that the programs load at their start,
//! linked into the test's folder; the server library is copied, since it
//! finds its catalogue beside the file it was loaded from.
const char* const kLinkedFiles[] = {"libVAPRIX64.so", "libGlacimoCycleSolver.so", "VAPRIX_FLUIDS", "translations"};
const char* const kCopiedFiles[] = {"libGlacimoSelectionServer.so", "glacimo_start_driver", "glacimo-solver-example"};

class DamagedCatalogueStart : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(home_.isValid());
        const QDir application(QCoreApplication::applicationDirPath());
        for (const char* name : kLinkedFiles) {
            ASSERT_TRUE(QFile::link(application.filePath(QLatin1String(name)), in_folder(name))) << name;
        }
        for (const char* name : kCopiedFiles) {
            ASSERT_TRUE(QFile::copy(application.filePath(QLatin1String(name)), in_folder(name))) << name;
        }
        QFile catalogue(in_folder("selection_catalogue.json"));
        ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
        ASSERT_EQ(catalogue.write(QByteArray(kDeepNesting, '[')), kDeepNesting);
    }

    QString in_folder(const char* name) const { return QDir(folder_.path()).filePath(QLatin1String(name)); }

    //! Runs `program` of the test's folder to its end; its output.
    QString run(const char* program, const QStringList& arguments, int& exit_code)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(in_folder(program), arguments);
        EXPECT_TRUE(child.waitForStarted(10000)) << program;
        EXPECT_TRUE(child.waitForFinished(kProgramEnd_ms)) << program;
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << program << " crashed:\n" << output.toStdString();
        exit_code = child.exitCode();
        return output;
    }

    QTemporaryDir folder_;
    QTemporaryDir home_;
};

TEST_F(DamagedCatalogueStart, TheProgramStartsAndSaysWhyTheSelectionIsMissing)
{
    int exit_code = -1;
    const QString output = run("glacimo_start_driver", {}, exit_code);
    EXPECT_EQ(exit_code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("\nstarted\n"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("The compressor selection is not available: The compressor-selection "
                                              "server cannot read its catalogue selection_catalogue.json")))
        << output.toStdString();
}

TEST_F(DamagedCatalogueStart, TheSolverExampleRunsToItsEnd)
{
    int exit_code = -1;
    const QString output = run("glacimo-solver-example", {QStringLiteral("1")}, exit_code);
    EXPECT_TRUE(output.contains(QLatin1String("Calculate: status"))) << output.toStdString();
    EXPECT_EQ(exit_code, 1) << "the design point's catalogue products are unknown:\n" << output.toStdString();
}

} // namespace
