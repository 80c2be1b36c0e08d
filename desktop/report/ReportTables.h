#pragma once
// The report's tables and their plain-text export: a grid layout of the form
// becomes rows of cell texts (with the unit split off into a column of its
// own where the unit system is known), rows become HTML table rows through
// row and cell templates, and rows become tab-separated text.

#include "foundation/units/UnitTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

class QLayout;
class QWidget;

//! One table row: cells of text, number or nothing.
using ReportRow = QList<QVariant>;
//! Ordered rows of a report table or of the export.
using ReportRows = QList<ReportRow>;

//! With `to_plain` the text is read as HTML and its plain text taken (tags
//! dropped, entities decoded, non-breaking spaces made ordinary); then
//! "<html>" and "</html>" are removed in every case.
QString html_to_text(const QString& text, bool to_plain);

//! The text made safe for the report's HTML: "&", "<" and ">" become their
//! entities, characters above 255 numeric entities. With `wrap`, a non-empty
//! result is put into "<html>...</html>".
QString escape_html_text(const QString& text, bool wrap);
//! Every cell of the row becomes the escaped text of its value. Always true.
bool escape_html_row(ReportRow& row, bool wrap);

//! The cells of a grid layout, one row per grid row holding a widget. False
//! for a missing or non-grid layout or one of at most one column.
bool layout_to_table(QLayout* layout, ReportRows& rows, ORVEK::Units::unit_systems system);

//! One grid row's widgets (by column; entries may be null) as a row: caption,
//! unit (dropped for UNKNOWN_UNIT_SYSTEM), then the values. False for fewer
//! than two entries.
bool widget_report_text(const QList<QWidget*>& widgets, ReportRow& row, ORVEK::Units::unit_systems system);

//! A shown value "<number> <unit>" split into its number and unit; false
//! (both left alone) for any other text, such as a name with a blank in it.
bool split_value_and_unit(const QString& text, QString& number, QString& unit);

//! Appends each row's unit (cell 1) to its values and removes the unit cell.
bool merge_unit_column(ReportRows& rows);
//! Extends every row with empty cells to the length of the longest.
bool pad_table_rows(ReportRows& rows);
//! Rows through row and cell templates ("%1"); the last template of a list
//! serves all further rows or cells. False on an empty template.
bool join_table_rows(QString& text, const ReportRows& rows, const QStringList& row_templates,
                     const QStringList& cell_templates);

//! Appends the row with each HTML cell text turned into plain text.
bool append_export_row(ReportRows& export_rows, const QStringList& html_cells);
bool append_export_rows(ReportRows& export_rows, const ReportRows& html_rows);

//! The rows as text, rows and cells joined by the separators. A tab or line
//! break inside a cell becomes a blank, so that the text keeps its rows and
//! columns when pasted; nothing is quoted.
bool join_export_text(QString& text, const ReportRows& rows, const QString& row_separator,
                      const QString& cell_separator);
