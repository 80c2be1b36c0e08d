#pragma once

// "Compressor Selection": one compressor table per stage, LT, MT, AC.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class CompressorTableWidget;

struct CompressorSelectionForm {
    QWidget* tab_compressor_selection;
    QVBoxLayout* verticalLayout;
    CompressorTableWidget* widget_compressor_selection_lt;
    CompressorTableWidget* widget_compressor_selection_mt;
    CompressorTableWidget* widget_compressor_selection_ac;

    //! Creates the objects named above.
    void buildCompressorSelection();
};
