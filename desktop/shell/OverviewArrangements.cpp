#include "shell/OverviewArrangements.h"

#include "form/Ui_MainWindow.h"
#include "foundation/gui/ArrangementByRoom.h"
#include "foundation/widgets/QGroupBoxElided.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace glacimo::shell {

namespace {

//! The narrowest a layout lets `widget` be with its title whole where it is
//! a group: its least width with the whole title, whatever room its title
//! has now. Units: px.
int least_whole_px(const QWidget& widget)
{
    if (widget.isHidden())
        return 0;
    if (const auto* group = dynamic_cast<const QGroupBoxElided*>(&widget))
        return group->leastWidth_px(true);
    return ArrangementByRoom::least_width_px(widget);
}

//! The width of `widgets` side by side in a layout with `spacing_px` between
//! shown ones, the groups' titles whole. Units: px.
int side_by_side_px(std::initializer_list<const QWidget*> widgets, int spacing_px)
{
    int width_px = 0;
    int shown = 0;
    for (const QWidget* widget : widgets) {
        if (widget->isHidden())
            continue;
        width_px += least_whole_px(*widget);
        ++shown;
    }
    return width_px + std::max(0, shown - 1) * spacing_px;
}

//! The least width of `column`, a widget that stacks groups, their titles
//! whole. Units: px.
int column_px(const QWidget& column)
{
    int width_px = ArrangementByRoom::least_width_px(column);
    if (column.isHidden() || column.layout() == nullptr)
        return width_px;
    const QMargins margins = column.layout()->contentsMargins();
    for (const QGroupBoxElided* group : elidedGroupBoxes(column, Qt::FindDirectChildrenOnly))
        width_px = std::max(width_px, margins.left() + margins.right() + least_whole_px(*group));
    return width_px;
}

//! Keeps the titles of the groups on `page` whole, or lets them give way to
//! the room the page has.
void let_titles_give_way(QWidget& page, bool give_way)
{
    for (QGroupBoxElided* group : elidedGroupBoxes(page))
        group->setTitleGivesWay(give_way);
}

//! The groups of the condensing units' Overview in their row, or two by
//! two in a grid that stands in the same row; their titles whole, or, two by
//! two, giving way where the page is narrower still.
void arrange_condensing_units(Ui_MainWindow& f)
{
    QWidget* page = f.tab_overview_cu;
    QHBoxLayout* row = f.horizontalLayout_2;
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    const std::vector<QGroupBoxElided*> groups = {f.groupBox_summary_cu_weight_cap, f.groupBox_summary_cu_min_cap,
                                                  f.groupBox_summary_cu_max_cap, f.groupBox_summary_cu_selected};
    const auto margins_px = [row] {
        const QMargins margins = row->contentsMargins();
        return margins.left() + margins.right();
    };
    const auto in_a_row_px = [row, groups, margins_px] {
        return margins_px() + side_by_side_px({groups[0], groups[1], groups[2], groups[3]}, row->spacing());
    };
    // Read row by row: the first two groups above the last two.
    const auto two_by_two_px = [grid, groups, margins_px] {
        return margins_px() + std::max(least_whole_px(*groups[0]), least_whole_px(*groups[2])) +
               grid->horizontalSpacing() + std::max(least_whole_px(*groups[1]), least_whole_px(*groups[3]));
    };
    const auto arrange = [page, row, grid, groups](bool in_a_row, bool titles_give_way) {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            QGroupBoxElided* group = groups[i];
            row->removeWidget(group);
            grid->removeWidget(group);
            if (in_a_row)
                row->insertWidget(static_cast<int>(i), group);
            else
                grid->addWidget(group, static_cast<int>(i / 2), static_cast<int>(i % 2));
        }
        let_titles_give_way(*page, titles_give_way);
    };
    new ArrangementByRoom(page, {{in_a_row_px, [arrange] { arrange(true, false); }},
                                 {two_by_two_px, [arrange] { arrange(false, false); }},
                                 {{}, [arrange] { arrange(false, true); }}});
}

//! The booster Overview's column of system figures beside the stage groups
//! and the drawing under them, or under the last stage group beside the
//! drawing; the groups' titles whole, or, in the second arrangement, giving
//! way where the page is narrower still.
void arrange_booster(Ui_MainWindow& f)
{
    QWidget* page = f.tab_overview;
    QGridLayout* grid = f.gridLayout_23;
    const auto margins_px = [grid] {
        const QMargins margins = grid->contentsMargins();
        return margins.left() + margins.right();
    };
    const auto wide_px = [&f, grid, margins_px] {
        const int spacing_px = grid->horizontalSpacing();
        const int stages_px =
            std::max(side_by_side_px({f.groupBox_summary_lt, f.groupBox_summary_mt, f.groupBox_summary_ac}, spacing_px),
                     ArrangementByRoom::least_width_px(*f.label_system_diagram));
        return margins_px() + stages_px + spacing_px + column_px(*f.widget_overview_right);
    };
    const auto narrow_px = [&f, grid, margins_px] {
        const int spacing_px = grid->horizontalSpacing();
        const int left_px = std::max(side_by_side_px({f.groupBox_summary_lt, f.groupBox_summary_mt}, spacing_px),
                                     ArrangementByRoom::least_width_px(*f.label_system_diagram));
        return margins_px() + left_px + spacing_px +
               std::max(least_whole_px(*f.groupBox_summary_ac), column_px(*f.widget_overview_right));
    };
    const auto arrange = [&f, page, grid](bool wide, bool titles_give_way) {
        grid->removeWidget(f.widget_overview_right);
        grid->removeWidget(f.label_system_diagram);
        if (wide) {
            grid->addWidget(f.widget_overview_right, 0, 3, 2, 1);
            grid->addWidget(f.label_system_diagram, 1, 0, 1, 3);
        } else {
            grid->addWidget(f.widget_overview_right, 1, 2, 1, 1);
            grid->addWidget(f.label_system_diagram, 1, 0, 1, 2);
        }
        let_titles_give_way(*page, titles_give_way);
    };
    new ArrangementByRoom(page, {{wide_px, [arrange] { arrange(true, false); }},
                                 {narrow_px, [arrange] { arrange(false, false); }},
                                 {{}, [arrange] { arrange(false, true); }}});
}

} // namespace

void arrange_overviews_by_room(Ui_MainWindow& f)
{
    arrange_condensing_units(f);
    arrange_booster(f);
}

} // namespace glacimo::shell
