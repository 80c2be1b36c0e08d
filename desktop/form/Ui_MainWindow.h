#pragma once

// The main window's form, composed of one record per page and one each for
// the actions, the menus and the window tree. The window holds one of these;
// code that needs one or two pages takes those records instead. The object
// names are the keys of the project and settings files and the names by which
// the main window's slots are connected, so they must never change.
//
// The form owns nothing: every object is a child of the window given to
// setupUi and goes with it.

#include "form/ActionsForm.h"
#include "form/MenusForm.h"
#include "form/WindowFrameForm.h"
#include "form/BasicInputsForm.h"
#include "form/AdvancedInputsForm.h"
#include "form/OtherInputsForm.h"
#include "form/SystemPanelForm.h"
#include "form/ShortcutsForm.h"
#include "form/OverviewForm.h"
#include "form/CondensingUnitOverviewForm.h"
#include "form/SeasonalForm.h"
#include "form/CompressorSelectionForm.h"
#include "form/UnitSelectionForm.h"
#include "form/HpDiagramForm.h"
#include "form/ReportPreviewForm.h"
#include "form/ExportPreviewForm.h"
#include "form/SaturationTableForm.h"
#include "form/MessagesForm.h"
#include "form/DebugLogForm.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMainWindow>

class Ui_MainWindow : public ActionsForm,
                      public MenusForm,
                      public WindowFrameForm,
                      public BasicInputsForm,
                      public AdvancedInputsForm,
                      public OtherInputsForm,
                      public SystemPanelForm,
                      public ShortcutsForm,
                      public OverviewForm,
                      public CondensingUnitOverviewForm,
                      public SeasonalForm,
                      public CompressorSelectionForm,
                      public UnitSelectionForm,
                      public HpDiagramForm,
                      public ReportPreviewForm,
                      public ExportPreviewForm,
                      public SaturationTableForm,
                      public MessagesForm,
                      public DebugLogForm {
    // The form's texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    //! Builds the whole form on the window: actions, pages, menus, focus
    //! chain, texts; then selects the start pages and connects the window's
    //! on_<object>_<signal> slots by name.
    void setupUi(QMainWindow* MainWindow);

    //! Sets every translatable caption, title, tool tip and shortcut again
    //! (context "MainWindow"). Leaves values, ranges, quantities and the
    //! initial value texts alone, so a language change never resets what the
    //! user entered or what a calculation wrote.
    void retranslateUi(QMainWindow* MainWindow);

    //! The initial texts of fields that hold values: the currency, the
    //! compressor family choice, the electricity price suffix and the seasonal
    //! result labels. Called once by setupUi, before the texts are translated.
    void setInitialValueTexts();

private:
    void buildFrame(QMainWindow* MainWindow);
    void setFocusChain(QMainWindow* MainWindow);
};

namespace Ui {
class MainWindow : public Ui_MainWindow {};
} // namespace Ui
