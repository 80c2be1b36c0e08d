// Compressor selection, unit selection, h-p diagram, report preview, export
// preview, saturation table, messages and debug log pages. Most are frames
// around widgets that other parts of the program build and fill.

#include "form/CompressorSelectionForm.h"
#include "form/DebugLogForm.h"
#include "form/ExportPreviewForm.h"
#include "form/HpDiagramForm.h"
#include "form/MessagesForm.h"
#include "form/ReportPreviewForm.h"
#include "form/SaturationTableForm.h"
#include "form/UnitSelectionForm.h"

#include "FormBuilders.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/gui/ElidedCellTips.h"
#include "foundation/gui/TableColumnFit.h"
#include "results/PlotThermoWidgetBooster.h"
#include "pages/PrintPreviewWidget.h"

#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QHeaderView>

using form_detail::set_policy;
using form_detail::tr;

namespace {

// A spacer item is no widget: it has no parent or object name, and the layout it is added to
// deletes it. The width is only the preferred one, since the Expanding policy lets the gap shrink
// on a narrow page and take the spare room on a wide one; the 20 pixels are a minimum height.
QSpacerItem* horizontal_spacer(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// The page starts without a parent, like the other pages built here, so it stays outside the
// window until a container such as a tab widget takes it over. The tables are its children and go
// with it.
void CompressorSelectionForm::buildCompressorSelection()
{
    // One table per stage, LT, MT, AC.
    FORM_NEW(tab_compressor_selection, QWidget, nullptr);
    FORM_NEW(verticalLayout, QVBoxLayout, tab_compressor_selection);
    FORM_NEW(widget_compressor_selection_lt, CompressorTableWidget, tab_compressor_selection);
    // The order of the addWidget calls is the order on the page: LT on top, then MT, then AC.
    verticalLayout->addWidget(widget_compressor_selection_lt);
    FORM_NEW(widget_compressor_selection_mt, CompressorTableWidget, tab_compressor_selection);
    verticalLayout->addWidget(widget_compressor_selection_mt);
    FORM_NEW(widget_compressor_selection_ac, CompressorTableWidget, tab_compressor_selection);
    verticalLayout->addWidget(widget_compressor_selection_ac);
}

void UnitSelectionForm::buildUnitSelection()
{
    // The place of the condensing unit's system drawing.
    FORM_NEW(tab_unit_selection, QWidget, nullptr);
    FORM_NEW(horizontalLayout_3, QHBoxLayout, tab_unit_selection);
    FORM_NEW(label_image_condunit, QLabel, tab_unit_selection);
    // Maximum stops the label from growing wider than its content asks for, so spare width goes to
    // the spacer. The minimum size below still holds: a picture 800 pixels wide can get 800, the
    // short text gets 500.
    set_policy(label_image_condunit, QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    label_image_condunit->setMinimumSize(QSize(500, 500));
    label_image_condunit->setMaximumSize(QSize(1024, 1024));
    QFont drawing_font;
    drawing_font.setFamily(QString::fromLatin1("Calibri"));
    drawing_font.setPointSize(9);
    label_image_condunit->setFont(drawing_font);
    label_image_condunit->setAutoFillBackground(false);
    // Setting a pixmap on the label replaces this text. It does not pass through tr and the record
    // has no retranslation, so a language change leaves it alone.
    label_image_condunit->setText(QString::fromLatin1("Placeholder"));
    // Without scaling a picture keeps its own size and proportions. The alignment centres it, and
    // what exceeds the label is cut off.
    label_image_condunit->setScaledContents(false);
    label_image_condunit->setAlignment(Qt::AlignCenter);
    horizontalLayout_3->addWidget(label_image_condunit);
    horizontalSpacer_unit_selection = horizontal_spacer(453);
    horizontalLayout_3->addItem(horizontalSpacer_unit_selection);
}

void HpDiagramForm::buildHpDiagram()
{
    // The pressure-enthalpy diagram is the page itself.
    tab_hp_diagram = new PlotThermoWidgetBooster(nullptr);
    // The object is made with plain new, so its name is set by hand. It has to match the member,
    // because the settings keys and the slot connections go by object name.
    tab_hp_diagram->setObjectName(QString::fromLatin1("tab_hp_diagram"));
}

void ReportPreviewForm::buildReportPreview()
{
    FORM_NEW(tab_report, QWidget, nullptr);
    FORM_NEW(verticalLayout_2, QVBoxLayout, tab_report);
    // The preview fills the page through the layout; no document is given to it here.
    FORM_NEW(widget_print_preview, PrintPreviewWidget, tab_report);
    verticalLayout_2->addWidget(widget_print_preview);
}

// Sets only how the table behaves. It starts with no rows and no columns, so the code that fills
// it has to set both counts first.
void ExportPreviewForm::buildExportPreview()
{
    FORM_NEW(tab_export, QWidget, nullptr);
    FORM_NEW(verticalLayout_9, QVBoxLayout, tab_export);
    FORM_NEW(tableWidget_export, QTableWidget, tab_export);
    // This stops the user from opening a cell editor; code can still set and change the items.
    tableWidget_export->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves the focus on to the next widget instead of from cell to cell.
    tableWidget_export->setTabKeyNavigation(false);
    tableWidget_export->setProperty("showDropIndicator", QVariant(false));
    tableWidget_export->setDragDropOverwriteMode(false);
    tableWidget_export->setAlternatingRowColors(true);
    verticalLayout_9->addWidget(tableWidget_export);
}

// Lays the page out as a grid of two columns: the export button and a spacer in row 0, the table
// across both columns in row 1.
void SaturationTableForm::buildSaturationTable()
{
    FORM_NEW(tab_sat_table, QWidget, nullptr);
    FORM_NEW(gridLayout_7, QGridLayout, tab_sat_table);
    FORM_NEW(toolButton_sat_export, QToolButton, tab_sat_table);
    QIcon excel;
    // The empty size leaves the picture's size to the file. If the resource is absent the button
    // just shows no icon, without an error.
    excel.addFile(QString::fromLatin1(":/fatcow-hosting-icons-3.9.2/excel_exports.png"), QSize(), QIcon::Normal,
                  QIcon::Off);
    toolButton_sat_export->setIcon(excel);
    toolButton_sat_export->setIconSize(QSize(29, 32));
    toolButton_sat_export->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    gridLayout_7->addWidget(toolButton_sat_export, 0, 0, 1, 1);
    // Takes the width the button leaves in row 0 and so keeps the button at the left edge.
    horizontalSpacer_sat_table = horizontal_spacer(357);
    gridLayout_7->addItem(horizontalSpacer_sat_table, 0, 1, 1, 1);
    FORM_NEW(tableWidget_sat_table, QTableWidget, tab_sat_table);
    // The column has to exist before its header item is set, as the table ignores a header item
    // for a column outside its count. The table owns the item afterwards.
    tableWidget_sat_table->setColumnCount(1);
    tableWidget_sat_table->setHorizontalHeaderItem(0, new QTableWidgetItem(QString::fromLatin1("label")));
    tableWidget_sat_table->setRowCount(1);
    tableWidget_sat_table->setAlternatingRowColors(true);
    tableWidget_sat_table->setCornerButtonEnabled(false);
    tableWidget_sat_table->verticalHeader()->setVisible(false);
    // Its columns keep the width of their numbers and headers and share the
    // page's width; its headers (a property with its unit) wrap their words
    // where the page is too narrow for them on one line.
    (new TableColumnFit(tableWidget_sat_table))->setHeaderWrapping(true);
    gridLayout_7->addWidget(tableWidget_sat_table, 1, 0, 1, 2);
}

// Builds a row of two toggle buttons above a table and a tree. Both views are added to the page,
// and neither is hidden or tied to the buttons here.
void MessagesForm::buildMessages()
{
    FORM_NEW(tab_messages, QWidget, nullptr);
    FORM_NEW(verticalLayout_8, QVBoxLayout, tab_messages);
    FORM_NEW(widget_show_msgs, QWidget, tab_messages);
    FORM_NEW(horizontalLayout_show, QHBoxLayout, widget_show_msgs);
    FORM_NEW(toolButton_show_errors, QToolButton, widget_show_msgs);
    // Has to come before setChecked, which has no effect on a button that is not checkable.
    toolButton_show_errors->setCheckable(true);
    toolButton_show_errors->setChecked(true);
    horizontalLayout_show->addWidget(toolButton_show_errors);
    FORM_NEW(toolButton_show_warnings, QToolButton, widget_show_msgs);
    toolButton_show_warnings->setCheckable(true);
    toolButton_show_warnings->setChecked(true);
    horizontalLayout_show->addWidget(toolButton_show_warnings);
    horizontalSpacer_show_msgs = horizontal_spacer(664);
    horizontalLayout_show->addItem(horizontalSpacer_show_msgs);
    verticalLayout_8->addWidget(widget_show_msgs);
    FORM_NEW(tableWidget_messages, QTableWidget, tab_messages);
    tableWidget_messages->setColumnCount(2);
    // Both header items are created empty because retranslateMessages writes through
    // horizontalHeaderItem, which returns null for a column without an item.
    tableWidget_messages->setHorizontalHeaderItem(0, new QTableWidgetItem());
    tableWidget_messages->setHorizontalHeaderItem(1, new QTableWidgetItem());
    tableWidget_messages->setFrameShape(QFrame::NoFrame);
    tableWidget_messages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget_messages->setAlternatingRowColors(true);
    // With sorting on, a row can move as soon as its item in the sort column is set. Code that
    // fills a row cell by cell should switch sorting off meanwhile, or later cells may land in
    // another row.
    tableWidget_messages->setSortingEnabled(true);
    // The message column takes the width the type column leaves.
    tableWidget_messages->horizontalHeader()->setStretchLastSection(true);
    tableWidget_messages->verticalHeader()->setVisible(false);
    verticalLayout_8->addWidget(tableWidget_messages);
    FORM_NEW(treeWidget_messages, QTreeWidget, tab_messages);
    treeWidget_messages->setAlternatingRowColors(true);
    // A message longer than the width its column has shows whole as the
    // tool tip of its cut line.
    new ElidedCellTips(treeWidget_messages);
    verticalLayout_8->addWidget(treeWidget_messages);
}

void DebugLogForm::buildDebugLog()
{
    // The exception buttons get no handler here: nothing in the form can make
    // the program crash.
    FORM_NEW(tab_logger, QWidget, nullptr);
    FORM_NEW(gridLayout_debug, QGridLayout, tab_logger);
    FORM_NEW(widget, QWidget, tab_logger);
    FORM_NEW(horizontalLayout, QHBoxLayout, widget);
    FORM_NEW(label, QLabel, widget);
    horizontalLayout->addWidget(label);
    FORM_NEW(pushButton_error, QPushButton, widget);
    horizontalLayout->addWidget(pushButton_error);
    FORM_NEW(pushButton_warning, QPushButton, widget);
    horizontalLayout->addWidget(pushButton_warning);
    FORM_NEW(pushButton_valid, QPushButton, widget);
    horizontalLayout->addWidget(pushButton_valid);
    // The grid has five columns, one per exception button. This strip and the log below span all
    // five; the buttons stand in row 2 and row 1 holds nothing.
    gridLayout_debug->addWidget(widget, 0, 0, 1, 5);
    // This array and the names below run in parallel: entry i of both must mean the same button.
    // The addresses of the members let the loop store each new button in the record.
    QToolButton** const exception_buttons[] = {
        &toolButton_exception_access, &toolButton_exception_buffer, &toolButton_exception_floating,
        &toolButton_exception_stack,  &toolButton_exception_throw,
    };
    const char* const exception_names[] = {
        "toolButton_exception_access", "toolButton_exception_buffer", "toolButton_exception_floating",
        "toolButton_exception_stack",  "toolButton_exception_throw",
    };
    // The bound has to match the length of both arrays and the column span of 5. For i = 2 the
    // loop makes toolButton_exception_floating and puts it in row 2, column 2.
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton(tab_logger);
        button->setObjectName(QString::fromLatin1(exception_names[i]));
        // Expanding lets the five buttons share the width of the page.
        set_policy(button, QSizePolicy::Expanding, QSizePolicy::Fixed);
        gridLayout_debug->addWidget(button, 2, i, 1, 1);
        *exception_buttons[i] = button;
    }
    FORM_NEW(plainTextEdit_logger, QPlainTextEdit, tab_logger);
    // The user can still select and copy the log text, and code can still append to it.
    plainTextEdit_logger->setReadOnly(true);
    gridLayout_debug->addWidget(plainTextEdit_logger, 3, 0, 1, 5);
}

void SaturationTableForm::retranslateSaturationTable()
{
    toolButton_sat_export->setText(tr("Copy saturation table to clipboard"));
}

// Needs buildMessages to have run, since it writes to header items created there. It changes
// captions only, so it can be repeated at each language change without touching the messages.
void MessagesForm::retranslateMessages()
{
    toolButton_show_errors->setText(tr("Show errors"));
    toolButton_show_warnings->setText(tr("Show warnings"));
    tableWidget_messages->horizontalHeaderItem(0)->setText(tr("Type"));
    tableWidget_messages->horizontalHeaderItem(1)->setText(tr("Message"));
    QTreeWidgetItem* const tree_header = treeWidget_messages->headerItem();
    // Writing the last column first makes the tree header grow to three columns in one step. The
    // texts for columns 1 and 0 then go into columns that exist.
    tree_header->setText(2, tr("Message"));
    tree_header->setText(1, tr("Type"));
    tree_header->setText(0, tr("Origin"));
}

// The pointers it uses are set in buildDebugLog, those of the exception buttons by the loop there,
// so that has to run first.
void DebugLogForm::retranslateDebugLog()
{
    label->setText(tr("Headline 1"));
    pushButton_error->setText(tr("Error"));
    pushButton_warning->setText(tr("Warning"));
    pushButton_valid->setText(tr("Valid"));
    toolButton_exception_access->setText(tr("access violation"));
    toolButton_exception_buffer->setText(tr("buffer overrun"));
    toolButton_exception_floating->setText(tr("floating point error"));
    toolButton_exception_stack->setText(tr("stack overflow"));
    toolButton_exception_throw->setText(tr("unhandled exception"));
}
