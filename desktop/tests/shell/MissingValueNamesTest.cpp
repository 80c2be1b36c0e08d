// The inputs a project file, or the settings of the last session, give no
// value for, named in the Messages as the window shows them, in English and
// German: a file that keeps only its header and the standard booster names
// every other input, each once (an input stored under two keys, a price and
// its currency, among them), the other configurations by their menu texts
// without the access key's marker; at start as on opening.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "shell/FieldNames.h"
#include "shell/QMainWindowUtilities.h"

#include "support/QStringPrinter.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>

#include <string>

namespace {

using namespace window_driving;

//! The configuration the files keep, and one whose menu text has its
//! access key inside a word ("Tavrin &QVI ECO").
const char* const kKept = "MenuActions/STANDARD_BOOSTER";
const char* const kOther = "TAVRIN_QVI_ECO";

//! Leaves of the settings file at `path` its header and the standard
//! booster chosen; the keys it took out.
QStringList keep_header_and_configuration(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    QStringList removed;
    for (const QString& key : file.allKeys())
        if (!key.startsWith(QLatin1String("Header/")) && key != QLatin1String(kKept)) {
            file.remove(key);
            removed << key;
        }
    return removed;
}

//! The names a message quotes.
QStringList quoted_names(const QString& text)
{
    QStringList names;
    QRegularExpressionMatchIterator found = QRegularExpression(QStringLiteral("\"([^\"]*)\"")).globalMatch(text);
    while (found.hasNext())
        names << found.next().captured(1);
    return names;
}

class MissingValueNames : public FileDialogWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    MainWindow& start_standard_booster()
    {
        MainWindow& w = start_shown();
        choose_language(w, GetParam());
        choose_configuration(w, "toolButton_standardbooster", STANDARD_BOOSTER);
        return w;
    }

    //! The other configuration as its menu shows it.
    QString other_configuration() const
    {
        const QAction* action = menu_action(*window->ui->menuCycles, kOther);
        return action != nullptr ? shown_menu_text(action->text()) : QString();
    }

    //! The message that names the other configuration; empty when none does.
    QString naming_message() const
    {
        const QStringList found = message_texts(*window->ui->treeWidget_messages)
                                      .filter(QLatin1Char('"') + other_configuration() + QLatin1Char('"'));
        return found.isEmpty() ? QString() : found.front();
    }

    //! Each input taken out of the file is named once, as the window shows
    //! it; two of them share a name, so that naming each once is tried.
    void expect_each_named_once(const QString& said, const QStringList& removed)
    {
        ASSERT_FALSE(said.isEmpty())
            << message_texts(*window->ui->treeWidget_messages).join(QLatin1Char('\n')).toStdString();
        QStringList shown;
        for (const QString& key : removed)
            shown << glacimo::shell::shown_input_name(*window, key);
        const int inputs = shown.size();
        shown.removeDuplicates();
        ASSERT_LT(shown.size(), inputs) << "no two keys of one input were taken out";

        QStringList names = quoted_names(said);
        for (QString name : names) {
            name.remove(QLatin1String("&&"));
            EXPECT_FALSE(name.contains(QLatin1Char('&'))) << name.toStdString();
            EXPECT_FALSE(name.contains(QLatin1String("doubleSpinBox"))) << name.toStdString();
        }
        const int named = names.size();
        names.removeDuplicates();
        EXPECT_EQ(names.size(), named) << "a name twice in: " << said.toStdString();
        EXPECT_GE(named, 10) << said.toStdString();
    }
};

TEST_P(MissingValueNames, AProjectOfItsHeaderAloneNamesEveryInputOnceAsShown)
{
    MainWindow& w = start_standard_booster();
    ASSERT_FALSE(HasFatalFailure());
    const QString path = save_as(w, QStringLiteral("header.wenlo"));
    const QStringList removed = keep_header_and_configuration(path);
    w.utilities->resetMessages();
    open(w, QStringLiteral("header.wenlo"));
    delay_ms(50);
    ASSERT_EQ(w.current_system_type(), STANDARD_BOOSTER);
    expect_each_named_once(naming_message(), removed);
    EXPECT_TRUE(naming_message().contains(path)) << naming_message().toStdString();
}

TEST_P(MissingValueNames, ASessionOfItsHeaderAloneNamesEveryInputOnceAtStart)
{
    {
        start_standard_booster();
        ASSERT_FALSE(HasFatalFailure());
        window->close();
        window.reset();
    }
    const QStringList removed = keep_header_and_configuration(user_file("_proj"));
    MainWindow& w = start_shown();
    ASSERT_EQ(w.current_language(), QLatin1String(GetParam()));
    ASSERT_EQ(w.current_system_type(), STANDARD_BOOSTER);
    expect_each_named_once(naming_message(), removed);
}

INSTANTIATE_TEST_SUITE_P(Languages, MissingValueNames, ::testing::Values("en_US", "de_DE"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                             return std::string(language.param).substr(0, 2);
                         });

} // namespace
