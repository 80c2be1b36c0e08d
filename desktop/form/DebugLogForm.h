#pragma once

// "Debug Log": the log view and the test buttons.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

struct DebugLogForm {
    QWidget* tab_logger;
    QGridLayout* gridLayout_debug;
    QWidget* widget;
    QHBoxLayout* horizontalLayout;
    QLabel* label;
    QPushButton* pushButton_error;
    QPushButton* pushButton_warning;
    QPushButton* pushButton_valid;
    QToolButton* toolButton_exception_access;
    QToolButton* toolButton_exception_buffer;
    QToolButton* toolButton_exception_floating;
    QToolButton* toolButton_exception_stack;
    QToolButton* toolButton_exception_throw;
    QPlainTextEdit* plainTextEdit_logger;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildDebugLog();
    void retranslateDebugLog();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
