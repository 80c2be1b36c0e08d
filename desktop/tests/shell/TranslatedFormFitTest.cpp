// Translated texts fit the fixed sizes of the form: with the window at
// 1920 x 1080, in German and in French and for every configuration, no
// visible button, tab title, group-box title or non-wrapping label of the
// main form shows less than its whole text. Screenshots of the main pages of
// each language and configuration are saved beside the tests
// (translation_screenshots/) for a look by eye.

#include "MainWindowFixture.h"

#include "pages/WelcomeWidget.h"

#include <QtCore/QDir>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

namespace {

// Measures texts in the live form and collects those that do not fit. The test loads a language,
// then goes through configurations and tab pages, bringing each page to the front before cut_texts
// walks the widgets, since hidden ones are skipped. Findings gather in one list that is checked at
// the end, so a single run reports them all. The ampersands that mark keyboard shortcuts are not
// drawn, so they are removed here before a title is measured.
QString shown_text(QString text)
{
    return text.remove(QLatin1Char('&'));
}

//! Every visible text of `root` that is wider than its widget shows, as
//! "<object name>: <text>".
QStringList cut_texts(QWidget* root)
{
    QStringList offenders;
    // The text is filled in last, so a percent sign with a digit in a translation is not taken for
    // a place marker.
    const auto offend = [&](const QWidget* w, const QString& text, int needed) {
        offenders << QStringLiteral("%1 (%2, %3 of %4 pixels): \"%5\"")
                         .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                         .arg(w->width())
                         .arg(needed)
                         .arg(text);
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // isVisible also needs every ancestor to be visible, so widgets on tab pages behind the
        // current one drop out here.
        if (!w->isVisible() || w->width() <= 0)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            auto* tool = qobject_cast<QToolButton*>(w);
            if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            // The size hint covers icon and margins as well as the text, so no allowance is added.
            if (button->width() < button->sizeHint().width())
                offend(w, button->text(), button->sizeHint().width());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            // The 16 pixels are a margin on top of the text: a 120 pixel title needs a box of 136.
            const int needed = QFontMetrics(box->font()).horizontalAdvance(shown_text(box->title())) + 16;
            if (!box->title().isEmpty() && box->width() < needed)
                offend(w, box->title(), needed);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // A wrapping label can break its text into more lines, so its width alone does not
            // tell whether it is cut.
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            if (label->width() < label->sizeHint().width())
                offend(w, label->text(), label->sizeHint().width());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            const QFontMetrics metrics(bar->font());
            const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                const QRect rect = bar->tabRect(i);
                // Text of 80 pixels with a padding of 20 needs 100; a 16 pixel icon raises that to
                // 120, so a tab 110 wide is reported.
                int needed = metrics.horizontalAdvance(shown_text(bar->tabText(i))) + padding;
                if (!bar->tabIcon(i).isNull())
                    needed += bar->iconSize().width() + 4;
                if (rect.width() < needed)
                    offend(bar, bar->tabText(i), needed);
            }
        }
    }
    return offenders;
}

class TranslatedFormFit : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TranslatedFormFit, NoTextIsCutInAnyConfiguration)
{
    const QString locale = QString::fromLatin1(GetParam());
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    w.resize(1920, 1080);
    w.show();
    w.load_language(locale);
    delay_ms(20);
    // Without this stop, a translation that failed to load would leave the old texts in place to
    // be measured.
    ASSERT_EQ(w.current_language(), locale);

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translation_screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));

    QStringList offenders;
    // Counts through the enum as integers, which needs its values to be contiguous between these
    // two.
    for (int cycle = STANDARD_BOOSTER; cycle <= COND_UNIT_QVI; ++cycle) {
        ui.page_welcome->select_system_type(static_cast<CSolverCycle>(cycle));
        delay_ms(20);
        for (QTabWidget* tabs : {ui.tabWidget_input, ui.tabWidget_centre}) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                // The page has to be current before measuring, or its widgets would count as
                // hidden.
                tabs->setCurrentIndex(i);
                delay_ms(5);
                const QString page = tabs->widget(i)->objectName();
                // The whole main page is searched each time, so a cut text outside the tabs is
                // listed again under every page's name.
                for (const QString& offender : cut_texts(ui.page_main))
                    offenders << QStringLiteral("configuration %1, %2: %3").arg(cycle).arg(page, offender);
                // Every input page is saved, but only the centre pages at index 0 and 1; all
                // visible pages are measured.
                if (tabs == ui.tabWidget_input || i < 2) {
                    EXPECT_TRUE(
                        w.grab().save(QStringLiteral("%1/%2_%3_%4.png").arg(folder, locale).arg(cycle).arg(page)));
                }
            }
            // Back to the first page, so the centre pages are measured with the same input page in
            // front.
            tabs->setCurrentIndex(0);
        }
    }
    // Merges only identical lines; the same text in another configuration or page stays listed.
    offenders.removeDuplicates();
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

// The locale doubles as the test name, which may hold only letters, digits and underscores:
// "de_DE" works, "de-DE" would not.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedFormFit, ::testing::Values("de_DE", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

} // namespace
