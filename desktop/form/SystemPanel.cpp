// The system panel across the top of the main page: the system headline and
// status, the calculation buttons and the progress bar.

#include "form/SystemPanelForm.h"

#include "FormBuilders.h"

using form_detail::mark_headline;
using form_detail::set_policy;
using form_detail::tr;

void SystemPanelForm::buildSystemPanel(QWidget* page_main)
{
    FORM_NEW(widget_system, QWidget, page_main);
    widget_system->setMinimumSize(QSize(0, 0));
    FORM_NEW(horizontalLayout_system, QHBoxLayout, widget_system);
    horizontalLayout_system->setContentsMargins(-1, 0, -1, 0);
    FORM_NEW(label_system_headline, QLabel, widget_system);
    label_system_headline->setProperty("class", QVariant(QString::fromLatin1("title")));
    horizontalLayout_system->addWidget(label_system_headline);
    // The status takes the width the headline and the buttons leave and cuts
    // a longer text: no status text may widen the window past the screen.
    FORM_NEW(label_system_status, QLabelElided, widget_system);
    mark_headline(label_system_status);
    label_system_status->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    horizontalLayout_system->addWidget(label_system_status);

    // The buttons take icon and text from the action the window makes their
    // default action.
    FORM_NEW(toolButton_system_autoselect, QToolButton, widget_system);
    toolButton_system_autoselect->setEnabled(true);
    set_policy(toolButton_system_autoselect, QSizePolicy::Maximum, QSizePolicy::Maximum);
    toolButton_system_autoselect->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    horizontalLayout_system->addWidget(toolButton_system_autoselect);
    FORM_NEW(toolButton_system_design, QToolButton, widget_system);
    set_policy(toolButton_system_design, QSizePolicy::Fixed, QSizePolicy::Maximum);
    toolButton_system_design->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    horizontalLayout_system->addWidget(toolButton_system_design);
    FORM_NEW(toolButton_system_seasonal, QToolButton, widget_system);
    set_policy(toolButton_system_seasonal, QSizePolicy::Fixed, QSizePolicy::Maximum);
    toolButton_system_seasonal->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    horizontalLayout_system->addWidget(toolButton_system_seasonal);
    FORM_NEW(toolButton_system_report, QToolButton, widget_system);
    toolButton_system_report->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    horizontalLayout_system->addWidget(toolButton_system_report);
    FORM_NEW(toolButton_system_cancel, QToolButton, widget_system);
    set_policy(toolButton_system_cancel, QSizePolicy::Maximum, QSizePolicy::Maximum);
    toolButton_system_cancel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    horizontalLayout_system->addWidget(toolButton_system_cancel);
    FORM_NEW(progressBar_system, QProgressBar, widget_system);
    set_policy(progressBar_system, QSizePolicy::Maximum, QSizePolicy::Maximum);
    progressBar_system->setValue(24);
    horizontalLayout_system->addWidget(progressBar_system);
}

void SystemPanelForm::retranslateSystemPanel()
{
    label_system_headline->setText(tr("System type description"));
    label_system_status->setText(tr("System status"));
    toolButton_system_autoselect->setText(tr("Selection Calculation"));
    toolButton_system_design->setText(tr("Design Calculation"));
    toolButton_system_seasonal->setText(tr("Seasonal Efficiency"));
    toolButton_system_report->setText(tr("Create Report"));
    toolButton_system_cancel->setText(tr("Cancel"));
}
