// Group boxes with eliding titles side by side in a row, as the result
// groups of an Overview stand, styled as the program styles group boxes (a
// title inset from the box's corner with room around it) and in the plain
// style. With whole titles the row's minimum holds every title whole. With
// titles that give way the row gets narrower than its titles; at every width
// from that minimum to twice the titles' width each title is painted inside
// its box, whole, or its beginning with an ellipsis whose tool tip is the
// whole title (and under it the box's own tool tip, where one is set), and
// the box keeps its whole title for whoever reads it.

#include "foundation/widgets/QGroupBoxElided.h"

#include "support/PaintedGroupTitle.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <array>

namespace {

const QString kEllipsis = QString(QChar(0x2026));
const std::array<QString, 2> kTitles = {QStringLiteral("Étage de compression parallèle"),
                                        QStringLiteral("Étage moyenne température")};
//! The tool tip of the second box, as a disabled group carries one.
const QString kOwnTip = QStringLiteral("Element is disabled due to the selected cycle layout.");

//! A style that insets the title from the box's corner and gives it room
//! on both sides, as the program's style sheet does; none: the plain style.
struct Styling {
    const char* name;
    const char* sheet;
};

constexpr Styling kStylings[] = {
    {"style sheet", "QGroupBox { border: 0.1em solid #c4ced1; border-radius: 0.2em; margin-top: 0.5em; }"
                    "QGroupBox::title { subcontrol-origin: margin; left: 0.5em; padding: 0 0.5em 0 0.5em; }"},
    {"plain style", ""},
};

class ElidedGroupTitles : public ::testing::TestWithParam<Styling> {
protected:
    void SetUp() override
    {
        host.setStyleSheet(QString::fromLatin1(GetParam().sheet));
        auto* row = new QHBoxLayout(&host);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            groups[i] = new QGroupBoxElided(&host);
            groups[i]->setTitle(kTitles[i]);
            // Short contents: the titles are the widest thing in the row.
            auto* contents = new QVBoxLayout(groups[i]);
            contents->addWidget(new QLabel(QStringLiteral("N/A"), groups[i]));
            row->addWidget(groups[i]);
        }
        groups[1]->setToolTip(kOwnTip);
        host.show();
        QApplication::processEvents();
    }

    //! The host at `width_px` wide, laid out.
    void set_width(int width_px)
    {
        host.resize(width_px, host.minimumSizeHint().height());
        host.layout()->activate();
        QApplication::processEvents();
    }

    //! The tool tip a pointer resting on `group` at `at` brings up; empty
    //! for none.
    static QString tool_tip(QWidget* group, const QPoint& at)
    {
        QHelpEvent help(QEvent::ToolTip, at, group->mapToGlobal(at));
        QApplication::sendEvent(group, &help);
        const QString tip = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    }

    //! Each title as painted at the host's width: inside its box, whole or
    //! shortened with its tool tip; the box's title unchanged.
    void expect_titles_fit()
    {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            SCOPED_TRACE(kTitles[i].toStdString());
            QGroupBoxElided* group = groups[i];
            EXPECT_EQ(group->title(), kTitles[i]);
            const desktop_test::PaintedTitle title = desktop_test::painted_title(*group);
            EXPECT_EQ(title.text, group->shownTitle());
            // Inside the box, clear of its right border.
            EXPECT_GE(title.glyphs.left(), 0.0);
            EXPECT_LE(title.glyphs.right(), group->width() - 1.0) << "a box " << group->width() << " px wide";
            const QString tip = tool_tip(group, title.glyphs.center().toPoint());
            if (title.text == kTitles[i]) {
                EXPECT_EQ(tip, group->toolTip());
                continue;
            }
            EXPECT_TRUE(title.text.endsWith(kEllipsis)) << title.text.toStdString();
            EXPECT_TRUE(kTitles[i].startsWith(title.text.chopped(1))) << title.text.toStdString();
            EXPECT_EQ(tip, group->toolTip().isEmpty() ? kTitles[i] : kTitles[i] + QLatin1Char('\n') + kOwnTip);
        }
    }

    QWidget host;
    std::array<QGroupBoxElided*, 2> groups{};
};

TEST_P(ElidedGroupTitles, WholeTitlesSetTheRowsMinimum)
{
    set_width(host.minimumSizeHint().width());
    for (const QGroupBoxElided* group : groups) {
        EXPECT_EQ(group->shownTitle(), group->title());
        EXPECT_EQ(group->minimumSizeHint().width(), group->leastWidth_px(true));
        EXPECT_GE(group->sizeHint().width(), group->leastWidth_px(true));
    }
    expect_titles_fit();
}

TEST_P(ElidedGroupTitles, TitlesThatGiveWayFitTheirBoxesAtEveryWidth)
{
    const int whole_px = host.minimumSizeHint().width();
    for (QGroupBoxElided* group : groups)
        group->setTitleGivesWay(true);
    host.layout()->activate();
    const int least_px = host.minimumSizeHint().width();
    ASSERT_LT(least_px, whole_px) << "the titles set the row's minimum";
    bool shortened = false;
    for (int width_px = least_px; width_px <= 2 * whole_px; width_px += 7) {
        SCOPED_TRACE(width_px);
        set_width(width_px);
        expect_titles_fit();
        for (const QGroupBoxElided* group : groups)
            shortened = shortened || group->shownTitle() != group->title();
    }
    EXPECT_TRUE(shortened) << "no title was shortened";
    // Given the room of its whole titles, the row shows them whole.
    set_width(whole_px);
    for (const QGroupBoxElided* group : groups)
        EXPECT_EQ(group->shownTitle(), group->title());
}

// The Overview arrangements find their group boxes among a page's
// children: a plain group box beside them is none of them, at any depth.
TEST(ElidedGroupBox, ASearchOfThePageFindsNoPlainGroupBox)
{
    QWidget page;
    auto* const elided = new QGroupBoxElided(&page);
    auto* const plain = new QGroupBox(&page);
    auto* const nested = new QGroupBoxElided(plain);
    EXPECT_EQ(elidedGroupBoxes(page), (QList<QGroupBoxElided*>{elided, nested}));
    EXPECT_EQ(elidedGroupBoxes(page, Qt::FindDirectChildrenOnly), QList<QGroupBoxElided*>{elided});
}

INSTANTIATE_TEST_SUITE_P(Stylings, ElidedGroupTitles, ::testing::ValuesIn(kStylings),
                         [](const ::testing::TestParamInfo<Styling>& row) {
                             return row.param.sheet[0] == '\0' ? std::string("Plain") : std::string("StyleSheet");
                         });

} // namespace
