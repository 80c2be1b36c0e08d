#pragma once

// The menu bar, its menus and the status bar of the main window.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>

struct MenusForm {
    QMenuBar* menubar;
    QMenu* menuFile;
    QMenu* menuHelp;
    QMenu* menuSettings;
    QMenu* menuLanguage;
    QMenu* menuUnits;
    QMenu* menuActions;
    QMenu* menuCycles;
    QStatusBar* statusBar;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildMenus(QMainWindow* MainWindow);
    void retranslateMenus();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
