// The boxes a project brings with it, as users meet them: real message boxes
// (no hook answers in their place), found and answered by an event the test
// schedules, for projects the window opens with Ctrl+O and for the settings
// of the last session it starts with. A box about the values read comes once
// per cause, with the window on the screen and the progress of the read
// gone: nothing modal lies over it or blocks the window, which can be closed
// while it is shown. It names what was read: trigger points 1 K apart, equal
// or crossed with both values (a crossed pair keeps the factory values and
// is named in the Messages), or pressure limits that leave the manual high
// pressure no range. A question about a file of another version comes
// before the progress does.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/QMainWindowUtilities.h"

#include "support/QStringPrinter.h"

#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace window_driving;

//! A box as the test found it when it came.
struct SeenBox {
    QString title;
    QString text;
    //! The main window was on the screen.
    bool window_shown = false;
    //! Something modal other than the box lay over it and took its keys.
    bool modal_over_box = false;
    //! Something modal blocked the main window, whose close the window
    //! system then cannot ask for (the toolkit drops the request).
    bool window_blocked = false;
    //! A progress dialog of the window existed: it shows over the box once
    //! the read has taken a while, and waits for the read the box holds up.
    bool progress_alive = false;
};

//! What the watch does with a box it finds.
enum class Answer { Ok, CloseWindow };

//! Finds each message box the application shows from a timer the test
//! starts, and answers it as a user would: OK clicked, or, with the window
//! on the screen, the window closed while the box is up.
class BoxWatch {
public:
    explicit BoxWatch(Answer answer) : answer_(answer)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(kLookEvery_ms);
    }

    const std::vector<SeenBox>& seen() const { return seen_; }
    void forget() { seen_.clear(); }

    //! No message box is shown.
    static bool none_shown() { return shown_boxes().isEmpty(); }

private:
    //! How often the watch looks for a new box. Units: ms.
    static constexpr int kLookEvery_ms = 5;

    static QList<QMessageBox*> shown_boxes()
    {
        QList<QMessageBox*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
                boxes << box;
        return boxes;
    }

    static MainWindow* main_window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<MainWindow*>(widget))
                return window;
        return nullptr;
    }

    void look()
    {
        // Closing the window lets events run, and with them this timer.
        if (looking_)
            return;
        looking_ = true;
        for (QMessageBox* box : shown_boxes()) {
            if (std::any_of(answered_.cbegin(), answered_.cend(),
                            [box](const QPointer<QMessageBox>& done) { return done == box; }))
                continue;
            answered_.push_back(box);
            MainWindow* window = main_window();
            QWidget* modal = QApplication::activeModalWidget();
            SeenBox seen;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.window_shown = window != nullptr && window->isVisible();
            seen.modal_over_box = modal != nullptr && modal != box;
            seen.window_blocked = modal != nullptr;
            seen.progress_alive = window != nullptr && !window->findChildren<QProgressDialog*>().isEmpty();
            seen_.push_back(seen);
            if (answer_ == Answer::CloseWindow && seen.window_shown)
                window->close();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
        }
        looking_ = false;
    }

    Answer answer_;
    QTimer timer_;
    std::vector<SeenBox> seen_;
    std::vector<QPointer<QMessageBox>> answered_;
    bool looking_ = false;
};

//! The longest the test waits for the boxes of a read to come and go. A
//! bound for a hang only. Units: ms.
constexpr int kBoxesHang_ms = 120000;

//! What the project holds that the form names.
enum class Cause {
    //! The program's own project, the subcritical limit typed 1 K below the
    //! transcritical one (28 and 29 °C).
    ApartBy1K,
    //! The injection systems' law with the transcritical limit at 27 °C
    //! below a subcritical limit of 29 °C.
    Crossed,
    //! That law with both at 29 °C.
    Equal,
    //! The gas cooler's limit at 73 bar with a 60 bar margin.
    PressureLimits,
    //! A file of another version.
    OtherVersion,
};

struct ReadRow {
    const char* name;
    const char* locale;
    CSolverCycle cycle;
    Cause cause;
};

const DrivenConfiguration& configuration(CSolverCycle cycle)
{
    const auto& all = driven_configurations();
    return *std::find_if(all.cbegin(), all.cend(), [cycle](const DrivenConfiguration& c) { return c.cycle == cycle; });
}

//! A value as `field` shows it, in its display unit.
QString shown(const QDoubleSpinBox& field, double display_value)
{
    return field.textFromValue(display_value) + field.suffix();
}

//! Sets the keys of a settings file.
void edit(const QString& path, const std::vector<std::pair<const char*, QVariant>>& values)
{
    QSettings file(path, QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        ASSERT_TRUE(file.contains(QLatin1String(key))) << key;
        file.setValue(QLatin1String(key), value);
    }
}

//! The trigger points' keys and values the cause puts into a file.
std::vector<std::pair<const char*, QVariant>> cause_values(Cause cause)
{
    const char* const upper = "tab_advanced_input/doubleSpinBox_gas_cooler_Tmax_sub";
    const char* const transcritical = "tab_advanced_input/doubleSpinBox_gas_cooler_Tmin";
    const std::vector<std::pair<const char*, QVariant>> law = {
        {"tab_advanced_input/radioButton_ctrl_optCOP_tavrin", true},
        {"tab_advanced_input/radioButton_ctrl_optCOP", false}};
    std::vector<std::pair<const char*, QVariant>> values;
    switch (cause) {
    case Cause::ApartBy1K: values = {{upper, 28.0}, {transcritical, 29.0}}; break;
    case Cause::Crossed:
        values = law;
        values.insert(values.end(), {{upper, 29.0}, {transcritical, 27.0}});
        break;
    case Cause::Equal:
        values = law;
        values.insert(values.end(), {{upper, 29.0}, {transcritical, 29.0}});
        break;
    case Cause::PressureLimits:
        values = {{"tab_advanced_input/doubleSpinBox_pmax_gas_cooler", 73.0},
                  {"tab_advanced_input/doubleSpinBox_pmax_gas_cooler_delta", 60.0}};
        break;
    case Cause::OtherVersion: values = {{"Header/version_number", QStringLiteral("1.4.1")}}; break;
    }
    return values;
}

class ProjectReadBoxes : public FileDialogWindowTest, public ::testing::WithParamInterface<ReadRow> {
protected:
    void SetUp() override
    {
        FileDialogWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Real boxes: nothing answers in place of the user.
        glacimo::shell::set_message_box_hook({});
    }

    //! From the factory defaults, in the row's language: its configuration.
    MainWindow& start_row()
    {
        MainWindow& w = start_shown();
        choose_language(w, GetParam().locale);
        choose_configuration(w, configuration(GetParam().cycle).button, GetParam().cycle);
        return w;
    }

    //! Waits until the boxes have come and gone (and no file command runs).
    void boxes_answered(const BoxWatch& watch)
    {
        ASSERT_TRUE(
            wait_until([&] { return !watch.seen().empty() && BoxWatch::none_shown() && !window->fileCommandRunning; },
                       kBoxesHang_ms))
            << "no box came and went within " << kBoxesHang_ms / 1000 << " s";
        delay_ms(50);
    }

    //! The one box of the row: its title, with nothing over it and the
    //! window on the screen.
    void expect_one_box(const BoxWatch& watch, bool question)
    {
        const std::vector<SeenBox>& seen = watch.seen();
        QStringList titles;
        for (const SeenBox& box : seen)
            titles << box.title + QStringLiteral(": ") + box.text;
        ASSERT_EQ(seen.size(), 1u) << titles.join(QLatin1Char('\n')).toStdString();
        const SeenBox& box = seen.front();
        const QString title = GetParam().cause == Cause::OtherVersion
                                  ? QCoreApplication::translate("WENLOFile", "Version mismatch detected")
                              : GetParam().cause == Cause::PressureLimits
                                  ? QCoreApplication::translate("MainWindow", "Invalid Pressure Settings")
                                  : QCoreApplication::translate("MainWindow", "Invalid Temperature Settings");
        EXPECT_EQ(box.title, title);
        EXPECT_TRUE(box.window_shown) << "the box came before the window";
        EXPECT_FALSE(box.modal_over_box) << "something modal lies over the box";
        EXPECT_FALSE(box.progress_alive) << "a progress dialog waits to show over the box";
        if (!question) {
            EXPECT_FALSE(box.window_blocked) << "the box blocks the window, which cannot be closed";
        }
    }

    //! What the box says of the values read, and what the form keeps.
    void expect_named(const SeenBox& box)
    {
        Ui_MainWindow& ui = *window->ui;
        QDoubleSpinBoxUnits& upper = *ui.doubleSpinBox_gas_cooler_Tmax_sub;
        QDoubleSpinBoxUnits& transcritical = *ui.doubleSpinBox_gas_cooler_Tmin;
        const std::string text = box.text.toStdString();
        const auto names_both = [&] {
            EXPECT_TRUE(box.text.contains(ui.label_gas_cooler_Tmax_sub->text())) << text;
            EXPECT_TRUE(box.text.contains(ui.label_gas_cooler_Tmin->text())) << text;
        };
        switch (GetParam().cause) {
        case Cause::ApartBy1K:
            EXPECT_TRUE(box.text.contains(shown(upper, 28.0))) << text;
            EXPECT_TRUE(box.text.contains(shown(transcritical, 29.0))) << text;
            EXPECT_EQ(upper.text(), shown(upper, 28.0));
            EXPECT_EQ(transcritical.text(), shown(transcritical, 29.0));
            break;
        case Cause::Crossed: {
            names_both();
            EXPECT_TRUE(box.text.contains(shown(transcritical, 27.0))) << text;
            EXPECT_TRUE(box.text.contains(shown(upper, 29.0))) << text;
            // Neither value is taken, and the Messages name both.
            EXPECT_LT(upper.valueSI(), transcritical.valueSI());
            EXPECT_NE(transcritical.text(), shown(transcritical, 27.0));
            EXPECT_NE(upper.text(), shown(upper, 29.0));
            const QStringList said = message_texts(*ui.treeWidget_messages)
                                         .filter(ui.label_gas_cooler_Tmax_sub->text())
                                         .filter(ui.label_gas_cooler_Tmin->text());
            EXPECT_EQ(said.size(), 1) << message_texts(*ui.treeWidget_messages).join(QLatin1Char('\n')).toStdString();
            break;
        }
        case Cause::Equal:
            names_both();
            EXPECT_TRUE(box.text.contains(shown(upper, 29.0))) << text;
            EXPECT_EQ(upper.text(), shown(upper, 29.0));
            EXPECT_EQ(transcritical.text(), shown(transcritical, 29.0));
            break;
        case Cause::PressureLimits:
        case Cause::OtherVersion: break;
        }
    }
};

// Ctrl+O on the project the window saved (its values edited as the row
// says): one box, answerable, with nothing over it; then the window closes.
TEST_P(ProjectReadBoxes, OpeningAProjectShowsEachBoxOnceAndTheWindowCloses)
{
    BoxWatch watch(Answer::Ok);
    MainWindow& w = start_row();
    ASSERT_FALSE(HasFatalFailure());
    Ui_MainWindow& ui = *w.ui;
    if (GetParam().cause == Cause::ApartBy1K) {
        // Typed, the pair is named in a box the watch answers.
        type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_gas_cooler_Tmax_sub, typed("28"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(watch.seen().size(), 1u);
    }
    const QString path = save_as(w, QStringLiteral("project.wenlo"));
    ASSERT_TRUE(QFileInfo::exists(path));
    if (GetParam().cause != Cause::ApartBy1K)
        edit(path, cause_values(GetParam().cause));
    ASSERT_FALSE(HasFatalFailure());

    watch.forget();
    w.utilities->resetMessages();
    press(w, ui.actionOpen->shortcut());
    boxes_answered(watch);
    ASSERT_FALSE(HasFatalFailure());
    expect_one_box(watch, GetParam().cause == Cause::OtherVersion);
    ASSERT_FALSE(HasFatalFailure());
    expect_named(watch.seen().front());
    EXPECT_EQ(w.current_system_type(), GetParam().cycle);

    press(w, ui.actionExit->shortcut());
    delay_ms(50);
    EXPECT_FALSE(w.isVisible()) << "the window did not close";
    EXPECT_TRUE(BoxWatch::none_shown());
}

const ReadRow kOpenRows[] = {
    {"StandardBooster_en_SavedWith1KApart", "en_US", STANDARD_BOOSTER, Cause::ApartBy1K},
    {"FlashTank_en_Crossed", "en_US", TAVRIN_QVI_FLASHTANK, Cause::Crossed},
    {"FlashTank_de_Crossed", "de_DE", TAVRIN_QVI_FLASHTANK, Cause::Crossed},
    {"Economiser_en_Crossed", "en_US", TAVRIN_QVI_ECO, Cause::Crossed},
    {"Economiser_de_Crossed", "de_DE", TAVRIN_QVI_ECO, Cause::Crossed},
    {"FlashTank_en_Equal", "en_US", TAVRIN_QVI_FLASHTANK, Cause::Equal},
    {"FlashTank_de_Equal", "de_DE", TAVRIN_QVI_FLASHTANK, Cause::Equal},
    {"Economiser_en_Equal", "en_US", TAVRIN_QVI_ECO, Cause::Equal},
    {"Economiser_de_Equal", "de_DE", TAVRIN_QVI_ECO, Cause::Equal},
    {"StandardBooster_en_PressureLimits", "en_US", STANDARD_BOOSTER, Cause::PressureLimits},
    {"StandardBooster_de_OtherVersion", "de_DE", STANDARD_BOOSTER, Cause::OtherVersion},
};

INSTANTIATE_TEST_SUITE_P(Opened, ProjectReadBoxes, ::testing::ValuesIn(kOpenRows),
                         [](const ::testing::TestParamInfo<ReadRow>& row) { return std::string(row.param.name); });

// The window started on the settings of the last session that hold the
// row's values: one box, after the window is on the screen, and the window
// closes while the box is up, the box with it.
class LastSessionBoxes : public ProjectReadBoxes {};

TEST_P(LastSessionBoxes, StartingShowsEachBoxOnceAndTheWindowClosesWhileItIsUp)
{
    {
        MainWindow& w = start_row();
        ASSERT_FALSE(HasFatalFailure());
        w.close();
        window.reset();
    }
    edit(user_file("_proj"), cause_values(GetParam().cause));
    ASSERT_FALSE(HasFatalFailure());

    // Started as the program starts it: built, then shown.
    BoxWatch watch(Answer::CloseWindow);
    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(wait_until([&] { return !watch.seen().empty() && !window->isVisible(); }, kBoxesHang_ms))
        << "no box came, or the window did not close, within " << kBoxesHang_ms / 1000 << " s";
    let_window_start_up_passes_run();
    EXPECT_TRUE(BoxWatch::none_shown()) << "a box outlived the window";
    expect_one_box(watch, false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(window->current_language(), QLatin1String(GetParam().locale));
    EXPECT_EQ(window->current_system_type(), GetParam().cycle);
    expect_named(watch.seen().front());
}

const ReadRow kSessionRows[] = {
    {"StandardBooster_en_1KApart", "en_US", STANDARD_BOOSTER, Cause::ApartBy1K},
    {"FlashTank_en_Crossed", "en_US", TAVRIN_QVI_FLASHTANK, Cause::Crossed},
    {"Economiser_de_Crossed", "de_DE", TAVRIN_QVI_ECO, Cause::Crossed},
    {"FlashTank_de_Equal", "de_DE", TAVRIN_QVI_FLASHTANK, Cause::Equal},
    {"Economiser_en_Equal", "en_US", TAVRIN_QVI_ECO, Cause::Equal},
    {"StandardBooster_en_PressureLimits", "en_US", STANDARD_BOOSTER, Cause::PressureLimits},
};

INSTANTIATE_TEST_SUITE_P(Restored, LastSessionBoxes, ::testing::ValuesIn(kSessionRows),
                         [](const ::testing::TestParamInfo<ReadRow>& row) { return std::string(row.param.name); });

} // namespace
