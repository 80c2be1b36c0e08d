#include "shell/MainWindow.h"

#include "calculation/CompressorTableWidget.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/VirtualUnitWidget.h"
#include "shell/QMainWindowUtilities.h"

#include <QtCore/QEvent>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui_MainWindow>())
{
    ui->setupUi(this);
    utilities = new QMainWindowUtilities(this);
    compressorTables = {
        {CSOLVER_STAGE_LT, ui->widget_compressor_selection_lt},
        {CSOLVER_STAGE_MT, ui->widget_compressor_selection_mt},
        {CSOLVER_STAGE_IT, ui->widget_compressor_selection_ac},
    };
}

MainWindow::~MainWindow() = default;

void MainWindow::set_current_unit_system(ORVEK::Units::unit_systems system)
{
    unit_system_ = system;
    for (QWidget *child : findChildren<QWidget *>()) {
        if (auto *unit_widget = dynamic_cast<VirtualUnitWidget *>(child))
            unit_widget->setUnitSystem(system);
    }
}

void MainWindow::_on_actionCalculate_base(bool design, bool seasonal)
{
    (void)design;
    (void)seasonal;
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMainWindow::changeEvent(event);
}
