// The tab widget whose tabs shorten their texts rather than scroll: over a
// range of widths from wide enough for every tab to narrower than half of
// them, every tab lies whole in the bar with no scroll button, a short tab
// keeps its whole text while a longer one is cut, and the pointer on a cut
// tab shows its whole text (on a whole one nothing, unless the tab has a
// tool tip of its own). Sized by its shown page, the widget's minimum is the
// shown page's however large another page is, and each page has its own
// size policy back when it is shown.

#include "foundation/widgets/QTabWidgetElided.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionTab>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <vector>

namespace {

//! Tab texts of very different lengths, as a translated tab bar has them.
const std::vector<QString> kTitles = {QStringLiteral("Vue d'ensemble"), QStringLiteral("Sélection des compresseurs"),
                                      QStringLiteral("Diagramme h-p"), QStringLiteral("Performance saisonnière"),
                                      QStringLiteral("Messages")};

class ElidedTabs : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& title : kTitles)
            tabs.addTab(new QWidget(), title);
        tabs.show();
    }

    //! The tab widget at `width_px` wide, laid out.
    void set_width(int width_px)
    {
        tabs.resize(width_px, 200);
        QApplication::processEvents();
    }

    //! Whether tab `i` draws its text cut: the text is wider than the place
    //! the style gives it.
    bool drawn_cut(int i) const
    {
        const QTabBar* bar = tabs.tabBar();
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        return bar->fontMetrics().horizontalAdvance(bar->tabText(i)) > room.width();
    }

    //! The tool tip the pointer resting on tab `i` brings up; empty for none.
    QString tool_tip(int i)
    {
        QTabBar* bar = tabs.tabBar();
        const QPoint at = bar->tabRect(i).center();
        QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &help);
        const QString tip = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    }

    //! The width the tab bar needs to show every text whole.
    int whole_width() const
    {
        int width_px = 0;
        for (int i = 0; i < tabs.count(); ++i)
            width_px += tabs.tabBar()->fontMetrics().horizontalAdvance(tabs.tabText(i)) + 40;
        return width_px;
    }

    QTabWidgetElided tabs;
};

TEST_F(ElidedTabs, EveryTabStaysInViewAndACutOneShowsItsWholeTextAsToolTip)
{
    const int messages = static_cast<int>(kTitles.size()) - 1;
    set_width(whole_width());
    const int messages_px = tabs.tabBar()->tabRect(messages).width();
    for (const int width_px : {whole_width(), 700, 550, 450, 350}) {
        SCOPED_TRACE(width_px);
        set_width(width_px);
        const QTabBar* bar = tabs.tabBar();
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            EXPECT_FALSE(button->isVisible()) << "a scroll button";
        int cut = 0;
        for (int i = 0; i < tabs.count(); ++i) {
            SCOPED_TRACE(kTitles[static_cast<std::size_t>(i)].toStdString());
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i)));
            EXPECT_LE(bar->tabRect(i).right(), tabs.width());
            EXPECT_EQ(tool_tip(i), drawn_cut(i) ? kTitles[static_cast<std::size_t>(i)] : QString());
            cut += drawn_cut(i) ? 1 : 0;
        }
        // The shortest text stays whole while every tab could be as wide as
        // it: the longer ones give way.
        if (width_px >= tabs.count() * messages_px) {
            EXPECT_FALSE(drawn_cut(messages));
        }
        if (width_px == whole_width()) {
            EXPECT_EQ(cut, 0);
        }
        if (width_px == 350) {
            EXPECT_GT(cut, 0);
        }
    }

    set_width(350);
    tabs.setTabToolTip(1, QStringLiteral("own tip"));
    EXPECT_EQ(tool_tip(1), QStringLiteral("own tip"));
}

TEST_F(ElidedTabs, SizedByItsShownPageALargePageElsewhereWidensNothing)
{
    // A page whose contents ask for much room, as a page of many result
    // rows does.
    auto* large = new QWidget();
    auto* contents = new QWidget(large);
    contents->setMinimumSize(1500, 900);
    (new QVBoxLayout(large))->addWidget(contents);
    large->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tabs.addTab(large, QStringLiteral("Large"));
    tabs.setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_GE(tabs.minimumSizeHint().width(), 1500) << "every page counts until asked otherwise";

    tabs.setSizedByShownPage(true);
    QApplication::processEvents();
    EXPECT_LT(tabs.minimumSizeHint().width(), 1500);
    EXPECT_LT(tabs.minimumSizeHint().height(), 900);

    tabs.setCurrentWidget(large);
    QApplication::processEvents();
    EXPECT_GE(tabs.minimumSizeHint().width(), 1500);
    EXPECT_EQ(large->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(large->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    tabs.setSizedByShownPage(false);
    tabs.setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_GE(tabs.minimumSizeHint().width(), 1500);
    for (int i = 0; i < tabs.count(); ++i)
        EXPECT_NE(tabs.widget(i)->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored) << i;
}

} // namespace
