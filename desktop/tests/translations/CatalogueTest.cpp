// The shipped translation catalogues: complete for the program's sources,
// data texts kept as they are, the prose really translated, and the system
// descriptions and the report's disclaimer present in every language.

#include "TsCatalogue.h"

#include "support/QStringPrinter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QTranslator>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

// The compiled catalogue is looked for in a translations folder beside the running executable, so
// a QCoreApplication must exist before this is called.
QString qm_path(const QString& locale)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations/Glacimo_%1.qm").arg(locale);
}

//! The program's sources: every C++ file of the desktop folder but its tests
//! and benchmarks.
QStringList program_sources()
{
    const QDir root(QStringLiteral(GLACIMO_DESKTOP_SOURCE_DIR));
    QStringList files;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = root.relativeFilePath(file);
        // The prefix is tested on the path relative to the root, so just the two top-level folders
        // drop out: "tests/a.cpp" is skipped, while "gui/tests/a.cpp" would stay in the list.
        if (!relative.startsWith(QLatin1String("tests/")) && !relative.startsWith(QLatin1String("bench/")))
            files << file;
    }
    // The directory iterator promises no order; sorting gives lupdate the same list on each run.
    files.sort();
    return files;
}

QString describe(const TsMessage& m)
{
    // The three-argument arg() fills all markers in one pass, so a "%1" inside the source text is
    // not replaced by a later argument. ANewSourceTextIsFoundInEveryCatalogue matches the quoted
    // text followed by the type in brackets, so this layout must change together with that test.
    return QStringLiteral("[%1] \"%2\"%3")
        .arg(m.context, m.source.left(80), m.type.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m.type));
}

// Holds both forms of one locale's catalogue: the messages of the .ts file supply the keys, and
// the compiled .qm file supplies the texts that are judged. The translator is asked directly and
// is not installed in the application, so the locales cannot affect each other.
class CatalogueTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        messages_ = read_ts_file(shipped_ts_path(GetParam()));
        // read_ts_file reports a failure as an empty list. Without this stop the loops of some
        // tests would run over nothing and pass; a fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_FALSE(messages_.empty()) << shipped_ts_path(GetParam()).toStdString();
        translator_ = std::make_unique<QTranslator>();
        ASSERT_TRUE(translator_->load(qm_path(GetParam()))) << qm_path(GetParam()).toStdString();
    }

    QString translate(const TsMessage& m) const
    {
        // Context, source and comment together form the lookup key, so a message with a comment
        // has to pass it on. The byte arrays are temporaries that live until the end of this full
        // expression, which is long enough for the pointers taken from them. A key that the
        // compiled file lacks gives an empty string.
        return translator_->translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                      m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
    }

    std::vector<TsMessage> messages_;
    std::unique_ptr<QTranslator> translator_;
};

//! Runs lupdate over the program's sources (and `extra` files) into copies of
//! the shipped files: it adds every new source text as unfinished and marks
//! every vanished one. Returns "<file>: <message>" for every message that is
//! not finished afterwards, or the failure of the run.
QStringList lupdate_offenders(const QStringList& extra = {})
{
    // Deletes the folder with its contents on return, so it has to outlive both the lupdate run
    // and the reading of the copies.
    QTemporaryDir dir;
    if (!dir.isValid())
        return {QStringLiteral("no temporary folder")};
    QStringList copies;
    for (const QString& locale : shipped_locales()) {
        const QString copy = dir.filePath(QStringLiteral("Glacimo_%1.ts").arg(locale));
        if (!QFile::copy(shipped_ts_path(locale), copy))
            return {QStringLiteral("cannot copy ") + shipped_ts_path(locale)};
        // A copy takes over the permissions of its original; from a read-only source tree lupdate
        // could not write its results into it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies << copy;
    }
    QFile list(dir.filePath(QStringLiteral("sources.lst")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return {QStringLiteral("cannot write the list of sources")};
    // One path per line, handed over as "@file", which keeps the command line short however many
    // sources there are. The temporary stream flushes at the end of this statement, and the file
    // is closed before lupdate opens it.
    QTextStream(&list) << (program_sources() + extra).join(QLatin1Char('\n')) << '\n';
    list.close();

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(GLACIMO_LUPDATE),
                  QStringList{QLatin1Char('@') + list.fileName(), QStringLiteral("-I"),
                              QStringLiteral(GLACIMO_DESKTOP_SOURCE_DIR), QStringLiteral("-locations"),
                              QStringLiteral("none"), QStringLiteral("-ts")} +
                      copies);
    // The wait also returns false when the program could not be started, so a wrong path takes the
    // same way out as a timeout after two minutes. The merged channels put lupdate's error output
    // into the message.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return {QStringLiteral("lupdate failed: ") + QString::fromUtf8(lupdate.readAll())};

    QStringList offenders;
    for (const QString& copy : copies) {
        const auto messages = read_ts_file(copy);
        // An unreadable copy has no messages for the loop below to report, so it needs an entry of
        // its own.
        if (messages.empty())
            offenders << QStringLiteral("cannot read ") + copy;
        // A message that was already unfinished in the shipped file is listed too, not just what
        // this run has changed.
        for (const TsMessage& m : messages)
            if (!m.type.isEmpty())
                offenders << QFileInfo(copy).fileName() + QStringLiteral(": ") + describe(m);
    }
    return offenders;
}

TEST(LupdateCheck, SourcesAndCataloguesAgree)
{
    // A run that failed also leaves an entry, so an empty list means that lupdate ran and found
    // nothing open.
    const QStringList offenders = lupdate_offenders();
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

// The check itself: a source text that no catalogue knows is found in each.
TEST(LupdateCheck, ANewSourceTextIsFoundInEveryCatalogue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile source(dir.filePath(QStringLiteral("NewText.cpp")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly | QIODevice::Text));
    // lupdate scans the text of the file without compiling it, so the context and the source text
    // must stand here as literals.
    source.write(
        "#include <QtCore/QCoreApplication>\n"
        "QString f() { return QCoreApplication::translate(\"MainWindow\", \"A text no catalogue knows\"); }\n");
    source.close();
    const QStringList offenders = lupdate_offenders({source.fileName()});
    // One entry for each locale, three at present. The count holds only while the shipped
    // catalogues have no open message of their own; otherwise SourcesAndCataloguesAgree fails as
    // well.
    ASSERT_EQ(offenders.size(), shipped_locales().size()) << offenders.join(QLatin1Char('\n')).toStdString();
    for (const QString& offender : offenders)
        EXPECT_TRUE(offender.contains(QLatin1String("\"A text no catalogue knows\" (unfinished)")))
            << offender.toStdString();
}

// Quantity names, numbers, shortcuts and format patterns are read back by the
// program: a "0,7" or a translated "TEMPERATURE" would break what parses them.
// Every translated text keeps the place markers of its source.
TEST_P(CatalogueTest, DataTextsAndPlaceMarkersKeepTheirValue)
{
    int data_texts = 0;
    for (const TsMessage& m : messages_) {
        SCOPED_TRACE(describe(m).toStdString());
        const QString text = translate(m);
        EXPECT_FALSE(text.isEmpty()) << "missing in the compiled file";
        if (is_data_text(m.source)) {
            ++data_texts;
            EXPECT_EQ(text, m.source);
        }
        // The markers are compared as sorted lists, so a translation may reorder them: "%2 of %1"
        // matches "%1 of %2", but a dropped or doubled marker fails.
        EXPECT_EQ(place_markers(text), place_markers(m.source)) << text.toStdString();
    }
    // Guards the test itself: if is_data_text stopped matching, the equality check above would
    // never run and nothing would show it.
    EXPECT_GT(data_texts, 10);
}

TEST_P(CatalogueTest, SystemDescriptionsAndDisclaimerAreWritten)
{
    int descriptions = 0;
    int disclaimers = 0;
    for (const TsMessage& m : messages_) {
        SCOPED_TRACE(describe(m).toStdString());
        // The messages are picked by context and by words of their source text, so rewording those
        // sources means changing this selection too.
        const bool description = m.context == QLatin1String("QObject") &&
                                 m.source.contains(QLatin1String("system configuration")) &&
                                 m.source.contains(QLatin1String("paragraph."));
        const bool disclaimer =
            m.context == QLatin1String("PrintPreviewWidget") && m.source.contains(QLatin1String("<li>"));
        if (!description && !disclaimer)
            continue;
        const QString text = translate(m);
        if (description) {
            ++descriptions;
            // This holds for en_US as well: the English catalogue must also give a text of its own
            // here, unlike the disclaimer, which may equal its source in English.
            EXPECT_NE(text, m.source);
            EXPECT_FALSE(text.contains(QLatin1String("paragraph")));
            EXPECT_GT(text.size(), 200);
        } else {
            ++disclaimers;
            // Counting the tags in each language catches a translation that lost a list item or a
            // paragraph, even where its text differs from the source.
            EXPECT_EQ(text.count(QLatin1String("<li>")), 6) << text.toStdString();
            EXPECT_GE(text.count(QLatin1String("<p>")), 5) << text.toStdString();
            if (GetParam() != QLatin1String("en_US")) {
                EXPECT_NE(text, m.source);
            }
        }
    }
    // Exact counts, so that a text the selection no longer recognises fails the test instead of
    // going unchecked.
    EXPECT_EQ(descriptions, 10);
    EXPECT_EQ(disclaimers, 1);
}

// A copy of the English texts must not pass as a translation: in German and
// in French at least 95 % of the prose texts differ from their source.
TEST_P(CatalogueTest, ProseIsTranslated)
{
    if (GetParam() == QLatin1String("en_US"))
        GTEST_SKIP() << "English is the source language";
    int prose = 0;
    int differing = 0;
    QStringList same;
    for (const TsMessage& m : messages_) {
        if (!is_prose_text(m.source))
            continue;
        ++prose;
        if (translate(m) != m.source)
            ++differing;
        else
            same << describe(m);
    }
    // Must stop the test before the division by prose below; it also notices when is_prose_text
    // begins to reject ordinary texts.
    ASSERT_GT(prose, 400);
    // The figure the catalogues are judged by, printed for the record.
    const QString percent = QString::number(100.0 * differing / prose, 'f', 1);
    std::cout << GetParam().toStdString() << ": " << differing << " of " << prose
              << " prose texts differ from English (" << percent.toStdString() << " %)\n";
    // Whole-number arithmetic keeps the limit exact: of 500 texts, 475 give 47500 >= 47500 and
    // pass, 474 give 47400 and fail. The printed figure is rounded, so a share of 94.96 % reads
    // 95.0 and still fails.
    EXPECT_GE(differing * 100, prose * 95) << differing << " of " << prose << " differ; the same:\n"
                                           << same.join(QLatin1Char('\n')).toStdString();
}

TEST(TextKinds, DataAndProseAreToldApart)
{
    struct Case {
        const char* text;
        bool data;
        bool prose;
    };
    // The two kinds exclude each other but do not cover everything: symbols, units and names such
    // as "T_gc" are neither, and the catalogue tests then check just their presence and their
    // place markers.
    const Case cases[] = {
        {"TEMPERATURE_DIFFERENCE", true, false},
        {"NONE", true, false},
        {"0.7", true, false},
        {"Ctrl+Shift+P", true, false},
        {"F5", true, false},
        {"%L1x&nbsp;%2", true, false},
        {"%1 [%2]", true, false},
        {"T_gc", false, false},
        {"QVI 16NJ", false, false},
        {" EUR/kWh", false, false},
        {"Standard Booster", false, false},
        {"h-p Diagram", false, true},
        {"Gas cooler", false, true},
        {"No %1 results available, please check your calculation.", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_data_text(QString::fromUtf8(c.text)), c.data);
        EXPECT_EQ(is_prose_text(QString::fromUtf8(c.text)), c.prose);
    }
}

std::vector<QString> locale_params()
{
    const QStringList locales = shipped_locales();
    return {locales.begin(), locales.end()};
}

// The locale becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores only: "de_DE" fits, "de-DE" would not.
INSTANTIATE_TEST_SUITE_P(Locales, CatalogueTest, ::testing::ValuesIn(locale_params()),
                         [](const ::testing::TestParamInfo<QString>& param) { return param.param.toStdString(); });

} // namespace
