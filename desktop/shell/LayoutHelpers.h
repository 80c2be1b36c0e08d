#pragma once
// Enabling and disabling of the form's inputs by the cycle layout and by the
// control strategy, each with a tooltip that tells the user why an input is
// disabled.

class QAction;
class QWidget;

namespace glacimo::shell {

//! Enabled, tooltip cleared.
void layout_enable(QWidget* widget);
void layout_enable(QAction* action);
//! Disabled, tooltip "Element is disabled due to the selected cycle layout.".
void layout_disable(QWidget* widget);
void layout_disable(QAction* action);

//! Enabled, tooltip cleared; `changed` becomes true when the widget was
//! disabled relative to its parent.
void strategy_enable(QWidget* widget, bool& changed);
//! Disabled, tooltip "Element is disabled due to the selected control
//! strategy."; `changed` becomes true when the widget was enabled relative
//! to its parent.
void strategy_disable(QWidget* widget, bool& changed);

} // namespace glacimo::shell
