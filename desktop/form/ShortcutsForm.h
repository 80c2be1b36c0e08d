#pragma once

// The shortcut buttons under the input pages.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

struct ShortcutsForm {
    QGroupBox* groupBox_shortcuts;
    QGridLayout* gridLayout_2;
    QToolButton* toolButton_short_design;
    QToolButton* toolButton_short_seasonal;
    QToolButton* toolButton_short_report;
    QToolButton* toolButton_short_cancel;
    QToolButton* toolButton_short_projectDetails;
    QToolButton* toolButton_short_userDetails;
    QToolButton* toolButton_short_saveProject;
    QToolButton* toolButton_short_defaults;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildShortcuts(QWidget* page_main);
    void retranslateShortcuts();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
