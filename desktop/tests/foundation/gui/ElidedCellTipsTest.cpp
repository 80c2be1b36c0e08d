// The cells of an item view that show their text cut: the pointer resting
// on a cut cell shows its whole text, on a whole one nothing, and a cell
// with a tool tip of its own keeps it.

#include "foundation/gui/ElidedCellTips.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeWidget>

namespace {

//! The tool tip the pointer resting on `cell` of `view` brings up.
QString cell_tool_tip(QAbstractItemView& view, const QModelIndex& cell)
{
    const QPoint at = view.visualRect(cell).center();
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
    const QString tip = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

TEST(ElidedCellTips, ACutCellShowsItsWholeTextAWholeOneNothing)
{
    const QString message = QStringLiteral("Warning: Capacity surplus detected, the system can deliver 184 % of the "
                                           "specified load.");
    QTreeWidget tree;
    tree.setColumnCount(2);
    new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Warning"), message});
    auto* own = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Warning"), message});
    own->setToolTip(1, QStringLiteral("own tip"));
    new ElidedCellTips(&tree);
    tree.resize(300, 200);
    tree.show();
    QApplication::processEvents();
    EXPECT_EQ(cell_tool_tip(tree, tree.model()->index(0, 0)), QString());
    EXPECT_EQ(cell_tool_tip(tree, tree.model()->index(0, 1)), message);
    EXPECT_EQ(cell_tool_tip(tree, tree.model()->index(1, 1)), QStringLiteral("own tip"));
    tree.resize(2000, 200);
    QApplication::processEvents();
    tree.header()->resizeSection(1, 1800);
    EXPECT_EQ(cell_tool_tip(tree, tree.model()->index(0, 1)), QString());
}

} // namespace
