/*
 * Files user messages in two parallel views, a flat table and a tree grouped by job type, and
 * keeps the worst level for the tab's icon. The overloads that take widgets mark them and prefix
 * the text, then hand over to the basic one. Each tree item carries in its data roles what later
 * passes need: level, type, origin, language and the text as written. Taking result messages out
 * and translating the list again work from those roles, not from the texts on display. The same
 * object empties result fields and names the compressor stages.
 */
#include "shell/QMainWindowUtilities.h"

#include "calculation/CompressorTableWidget.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/fluid/FluidFileCheck.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/VirtualUnitWidget.h"
#include "shell/MainWindow.h"
#include "shell/FormLoadPredicates.h"
#include "results/pages/QMainWindowResults.h"

#include <QtCore/QLocale>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <limits>

namespace {

//! The program's refrigerant.
constexpr const char* kFluid = "R744";

// What a message type turns into: the word shown, a rank from 0 to 3 for comparing severity, the
// index handed to color_by_name, and the value of the "validation" property, which stays empty for
// debug and info.
struct MessageLevel {
    QString word;
    int level;
    int palette_index;
    QString validation;
};

//! Item data of the messages list: a group's job type; a message's
//! level type, whether the result processing wrote it, the language it was
//! written in and its text as written.
constexpr int kJobRole = Qt::UserRole;
// On a message item of the tree this role sits in column 1, beside the level under plain
// Qt::UserRole; the roles below sit in column 2. A role has to be read from the column it was
// written to, otherwise the variant comes back invalid.
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kResultRole = Qt::UserRole + 2;
constexpr int kLanguageRole = Qt::UserRole + 3;
constexpr int kWrittenRole = Qt::UserRole + 4;

// Levels must be compared by the rank given here and not by QtMsgType itself, whose numbers place
// info after fatal. Critical and fatal share rank 3.
MessageLevel message_level(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return {QMainWindowUtilities::tr("Debug"), 0, 12, QString()};
    case QtWarningMsg: return {QMainWindowUtilities::tr("Warning"), 2, 23, QStringLiteral("warning")};
    case QtCriticalMsg:
    case QtFatalMsg: return {QMainWindowUtilities::tr("Error"), 3, 24, QStringLiteral("error")};
    case QtInfoMsg: return {QMainWindowUtilities::tr("Info"), 1, 22, QString()};
    }
    // Reached only by a number outside the enumeration; such a message is filed with the rank and
    // colour of debug.
    return {QStringLiteral("NULL"), 0, 12, QString()};
}

//! `stage` when `widget` is `container` or lies inside it; 0 otherwise.
int stage_of_widget(const QWidget* widget, const QWidget* container, int stage)
{
    if (widget == nullptr || container == nullptr)
        return 0;
    // isAncestorOf is false for the widget itself, hence the separate comparison. It also stops at
    // window boundaries, so a dialog opened from the table yields 0.
    return (widget == container || container->isAncestorOf(widget)) ? stage : 0;
}

// A changed dynamic property does not make the style sheet's selectors apply again by itself;
// unpolish and polish force that. An empty value overwrites an earlier mark.
void mark_widget(QWidget* widget, const QString& validation)
{
    widget->setProperty("validation", validation);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

// The window is parent and target at once: it deletes this object, and its ui must already exist
// when this runs. The tree is the view on show, while the hidden table is still filled with every
// message.
QMainWindowUtilities::QMainWindowUtilities(MainWindow* window) : QObject(window), window_(window)
{
    window_->ui->widget_show_msgs->setVisible(false);
    window_->ui->tableWidget_messages->setVisible(false);
    window_->ui->treeWidget_messages->setVisible(true);
}

QString QMainWindowUtilities::getStagePrefix(CSolverStage stage) const
{
    switch (stage) {
    case CSOLVER_STAGE_LT: return tr("LT stage");
    case CSOLVER_STAGE_MT: return tr("MT stage");
    case CSOLVER_STAGE_IT:
        // The third stage is named after what the form describes at this moment, so the same table
        // can be "AC stage" in one message and "PC stage" in a later one.
        if (form_has_ac_load(*window_))
            return tr("AC stage");
        if (form_has_parallel_compression(*window_))
            return tr("PC stage");
        return QString();
    }
    return QString();
}

QString QMainWindowUtilities::getStagePrefix(const QWidget* related) const
{
    if (related == nullptr)
        return QString();
    const Ui_MainWindow& ui = *window_->ui;
    // The numbers 1, 2 and 3 must agree with the CSolverStage enumerators, because the one found
    // is cast to that type below; 0 stands for not found.
    int stage = stage_of_widget(related, ui.widget_compressor_selection_lt, 1);
    if (stage == 0)
        stage = stage_of_widget(related, ui.widget_compressor_selection_mt, 2);
    if (stage == 0)
        stage = stage_of_widget(related, ui.widget_compressor_selection_ac, 3);
    return stage == 0 ? QString() : getStagePrefix(static_cast<CSolverStage>(stage));
}

void QMainWindowUtilities::resetUnitFields(QWidget* parent)
{
    const double no_value = std::numeric_limits<double>::quiet_NaN();
    // Each emptied field announces its change, and the reactions may rebuild
    // parts of the form: widgets gone by their turn are skipped.
    for (const QPointer<QWidget>& child : tracked_descendants(parent)) {
        if (child.isNull())
            continue;
        // The unit-aware test comes first, so a unit label gets NaN even when its name starts with
        // "label_res_".
        if (auto* unit_widget = dynamic_cast<VirtualUnitWidget*>(child.data()))
            unit_widget->setValueSI(no_value);
        else if (auto* label = qobject_cast<QLabel*>(child);
                 label != nullptr && label->objectName().startsWith(QLatin1String("label_res_")))
            label->clear();
    }
}

bool QMainWindowUtilities::addMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message)
{
    Ui_MainWindow& ui = *window_->ui;
    const MessageLevel level = message_level(message_type);
    // Filing can only raise the worst level: a warning after an error leaves it at 3. Only
    // resetMessages and removeResultMessages lower it.
    worst_level_ = std::max(worst_level_, level.level);
    QColor colour;
    color_by_name(level.palette_index, &colour);

    QTableWidget* table = ui.tableWidget_messages;
    const int row = table->rowCount();
    table->insertRow(row);
    for (const auto& [column, text] : {std::pair{0, level.word}, std::pair{1, message}}) {
        auto* item = new QTableWidgetItem(text);
        item->setForeground(colour);
        // Both cells of the row carry the origin; removeResultMessages reads it from column 1.
        item->setData(kResultRole, result_messages_open_);
        table->setItem(row, column, item);
    }

    const QString group_text = clc_type == WENLO::NO_CALC_TYPE ? tr("General issues") : calcTypeText(clc_type);
    QTreeWidget* tree = ui.treeWidget_messages;
    QTreeWidgetItem* group = nullptr;
    // A group is recognised by its heading in the language now chosen, ignoring case. After a
    // change of language the headings have to be translated again before more messages are filed,
    // or the same job type gets a second group.
    for (int i = 0; i < tree->topLevelItemCount() && group == nullptr; ++i)
        if (tree->topLevelItem(i)->text(0).compare(group_text, Qt::CaseInsensitive) == 0)
            group = tree->topLevelItem(i);
    if (group == nullptr) {
        group = new QTreeWidgetItem(tree, QStringList{group_text});
        group->setData(0, kJobRole, static_cast<int>(clc_type));
    }
    auto* child = new QTreeWidgetItem(group);
    child->setText(1, level.word);
    // update_tree_icon and removeResultMessages read the rank from exactly this column and role.
    child->setData(1, Qt::UserRole, level.level);
    child->setData(1, kTypeRole, static_cast<int>(message_type));
    child->setData(2, kResultRole, result_messages_open_);
    child->setData(2, kLanguageRole, window_->current_language());
    // The text as written already includes a stage prefix, since the overload with widgets adds it
    // before calling here.
    child->setData(2, kWrittenRole, message);
    child->setText(2, message);
    child->setForeground(1, colour);
    child->setForeground(2, colour);

    update_message_tab_icon();
    // Has to follow the colouring of the new item, because the group copies its brush from there.
    update_tree_icon();
    return true;
}

bool QMainWindowUtilities::addMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message,
                                      QWidget* related)
{
    if (related == nullptr)
        return addMessage(clc_type, message_type, std::move(message));
    return addMessage(clc_type, message_type, std::move(message), QVector<QWidget*>{related});
}

bool QMainWindowUtilities::addMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message,
                                      QVector<QWidget*> related)
{
    const QString validation = message_level(message_type).validation;
    QString prefix;
    for (QWidget* widget : related) {
        if (widget == nullptr)
            continue;
        // Descendants are marked too, as the coloured input may lie deeper inside the widget
        // named. For debug and info the empty value replaces whatever mark was there.
        mark_widget(widget, validation);
        for (QWidget* child : widget->findChildren<QWidget*>())
            mark_widget(child, validation);
        // Each widget overwrites the prefix of the one before. If the last lies outside the three
        // compressor tables, the message gets no prefix, even when an earlier one lay in the MT
        // table.
        prefix = getStagePrefix(widget);
    }
    // The form of arg with two texts fills both places in one pass, so a "%1" or "%2" inside the
    // message itself is left alone.
    if (!prefix.isEmpty())
        message = QStringLiteral("%1: %2").arg(prefix, message);
    return addMessage(clc_type, message_type, std::move(message));
}

bool QMainWindowUtilities::resetMessages()
{
    Ui_MainWindow& ui = *window_->ui;
    ui.tableWidget_messages->clearContents();
    ui.tableWidget_messages->setRowCount(0);
    ui.treeWidget_messages->clear();
    // Has to be zero before the icon is refreshed. The warnings filed below may raise it to 2
    // again at once, so the list can hold entries when this returns. The marks on widgets are not
    // touched.
    worst_level_ = 0;
    update_message_tab_icon();
    // The batches processed so far spoke in the messages taken out.
    if (window_->results != nullptr)
        window_->results->forgetProcessed();
    // A selection server that could not be reached stays in the list with its
    // reason: every calculation that needs it fails for that reason.
    const std::shared_ptr<QuarryLib::Wrapper> client = QuarryLib::selection_client;
    // A null client is passed over without a message; only one that exists and reports itself
    // invalid is named.
    if (client && !client->isValid())
        addMessage(
            WENLO::NO_CALC_TYPE, QtWarningMsg,
            tr("The compressor selection is not available: %1").arg(QString::fromStdString(client->errorText())));
    // So does a fluid file the fluid library cannot read, named with why.
    const std::string fluid_problem = glacimo::desktop::fluid_file_problem(
        glacimo::desktop::program_fluid_folder(
            QFile::encodeName(QDir(QCoreApplication::applicationDirPath()).absolutePath()).toStdString()),
        kFluid);
    // The folder went in through encodeName, so the answer is turned back through decodeName.
    if (!fluid_problem.empty())
        addMessage(WENLO::NO_CALC_TYPE, QtWarningMsg,
                   tr("The fluid properties are not available: %1").arg(QFile::decodeName(fluid_problem.c_str())));
    return true;
}

void QMainWindowUtilities::removeResultMessages()
{
    Ui_MainWindow& ui = *window_->ui;
    QTableWidget* table = ui.tableWidget_messages;
    // Rows, groups and children are all walked from the end, so that a removal does not shift the
    // entries still to be visited.
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem* item = table->item(row, 1);
        if (item != nullptr && item->data(kResultRole).toBool())
            table->removeRow(row);
    }
    QTreeWidget* tree = ui.treeWidget_messages;
    for (int g = tree->topLevelItemCount() - 1; g >= 0; --g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        for (int c = group->childCount() - 1; c >= 0; --c)
            if (group->child(c)->data(2, kResultRole).toBool())
                delete group->takeChild(c);
        // A group left without messages goes as well, so no bare heading remains.
        if (group->childCount() == 0)
            delete tree->takeTopLevelItem(g);
    }
    // The messages removed may have set the worst level, so it is found anew from those that stay:
    // with an error taken out and a warning left, 3 becomes 2.
    worst_level_ = 0;
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c)
            worst_level_ = std::max(worst_level_, tree->topLevelItem(g)->child(c)->data(1, Qt::UserRole).toInt());
    update_message_tab_icon();
    update_tree_icon();
}

void QMainWindowUtilities::retranslateMessages()
{
    const QString language = window_->current_language();
    QTreeWidget* tree = window_->ui->treeWidget_messages;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        const QVariant job = group->data(0, kJobRole);
        if (job.isValid()) {
            const auto type = static_cast<WENLO::calc_types>(job.toInt());
            group->setText(0, type == WENLO::NO_CALC_TYPE ? tr("General issues") : calcTypeText(type));
        }
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* child = group->child(c);
            const QVariant type = child->data(1, kTypeRole);
            if (type.isValid())
                child->setText(1, message_level(static_cast<QtMsgType>(type.toInt())).word);
            // The shown text is built from the stored one each time. Repeated changes of language
            // therefore do not pile up notes, and going back to the language of writing restores
            // the plain text.
            const QString written = child->data(2, kWrittenRole).toString();
            const QString written_in = child->data(2, kLanguageRole).toString();
            // A message without a stored language counts as written in the present one. One filed
            // under "de" and viewed under "en" gets the note with "Deutsch", the language's name
            // for itself.
            if (written_in.isEmpty() || written_in == language)
                child->setText(2, written);
            else
                child->setText(2, tr("%1 (as written in %2)").arg(written, QLocale(written_in).nativeLanguageName()));
        }
    }
    update_tree_cols();
}

bool QMainWindowUtilities::update_message_tab_icon()
{
    // Indexed by the worst level: 0 grey, 1 green, 2 orange, 3 red. A further level needs an entry
    // here and a wider range check below, which otherwise gives an empty icon.
    static const char* const icons[] = {
        ":fatcow-hosting-icons-3.9.2/bullet_grey.png", ":fatcow-hosting-icons-3.9.2/bullet_green.png",
        ":fatcow-hosting-icons-3.9.2/bullet_orange.png", ":fatcow-hosting-icons-3.9.2/bullet_red.png"};
    Ui_MainWindow& ui = *window_->ui;
    const int index = ui.tabWidget_centre->indexOf(ui.tab_messages);
    const QIcon icon =
        worst_level_ >= 0 && worst_level_ <= 3 ? QIcon(QString::fromLatin1(icons[worst_level_])) : QIcon();
    if (index >= 0)
        ui.tabWidget_centre->setTabIcon(index, icon);
    update_tree_cols();
    return true;
}

bool QMainWindowUtilities::update_tree_icon()
{
    QTreeWidget* tree = window_->ui->treeWidget_messages;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = tree->topLevelItem(i);
        // Starting at 0 with a strict comparison means that debug messages never colour a group
        // and that the first of several equally severe messages gives the brush.
        int highest = 0;
        QBrush brush = group->foreground(0);
        for (int c = 0; c < group->childCount(); ++c) {
            const int level = group->child(c)->data(1, Qt::UserRole).toInt();
            if (level > highest) {
                highest = level;
                brush = group->child(c)->foreground(1);
            }
        }
        // Groups are only ever opened here, never closed, so what the user has expanded stays
        // open.
        if (highest > 2)
            group->setExpanded(true);
        group->setForeground(0, brush);
    }
    return update_tree_cols();
}

bool QMainWindowUtilities::update_tree_cols()
{
    // The origin and the type take the width of their texts; the message
    // text takes the rest of the list's width, a long one cut short with
    // its whole text as tool tip, so that it never moves the list's columns
    // out of view.
    QTreeWidget* tree = window_->ui->treeWidget_messages;
    // Stops before the last column: of the columns 0 to 2 used here, only 0 and 1 are fitted.
    for (int column = 0; column + 1 < tree->columnCount(); ++column)
        tree->resizeColumnToContents(column);
    return true;
}
