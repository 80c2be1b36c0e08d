#include "foundation/gui/ElidedCellTips.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

ElidedCellTips::ElidedCellTips(QAbstractItemView* view)
    : QObject(view->viewport()),
      view_(view),
      port_(view->viewport())
{
    port_->installEventFilter(this);
}

bool ElidedCellTips::eventFilter(QObject* watched, QEvent* event)
{
    // Only a tool-tip request reaches the view: the viewport also has events
    // while the view around it is being destroyed.
    if (watched != port_ || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = view_->indexAt(help->pos());
    if (!cell.isValid() || !cell.data(Qt::ToolTipRole).toString().isEmpty())
        return QObject::eventFilter(watched, event);
    // A cell narrower than its contents ask for shows its text cut.
    const QRect place = view_->visualRect(cell);
    const QString text = cell.data(Qt::DisplayRole).toString();
    if (text.isEmpty() || view_->sizeHintForIndex(cell).width() <= place.width())
        return QObject::eventFilter(watched, event);
    QToolTip::showText(help->globalPos(), text, port_, place);
    return true;
}
