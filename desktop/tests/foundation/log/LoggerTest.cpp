/*
 * Runs the logger through Qt's own message macros and reads back what arrives in a log file and in
 * a text view. Each test calls init() with a file path, a view or both, logs, and compares the
 * lines after stripping the parts that vary from run to run. Where a view is read, the event loop
 * runs first. The logger is process-wide state, so the fixture shuts it down after each test.
 */
#include "foundation/log/Logger.h"

#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

QStringList file_lines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Lines as written: time stamp, type, message, then file, line and function.
const QRegularExpression line_pattern(QStringLiteral(
    "^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d (Debug:    |Warning:  |Critical: |Info:     )(.*) \\((.*):(\\d+), (.*)\\)$"));

// Reduces a line to its padded type and message, dropping the time stamp and the context. A line
// of the wrong form comes back with the prefix "unmatched: ", so the failing comparison shows the
// whole line.
QString message_of(const QString& line)
{
    const auto match = line_pattern.match(line);
    return match.hasMatch() ? match.captured(1) + match.captured(2) : "unmatched: " + line;
}

struct LoggerFixture : testing::Test {
    QTemporaryDir dir;
    // Members are initialised in declaration order, so this has to stay below `dir`, whose folder
    // it names.
    QString log_path = dir.filePath("log.txt");

    // Runs after the test body, when a view local to the test is already gone, and before `dir`
    // removes its folder.
    void TearDown() override { Logger::shutdown(); }
};

} // namespace

TEST_F(LoggerFixture, MessagesFromAnyThreadReachFileAndViewInOrder)
{
    {
        QFile old(log_path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept\n");
    }
    QPlainTextEdit view;
    Logger::init(nullptr, log_path, &view);

    qWarning("first on the GUI thread");
    std::thread worker([] {
        qWarning("from a worker: %d%%", 50);
        // The text goes in as an argument of "%s", so its "%2" is no format directive here; it has
        // to come out unchanged, as does the non-ASCII letter.
        qInfo("%s", "caf\u00e9 %2");
    });
    // Joining before the next message fixes the order of the lines that the test compares.
    worker.join();
    qDebug("last");
    QCoreApplication::processEvents();

    const QStringList expected{"Warning:  first on the GUI thread", "Warning:  from a worker: 50%",
                               QString::fromUtf8("Info:     caf\u00e9 %2"), "Debug:    last"};
    QStringList in_file = file_lines(log_path);
    // Four new lines after the one already there: init() appends to an existing file and does not
    // empty it.
    ASSERT_EQ(in_file.size(), 5);
    EXPECT_EQ(in_file.takeFirst(), "kept");
    // Each line keeps its line break, so the view shows an empty paragraph after it.
    QStringList in_view = view.toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(in_view.size(), 4);
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(message_of(in_file[i]), expected[i]);
        EXPECT_EQ(in_view[i], in_file[i]);
    }
}

TEST_F(LoggerFixture, SecondInitKeepsTheFirstFileAndShutdownStopsLogging)
{
    const QString second_path = dir.filePath("second.txt");
    Logger::init(nullptr, log_path, nullptr);
    // The second call has to leave the first file in use and must not even create its own, which
    // the last check of the test confirms.
    Logger::init(nullptr, second_path, nullptr);
    qWarning("while on");
    Logger::shutdown();
    qWarning("after shutdown (default output)");

    const QStringList lines = file_lines(log_path);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(message_of(lines[0]), "Warning:  while on");
    EXPECT_FALSE(QFile::exists(second_path));
}

TEST_F(LoggerFixture, ContextFileKeepsItsLastPartOnly)
{
    Logger::init(nullptr, log_path, nullptr);
    QMessageLogger("/home/build/src/calc/Worker.cpp", 42, "void Worker::run()").warning("with context");
    QMessageLogger().critical("without context");
    const QStringList lines = file_lines(log_path);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("Warning:  with context (Worker.cpp:42, void Worker::run())"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("Critical: without context (:0, )")) << lines[1].toStdString();
}

TEST_F(LoggerFixture, UnwritableFileLeavesTheViewWorking)
{
    // A folder cannot be opened as a file: its lines are lost, the view's are not.
    QPlainTextEdit view;
    Logger::init(nullptr, dir.path(), &view);
    qWarning("to the view only");
    QCoreApplication::processEvents();
    const QStringList in_view = view.toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(in_view.size(), 1);
    EXPECT_EQ(message_of(in_view[0]), "Warning:  to the view only");
}

TEST_F(LoggerFixture, ViewDeletedWithLinesPending)
{
    auto view = std::make_unique<QPlainTextEdit>();
    // The empty path leaves the view as the only target given.
    Logger::init(nullptr, QString(), view.get());
    qWarning("queued for a view that goes away");
    // Destroys the view between the logging and the event loop, so a delivery still pending must
    // not touch the deleted widget. The message after it covers logging with the view already
    // gone.
    view.reset();
    QCoreApplication::processEvents();
    qWarning("and one more");
    QCoreApplication::processEvents();
    SUCCEED();
}
