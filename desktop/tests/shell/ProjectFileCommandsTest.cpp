// Open and Save through the main window as a user meets them: Save asks
// before replacing any existing file, writes exactly the project's keys and
// says when it failed; Open refuses files it cannot read and leaves the
// project shown, and a file it reads gives every input either its own value
// or the factory value, naming the latter; the selection server's failure
// reaches the message list and the log.

#include "MainWindowFixture.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "pages/FileDialogs.h"
#include "shell/QMainWindowUtilities.h"
#include "pages/WelcomeWidget.h"
#include "shell/services/ProjectFiles.h"
#include "shell/services/WidgetSettings.h"

#include "support/DebugMessages.h"
#include "support/QStringPrinter.h"

#include <comshim/Testing.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTreeWidget>

#include <cmath>

#include <sys/stat.h>

namespace {

// Runs the main window's Open, Save, New and Calculate actions and checks the files, the form, the
// message list and the status bar afterwards. Hooks stand in for the file dialog and the message
// box: save_as() and open() put a path into chosen and trigger the action, the dialog hook hands
// that path back, and the box hook records the question and returns answer_yes. The files are real
// ones in a temporary folder, and several tests edit the saved text before opening it. Calling
// resetMessages() before an open keeps earlier messages out of the count.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates first, so nothing of a longer earlier file is left behind the new bytes. A failed open
// and a short write both return false; callers assert the result, since a half-written input would
// test something else.
bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

//! Every key of an INI file, "group/key".
QStringList keys_of(const QString& path)
{
    // Reads through QSettings, so two files compare by the keys a reader finds in them and not by
    // their layout. The list is sorted to make a plain comparison of two files independent of key
    // order.
    QSettings file(path, QSettings::IniFormat);
    QStringList keys = file.allKeys();
    keys.sort();
    return keys;
}

// Each test gets a fixture of its own, so the folder, the chosen path, the answer and the recorded
// boxes start afresh. Within one test they accumulate, and a test that counts boxes for one step
// clears them first.
class ProjectFileCommands : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(files.isValid());
        // Whatever kind of dialog is asked for, and whatever it would suggest, the answer is the
        // path in chosen at the moment of the call.
        glacimo::shell::set_file_dialog_hook(
            [this](glacimo::shell::FileDialogKind, const QString&, const QString&, const QString&) { return chosen; });
        // The answer is read when the box comes up, not when the hook is set, so a test can accept
        // one save and refuse the next by changing answer_yes in between.
        glacimo::shell::set_message_box_hook(
            [this](glacimo::shell::BoxKind, const QString& title, const QString& text) {
                boxes << title;
                box_texts << text;
                return answer_yes;
            });
    }

    void TearDown() override
    {
        // This hook captures the fixture; left in place, a dialog in a later test would call into
        // a destroyed object.
        glacimo::shell::set_file_dialog_hook({});
        MainWindowTest::TearDown();
    }

    //! The window on the standard booster, as a user sets it up.
    MainWindow& build_booster()
    {
        MainWindow& w = build();
        w.ui->page_welcome->select_system_type(STANDARD_BOOSTER);
        delay_ms(20);
        return w;
    }

    // The name counts as typed by the user: it may lack the suffix, and the file that results can
    // therefore have another name than the one passed. It has to be in chosen before the trigger,
    // because the dialog hook reads it from there.
    void save_as(MainWindow& w, const QString& name)
    {
        chosen = name;
        w.ui->actionSave->trigger();
    }

    void open(MainWindow& w, const QString& name)
    {
        chosen = name;
        w.ui->actionOpen->trigger();
    }

    // Reads the list from the live window, so it must not be called after window.reset().
    QStringList messages() const { return message_texts(*window->ui->treeWidget_messages); }

    QTemporaryDir files;
    QString chosen;
    bool answer_yes = true;
    QStringList box_texts;
};

// In the table below the question is expected exactly where the file exists, and replaced then
// equals the answer. The new file is written although answer_yes is false, because nobody is
// asked.
struct ReplaceCase {
    const char* name;
    const char* typed; //!< what the user typed in the dialog
    bool exists;       //!< whether "store.wenlo" exists before
    bool answer_yes;   //!< the answer to the question, if asked
    bool asked;
    bool replaced; //!< the file holds the new project afterwards
};

TEST_F(ProjectFileCommands, SaveAsksBeforeReplacingAnExistingFileWhateverWasTyped)
{
    const ReplaceCase cases[] = {
        {"typed without the suffix, replace refused", "store", true, false, true, false},
        {"typed without the suffix, replace accepted", "store", true, true, true, true},
        {"typed with the suffix, replace refused", "store.wenlo", true, false, true, false},
        {"typed in capitals, replace refused", "store.WENLO", true, false, true, false},
        {"a new file", "store", false, false, false, true},
    };
    MainWindow& w = build_booster();
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A suffix typed in capitals is kept, while a name without one gets ".wenlo". The
        // comparison is case-sensitive: "store" and "store.wenlo" both lead to store.wenlo,
        // "store.WENLO" to itself.
        const QString stored = files.filePath(QString::fromLatin1(c.typed).endsWith(QLatin1String("WENLO"))
                                                  ? QStringLiteral("store.WENLO")
                                                  : QStringLiteral("store.wenlo"));
        // Every case starts without the file, so the staging save of the older project meets
        // nothing to replace and the cases do not depend on their order.
        QFile::remove(stored);
        if (c.exists) {
            w.projectInfo.name = QStringLiteral("Older project");
            answer_yes = true;
            save_as(w, stored);
            ASSERT_TRUE(QFile::exists(stored));
        }
        // Kept for the refused cases: comparing the name alone would miss a file that was
        // rewritten with other contents under the same project name.
        const QByteArray before = file_bytes(stored);
        // Cleared after the staging save, so the count below covers only the save under test.
        // box_texts is not cleared, hence the check on its last entry.
        boxes.clear();
        w.projectInfo.name = QStringLiteral("Newer project");
        answer_yes = c.answer_yes;
        save_as(w, files.filePath(QString::fromLatin1(c.typed)));
        EXPECT_EQ(boxes.size(), c.asked ? 1 : 0) << boxes.join(QStringLiteral(", ")).toStdString();
        if (c.asked) {
            EXPECT_EQ(boxes.value(0), QStringLiteral("Save project file"));
            // The question has to name the file really at stake: for a typed "store" that is the
            // full path ending in store.wenlo.
            EXPECT_TRUE(box_texts.last().contains(stored)) << box_texts.last().toStdString();
        }
        const QString name =
            QSettings(stored, QSettings::IniFormat).value(QStringLiteral("ProjectInformation/name")).toString();
        EXPECT_EQ(name, c.replaced ? QStringLiteral("Newer project") : QStringLiteral("Older project"));
        if (!c.replaced) {
            EXPECT_EQ(file_bytes(stored), before) << "not a byte changed";
        }
    }
}

TEST_F(ProjectFileCommands, SaveWritesExactlyTheProjectsKeysAndSaysWhetherItWorked)
{
    MainWindow& w = build_booster();
    save_as(w, files.filePath(QStringLiteral("fresh.wenlo")));
    const QStringList fresh_keys = keys_of(files.filePath(QStringLiteral("fresh.wenlo")));
    // The fresh file's keys are the yardstick for the second save. The lower bound keeps two
    // nearly empty files from passing as equal.
    ASSERT_GT(fresh_keys.size(), 60);
    EXPECT_TRUE(w.statusBar()->currentMessage().contains(QStringLiteral("fresh.wenlo")))
        << w.statusBar()->currentMessage().toStdString();

    // A file of the same name with keys another program, or an older
    // project, put there; one of its lines the settings store cannot parse.
    const QString target = files.filePath(QStringLiteral("foreign.wenlo"));
    // The stale key doubleSpinBox_gone sits in a group the project itself writes, so dropping
    // unknown groups alone would not remove it. The [Broken line lacks its closing bracket. As the
    // file exists, the save relies on answer_yes still being true.
    ASSERT_TRUE(write_bytes(target, QByteArrayLiteral("[Foreign]\nkey=1\n"
                                                      "[tab_basic_input]\ndoubleSpinBox_gone=3\n"
                                                      "[ProjectInformation]\nname=Someone else\n"
                                                      "[Broken\n=no key\n")));
    w.utilities->resetMessages();
    // Counted after the reset and compared with the count after the save: trouble in parsing the
    // old contents must not be reported, since those contents are replaced anyway.
    const int before = messages().size();
    save_as(w, target);
    EXPECT_EQ(keys_of(target), fresh_keys);
    EXPECT_EQ(messages().size(), before) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.statusBar()->currentMessage().contains(QStringLiteral("foreign.wenlo")));

    // A save that cannot reach the disk says why, in front of the user, and
    // leaves no file behind.
    QFile blocker(files.filePath(QStringLiteral("not_a_folder")));
    // A regular file stands where the path needs a folder, so nothing can be created beneath it.
    // Unlike a folder without write permission, this also stops a user with administrator rights.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    save_as(w, files.filePath(QStringLiteral("not_a_folder/store")));
    const QStringList failed = messages().filter(QStringLiteral("not_a_folder/store.wenlo"));
    ASSERT_EQ(failed.size(), 1) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(failed[0].startsWith(QStringLiteral("The project could not be saved as "))) << failed[0].toStdString();
    // The prefix has 34 characters; with a path of n characters the message must have at least n +
    // 38, which leaves room for a separator and some text after the name.
    EXPECT_GT(failed[0].size(), QStringLiteral("The project could not be saved as ").size() +
                                    files.filePath(QStringLiteral("not_a_folder/store.wenlo")).size() + 3)
        << "the reason follows the name";
    EXPECT_EQ(w.utilities->worstLevel(), 3);
    EXPECT_EQ(w.ui->tabWidget_centre->currentWidget(), w.ui->tab_messages);
}

//! What stands at the path of a file that cannot be read.
enum class Unreadable {
    bytes,  //!< a file of these bytes
    folder, //!< a folder
    pipe,   //!< a pipe no one writes into: opening it would wait for ever
    sparse, //!< a sparse file of 1 GiB
};

struct UnreadableCase {
    const char* name;
    QByteArray contents; //!< the bytes of Unreadable::bytes
    Unreadable kind;
    const char* reason; //!< a part of the message
};

// The project is set up once, before the loop, and never restored. Each case therefore also shows
// that none of the refusals before it changed the name, the temperature or the system type.
TEST_F(ProjectFileCommands, AFileThatCannotBeReadLeavesTheProjectAndSaysWhy)
{
    QByteArray random(4096, '\0');
    // The fixed seed yields the same 4096 bytes on every run, so a failing case can be repeated.
    QRandomGenerator generator(34);
    for (char& byte : random)
        byte = static_cast<char>(generator.bounded(256));
    // The header is one of a real project and the name alone fills the limit, so the whole file
    // exceeds it by the length of the other lines. Its size is then the reason to refuse it, not a
    // missing header.
    QByteArray huge("[Header]\nidentification=Glacimo_b2e89fdc-b08c-11ea-b3de-0242ac130004\n"
                    "version_number=1.4.2\n[ProjectInformation]\nname=");
    huge.append(QByteArray(kMaxProjectFileBytes, 'x'));
    huge.append('\n');
    const UnreadableCase cases[] = {
        {"empty", QByteArray(), Unreadable::bytes, "is not a project file"},
        {"random bytes", random, Unreadable::bytes, ""},
        {"all zeros", QByteArray(4096, '\0'), Unreadable::bytes, ""},
        {"no header", QByteArrayLiteral("[ProjectInformation]\nname=Other\n"), Unreadable::bytes,
         "is not a project file"},
        {"another program's header",
         QByteArrayLiteral("[Header]\nidentification=Other_b2e89fdc\n[ProjectInformation]\nname=Other\n"),
         Unreadable::bytes, "is not a project file"},
        {"larger than a project can be", huge, Unreadable::bytes, "too large"},
        {"a folder", QByteArray(), Unreadable::folder, "cannot be opened: it is a folder"},
        {"a pipe", QByteArray(), Unreadable::pipe, "cannot be opened: it is no regular file"},
        {"a sparse file of 1 GiB", QByteArray(), Unreadable::sparse, "too large for a project file (1024.0 MB"},
    };
    MainWindow& w = build_booster();
    // 35 °C, held as 308.15 K, and the name "Kept" occur in none of the files below, so finding
    // them after an open means the form was left alone.
    w.ui->doubleSpinBox_Tambient->setValueSI(273.15 + 35.0);
    w.projectInfo.name = QStringLiteral("Kept");
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.filePath(QStringLiteral("case.wenlo"));
        // All cases share one path, and the one before may have left a file, a pipe or a folder
        // there. The first call removes files and pipes, the second a folder; mkfifo would fail on
        // a path that still exists.
        QFile::remove(path);
        QDir(path).removeRecursively();
        switch (c.kind) {
        case Unreadable::bytes: ASSERT_TRUE(write_bytes(path, c.contents)); break;
        case Unreadable::folder: ASSERT_TRUE(QDir().mkpath(path)); break;
        case Unreadable::pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
        case Unreadable::sparse:
            // Extending an empty file writes no data, so the gigabyte costs hardly any disk space
            // where the file system supports holes. 2^30 bytes divided by 1048576 give the 1024.0
            // MB expected in the message.
            ASSERT_TRUE(write_bytes(path, QByteArray()));
            ASSERT_TRUE(QFile::resize(path, qint64{1} << 30));
            break;
        }
        w.utilities->resetMessages();
        // The case before left the messages tab in front. Without going back to the first tab, the
        // last check of the loop could pass though this open had not raised it.
        w.ui->tabWidget_centre->setCurrentIndex(0);
        open(w, path);
        EXPECT_EQ(w.projectInfo.name, QStringLiteral("Kept"));
        EXPECT_NEAR(w.ui->doubleSpinBox_Tambient->valueSI(), 273.15 + 35.0, 1e-6);
        EXPECT_EQ(w.current_system_type(), STANDARD_BOOSTER);
        EXPECT_EQ(w.ui->stackedWidget->currentWidget(), w.ui->page_main);
        const QStringList said = messages().filter(QStringLiteral("The project file could not be opened."));
        ASSERT_EQ(said.size(), 1) << messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(said[0].contains(QLatin1String(c.reason))) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(path)) << said[0].toStdString();
        EXPECT_EQ(w.ui->tabWidget_centre->currentWidget(), w.ui->tab_messages);
    }
    QDir(files.filePath(QStringLiteral("case.wenlo"))).removeRecursively();
}

TEST_F(ProjectFileCommands, ATruncatedProjectTakesFactoryValuesNotThoseOfTheProjectBefore)
{
    MainWindow& w = build_booster();
    // Read before anything is changed; later the form holds the values of A or B and the factory
    // ones could no longer be taken from it.
    const double factory_Tambient = w.ui->doubleSpinBox_Tambient->valueSI();
    const double factory_price = w.ui->doubleSpinBox_seasonal_electricity_price->value();
    // Project A, then project B with other values; B is cut short before
    // its basic and other inputs.
    w.ui->doubleSpinBox_Tambient->setValueSI(273.15 + 35.0);
    // Not reset before B is saved, so both projects carry the raised price and the factory price
    // cannot come from either file.
    w.ui->doubleSpinBox_seasonal_electricity_price->setValue(factory_price + 0.1);
    w.projectInfo.name = QStringLiteral("A");
    save_as(w, files.filePath(QStringLiteral("a.wenlo")));
    w.ui->doubleSpinBox_Tambient->setValueSI(273.15 + 20.0);
    w.projectInfo.name = QStringLiteral("B");
    save_as(w, files.filePath(QStringLiteral("b.wenlo")));
    const QByteArray whole = file_bytes(files.filePath(QStringLiteral("b.wenlo")));
    // Everything from this group's heading to the end of the file is dropped. The project name is
    // stored ahead of it and survives, which is why the open below still has to show "B".
    const int cut = whole.indexOf("[tab_basic_input]");
    ASSERT_GT(cut, 0);
    ASSERT_TRUE(write_bytes(files.filePath(QStringLiteral("b.wenlo")), whole.left(cut)));

    // A is opened first to put its values on the form: an input that B no longer holds and that
    // the open fails to reset would still show A's 308.15 K.
    open(w, files.filePath(QStringLiteral("a.wenlo")));
    ASSERT_NEAR(w.ui->doubleSpinBox_Tambient->valueSI(), 273.15 + 35.0, 1e-6);
    w.utilities->resetMessages();
    open(w, files.filePath(QStringLiteral("b.wenlo")));
    EXPECT_EQ(w.projectInfo.name, QStringLiteral("B"));
    EXPECT_NEAR(w.ui->doubleSpinBox_Tambient->valueSI(), factory_Tambient, 1e-6);
    EXPECT_DOUBLE_EQ(w.ui->doubleSpinBox_seasonal_electricity_price->value(), factory_price);
    const QStringList said = messages().filter(QStringLiteral("was opened; these inputs have their default values"));
    ASSERT_EQ(said.size(), 1) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("\"Max. ambient temperature\""))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("\"Electricity price\""))) << said[0].toStdString();
    // The name was read from the file, so it must not be listed among the inputs that fell back to
    // a default.
    EXPECT_FALSE(said[0].contains(QStringLiteral("ProjectInformation/name")));
    EXPECT_EQ(w.ui->tabWidget_centre->currentWidget(), w.ui->tab_messages);
    // The boxes were never cleared in this test, so this covers both saves, each to a new name,
    // and both opens.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(", ")).toStdString();
}

// The key serves three ends: it finds the line to overwrite, indexes the recorded factory values
// and, after its slash, names the widget to read. The stored text goes into the file without any
// escaping.
struct FieldCase {
    const char* key;     //!< "group/key" of the project file
    QString stored;      //!< the text put there (written as it stands)
    const char* caption; //!< the input's name as the form shows it
};

//! Values no input can take, all in one project whose other values are
//! those of the project shown before: each input takes its factory value
//! (never the value shown before), the open names it by its caption, and
//! the close writes that value back.
TEST_F(ProjectFileCommands, ValuesNoInputCanTakeAreNamedAndTakeTheirFactoryValue)
{
    const FieldCase cases[] = {
        {"tab_basic_input/doubleSpinBox_Tambient", QStringLiteral("nan"), "Max. ambient temperature"},
        {"tab_basic_input/doubleSpinBox_capacity_mt", QStringLiteral("inf"), "MT cooling capacity"},
        {"tab_basic_input/doubleSpinBox_capacity_lt", QStringLiteral("-1e300"), "LT cooling capacity"},
        {"tab_basic_input/doubleSpinBox_capacity_ac", QStringLiteral("1e300"), "AC cooling capacity"},
        {"tab_basic_input/doubleSpinBox_Tevap_mt", QStringLiteral("lots"), "MT evaporator temperature"},
        {"groupBox_seasonal_location/comboBox_seasonal", QStringLiteral("-1"), "City for weather data"},
        {"tab_other_input/lineEdit_seasonal_electricity_price", QString(40000, QLatin1Char('E')), "Electricity price"},
        {"tab_advanced_input/checkBox_heat_reclaim", QStringLiteral("maybe"), "Heat reclaim refrigerant outlet T"},
        {"CompressorSelection/mt_compressor_ids", QStringLiteral("999999"), "Compressors of the MT stage"},
    };
    MainWindow& w = build_booster();
    Ui_MainWindow& ui = *w.ui;
    QMap<QString, QVariant> factory;
    // Gives the present state of an input by its key. The compressor ids have no single widget to
    // read, so their number stands for them: two selections of equal length count as the same.
    const auto shown = [&ui](const QString& key) -> QVariant {
        const QString name = key.section(QLatin1Char('/'), 1);
        if (name == QLatin1String("mt_compressor_ids")) {
            QVector<long> ids;
            ui.widget_compressor_selection_mt->getProductIds(ids);
            return QVariant::fromValue(ids.size());
        }
        return widget_value(ui.centralwidget->findChild<QWidget*>(name));
    };
    // Has to run before the setters below, while the form still shows the factory state.
    for (const FieldCase& c : cases)
        factory[QLatin1String(c.key)] = shown(QLatin1String(c.key));

    // The project shown before: every one of these inputs off its factory value.
    ui.doubleSpinBox_Tambient->setValueSI(273.15 + 35.0);
    ui.doubleSpinBox_capacity_mt->setValueSI(77e3);
    ui.doubleSpinBox_capacity_lt->setValueSI(7e3);
    ui.doubleSpinBox_capacity_ac->setValueSI(9e3);
    ui.doubleSpinBox_Tevap_mt->setValue(ui.doubleSpinBox_Tevap_mt->value() + 2.0);
    ui.comboBox_seasonal->setCurrentIndex(5);
    ui.lineEdit_seasonal_electricity_price->setText(QStringLiteral("GBP"));
    ui.checkBox_heat_reclaim->setChecked(!ui.checkBox_heat_reclaim->isChecked());
    // The same id given twice means two entries in the selection, so the count that shown()
    // returns becomes 2.
    ASSERT_TRUE(w.compressorTables.at(CSOLVER_STAGE_MT)->setSelectedProductIds({1021, 1021}));
    delay_ms(20);
    save_as(w, files.filePath(QStringLiteral("before.wenlo")));
    // Guards the test itself: an input that still had its factory value here could not show later
    // whether it was reset or merely left as it was.
    for (const FieldCase& c : cases)
        ASSERT_NE(shown(QLatin1String(c.key)), factory[QLatin1String(c.key)]) << c.key;

    const QString path = files.filePath(QStringLiteral("bad.wenlo"));
    ASSERT_TRUE(QFile::copy(files.filePath(QStringLiteral("before.wenlo")), path));
    QByteArray text = file_bytes(path);
    for (const FieldCase& c : cases) {
        const QByteArray key = QByteArray(c.key).mid(QByteArray(c.key).indexOf('/') + 1);
        // The newline before and the equals sign after the name make it match a whole key, not the
        // tail of a longer one. The index found is that of the newline.
        const int line = text.indexOf("\n" + key + "=");
        ASSERT_GT(line, 0) << c.key;
        const int end = text.indexOf('\n', line + 1);
        // Both newlines stay in place: with line at 10 and end at 30, the 19 characters from 11 to
        // 29 are replaced.
        text.replace(line + 1, end - line - 1, key + "=" + c.stored.toUtf8());
    }
    ASSERT_TRUE(write_bytes(path, text));

    w.utilities->resetMessages();
    open(w, path);
    const QStringList said = messages().filter(QStringLiteral("these inputs have their default values"));
    ASSERT_EQ(said.size(), 1) << messages().join(QLatin1Char('\n')).toStdString();
    for (const FieldCase& c : cases) {
        // Shortened because the electricity price row stores 40000 characters.
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored.left(20).toStdString());
        EXPECT_EQ(shown(QLatin1String(c.key)), factory[QLatin1String(c.key)]);
        EXPECT_TRUE(said[0].contains(QLatin1Char('"') + QLatin1String(c.caption) + QLatin1Char('"')))
            << said[0].left(600).toStdString();
    }
    EXPECT_TRUE(std::isfinite(ui.doubleSpinBox_Tambient->value()));

    // What the close writes is what the form shows, never a NaN turned into
    // the maximum.
    w.close();
    // Read only after close(), which is what writes this file.
    const double written = QSettings(user_file("_proj"), QSettings::IniFormat)
                               .value(QStringLiteral("tab_basic_input/doubleSpinBox_Tambient"))
                               .toDouble();
    EXPECT_DOUBLE_EQ(written, factory[QStringLiteral("tab_basic_input/doubleSpinBox_Tambient")].toDouble());
}

TEST_F(ProjectFileCommands, AProjectSavedTodayOpensWithItsValuesAndNoMessage)
{
    MainWindow& w = build();
    w.ui->page_welcome->select_system_type(BOOSTER_PARALLEL);
    w.set_current_unit_system(ORVEK::Units::IMPERIAL);
    w.ui->doubleSpinBox_Tambient->setValueSI(273.15 + 33.0);
    w.ui->comboBox_seasonal->setCurrentIndex(7);
    // The details contain a line break, which an INI entry can hold only in escaped form; the last
    // check of the test shows that it comes back as a real one.
    w.projectInfo = {QStringLiteral("Store"), QStringLiteral("Customer"), QStringLiteral("two\nlines")};
    save_as(w, files.filePath(QStringLiteral("today.wenlo")));
    // From here to the open, system type, units and project information are all moved away from
    // what was saved, so the values checked below have to come from the file.
    w.ui->actionNew->trigger();
    w.ui->page_welcome->select_system_type(STANDARD_BOOSTER);
    w.set_current_unit_system(ORVEK::Units::METRIC);
    w.projectInfo = {};
    w.utilities->resetMessages();
    open(w, files.filePath(QStringLiteral("today.wenlo")));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.current_system_type(), BOOSTER_PARALLEL);
    // The project was saved in imperial units, where 33 °C is 91.4 °F. The tolerance of 0.01 K
    // leaves room for rounding in that conversion.
    EXPECT_NEAR(w.ui->doubleSpinBox_Tambient->valueSI(), 273.15 + 33.0, 0.01);
    EXPECT_EQ(w.ui->comboBox_seasonal->currentIndex(), 7);
    EXPECT_EQ(w.projectInfo.details, QStringLiteral("two\nlines"));
}

// The selection server that cannot be reached: the reason stands in the
// message list, also after a calculation request has cleared it, and in the
// log.
TEST_F(ProjectFileCommands, TheSelectionServersFailureReachesTheMessagesAndTheLog)
{
    // The client is shared by the whole process and has to be put back at the end. The checks in
    // this test are all EXPECT, so a failed one does not return early and skip that.
    const std::shared_ptr<QuarryLib::Wrapper> saved = QuarryLib::selection_client;
    DebugMessages log;
    // The server is missing only while the wrapper is constructed. It is registered again before
    // errorText() is read, so the reason must be one the wrapper kept from its construction.
    comshim::test_hooks::set_server_registered(false);
    QuarryLib::selection_client = std::make_shared<QuarryLib::Wrapper>();
    comshim::test_hooks::set_server_registered(true);
    const QString reason = QString::fromStdString(QuarryLib::selection_client->errorText());
    EXPECT_TRUE(reason.contains(QStringLiteral("libGlacimoSelectionServer.so"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("not registered"))) << reason.toStdString();

    // Built after the client was exchanged, because the message is expected as soon as the window
    // stands, before any calculation is asked for.
    MainWindow& w = build_booster();
    const QString expected = QStringLiteral("The compressor selection is not available: ") + reason;
    EXPECT_EQ(messages().count(expected), 1) << messages().join(QLatin1Char('\n')).toStdString();
    w.ui->actionCalculate->trigger();
    delay_ms(50);
    // A count of exactly one catches a message lost when the list is cleared as well as one added
    // a second time.
    EXPECT_EQ(messages().count(expected), 1) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(log.all().filter(QStringLiteral("QuarryLib: ") + reason).isEmpty())
        << log.all().join(QLatin1Char('\n')).toStdString();
    // The window goes first, while the client it was built with is still in place.
    window.reset();
    QuarryLib::selection_client = saved;
}

} // namespace

// A parallel compressors' share of 250 % in a project is no share: the open
// names it by its caption like any value no input can take, and the field
// keeps the configuration's share of 100 %.
TEST_F(ProjectFileCommands, AParallelShareAboveOneHundredPercentIsNamedOnOpening)
{
    MainWindow& w = build();
    w.ui->page_welcome->select_system_type(BOOSTER_PARALLEL);
    delay_ms(20);
    // Half a share, so that the 1.0 expected at the end cannot simply be the value shown before
    // the open.
    w.ui->doubleSpinBox_capacity_ac->setValueSI(0.5);
    const QString path = files.filePath(QStringLiteral("share.wenlo"));
    save_as(w, path);
    QByteArray text = file_bytes(path);
    const QByteArray key = "\ndoubleSpinBox_capacity_ac=";
    const int line = text.indexOf(key);
    ASSERT_GT(line, 0);
    const int end = text.indexOf('\n', line + 1);
    // Only the value is replaced. The key with its newline and equals sign has 27 characters: with
    // line at 100 the value starts at 127, and with end at 129 two characters make way for "250".
    text.replace(line + key.size(), end - line - key.size(), "250");
    ASSERT_TRUE(write_bytes(path, text));

    w.utilities->resetMessages();
    open(w, path);
    const QStringList said = messages().filter(QStringLiteral("values that cannot be used"));
    ASSERT_EQ(said.size(), 1) << messages().join(QLatin1Char('\n')).toStdString();
    // The caption has to follow the colon directly, so the share must be the first input named.
    EXPECT_TRUE(said[0].contains(QLatin1String("values that cannot be used: \"PC compressor share\"")))
        << said[0].toStdString();
    EXPECT_EQ(w.current_system_type(), BOOSTER_PARALLEL);
    EXPECT_DOUBLE_EQ(w.ui->doubleSpinBox_capacity_ac->valueSI(), 1.0);
}
