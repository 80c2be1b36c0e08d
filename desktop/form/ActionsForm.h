#pragma once

// The main window's actions: the menus, the system panel's and shortcut buttons
// and the keyboard shortcuts trigger them.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QMainWindow>

struct ActionsForm {
    QAction* actionOpen;
    QAction* actionSave;
    QAction* actionClose;
    QAction* actionExit;
    QAction* actionAbout;
    QAction* actionDocumentation;
    QAction* actionDebug;
    QAction* actionCurrency;
    QAction* actionUserDetails;
    QAction* actionProjectDetails;
    QAction* actionCalculate;
    QAction* actionCreateReport;
    QAction* actionShowSummary;
    QAction* actionSystemDiagram;
    QAction* actionCycleDiagram;
    QAction* actionNew;
    QAction* actionRestoreDefaultSettings;
    QAction* actionCancel;
    QAction* actionSeasonal;
    QAction* actionExportPdf;
    QAction* actionExportPrint;
    QAction* actionExportExcel;
    QAction* actionSelectCondensingUnit;

    //! Creates the objects named above; the texts follow from the retranslation.
    void createActions(QMainWindow* MainWindow);
    void retranslateActions();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
