#pragma once

// The system panel across the top of the main page: system headline and
// status, the calculation buttons and the progress bar.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include "foundation/widgets/QLabelElided.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

struct SystemPanelForm {
    QWidget* widget_system;
    QHBoxLayout* horizontalLayout_system;
    QLabel* label_system_headline;
    QLabelElided* label_system_status;
    QToolButton* toolButton_system_autoselect;
    QToolButton* toolButton_system_design;
    QToolButton* toolButton_system_seasonal;
    QToolButton* toolButton_system_report;
    QToolButton* toolButton_system_cancel;
    QProgressBar* progressBar_system;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildSystemPanel(QWidget* page_main);
    void retranslateSystemPanel();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
