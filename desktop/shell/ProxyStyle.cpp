/*
 * Answers the three spin-box auto-repeat hints itself, in milliseconds and alike for keys and
 * clicks, and passes every other hint on to the base style.
 */
#include "shell/ProxyStyle.h"

ProxyStyle::~ProxyStyle() = default;

int ProxyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case QStyle::SH_SpinBox_KeyPressAutoRepeatRate:
    case QStyle::SH_SpinBox_ClickAutoRepeatRate: return 1000;
    case QStyle::SH_SpinBox_ClickAutoRepeatThreshold: return 5000;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
