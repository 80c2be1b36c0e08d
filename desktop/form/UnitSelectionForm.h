#pragma once

// "Unit Selection": the place of the condensing unit's system drawing.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

struct UnitSelectionForm {
    QWidget* tab_unit_selection;
    QHBoxLayout* horizontalLayout_3;
    QLabel* label_image_condunit;
    QSpacerItem* horizontalSpacer_unit_selection;

    //! Creates the objects named above.
    void buildUnitSelection();
};
