// The columns of a table fitted to its width: at widths from the sum of the
// columns' needs to twice that, every column is as wide as its header and
// its widest cell need and the columns fill the viewport, sharing the rest
// in proportion to their need; the table's minimum width is the sum of the
// needs and its frame, so a row beside it gives way first. A longer text
// written into a cell (filled cell by cell) widens its column once the
// queued events have run; a hugging table is exactly as wide as it needs.

#include "foundation/gui/GuiHelpers.h"
#include "foundation/gui/TableColumnFit.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>

#include <algorithm>

namespace {

//! Columns whose widest text differs much: a name, a long header over short
//! numbers, a long text.
const char* const kHeaders[] = {"Model", "Rated Displacement [m3/h]", "Remark"};
const char* const kCells[][3] = {{"CTM-126 [INV]", "12.6", "runs at its maximum speed for most of the year"},
                                 {"CTM-090", "9", "short"},
                                 {"CTL-080", "8", "-"}};

class FittedTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* row = new QHBoxLayout(&host);
        beside = new QLabel(QStringLiteral("beside"), &host);
        beside->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        beside->setMinimumWidth(10);
        row->addWidget(beside);
        table = new QTableWidget(3, 3, &host);
        row->addWidget(table);
        for (int c = 0; c < 3; ++c) {
            table->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromLatin1(kHeaders[c])));
            for (int r = 0; r < 3; ++r)
                table->setItem(r, c, new QTableWidgetItem(QString::fromLatin1(kCells[r][c])));
        }
        fit = new TableColumnFit(table);
        host.show();
    }

    //! The host at `width_px`, laid out, the table's columns fitted.
    void set_width(int width_px)
    {
        host.resize(width_px, 300);
        host.layout()->activate();
        QApplication::processEvents();
        settle_events();
    }

    //! What column `c` needs: its header's and its widest cell's width.
    int need(int c) const
    {
        const QAbstractItemView& view = *table;
        return std::max(table->horizontalHeader()->sectionSizeHint(c), view.sizeHintForColumn(c));
    }

    QWidget host;
    QLabel* beside = nullptr;
    QTableWidget* table = nullptr;
    TableColumnFit* fit = nullptr;
};

TEST_F(FittedTable, EveryColumnKeepsItsNeedAndTheColumnsFillTheTable)
{
    set_width(200);
    const int needed = fit->neededWidth_px();
    EXPECT_EQ(needed, need(0) + need(1) + need(2));
    EXPECT_GE(table->minimumWidth(), needed + 2 * table->frameWidth());
    EXPECT_GE(host.minimumSizeHint().width(), table->minimumWidth());
    for (const int width_px : {host.minimumSizeHint().width(), needed + 150, 2 * needed}) {
        SCOPED_TRACE(width_px);
        set_width(width_px);
        int sum = 0;
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(kHeaders[c]);
            EXPECT_GE(table->columnWidth(c), need(c));
            sum += table->columnWidth(c);
        }
        EXPECT_EQ(sum, std::max(needed, table->viewport()->width()));
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        // The room beyond the needs goes in proportion to them: the widest
        // need gets the most.
        EXPECT_GE(table->columnWidth(2) - need(2), table->columnWidth(0) - need(0));
    }
}

TEST_F(FittedTable, ALongerTextWidensItsColumnOnceTheQueuedEventsHaveRun)
{
    set_width(900);
    const int before = fit->neededWidth_px();
    const QString longer = QStringLiteral("CTM-126 [INV] with its twin on one rack");
    table->item(1, 0)->setText(longer);
    settle_events();
    EXPECT_GT(fit->neededWidth_px(), before);
    EXPECT_GE(table->columnWidth(0), table->fontMetrics().horizontalAdvance(longer));
}

TEST_F(FittedTable, AHuggingTableIsAsWideAsItNeedsAndTheRowBesideItGetsTheRest)
{
    fit->setHugging(true);
    set_width(1500);
    EXPECT_EQ(table->width(), table->minimumWidth());
    EXPECT_GT(beside->width(), 1500 - table->width() - 50);
    // Otherwise the table and the row beside it share the room.
    fit->setHugging(false);
    set_width(3000);
    EXPECT_GT(table->width(), table->minimumWidth());
}

} // namespace
