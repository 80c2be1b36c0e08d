#pragma once

// "Export Preview": the table that is exported.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

struct ExportPreviewForm {
    QWidget* tab_export;
    QVBoxLayout* verticalLayout_9;
    QTableWidget* tableWidget_export;

    //! Creates the objects named above.
    void buildExportPreview();
};
