#pragma once
// Small helpers of the GUI thread: layout clearing, palette colours, the
// About version text, enabled and visible tests relative to the parent,
// menu action collection and a wait that keeps the event loop running.

#include <QList>
#include <QPointer>
#include <QString>

class QAction;
class QColor;
class QLayout;
class QWidget;

//! Deletes every item of the layout with its widgets and nested layouts; the layout itself stays.
void clear_layout(QLayout* layout);

//! Sets `color` to palette colour `index` (22, 23, 24: the message colours of 0, 4, 2).
//! False, and the colour unchanged, for an index without a colour.
bool color_by_name(int index, QColor* color);

//! "<name> v<version> / data version: ... / schema version: ... / library version: ..."
//! with the compressor-selection server's versions.
QString about_version_text();

//! Enabled relative to its parent widget (itself when it has none); false for null.
bool enabled_to_parent(QWidget* widget);
//! Visible relative to its parent widget (itself when it has none); false for null.
bool visible_to_parent(QWidget* widget);

//! Restyles a widget after a change of a dynamic property the style sheet
//! reads ("validation", "class"): unpolish, polish, a style-change event and
//! an update of the widget and its geometry. Nothing for null.
void repolish_widget(QWidget* widget);

//! Appends the actions of a widget or menu, submenus scanned in place of their
//! own action, separators skipped. True when the list grew.
bool collect_menu_actions(QWidget* widget, QList<QAction*>& actions);

//! Processes events at least once and until `milliseconds` have passed on a
//! monotonic clock, sleeping while no event is pending.
void delay_ms(int milliseconds);

//! Runs every reaction already queued on the calling thread (posted events,
//! queued signals, due timers), in the order they were queued, and those they
//! queue in turn, then returns without waiting for time to pass. A step that
//! must let its queued reactions run before it goes on calls this: the
//! reactions have run when it returns, however busy the machine is. Passes are
//! bounded, so a reaction that requeues itself for ever cannot hold the caller.
void settle_events();

//! Every descendant widget of `parent`, each tracked: a widget deleted while
//! the caller works through the list (a handler that rebuilds part of the
//! form) reads as null.
QList<QPointer<QWidget>> tracked_descendants(const QWidget* parent);
