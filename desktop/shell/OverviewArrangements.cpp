#include "shell/OverviewArrangements.h"

#include "form/Ui_MainWindow.h"
#include "foundation/gui/ArrangementByRoom.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace glacimo::shell {

namespace {

//! The width of `widgets` side by side in a layout with `spacing_px` between
//! shown ones. Units: px.
int side_by_side_px(std::initializer_list<const QWidget*> widgets, int spacing_px)
{
    int width_px = 0;
    int shown = 0;
    for (const QWidget* widget : widgets) {
        if (widget->isHidden())
            continue;
        width_px += ArrangementByRoom::least_width_px(*widget);
        ++shown;
    }
    return width_px + std::max(0, shown - 1) * spacing_px;
}

//! The groups of the condensing units' Overview in their row, or two by
//! two in a grid that stands in the same row.
void arrange_condensing_units(Ui_MainWindow& f)
{
    QHBoxLayout* row = f.horizontalLayout_2;
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    const std::vector<QGroupBox*> groups = {f.groupBox_summary_cu_weight_cap, f.groupBox_summary_cu_min_cap,
                                            f.groupBox_summary_cu_max_cap, f.groupBox_summary_cu_selected};
    const auto wide_px = [row, groups] {
        const QMargins margins = row->contentsMargins();
        return margins.left() + margins.right() +
               side_by_side_px({groups[0], groups[1], groups[2], groups[3]}, row->spacing());
    };
    const auto arrange = [row, grid, groups](bool wide) {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            QGroupBox* group = groups[i];
            row->removeWidget(group);
            grid->removeWidget(group);
            if (wide)
                row->insertWidget(static_cast<int>(i), group);
            else
                grid->addWidget(group, static_cast<int>(i / 2), static_cast<int>(i % 2));
        }
    };
    new ArrangementByRoom(f.tab_overview_cu, wide_px, arrange);
}

//! The booster Overview's column of system figures beside the stage groups
//! and the drawing under them, or under the last stage group beside the
//! drawing.
void arrange_booster(Ui_MainWindow& f)
{
    QGridLayout* grid = f.gridLayout_23;
    const auto wide_px = [&f, grid] {
        const QMargins margins = grid->contentsMargins();
        const int spacing_px = grid->horizontalSpacing();
        const int stages_px =
            std::max(side_by_side_px({f.groupBox_summary_lt, f.groupBox_summary_mt, f.groupBox_summary_ac}, spacing_px),
                     ArrangementByRoom::least_width_px(*f.label_system_diagram));
        return margins.left() + margins.right() + stages_px + spacing_px +
               ArrangementByRoom::least_width_px(*f.widget_overview_right);
    };
    const auto arrange = [&f, grid](bool wide) {
        grid->removeWidget(f.widget_overview_right);
        grid->removeWidget(f.label_system_diagram);
        if (wide) {
            grid->addWidget(f.widget_overview_right, 0, 3, 2, 1);
            grid->addWidget(f.label_system_diagram, 1, 0, 1, 3);
        } else {
            grid->addWidget(f.widget_overview_right, 1, 2, 1, 1);
            grid->addWidget(f.label_system_diagram, 1, 0, 1, 2);
        }
    };
    new ArrangementByRoom(f.tab_overview, wide_px, arrange);
}

} // namespace

void arrange_overviews_by_room(Ui_MainWindow& f)
{
    arrange_condensing_units(f);
    arrange_booster(f);
}

} // namespace glacimo::shell
