#include "shell/QMainWindowUtilities.h"

#include "form/Ui_MainWindow.h"
#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/VirtualUnitWidget.h"
#include "shell/MainWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <limits>

namespace {

QString message_type_text(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return QMainWindowUtilities::tr("Warning");
    case QtCriticalMsg:
    case QtFatalMsg:
        return QMainWindowUtilities::tr("Error");
    default:
        return QMainWindowUtilities::tr("Info");
    }
}

} // namespace

void repolish_widget(QWidget *widget)
{
    if (widget == nullptr)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    QEvent event(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &event);
    widget->update();
    widget->updateGeometry();
}

QMainWindowUtilities::QMainWindowUtilities(MainWindow *window) : QObject(window), window_(window)
{
}

QString QMainWindowUtilities::getStagePrefix(CSolverStage stage) const
{
    switch (stage) {
    case CSOLVER_STAGE_LT:
        return tr("LT stage");
    case CSOLVER_STAGE_MT:
        return tr("MT stage");
    case CSOLVER_STAGE_IT:
        // Until the system diagram tells which loads are active, the third
        // stage is the parallel compressor in the parallel-compression
        // configuration and the AC stage in the other booster systems.
        switch (window_->current_system_type()) {
        case BOOSTER_PARALLEL:
            return tr("PC stage");
        case STANDARD_BOOSTER:
        case TAVRIN_QVI_ECO:
        case TAVRIN_QVI_FLASHTANK:
            return tr("AC stage");
        default:
            return QString();
        }
    }
    return QString();
}

void QMainWindowUtilities::resetUnitFields(QWidget *parent)
{
    const double no_value = std::numeric_limits<double>::quiet_NaN();
    for (QWidget *child : parent->findChildren<QWidget *>()) {
        if (auto *unit_widget = dynamic_cast<VirtualUnitWidget *>(child))
            unit_widget->setValueSI(no_value);
        else if (auto *label = qobject_cast<QLabel *>(child);
                 label != nullptr && label->objectName().startsWith(QLatin1String("label_res_")))
            label->clear();
    }
}

void QMainWindowUtilities::addMessage(WENLO::calc_types clc_type, QtMsgType message_type,
                                      QString message, QWidget *related)
{
    addMessage(clc_type, message_type, std::move(message),
               related != nullptr ? QVector<QWidget *>{related} : QVector<QWidget *>{});
}

void QMainWindowUtilities::addMessage(WENLO::calc_types clc_type, QtMsgType message_type,
                                      QString message, QVector<QWidget *> related)
{
    (void)related;
    Ui_MainWindow &ui = *window_->ui;
    auto *item = new QTreeWidgetItem(ui.treeWidget_messages);
    item->setText(0, calcTypeText(clc_type));
    item->setText(1, message_type_text(message_type));
    item->setText(2, message);

    QTableWidget *const table = ui.tableWidget_messages;
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(message_type_text(message_type)));
    table->setItem(row, 1, new QTableWidgetItem(message));
    table->setSortingEnabled(sorting);
}
