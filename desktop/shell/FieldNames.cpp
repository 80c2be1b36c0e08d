/*
 * Turns settings keys into the names a user sees in the window. shown_input_names asks
 * shown_input_name for each key, which splits it into group and name and looks in the menus, the
 * compressor labels or the form's widgets. For a widget, field_caption reads the texts placed
 * around it in its grid layout. A lookup that finds nothing leaves the text empty, and the key
 * itself is then shown.
 */
#include "shell/FieldNames.h"

#include "form/Ui_MainWindow.h"
#include "shell/MainWindow.h"
#include "shell/QMainWindowUtilities.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

namespace glacimo::shell {

namespace {

//! A caption as the user reads it: markup and the access-key marker gone.
QString plain_caption(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // A doubled '&' is parked as \x01 while the single markers are removed: "R&&D &cost" ends as
    // "R&D cost".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&')).simplified();
}

//! The text of a label or button; empty for any other widget.
QString caption_of(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return plain_caption(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return plain_caption(button->text());
    return QString();
}

QWidget* widget_at(const QGridLayout& grid, int row, int column)
{
    QLayoutItem* item = grid.itemAtPosition(row, column);
    return item != nullptr ? item->widget() : nullptr;
}

//! The grid of the field's parent that holds it; null when none does.
QGridLayout* grid_holding(const QWidget& field)
{
    const QWidget* parent = field.parentWidget();
    if (parent == nullptr)
        return nullptr;
    // findChildren also returns the grids of nested widgets, so indexOf decides which one holds
    // the field itself.
    for (QGridLayout* grid : parent->findChildren<QGridLayout*>())
        if (grid->indexOf(const_cast<QWidget*>(&field)) >= 0)
            return grid;
    return nullptr;
}

} // namespace

QString field_caption(const QWidget& field)
{
    // A button without text of its own goes on to the grid, like an input field.
    if (qobject_cast<const QAbstractButton*>(&field) != nullptr) {
        const QString own = caption_of(&field);
        if (!own.isEmpty())
            return own;
    }
    const QGridLayout* grid = grid_holding(field);
    if (grid == nullptr)
        return QString();
    int row = 0, column = 0, row_span = 0, column_span = 0;
    grid->getItemPosition(grid->indexOf(const_cast<QWidget*>(&field)), &row, &column, &row_span, &column_span);
    QString caption;
    for (int c = 0; c < column && caption.isEmpty(); ++c)
        caption = caption_of(widget_at(*grid, row, c));
    // A row of several fields: the heading above the field's column, in a
    // row that has no caption of its own.
    if (column > 1 || (column == 1 && widget_at(*grid, row, 2) != nullptr)) {
        // For a field at row 3, column 2, with "Capacity" at (3, 0), row 2 empty and "LT" at (1,
        // 2) with nothing in column 0, the search climbs to row 1 and returns "Capacity (LT)".
        for (int r = row - 1; r >= 0; --r) {
            // A widget in column 0 marks a row with its own caption, whose entries are not
            // headings for the rows below.
            if (widget_at(*grid, r, 0) != nullptr)
                continue;
            const QString heading = caption_of(widget_at(*grid, r, column));
            if (!heading.isEmpty())
                return caption.isEmpty() ? heading : caption + QStringLiteral(" (") + heading + QLatin1Char(')');
        }
    }
    return caption;
}

QString shown_input_name(const MainWindow& window, const QString& key)
{
    // Without a slash, indexOf gives -1, and both group and name become the whole key.
    const int slash = key.indexOf(QLatin1Char('/'));
    const QString group = key.left(slash);
    const QString name = key.mid(slash + 1);
    const Ui_MainWindow& ui = *window.ui;
    QString shown;
    if (group == QLatin1String("MenuActions")) {
        // There is no early exit: when several actions carry the same data, the last one with a
        // text gives the name.
        for (const QAction* action : window.findChildren<QAction*>())
            if (action->data().toString() == name && !action->text().isEmpty())
                shown = plain_caption(action->text());
    } else if (group == QLatin1String("Header")) {
        shown = plain_caption(ui.menuUnits->title());
    } else if (group == QLatin1String("CompressorSelection")) {
        const struct {
            const char* prefix;
            CSolverStage stage;
            const QLabel* family;
        } stages[] = {{"lt_", CSOLVER_STAGE_LT, ui.label_family_lt},
                      {"mt_", CSOLVER_STAGE_MT, ui.label_family_mt},
                      {"ac_", CSOLVER_STAGE_IT, ui.label_family_ac}};
        // The prefix selects the stage: "lt_family" takes the caption of the family label, another
        // "lt_" key names the stage's compressors, and an unknown prefix leaves the name empty.
        for (const auto& stage : stages)
            if (name.startsWith(QLatin1String(stage.prefix)))
                shown = name.endsWith(QLatin1String("_family"))
                            ? caption_of(stage.family)
                            : QCoreApplication::translate("FieldNames", "Compressors of the %1")
                                  .arg(window.utilities->getStagePrefix(stage.stage));
    } else if (const QWidget* field = window.findChild<QWidget*>(name)) {
        shown = field_caption(*field);
    }
    return shown.isEmpty() ? key : QStringLiteral("\"%1\"").arg(shown);
}

QString shown_input_names(const MainWindow& window, const QStringList& keys)
{
    // Two keys of one input (a price and its currency) are named once.
    QStringList names;
    for (const QString& key : keys) {
        const QString name = shown_input_name(window, key);
        if (!names.contains(name))
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

} // namespace glacimo::shell
