#pragma once
// The compressor selection as a plain HTML table for the report: a header
// row, then one row per selected variant, every cell's text escaped.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

//! "<html><table>" with the header row and the data rows, each on a line of
//! its own, and "</table></html>" on the last line. Cell texts are escaped;
//! the rows may differ in length from the header.
QString product_table_html(const QStringList& header, const QVector<QStringList>& rows);
