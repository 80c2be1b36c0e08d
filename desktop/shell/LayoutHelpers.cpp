/*
 * Enables and disables widgets and actions, with a tooltip that gives the reason while they are
 * disabled. The layout functions share one template, while the strategy functions also report a
 * change of state. A null target is ignored and leaves the flag as it was.
 */
#include "shell/LayoutHelpers.h"

#include "foundation/gui/GuiHelpers.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>

namespace glacimo::shell {

namespace {

QString layout_tooltip()
{
    return QObject::tr("Element is disabled due to the selected cycle layout.");
}

template <typename Target>
void set_layout_state(Target* target, bool enabled)
{
    if (target == nullptr)
        return;
    target->setEnabled(enabled);
    target->setToolTip(enabled ? QString() : layout_tooltip());
}

} // namespace

void layout_enable(QWidget* widget)
{
    set_layout_state(widget, true);
}

void layout_enable(QAction* action)
{
    set_layout_state(action, true);
}

void layout_disable(QWidget* widget)
{
    set_layout_state(widget, false);
}

void layout_disable(QAction* action)
{
    set_layout_state(action, false);
}

void strategy_enable(QWidget* widget, bool& changed)
{
    if (widget == nullptr)
        return;
    // Asked before setEnabled overwrites the state. The flag is only ever set to true, so it can
    // gather several calls if the caller starts it at false.
    if (!enabled_to_parent(widget))
        changed = true;
    widget->setEnabled(true);
    widget->setToolTip(QString());
}

void strategy_disable(QWidget* widget, bool& changed)
{
    if (widget == nullptr)
        return;
    if (enabled_to_parent(widget))
        changed = true;
    widget->setEnabled(false);
    widget->setToolTip(QObject::tr("Element is disabled due to the selected control strategy."));
}

} // namespace glacimo::shell
