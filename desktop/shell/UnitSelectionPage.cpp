#include "shell/UnitSelectionPage.h"

#include "calculation/CompressorTableWidget.h"
#include "form/Ui_MainWindow.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace glacimo::shell {

namespace {

//! The narrowest the system drawing is drawn beside the tables; on a page
//! with less room beside the tables it goes above them. Units: px.
constexpr int kDrawingBesideTables_px = 500;

//! Lays the Unit Selection page out for its width whenever the page
//! changes its size or its contents their needs: the drawing beside the
//! tables, or above them.
class DrawingBesideTables : public QObject {
public:
    DrawingBesideTables(QWidget* page, QBoxLayout* layout, QWidget* tables)
        : QObject(page),
          page_(page),
          layout_(layout),
          tables_(tables)
    {
        page_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The page's width and the tables' needs (a family loaded, a
        // language chosen) decide.
        if (watched == page_ && tables_ != nullptr &&
            (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
            const QMargins margins = layout_->contentsMargins();
            const int room_px = page_->width() - margins.left() - margins.right() - layout_->spacing() -
                                tables_->minimumSizeHint().width();
            const QBoxLayout::Direction direction =
                room_px >= kDrawingBesideTables_px ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
            if (layout_->direction() != direction)
                layout_->setDirection(direction);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* page_;
    QBoxLayout* layout_;
    //! Null once the tables' column has gone, as it goes before this.
    QPointer<QWidget> tables_;
};

} // namespace

void place_stage_tables(Ui_MainWindow& f, bool cu)
{
    QWidget* lt = f.widget_compressor_selection_lt;
    QWidget* mt = f.widget_compressor_selection_mt;
    const QString name = QStringLiteral("widget_unit_selection_tables");
    auto* column = f.tab_unit_selection->findChild<QWidget*>(name);
    if (column == nullptr) {
        column = new QWidget(f.tab_unit_selection);
        column->setObjectName(name);
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        f.horizontalLayout_3->insertWidget(1, column, 1);
        // The drawing and the tables share the page: the drawing is drawn
        // for the size its label has, so a label only as large as its last
        // drawing would never grow again once squeezed. The spacer that
        // kept the drawing at the left of an otherwise empty page would
        // only take room from both.
        f.horizontalLayout_3->setStretchFactor(f.label_image_condunit, 1);
        f.horizontalSpacer_unit_selection->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        f.horizontalLayout_3->invalidate();
        new DrawingBesideTables(f.tab_unit_selection, f.horizontalLayout_3, column);
    }
    if (cu && lt->parentWidget() != column) {
        column->layout()->addWidget(lt);
        column->layout()->addWidget(mt);
    } else if (!cu && lt->parentWidget() != f.tab_compressor_selection) {
        f.verticalLayout->insertWidget(0, lt);
        f.verticalLayout->insertWidget(1, mt);
    }
    column->setVisible(cu);
}

} // namespace glacimo::shell
