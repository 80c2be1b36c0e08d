#pragma once

// "Messages": the filter buttons, the message table and the message tree.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

struct MessagesForm {
    QWidget* tab_messages;
    QVBoxLayout* verticalLayout_8;
    QWidget* widget_show_msgs;
    QHBoxLayout* horizontalLayout_show;
    QToolButton* toolButton_show_errors;
    QToolButton* toolButton_show_warnings;
    QSpacerItem* horizontalSpacer_show_msgs;
    QTableWidget* tableWidget_messages;
    QTreeWidget* treeWidget_messages;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildMessages();
    void retranslateMessages();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
