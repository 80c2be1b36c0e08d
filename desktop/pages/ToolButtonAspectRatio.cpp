#include "pages/ToolButtonAspectRatio.h"

#include <QtGui/QResizeEvent>

ToolButtonAspectRatio::ToolButtonAspectRatio(QWidget *parent) : QToolButton(parent) {}

void ToolButtonAspectRatio::resizeEvent(QResizeEvent *event)
{
    const QSize size = event->size();
    if (!size.isEmpty() && !icon().isNull())
        setIconSize(QSize(static_cast<int>(0.8 * size.width()), static_cast<int>(0.8 * size.height())));
    QWidget::resizeEvent(event);
}
