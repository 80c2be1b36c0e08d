// A damaged catalogue beside the selection server, or a damaged fluid file,
// is refused, and the programs that load it at their start go on: the desktop
// program opens its window and its message list names the file and says why
// it was refused (truncated, a folder, a pipe, nested too deep, too large);
// the solver's example program runs its calculation to its end. Each runs
// from an application folder of the test's own, where only the damaged file
// differs. (The other reasons of a refused fluid file are found in process:
// desktop/tests/foundation/fluid/FluidFileCheckTest.cpp.)

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <ostream>

namespace {

//! Opening brackets of the deepest damaged catalogue: far beyond what a
//! recursive parser survives on the stack.
constexpr int kDeepNesting = 200000;
//! The first nesting the catalogue reader refuses.
constexpr int kFirstRefusedNesting = 65;
//! The largest catalogue that is read. Units: bytes.
constexpr qint64 kMaxCatalogue_bytes = qint64{64} * 1024 * 1024;
//! Bytes kept of a truncated file.
constexpr qint64 kTruncatedTo_bytes = 4096;
//! Longest wait for a program of the test to end; it ends long before.
constexpr int kProgramEnd_ms = 180000;

const char* const kCatalogue = "selection_catalogue.json";
const char* const kFluidFolder = "VAPRIX_FLUIDS";
const char* const kFluidFile = "VAPRIX_FLUIDS/R744.ref";

//! Files of the application folder that the programs load at their start,
//! linked into the test's folder (each unless a case damages it); the server
//! library is copied, since it finds its catalogue beside the file it was
//! loaded from.
const char* const kLinkedFiles[] = {"libVAPRIX64.so", "libGlacimoCycleSolver.so", kFluidFolder, "translations",
                                    kCatalogue};
const char* const kCopiedFiles[] = {"libGlacimoSelectionServer.so", "glacimo_start_driver", "glacimo-solver-example"};

QString application_file(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

//! A file of `size_bytes` that takes no room on the disk.
bool write_sparse_file(const QString& path, qint64 size_bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size_bytes);
}

//! The first kTruncatedTo_bytes of the application folder's `name`.
bool write_truncated_copy(const QString& path, const char* name)
{
    QFile whole(application_file(name));
    return whole.open(QIODevice::ReadOnly) && write_file(path, whole.read(kTruncatedTo_bytes));
}

//! One damaged file and what the message list says of it after the path.
struct Damage {
    const char* name;
    //! The damaged file, in the test's application folder.
    const char* file;
    //! Puts the damaged file at `path`; false when it could not.
    std::function<bool(const QString& path)> make;
    const char* reason;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

//! The message of a refused catalogue, up to its path.
const QString kCatalogueMessage = QStringLiteral(
    "The compressor selection is not available: The compressor-selection server cannot read its catalogue "
    "selection_catalogue.json: catalogue ");
//! The message of a refused fluid file, up to its path.
const QString kFluidMessage = QStringLiteral("The fluid properties are not available: The fluid file ");

//! Far beyond what a recursive parser survives on the stack.
const Damage kDeepCatalogue = {"CatalogueNested200000Deep", kCatalogue,
                               [](const QString& path) { return write_file(path, QByteArray(kDeepNesting, '[')); },
                               ": offset 64: lists and objects nested deeper than 64 levels"};

const Damage kDamages[] = {
    {"TruncatedCatalogue", kCatalogue, [](const QString& path) { return write_truncated_copy(path, kCatalogue); },
     ": offset "},
    {"CatalogueIsAFolder", kCatalogue, [](const QString& path) { return QDir().mkdir(path); }, ": is a folder"},
    {"CatalogueIsAPipe", kCatalogue,
     [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
     ": is not a regular file (a pipe, device or socket)"},
    {"CatalogueNested65Deep", kCatalogue,
     [](const QString& path) {
         return write_file(path, QByteArray(kFirstRefusedNesting, '[') + QByteArray(kFirstRefusedNesting, ']'));
     },
     ": offset 64: lists and objects nested deeper than 64 levels"},
    kDeepCatalogue,
    {"CatalogueOverTheSizeLimit", kCatalogue,
     [](const QString& path) { return write_sparse_file(path, kMaxCatalogue_bytes + 1); },
     ": is too large: 67108865 bytes, at most 67108864"},
    {"TruncatedFluidFile", kFluidFile, [](const QString& path) { return write_truncated_copy(path, kFluidFile); },
     " is damaged or is no fluid file: the fluid library refuses its content."},
};

class DamagedFileStart : public testing::TestWithParam<Damage> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(home_.isValid());
        const QString damaged = QLatin1String(GetParam().file);
        for (const char* name : kLinkedFiles) {
            if (damaged == QLatin1String(name))
                continue;
            if (damaged.startsWith(QLatin1String(name) + QLatin1Char('/'))) {
                // The damaged file's folder holds nothing else.
                ASSERT_TRUE(QDir().mkdir(in_folder(name))) << name;
                continue;
            }
            ASSERT_TRUE(QFile::link(application_file(name), in_folder(name))) << name;
        }
        for (const char* name : kCopiedFiles) {
            ASSERT_TRUE(QFile::copy(application_file(name), in_folder(name))) << name;
        }
        ASSERT_TRUE(GetParam().make(in_folder(GetParam().file))) << GetParam().file;
    }

    //! `name` in the test's application folder, as the programs see it.
    QString in_folder(const char* name) const
    {
        return QDir(QDir(folder_.path()).canonicalPath()).filePath(QLatin1String(name));
    }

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
        EXPECT_TRUE(child.waitForFinished(kProgramEnd_ms)) << program << " did not end";
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << program << " crashed:\n" << output.toStdString();
        exit_code = child.exitCode();
        return output;
    }

    QTemporaryDir folder_;
    QTemporaryDir home_;
};

TEST_P(DamagedFileStart, TheProgramStartsAndNamesTheFileWithWhyItIsRefused)
{
    const Damage& damage = GetParam();
    const bool catalogue = QLatin1String(damage.file) == QLatin1String(kCatalogue);
    const QString message =
        (catalogue ? kCatalogueMessage : kFluidMessage) + in_folder(damage.file) + QLatin1String(damage.reason);
    int exit_code = -1;
    const QString output = run("glacimo_start_driver", {}, exit_code);
    EXPECT_EQ(exit_code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("\nstarted\n"))) << output.toStdString();
    EXPECT_TRUE(output.contains(message)) << "expected: " << message.toStdString() << "\n" << output.toStdString();
    EXPECT_FALSE(output.contains(QLatin1String("Unspecified error"))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileStart, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

class DamagedCatalogueSolverStart : public DamagedFileStart {};

TEST_P(DamagedCatalogueSolverStart, TheSolverExampleRunsToItsEnd)
{
    int exit_code = -1;
    const QString output = run("glacimo-solver-example", {QStringLiteral("1")}, exit_code);
    EXPECT_TRUE(output.contains(QLatin1String("Calculate: status"))) << output.toStdString();
    EXPECT_EQ(exit_code, 1) << "the design point's catalogue products are unknown:\n" << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DamagedCatalogueSolverStart, testing::Values(kDeepCatalogue),
                         [](const testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

} // namespace
