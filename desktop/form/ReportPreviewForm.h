#pragma once

// "Preview Report": the print preview of the report.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class PrintPreviewWidget;

struct ReportPreviewForm {
    QWidget* tab_report;
    QVBoxLayout* verticalLayout_2;
    PrintPreviewWidget* widget_print_preview;

    //! Creates the objects named above.
    void buildReportPreview();
};
