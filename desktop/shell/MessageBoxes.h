#pragma once
// The main window's message boxes. Tests install a hook that answers in
// place of the user (and counts the boxes); without one the box is shown.

#include <QtCore/QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace glacimo::shell {

enum class BoxKind { Information, Question };

//! Answers a box: true for OK or Yes.
using MessageBoxHook = std::function<bool(BoxKind kind, const QString& title, const QString& text)>;

//! Installs the hook (an empty one shows the boxes again).
void set_message_box_hook(MessageBoxHook hook);

//! An information box with the button OK.
void show_information(QWidget* parent, const QString& title, const QString& text);

//! An information box with the button OK that blocks nothing: the window
//! behind it stays usable and can be closed while it is shown. It is a child
//! of `parent` and goes when it is answered. Null where the hook answered.
QMessageBox* show_notice(QWidget* parent, const QString& title, const QString& text);

//! A warning box with Yes and No, no default button; true for Yes.
bool ask_yes_no(QWidget* parent, const QString& title, const QString& text);

} // namespace glacimo::shell
