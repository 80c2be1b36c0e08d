/*
 * Finds a row's caption and result label by name below a root widget and writes value and enabled
 * state together, so a row without a result is greyed out as a whole.
 */
#include "results/pages/ResultLabels.h"

#include "foundation/gui/NamedWidgets.h"
#include "foundation/widgets/VirtualUnitWidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <cmath>

void showResultValue(double value_si, QWidget* title, QWidget* valueLabel)
{
    const bool enabled = std::isfinite(value_si);
    if (title != nullptr)
        title->setEnabled(enabled);
    if (valueLabel != nullptr) {
        valueLabel->setEnabled(enabled);
        // A label that is not unit-aware keeps its text and is only enabled or disabled.
        if (auto* unit = dynamic_cast<VirtualUnitWidget*>(valueLabel))
            unit->setValueSI(value_si);
    }
}

QWidget* formWidget(QWidget* root, const QString& name)
{
    return named_widget(root, name);
}

void showRow(QWidget* root, const QString& row, double value_si)
{
    showResultValue(value_si, formWidget(root, QLatin1String("label_") + row),
                    formWidget(root, QLatin1String("label_res_") + row));
}

void showTextRow(QWidget* root, const QString& row, const QString& text)
{
    const bool enabled = !text.isEmpty();
    if (QWidget* title = formWidget(root, QLatin1String("label_") + row))
        title->setEnabled(enabled);
    if (auto* label = qobject_cast<QLabel*>(formWidget(root, QLatin1String("label_res_") + row))) {
        // Set even when empty, which wipes the text of an earlier result.
        label->setText(text);
        label->setEnabled(enabled);
    }
}
