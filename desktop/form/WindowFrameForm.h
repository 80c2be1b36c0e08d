#pragma once

// The window tree down to its regions: the stacked main and welcome pages, the
// scroll areas left and right and the two tab widgets holding the pages.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include "foundation/widgets/QTabWidgetElided.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class WelcomeWidget;

struct WindowFrameForm {
    QWidget* centralwidget;
    QGridLayout* gridLayout_32;
    QStackedWidget* stackedWidget;
    QWidget* page_main;
    QGridLayout* gridLayout;
    QScrollArea* scrollArea_left;
    QWidget* scrollAreaWidgetContents_left;
    QVBoxLayout* verticalLayout_left;
    QTabWidgetElided* tabWidget_input;
    QScrollArea* scrollArea_right;
    QWidget* scrollAreaWidgetContents_right;
    QVBoxLayout* verticalLayout_right;
    QTabWidgetElided* tabWidget_centre;
    WelcomeWidget* page_welcome;
};
