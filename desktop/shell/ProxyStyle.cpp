#include "shell/ProxyStyle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

ProxyStyle::~ProxyStyle() = default;

int ProxyStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    switch (hint) {
    case QStyle::SH_SpinBox_KeyPressAutoRepeatRate:
    case QStyle::SH_SpinBox_ClickAutoRepeatRate:
        return 1000;
    case QStyle::SH_SpinBox_ClickAutoRepeatThreshold:
        return 5000;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void repolish_widget(QWidget *widget)
{
    if (widget == nullptr)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &change);
    widget->update();
    widget->updateGeometry();
}
