/*
 * Checks small Qt helpers on widgets, layouts and menus built in the tests and not shown on
 * screen. They cover palette colours by index, emptying a layout, a widget's own enabled and
 * visible state apart from its parent's, gathering a menu's actions, and a wait that keeps events
 * running. Null pointers and unknown indices are tried as well, and must give a plain answer or
 * change nothing.
 */
#include "foundation/gui/GuiHelpers.h"

#include "support/QStringPrinter.h"

#include <QAction>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

TEST(GuiHelpers, PaletteColoursAndTheirAliases)
{
    struct Case {
        int index;
        bool found;
        const char* colour;
    };
    // 22 gives the colour of 0, and 24 is the last index found; 25 and -1 leave the caller's
    // colour as it was.
    const Case cases[] = {{0, true, "#00aa7e"},  {22, true, "#00aa7e"},  {23, true, "#aa7e00"}, {24, true, "#d31245"},
                          {21, true, "#964f8e"}, {25, false, "#123456"}, {-1, false, "#123456"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        QColor colour("#123456");
        EXPECT_EQ(color_by_name(c.index, &colour), c.found);
        EXPECT_EQ(colour.name(), c.colour);
    }
}

TEST(GuiHelpers, ClearLayoutDeletesItsWidgetsSpacersAndNestedLayouts)
{
    QWidget owner;
    auto* outer = new QVBoxLayout(&owner);
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<QLabel> single = new QLabel("one");
    outer->addWidget(single);
    outer->addStretch();
    auto* nested = new QHBoxLayout;
    QPointer<QLabel> left = new QLabel("left");
    QPointer<QLabel> right = new QLabel("right");
    nested->addWidget(left);
    nested->addWidget(right);
    outer->addLayout(nested);
    QPointer<QObject> nested_alive = nested;

    clear_layout(outer);
    EXPECT_EQ(outer->count(), 0);
    // No events run in between, so the deletion has to happen inside the call and not later.
    EXPECT_TRUE(single.isNull());
    EXPECT_TRUE(left.isNull());
    EXPECT_TRUE(right.isNull());
    EXPECT_TRUE(nested_alive.isNull());
    clear_layout(nullptr);
}

TEST(GuiHelpers, EnabledAndVisibleRelativeToTheParent)
{
    QWidget parent;
    auto* child = new QWidget(&parent);
    parent.setEnabled(false);
    EXPECT_FALSE(child->isEnabled());
    // The child is disabled only through its parent, which does not count here; its own
    // setEnabled(false) does.
    EXPECT_TRUE(enabled_to_parent(child));
    child->setEnabled(false);
    EXPECT_FALSE(enabled_to_parent(child));

    // Neither is shown: the child counts as visible to its parent all the same.
    EXPECT_TRUE(visible_to_parent(child));
    child->hide();
    EXPECT_FALSE(visible_to_parent(child));
    // A widget without a parent that has not been shown counts as hidden.
    EXPECT_FALSE(visible_to_parent(&parent));
    EXPECT_TRUE(enabled_to_parent(new QWidget(child)));

    EXPECT_FALSE(enabled_to_parent(nullptr));
    EXPECT_FALSE(visible_to_parent(nullptr));
}

TEST(GuiHelpers, MenuActionsIncludingSubmenus)
{
    QMenu menu;
    menu.addAction("first");
    menu.addSeparator();
    menu.addAction("second");
    QMenu* submenu = menu.addMenu("more");
    submenu->addAction("third");
    submenu->addAction("fourth");
    submenu->addAction("fifth");

    QList<QAction*> actions{new QAction("before", &menu)};
    EXPECT_TRUE(collect_menu_actions(&menu, actions));
    // The entry already in the list stays and five are added: the separator and the submenu's own
    // entry "more" are left out.
    ASSERT_EQ(actions.size(), 6);
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    EXPECT_EQ(texts.join(','), "before,first,second,third,fourth,fifth");

    QMenu empty;
    QList<QAction*> none;
    EXPECT_FALSE(collect_menu_actions(&empty, none));
    EXPECT_TRUE(none.isEmpty());
}

TEST(GuiHelpers, DelayProcessesPendingEvents)
{
    bool fired = false;
    // A zero timer fires only when events are processed, so even a delay of 0 ms must do that.
    QTimer::singleShot(0, [&fired] { fired = true; });
    delay_ms(0);
    EXPECT_TRUE(fired);

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    delay_ms(30);
    // Asks for one tick at least, since the number in 30 ms depends on the machine's load.
    EXPECT_GT(ticks, 0);
}
