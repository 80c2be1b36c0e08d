/*
 * Builds the widget tree of the diagram page and keeps plain pointers to its parts. setupUi
 * creates three containers, each with a horizontal layout, and places them in a grid: read-outs
 * and controls side by side, plot and table below across both columns. It has to run before any
 * member is used, since nothing else sets the pointers. The widgets belong to the form through
 * Qt's parent chain, so the pointers own nothing and must not outlive it. retranslateUi fills in
 * the translated texts and can be called again after a language change.
 */
#include "results/Ui_PlotThermoWidget.h"

#include "foundation/widgets/QLabelUnits.h"
#include "results/PropertyPlot.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

namespace {

// Hands the object back with its own type, so creating, naming and storing fit in one expression;
// connectSlotsByName later relies on these names.
template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

//! A read-out prefix label, right-aligned unless it is rich text.
QLabel* prefix(QWidget* parent, const char* name, const QString& text, bool rightAligned)
{
    auto* label = named(new QLabel(parent), name);
    label->setText(text);
    if (rightAligned)
        label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return label;
}

QLabelUnits* value_label(QWidget* parent, const char* name, const char* text, const char* quantity)
{
    auto* label = named(new QLabelUnits(parent), name);
    label->setText(QString::fromLatin1(text));
    // Set by name at run time: a misspelt property or quantity would still compile.
    label->setProperty("quantity", QVariant(QString::fromLatin1(quantity)));
    return label;
}

} // namespace

void Ui_PlotThermoWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1("PlotThermoWidget"));
    form->resize(763, 506);
    gridLayout = named(new QGridLayout(form), "gridLayout");

    widget_properties = named(new QWidget(form), "widget_properties");
    horizontalLayout = named(new QHBoxLayout(widget_properties), "horizontalLayout");
    // Without spacing the labels read as one line; the separators are part of the prefix texts, as
    // in " | p=".
    horizontalLayout->setSpacing(0);
    label_points = named(new QLabel(widget_properties), "label_points");
    label_h_prefix = prefix(widget_properties, "label_h_prefix", QStringLiteral(" h="), true);
    label_h_value = value_label(widget_properties, "label_h_value", "0.0", "SPECIFIC_ENTHALPY");
    label_p_prefix = prefix(widget_properties, "label_p_prefix", QStringLiteral(" | p="), true);
    label_p_value = value_label(widget_properties, "label_p_value", "0.0", "PRESSURE");
    label_s_prefix = prefix(widget_properties, "label_s_prefix", QStringLiteral(" | s="), true);
    label_s_value = value_label(widget_properties, "label_s_value", "0.05", "SPECIFIC_ENTROPY");
    label_t_prefix = prefix(widget_properties, "label_t_prefix", QStringLiteral(" | T="), true);
    label_t_value = value_label(widget_properties, "label_t_value", "0.0", "TEMPERATURE");
    // Rich text, for the Greek letter; it keeps the label's default alignment.
    label_rho_prefix = prefix(widget_properties, "label_rho_prefix", QStringLiteral("<html> | &rho; =</html>"), false);
    label_rho_value = value_label(widget_properties, "label_rho_value", "0.0", "DENSITY");
    // The order here is the order in the row. The casts give the list one element type, without
    // which the loop could not deduce it.
    for (QWidget* w : {static_cast<QWidget*>(label_points), static_cast<QWidget*>(label_h_prefix),
                       static_cast<QWidget*>(label_h_value), static_cast<QWidget*>(label_p_prefix),
                       static_cast<QWidget*>(label_p_value), static_cast<QWidget*>(label_s_prefix),
                       static_cast<QWidget*>(label_s_value), static_cast<QWidget*>(label_t_prefix),
                       static_cast<QWidget*>(label_t_value), static_cast<QWidget*>(label_rho_prefix),
                       static_cast<QWidget*>(label_rho_value)})
        horizontalLayout->addWidget(w);
    // Takes up the spare width, so the read-outs stay together at the start of the row.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addWidget(widget_properties, 0, 0, 1, 1);

    widget_controls = named(new QWidget(form), "widget_controls");
    horizontalLayout_2 = named(new QHBoxLayout(widget_controls), "horizontalLayout_2");
    progressBar = named(new QProgressBar(widget_controls), "progressBar");
    progressBar->setValue(24);
    horizontalLayout_2->addWidget(progressBar);
    toolButton_start = named(new QToolButton(widget_controls), "toolButton_start");
    horizontalLayout_2->addWidget(toolButton_start);
    toolButton_cancel = named(new QToolButton(widget_controls), "toolButton_cancel");
    horizontalLayout_2->addWidget(toolButton_cancel);
    toolButton_points = named(new QToolButton(widget_controls), "toolButton_points");
    horizontalLayout_2->addWidget(toolButton_points);
    gridLayout->addWidget(widget_controls, 0, 1, 1, 1);

    widget_content = named(new QWidget(form), "widget_content");
    horizontalLayout_3 = named(new QHBoxLayout(widget_content), "horizontalLayout_3");
    qwtPlot = named(new PropertyPlot(widget_content), "qwtPlot");
    qwtPlot->setMinimumSize(QSize(100, 100));
    horizontalLayout_3->addWidget(qwtPlot);
    tableWidget_points = named(new QTableWidget(widget_content), "tableWidget_points");
    // Blocks editing by the user only; code can still fill the cells.
    tableWidget_points->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget_points->setAlternatingRowColors(true);
    horizontalLayout_3->addWidget(tableWidget_points);
    gridLayout->addWidget(widget_content, 1, 0, 1, 2);

    // Comes after the widgets exist, because it writes to the label and the buttons.
    retranslateUi(form);
    // Looks for form slots named like on_toolButton_start_clicked and connects them to the child
    // of that name, so it has to follow the naming and parenting above.
    QMetaObject::connectSlotsByName(form);
}

// Leaves the symbol prefixes and the values alone, so a language change does not reset a shown
// reading.
void Ui_PlotThermoWidget::retranslateUi(QWidget* form)
{
    form->setWindowTitle(tr("Form"));
    label_points->setText(tr("Current point:"));
    toolButton_start->setText(tr("Start plotting"));
    toolButton_cancel->setText(tr("Cancel plotting"));
    toolButton_points->setText(tr("Show points table"));
}
