#pragma once

// "Saturation Table": the table and its copy button.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

struct SaturationTableForm {
    QWidget* tab_sat_table;
    QGridLayout* gridLayout_7;
    QToolButton* toolButton_sat_export;
    QSpacerItem* horizontalSpacer_sat_table;
    QTableWidget* tableWidget_sat_table;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildSaturationTable();
    void retranslateSaturationTable();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
