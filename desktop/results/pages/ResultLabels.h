#pragma once
//! Writing result values into the form's caption and result label pairs.

#include <QtCore/QString>

class QWidget;

//! Enables the caption and the result label exactly when `value_si` is finite
//! and hands the value to the result label (a unit-aware label shows NaN as
//! blank). A missing label is skipped.
void showResultValue(double value_si, QWidget* title, QWidget* valueLabel);

//! The form widget of that object name below `root`, or null.
QWidget* formWidget(QWidget* root, const QString& name);

//! `showResultValue` on the pair "label_<row>" and "label_res_<row>".
void showRow(QWidget* root, const QString& row, double value_si);

//! Sets the text of "label_res_<row>"; both labels enabled exactly when the
//! text is not empty.
void showTextRow(QWidget* root, const QString& row, const QString& text);
