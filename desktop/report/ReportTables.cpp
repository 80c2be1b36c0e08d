/*
 * Turns the widget rows of a form's grid into text cells for the report's HTML tables and for
 * plain export text. layout_to_table gathers the widgets of a grid row and widget_report_text
 * makes a row of them: caption in cell 0, common unit in cell 1, values from cell 2.
 * merge_unit_column relies on that layout and folds the unit back into the values, so it suits
 * such a row only once. pad_table_rows and join_table_rows then work on finished rows, while the
 * export functions reduce HTML cells to plain text and join them. No state is kept between calls;
 * the rows passed in carry everything.
 */
#include "report/ReportTables.h"

#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/QuantityText.h"
#include "foundation/widgets/VirtualUnitWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtGui/QTextDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>

#include <cmath>
#include <limits>

namespace {

// The word doubles as a marker: widget_report_text and merge_unit_column compare cells with it to
// tell a missing value from a number, so cells must take it from here.
QString not_available()
{
    return QCoreApplication::translate("QObject", "N/A");
}
QString enabled_text()
{
    return QCoreApplication::translate("QObject", "Enabled");
}
QString disabled_text()
{
    return QCoreApplication::translate("QObject", "Disabled");
}

//! A value cell of a grid row with the unit it is shown in.
struct noted_value {
    // Index in the finished row, which is the widget's column plus one because cell 1 holds the
    // unit; values therefore start at 2.
    int cell;
    QString value;
    QString unit;
};

//! The cell value of a widget in a value column; false for widget types the
//! report does not show.
bool value_cell(QWidget* widget, QVariant& value, QString& unit)
{
    // An empty unit tells widget_report_text to look for the unit inside the text itself; only the
    // unit widgets below fill it.
    unit.clear();
    if (auto* unit_widget = dynamic_cast<VirtualUnitWidget*>(widget)) {
        const double value_si = unit_widget->valueSI();
        // Positive infinity stands for an empty value and gives an empty cell, while NaN, negative
        // infinity or an unknown quantity or unit system end as N/A.
        if (value_si == std::numeric_limits<double>::infinity()) {
            value = QString();
        } else if (unit_widget->quantity() != ORVEK::Units::UNKNOWN_QUANTITY &&
                   unit_widget->unitSystem() != ORVEK::Units::UNKNOWN_UNIT_SYSTEM && std::isfinite(value_si)) {
            // As the widget writes it: a valve's Cv is no converted volume flow.
            value = unit_widget->valueText(value_si);
            unit = unit_widget->unitText();
        } else {
            value = not_available();
        }
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        value = combo->currentText();
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(widget))
        value = real->textFromValue(real->value()); // the number as the box writes it, in its language
    else if (auto* whole = qobject_cast<QSpinBox*>(widget))
        value = whole->value();
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        value = line->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        value = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        value = rich->toPlainText();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        value = label->text();
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        value = check->isChecked() ? enabled_text() : disabled_text();
    else
        return false;
    return true;
}

//! A cell text for the report: rich text (a caption with sub- and
//! superscripts, a result label) is reduced to its plain text first, so that
//! escaping shows the words, not the tags.
QString plain_cell_text(const QString& text)
{
    return Qt::mightBeRichText(text) ? html_to_text(text, true) : text;
}

} // namespace

// With to_plain the text is parsed as HTML, which drops tags and decodes entities. Without it only
// the literal html wrapper goes, so other markup and entities stay as they are.
QString html_to_text(const QString& text, bool to_plain)
{
    QString result = text;
    if (to_plain) {
        QTextDocument document;
        document.setHtml(text);
        result = document.toPlainText();
        // split_value_and_unit splits at the ordinary space only, so a number and unit held
        // together by a non-breaking space must be changed first.
        result.replace(QChar::Nbsp, QLatin1Char(' '));
    }
    result.remove(QStringLiteral("<html>"));
    result.remove(QStringLiteral("</html>"));
    return result;
}

// Characters above 0xFF become decimal references, so "≤ 5" turns into "&#8804; 5", while Latin-1
// characters such as the degree sign stay. Quotes are not escaped, so the result fits element
// text, not attribute values.
QString escape_html_text(const QString& text, bool wrap)
{
    // Returned without the wrapper even when wrap is set, so an empty cell stays empty.
    if (text.isEmpty())
        return QString();
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        const ushort code = character.unicode();
        if (code == '&')
            escaped += QLatin1String("&amp;");
        else if (code == '<')
            escaped += QLatin1String("&lt;");
        else if (code == '>')
            escaped += QLatin1String("&gt;");
        else if (code > 0xFF)
            escaped += QStringLiteral("&#%1;").arg(code);
        else
            escaped += character;
    }
    return wrap ? QStringLiteral("<html>%1</html>").arg(escaped) : escaped;
}

bool escape_html_row(ReportRow& row, bool wrap)
{
    for (QVariant& cell : row)
        cell = escape_html_text(plain_cell_text(cell.toString()), wrap);
    return true;
}

// Needs a caption and at least one value column; with fewer widgets it returns false and leaves
// the row untouched. N widgets give N + 1 cells, the extra one being the unit.
bool widget_report_text(const QList<QWidget*>& widgets, ReportRow& row, ORVEK::Units::unit_systems system)
{
    if (widgets.size() < 2)
        return false;
    row = ReportRow();
    for (int cell = 0; cell <= widgets.size(); ++cell)
        row.append(QVariant());

    QList<noted_value> noted;
    QSet<QWidget*> processed;
    for (int column = 0; column < widgets.size(); ++column) {
        QWidget* widget = widgets[column];
        if (widget == nullptr || processed.contains(widget))
            continue;
        processed.insert(widget);
        // The caption is not noted as a value, so it has no part in choosing the row's unit. Only
        // a label or combo box fills it.
        if (column == 0) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                row[0] = label->text();
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                row[0] = combo->currentText();
            continue;
        }
        QVariant value;
        QString unit;
        if (!visible_to_parent(widget) || !enabled_to_parent(widget))
            value = not_available();
        else if (!value_cell(widget, value, unit))
            continue;
        row[column + 1] = value;
        noted.append({column + 1, value.toString(), unit});
    }

    // Without a unit system there is no unit column: removing cell 1 puts the values right after
    // the caption. merge_unit_column must not run on such rows, as it would take the first value
    // for the unit.
    if (system == ORVEK::Units::UNKNOWN_UNIT_SYSTEM) {
        // Texts typed by the user (the information dialogs) go into the
        // report's HTML: escaped, but not reduced, as they hold no markup.
        row.removeAt(1);
        for (QVariant& cell : row)
            cell = escape_html_text(cell.toString(), false);
        return true;
    }

    // Values that came without a unit are split here, "4.5 kW" into "4.5" and "kW". Only the noted
    // copy changes; the row keeps the full text until all units are known to agree.
    for (noted_value& value : noted) {
        value.value = html_to_text(value.value, true).trimmed();
        if (!value.unit.isEmpty())
            continue;
        QString number;
        QString unit;
        if (split_value_and_unit(value.value, number, unit)) {
            value.value = number;
            value.unit = unit;
        }
    }
    if (row[1].toString().isEmpty() && !noted.isEmpty())
        row[1] = noted.first().unit;
    // "4.5 kW" and "3.2 kW" agree, so the cells become "4.5" and "3.2" under the unit "kW". With
    // "4.5 kW" and "12 A" the cells keep their whole texts, and merge_unit_column later passes
    // over them because they contain a space. Empty and N/A values fit any unit.
    bool all_accepted = true;
    for (const noted_value& value : noted) {
        const bool accepted = value.unit == row[1].toString() ||
                              (value.unit.isEmpty() && (value.value.isEmpty() || value.value == not_available()));
        all_accepted = all_accepted && accepted;
    }
    if (all_accepted)
        for (const noted_value& value : noted)
            row[value.cell] = value.value;
    escape_html_row(row, true);
    return true;
}

bool layout_to_table(QLayout* layout, ReportRows& rows, ORVEK::Units::unit_systems system)
{
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (grid == nullptr || grid->columnCount() <= 1)
        return false;
    rows.clear();
    // A grid returns a spanning widget at each position it covers. Remembering it for the whole
    // grid keeps it in its first cell only, across columns as well as rows.
    QSet<QWidget*> taken;
    bool result = true;
    for (int grid_row = 0; grid_row < grid->rowCount(); ++grid_row) {
        QList<QWidget*> widgets;
        bool any = false;
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem* item = grid->itemAtPosition(grid_row, column);
            QWidget* widget = item != nullptr ? item->widget() : nullptr;
            if (widget != nullptr && taken.contains(widget))
                widget = nullptr;
            if (widget != nullptr) {
                taken.insert(widget);
                QWidget* parent = widget->parentWidget();
                // Visibility is asked relative to the parent, so widgets of a dialog that is not
                // open still count; only those hidden themselves drop out. The null left in their
                // place keeps later columns aligned.
                if (parent != nullptr && !widget->isVisibleTo(parent)) {
                    qDebug().noquote().nospace()
                        << "Skipping widget \"" << widget->objectName() << "\", it is not visible to its parent \""
                        << parent->objectName() << "\".";
                    widget = nullptr;
                }
            }
            any = any || widget != nullptr;
            widgets.append(widget);
        }
        if (!any)
            continue;
        ReportRow row;
        // The call stands before the && so that each row is still converted after an earlier one
        // has failed.
        result = widget_report_text(widgets, row, system) && result;
        rows.append(row);
    }
    return result;
}

bool merge_unit_column(ReportRows& rows)
{
    for (ReportRow& row : rows) {
        if (row.size() < 2)
            continue;
        const QString unit = row[1].toString();
        for (int cell = 2; cell < row.size(); ++cell) {
            const QString text = row[cell].toString();
            // A space means the cell already carries its own unit or is running text, so the row's
            // unit is not added again.
            if (text.contains(QLatin1Char(' ')))
                continue;
            // The wrapper from escape_html_row has to go before these tests, or an empty or N/A
            // cell would not be recognised.
            const QString bare = html_to_text(text, false);
            if (bare.isEmpty())
                row[cell] = QString();
            else if (bare != not_available() && bare != enabled_text() && bare != disabled_text())
                row[cell] = QStringLiteral("%1 %2").arg(text, unit);
        }
        row.removeAt(1);
    }
    return true;
}

// Short rows are filled at the end with null cells, which print as empty text: rows of 3 and 5
// cells both end up with 5.
bool pad_table_rows(ReportRows& rows)
{
    int longest = 0;
    for (const ReportRow& row : rows)
        longest = std::max(longest, static_cast<int>(row.size()));
    for (ReportRow& row : rows)
        while (row.size() < longest)
            row.append(QVariant());
    return true;
}

// The last template repeats for the remaining rows or cells: with two row templates, row 0 takes
// the first and all later rows the second. When a needed template is missing or empty it returns
// false, and text then holds the rows joined so far.
bool join_table_rows(QString& text, const ReportRows& rows, const QStringList& row_templates,
                     const QStringList& cell_templates)
{
    text.clear();
    for (int r = 0; r < rows.size(); ++r) {
        if (row_templates.isEmpty())
            return false;
        const QString& row_template = row_templates[std::min(r, static_cast<int>(row_templates.size()) - 1)];
        QString cells;
        for (int c = 0; c < rows[r].size(); ++c) {
            if (cell_templates.isEmpty())
                return false;
            const QString& cell_template = cell_templates[std::min(c, static_cast<int>(cell_templates.size()) - 1)];
            if (cell_template.isEmpty())
                return false;
            // Each arg call fills only its own template, so a "%1" inside a cell's text is not
            // replaced.
            cells += cell_template.arg(rows[r][c].toString());
        }
        if (row_template.isEmpty())
            return false;
        text += row_template.arg(cells);
    }
    return true;
}

// Cells are expected as HTML: "&lt;5" is exported as "<5".
bool append_export_row(ReportRows& export_rows, const QStringList& html_cells)
{
    ReportRow row;
    for (const QString& cell : html_cells)
        row.append(html_to_text(cell, true));
    export_rows.append(row);
    return true;
}

bool append_export_rows(ReportRows& export_rows, const ReportRows& html_rows)
{
    for (const ReportRow& html_row : html_rows) {
        QStringList cells;
        for (const QVariant& cell : html_row)
            cells.append(cell.toString());
        append_export_row(export_rows, cells);
    }
    return true;
}

bool join_export_text(QString& text, const ReportRows& rows, const QString& row_separator,
                      const QString& cell_separator)
{
    text.clear();
    for (int r = 0; r < rows.size(); ++r) {
        if (r > 0)
            text += row_separator;
        for (int c = 0; c < rows[r].size(); ++c) {
            if (c > 0)
                text += cell_separator;
            QString cell = rows[r][c].toString();
            // Tabs and line breaks inside a cell become spaces, one for one; a multi-line note
            // would otherwise spread over several cells or rows when these characters are the
            // separators.
            for (QChar& character : cell)
                if (character == QLatin1Char('\t') || character == QLatin1Char('\n') || character == QLatin1Char('\r'))
                    character = QLatin1Char(' ');
            text += cell;
        }
    }
    return true;
}

// Accepts exactly a number and one unit word. "N/A" has one part and "1 200 kW" three, so both are
// refused, with number and unit left unchanged.
bool split_value_and_unit(const QString& text, QString& number, QString& unit)
{
    QStringList parts;
    for (const QString& part : text.split(QLatin1Char(' ')))
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    if (parts.size() != 2)
        return false;
    // Shown values follow the program's locale; a plain C number passes too.
    bool is_number = false;
    QLocale().toDouble(parts[0], &is_number);
    if (!is_number)
        QLocale::c().toDouble(parts[0], &is_number);
    if (!is_number)
        return false;
    // The number is handed back as the text shown, not as the parsed value, so its decimals and
    // locale format survive.
    number = parts[0];
    unit = parts[1];
    return true;
}
