// The welcome page and the report preview page the form places.

#include "pages/PrintPreviewWidget.h"
#include "pages/ToolButtonAspectRatio.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

// Builds the welcome page, its icon buttons and the report preview as bare widgets that are never
// shown, so resizes arrive as hand-made events and clicks as emitted released() signals. The
// trigger test supplies a plain QMainWindow with one menu of checkable actions and lists each
// trigger by the action's data. The page is to reach those actions only after setMainWindow(); a
// button released before that must have no effect.
TEST(WelcomeWidget, NamesItselfOnlyWhileUnnamedAndOffersTheFiveConfigurations)
{
    WelcomeWidget unnamed(nullptr);
    EXPECT_EQ(unnamed.objectName(), QStringLiteral("WelcomeWidget"));
    WelcomeWidget renamed(nullptr);
    renamed.setObjectName(QStringLiteral("page_welcome"));
    EXPECT_EQ(renamed.objectName(), QStringLiteral("page_welcome"));

    const auto buttons = unnamed.findChildren<ToolButtonAspectRatio*>();
    ASSERT_EQ(buttons.size(), 5);
    for (const ToolButtonAspectRatio* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_EQ(button->property("class").toString(), QStringLiteral("title"));
        EXPECT_FALSE(button->property("font-color").toString().isEmpty());
        EXPECT_FALSE(button->text().isEmpty());
    }
    auto* label = unnamed.findChild<QLabel*>(QStringLiteral("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Welcome to the Vantor Glacimo"));
}

TEST(ToolButtonAspectRatio, IconFollowsTheButtonSizeUnlessThereIsNoIcon)
{
    struct Case {
        QSize button;
        bool with_icon;
        QSize icon;
    };
    // The expected icons are four fifths of the button with the fraction dropped: 101 x 51 gives
    // 80.8 x 40.8, hence 80 x 40 and not 81 x 41. Without an icon, the 17 x 17 set beforehand has
    // to stay.
    const Case cases[] = {
        {{101, 51}, true, {80, 40}},
        {{500, 250}, true, {400, 200}},
        {{101, 51}, false, {17, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.width());
        ToolButtonAspectRatio button(nullptr);
        button.setIconSize(QSize(17, 17));
        if (c.with_icon) {
            QPixmap pixmap(8, 8);
            pixmap.fill(Qt::red);
            button.setIcon(QIcon(pixmap));
        }
        // Sending the event does not resize the button itself, so the expected icon size can only
        // come from the size the event carries, not from button.size().
        QResizeEvent event(c.button, QSize(10, 10));
        QApplication::sendEvent(&button, &event);
        EXPECT_EQ(button.iconSize(), c.icon);
    }
}

// A minimal main window: a Cycles menu whose actions count their triggers.
TEST(WelcomeWidget, ButtonsTriggerTheirCyclesActionOnceTheMainWindowIsSet)
{
    QMainWindow window;
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("menuCycles"));
    auto* group = new QActionGroup(menu);
    QStringList triggered;
    for (const char* id :
         {"STANDARD_BOOSTER", "BOOSTER_PARALLEL", "TAVRIN_QVI_FLASHTANK", "TAVRIN_QVI_ECO", "COND_UNIT_QVI"}) {
        auto* action = new QAction(QString::fromLatin1(id), &window);
        action->setData(QString::fromLatin1(id));
        action->setCheckable(true);
        menu->addAction(action);
        group->addAction(action);
    }
    QObject::connect(group, &QActionGroup::triggered, [&](QAction* action) { triggered << action->data().toString(); });

    WelcomeWidget page(nullptr);
    auto* eco = page.findChild<QToolButton*>(QStringLiteral("toolButton_tavrinqvieco"));
    ASSERT_NE(eco, nullptr);
    emit eco->released();
    EXPECT_TRUE(triggered.isEmpty()) << "no main window yet";

    page.setMainWindow(&window);
    emit eco->released();
    // The action group is exclusive, so this second release finds its action already checked; it
    // still has to count as a trigger, which is why TAVRIN_QVI_ECO is expected twice.
    emit eco->released();
    auto* cu = page.findChild<QToolButton*>(QStringLiteral("toolButton_condunitqvi"));
    emit cu->released();
    // The value 9 must match none of the five actions: the list stays at three entries and the
    // action triggered last stays checked.
    page.select_system_type(static_cast<CSolverCycle>(9));
    EXPECT_EQ(triggered, (QStringList{QStringLiteral("TAVRIN_QVI_ECO"), QStringLiteral("TAVRIN_QVI_ECO"),
                                      QStringLiteral("COND_UNIT_QVI")}));
    EXPECT_TRUE(group->checkedAction() != nullptr &&
                group->checkedAction()->data().toString() == QStringLiteral("COND_UNIT_QVI"));
}

TEST(PrintPreviewWidget, TellsThatNoReportExistsYet)
{
    QWidget page;
    // Declared after its parent, the preview is destroyed first and leaves the parent's child
    // list; in the other order the parent would delete an object on the stack.
    PrintPreviewWidget preview(&page);
    EXPECT_EQ(preview.parentWidget(), &page);
    const auto labels = preview.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_FALSE(labels.front()->text().isEmpty());
}
