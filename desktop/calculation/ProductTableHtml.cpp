/*
 * Builds the report table as one string, with html_row writing header and data rows alike.
 */
#include "calculation/ProductTableHtml.h"

namespace {

QString html_row(const QString& tag, const QStringList& texts)
{
    QString cells;
    // Tag and text go into one arg call, so a %1 inside a text stays literal.
    for (const QString& text : texts)
        cells += QStringLiteral("<%1>%2</%1>").arg(tag, text.toHtmlEscaped());
    return QStringLiteral("\n<tr>%1</tr>").arg(cells);
}

} // namespace

QString product_table_html(const QStringList& header, const QVector<QStringList>& rows)
{
    QString dataRows;
    for (const QStringList& row : rows)
        dataRows += html_row(QStringLiteral("td"), row);
    return QStringLiteral("<html><table>\n%1%2\n</table></html>").arg(html_row(QStringLiteral("th"), header), dataRows);
}
