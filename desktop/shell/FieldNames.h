#pragma once
// The names a user knows the inputs of a settings file by: an input field by
// the caption the form shows beside it (in the user's language), a menu's
// choice by its text, a stage's compressors by the stage.

#include <QtCore/QString>
#include <QtCore/QStringList>

class MainWindow;
class QWidget;

namespace glacimo::shell {

//! The caption the form shows for `field`: its own text for a check box or
//! radio button that has one, otherwise the caption at the start of its row
//! (a label, or the radio button the field belongs to), with the heading of
//! its column where the row holds more than one field. Empty when it has
//! none.
QString field_caption(const QWidget& field);

//! The name the user knows the input stored under `key` ("group/key" of a
//! settings file) by; the key itself where the window shows no name for it.
QString shown_input_name(const MainWindow& window, const QString& key);

//! shown_input_name of each key, each name once, joined by ", ".
QString shown_input_names(const MainWindow& window, const QStringList& keys);

} // namespace glacimo::shell
