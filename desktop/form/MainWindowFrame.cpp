// The frame of the main window form: the window, its actions, the stacked main
// and welcome pages, the two tab widgets, the menus, the focus chain and the
// order in which the whole form is built and translated.

#include "form/Ui_MainWindow.h"

#include "FormBuilders.h"

#include "results/PlotThermoWidgetBooster.h"
#include "pages/WelcomeWidget.h"

#include <QtCore/QMetaObject>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>

using form_detail::tr;

namespace {

// The paths begin with ":/", so the images come from the resources compiled into the program, not
// from disk. An empty QSize sets no size for the file, and the file serves only the Normal/Off
// state; Qt derives the disabled look from it. A path that does not resolve raises no error, it
// just leaves the entry without a picture.
QIcon icon_from(const char* path)
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(path), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

// The window is the action's parent and deletes it. The object name is what connection by name
// matches against, so it has to be the member's name. A null icon means "no icon"; otherwise QIcon
// is copied by value, so the caller's icon may go out of scope afterwards.
QAction* make_action(QMainWindow* window, const char* name, const QIcon* icon)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    if (icon != nullptr)
        action->setIcon(*icon);
    return action;
}

//! Sets the title of a page on the tab at which it currently stands; a page
//! taken out of its tab widget gets none.
void set_tab_title(QTabWidget* tabs, QWidget* page, const QString& title)
{
    // The page is looked up by pointer, not by a fixed position, so the title still reaches the
    // right tab after tabs were moved or removed. indexOf gives -1 for a page that is not in the
    // tab widget.
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->setTabText(index, title);
}

} // namespace

// Builds the whole form once, in a fixed order: objects first, then the menus' contents, then
// values and texts, then the start pages, and the connection by name last. Later steps dereference
// members that earlier ones assign, so a step can't be moved up without checking what it uses.
void Ui_MainWindow::setupUi(QMainWindow* MainWindow)
{
    // A name the caller has already given the window is kept; the default applies only to an
    // unnamed one.
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QString::fromLatin1("MainWindow"));
    MainWindow->resize(1365, 848);
    MainWindow->setWindowIcon(icon_from(":/vantor_icon.ico"));

    // Actions and menus must exist before the addAction calls below, and every widget of the focus
    // chain is created by buildFrame, so setFocusChain can't run before it.
    createActions(MainWindow);
    buildFrame(MainWindow);
    buildMenus(MainWindow);
    setFocusChain(MainWindow);

    // The menus enter the menu bar and are filled in the order of the menus.
    menubar->addAction(menuFile->menuAction());
    menubar->addAction(menuActions->menuAction());
    menubar->addAction(menuSettings->menuAction());
    menubar->addAction(menuHelp->menuAction());
    menubar->addAction(menuCycles->menuAction());
    // The order of these calls is the order of the entries on screen. The actions stay children of
    // the window; a menu only refers to them, so the same action could also be shown elsewhere.
    menuFile->addAction(actionNew);
    menuFile->addAction(actionOpen);
    menuFile->addAction(actionSave);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);
    menuActions->addAction(actionSelectCondensingUnit);
    menuActions->addAction(actionCalculate);
    menuActions->addAction(actionSeasonal);
    menuActions->addAction(actionCreateReport);
    menuActions->addAction(actionCancel);
    menuActions->addSeparator();
    menuActions->addAction(actionExportPrint);
    menuActions->addAction(actionExportPdf);
    menuActions->addAction(actionExportExcel);
    // Being created with menuSettings as parent doesn't show a submenu; only adding its menuAction
    // does. The same holds for the units menu below.
    menuSettings->addAction(menuLanguage->menuAction());
    menuSettings->addAction(actionUserDetails);
    menuSettings->addSeparator();
    menuSettings->addAction(menuUnits->menuAction());
    menuSettings->addAction(actionCurrency);
    menuSettings->addAction(actionProjectDetails);
    menuSettings->addSeparator();
    menuSettings->addAction(actionRestoreDefaultSettings);
    menuHelp->addAction(actionAbout);
    menuHelp->addAction(actionDocumentation);
    menuHelp->addAction(actionDebug);

    // Writes into combo boxes and labels made by buildFrame. As the window's slots are not yet
    // connected by name, clearing and filling the compressor lists here does not reach them.
    setInitialValueTexts();
    // Also fills the tab titles, which buildFrame leaves as empty strings.
    retranslateUi(MainWindow);

    // Start pages are chosen after the texts and before the connection by
    // name, so no handler of the window runs during setup.
    stackedWidget->setCurrentIndex(0);
    // Index 0 is the basic inputs page, the first one added in buildFrame.
    tabWidget_input->setCurrentIndex(0);
    // Index 1 is tab_overview_cu: buildFrame adds tab_overview first (0) and tab_overview_cu
    // second (1). Changing the order of those addTab calls changes which page opens here.
    tabWidget_centre->setCurrentIndex(1);

    // Connects slots of the window named on_<object name>_<signal> to the child objects existing
    // at this moment. Objects created later are not picked up, and a second call would connect the
    // same slots again, so that each signal would run them twice.
    QMetaObject::connectSlotsByName(MainWindow);
}

// Creates the actions with names and icons but without texts or shortcuts, which
// retranslateActions sets so that they can follow a language change. The icons are locals; the
// actions keep their own copies.
void ActionsForm::createActions(QMainWindow* MainWindow)
{
    const QIcon calculator = icon_from(":/fatcow-hosting-icons-3.9.2/calculator.png");
    const QIcon warning = icon_from(":/tango-icon-theme-0.8.90/status/dialog-warning.png");
    const QIcon open = icon_from(":/tango-icon-theme-0.8.90/actions/document-open.png");
    const QIcon save = icon_from(":/tango-icon-theme-0.8.90/actions/document-save.png");
    const QIcon exit = icon_from(":/tango-icon-theme-0.8.90/actions/system-log-out.png");
    const QIcon about = icon_from(":/fatcow-hosting-icons-3.9.2/information.png");
    const QIcon help = icon_from(":/fatcow-hosting-icons-3.9.2/help.png");
    const QIcon currency = icon_from(":/fatcow-hosting-icons-3.9.2/conversion_of_currency.png");
    const QIcon contact = icon_from(":/tango-icon-theme-0.8.90/actions/contact-new.png");
    const QIcon properties = icon_from(":/tango-icon-theme-0.8.90/actions/document-properties.png");
    const QIcon report = icon_from(":/fatcow-hosting-icons-3.9.2/pdf_exports.png");
    const QIcon new_doc = icon_from(":/tango-icon-theme-0.8.90/actions/document-new.png");
    const QIcon stop = icon_from(":/tango-icon-theme-0.8.90/actions/process-stop.png");
    const QIcon seasonal = icon_from(":/fatcow-hosting-icons-3.9.2/calculator_add.png");
    const QIcon pdf = icon_from(":/fatcow-hosting-icons-3.9.2/file_extension_pdf.png");
    const QIcon print = icon_from(":/tango-icon-theme-0.8.90/actions/document-print-preview.png");
    const QIcon excel = icon_from(":/fatcow-hosting-icons-3.9.2/export_excel.png");

    // The name is typed by hand here, unlike with FORM_NEW, so a renamed member needs its string
    // changed too; otherwise connection by name silently misses the action.
    actionOpen = make_action(MainWindow, "actionOpen", &open);
    actionSave = make_action(MainWindow, "actionSave", &save);
    actionClose = make_action(MainWindow, "actionClose", nullptr);
    actionExit = make_action(MainWindow, "actionExit", &exit);
    actionAbout = make_action(MainWindow, "actionAbout", &about);
    actionDocumentation = make_action(MainWindow, "actionDocumentation", &help);
    actionDebug = make_action(MainWindow, "actionDebug", &warning);
    // A checkable action keeps an on/off state that flips with each trigger, and its menu entry
    // shows a check mark.
    actionDebug->setCheckable(true);
    actionCurrency = make_action(MainWindow, "actionCurrency", &currency);
    actionUserDetails = make_action(MainWindow, "actionUserDetails", &contact);
    actionProjectDetails = make_action(MainWindow, "actionProjectDetails", &properties);
    actionCalculate = make_action(MainWindow, "actionCalculate", &calculator);
    actionCreateReport = make_action(MainWindow, "actionCreateReport", &report);
    actionShowSummary = make_action(MainWindow, "actionShowSummary", nullptr);
    actionSystemDiagram = make_action(MainWindow, "actionSystemDiagram", nullptr);
    actionCycleDiagram = make_action(MainWindow, "actionCycleDiagram", nullptr);
    actionNew = make_action(MainWindow, "actionNew", &new_doc);
    actionRestoreDefaultSettings = make_action(MainWindow, "actionRestoreDefaultSettings", &warning);
    actionCancel = make_action(MainWindow, "actionCancel", &stop);
    actionSeasonal = make_action(MainWindow, "actionSeasonal", &seasonal);
    actionExportPdf = make_action(MainWindow, "actionExportPdf", &pdf);
    actionExportPrint = make_action(MainWindow, "actionExportPrint", &print);
    actionExportExcel = make_action(MainWindow, "actionExportExcel", &excel);
    actionSelectCondensingUnit = make_action(MainWindow, "actionSelectCondensingUnit", &calculator);
}

// Nests the window from the outside in: central widget, stacked widget, main page, then a grid
// with the system panel in row 0, the inputs in row 2 and the shortcuts in row 3 of column 0, and
// the results in column 1. Each page builder must run before the addTab or addWidget call that
// uses the member it assigns.
void Ui_MainWindow::buildFrame(QMainWindow* MainWindow)
{
    FORM_NEW(centralwidget, QWidget, MainWindow);
    FORM_NEW(gridLayout_32, QGridLayout, centralwidget);
    FORM_NEW(stackedWidget, QStackedWidget, centralwidget);
    // Created without a parent; the stacked widget becomes its owner at addWidget further down.
    // The scroll areas' content widgets are handled the same way through setWidget.
    FORM_NEW(page_main, QWidget, nullptr);
    FORM_NEW(gridLayout, QGridLayout, page_main);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    // Left: the input tabs in a scroll area.
    FORM_NEW(scrollArea_left, QScrollArea, page_main);
    // Minimum makes the size hint the smallest width, so the input column is not squeezed below
    // it, while Expanding lets it take the free height.
    form_detail::set_policy(scrollArea_left, QSizePolicy::Minimum, QSizePolicy::Expanding);
    scrollArea_left->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area resize its content to the visible room. Without it the content would
    // stay at the fixed geometry given below.
    scrollArea_left->setWidgetResizable(true);
    FORM_NEW(scrollAreaWidgetContents_left, QWidget, nullptr);
    // Only a starting size: the resizable scroll area replaces it as soon as it lays out its
    // content.
    scrollAreaWidgetContents_left->setGeometry(QRect(0, 0, 441, 892));
    FORM_NEW(verticalLayout_left, QVBoxLayout, scrollAreaWidgetContents_left);
    verticalLayout_left->setContentsMargins(0, 0, 0, 0);
    FORM_NEW(tabWidget_input, QTabWidgetElided, scrollAreaWidgetContents_left);
    tabWidget_input->setEnabled(true);
    // A direction set explicitly is kept when the application switches to right-to-left, and the
    // child widgets inherit it.
    tabWidget_input->setLayoutDirection(Qt::LeftToRight);
    buildBasicInputs();
    tabWidget_input->addTab(tab_basic_input, QString());
    buildAdvancedInputs(MainWindow);
    tabWidget_input->addTab(tab_advanced_input, QString());
    buildOtherInputs();
    tabWidget_input->addTab(tab_other_input, QString());
    verticalLayout_left->addWidget(tabWidget_input);
    scrollArea_left->setWidget(scrollAreaWidgetContents_left);
    gridLayout->addWidget(scrollArea_left, 2, 0, 1, 1);

    // Top: the system panel; below the inputs: the shortcuts.
    buildSystemPanel(page_main);
    // Row 0, spanning both columns, so the panel lies above the inputs and the results alike.
    gridLayout->addWidget(widget_system, 0, 0, 1, 2);
    buildShortcuts(page_main);
    gridLayout->addWidget(groupBox_shortcuts, 3, 0, 1, 1);

    // Right: the result and tool pages in a scroll area over the full height.
    FORM_NEW(scrollArea_right, QScrollArea, page_main);
    scrollArea_right->setFrameShape(QFrame::NoFrame);
    scrollArea_right->setWidgetResizable(true);
    FORM_NEW(scrollAreaWidgetContents_right, QWidget, nullptr);
    scrollAreaWidgetContents_right->setGeometry(QRect(0, 0, 986, 1033));
    FORM_NEW(verticalLayout_right, QVBoxLayout, scrollAreaWidgetContents_right);
    verticalLayout_right->setContentsMargins(0, 0, 0, 0);
    FORM_NEW(tabWidget_centre, QTabWidgetElided, scrollAreaWidgetContents_right);
    buildOverview();
    tabWidget_centre->addTab(tab_overview, QString());
    buildCondensingUnitOverview();
    tabWidget_centre->addTab(tab_overview_cu, QString());
    // From here the pages are created in a different order from their tabs: buildSeasonal runs
    // last, yet its page is added fourth in the block below. Only the addTab calls decide the tab
    // order.
    buildCompressorSelection();
    buildUnitSelection();
    buildHpDiagram();
    buildReportPreview();
    buildExportPreview();
    buildSaturationTable();
    buildMessages();
    buildDebugLog();
    buildSeasonal();
    // With the two overviews at 0 and 1, this page gets index 2, the seasonal page 5 and the log
    // 10. Code that addresses tabs by number depends on this sequence.
    tabWidget_centre->addTab(tab_compressor_selection, QString());
    tabWidget_centre->addTab(tab_unit_selection, QString());
    tabWidget_centre->addTab(tab_hp_diagram, QString());
    tabWidget_centre->addTab(tab_seasonal, QString());
    tabWidget_centre->addTab(tab_report, QString());
    tabWidget_centre->addTab(tab_export, QString());
    tabWidget_centre->addTab(tab_sat_table, QString());
    tabWidget_centre->addTab(tab_messages, QString());
    tabWidget_centre->addTab(tab_logger, QString());
    // The scroll area scrolls the page shown: a large page elsewhere (many
    // result rows, a long list of compressors) never makes the shown one
    // wider or longer than the room it has.
    tabWidget_centre->setSizedByShownPage(true);
    verticalLayout_right->addWidget(tabWidget_centre);
    scrollArea_right->setWidget(scrollAreaWidgetContents_right);
    // Starts at row 2 and spans three rows (2 to 4), so it stands beside both the inputs in row 2
    // and the shortcuts in row 3.
    gridLayout->addWidget(scrollArea_right, 2, 1, 3, 1);
    // Column 0 keeps the default stretch of 0, so extra window width goes to the results.
    gridLayout->setColumnStretch(1, 1);

    // The main page becomes index 0 and the welcome page index 1; setupUi selects the start page
    // by that number.
    stackedWidget->addWidget(page_main);
    page_welcome = new WelcomeWidget(nullptr);
    page_welcome->setObjectName(QString::fromLatin1("page_welcome"));
    stackedWidget->addWidget(page_welcome);
    gridLayout_32->addWidget(stackedWidget, 0, 0, 1, 1);
    MainWindow->setCentralWidget(centralwidget);
}

// Creates the menus empty and installs the bars; setupUi fills them afterwards. Parents here
// settle ownership, not where a menu appears.
void MenusForm::buildMenus(QMainWindow* MainWindow)
{
    FORM_NEW(menubar, QMenuBar, MainWindow);
    menubar->setGeometry(QRect(0, 0, 1365, 22));
    FORM_NEW(menuFile, QMenu, menubar);
    FORM_NEW(menuHelp, QMenu, menubar);
    FORM_NEW(menuSettings, QMenu, menubar);
    FORM_NEW(menuLanguage, QMenu, menuSettings);
    // A menu's icon is that of its menuAction, so it shows beside the entry in the settings menu.
    menuLanguage->setIcon(icon_from(":/fatcow-hosting-icons-3.9.2/view_available_locales.png"));
    FORM_NEW(menuUnits, QMenu, menuSettings);
    menuUnits->setIcon(icon_from(":/Quarry8_icons/units.png"));
    FORM_NEW(menuActions, QMenu, menubar);
    FORM_NEW(menuCycles, QMenu, menubar);
    MainWindow->setMenuBar(menubar);
    FORM_NEW(statusBar, QStatusBar, MainWindow);
    MainWindow->setStatusBar(statusBar);
}

// Runs after buildFrame because Qt links two widgets only if they are in the same window, which
// holds once the central widget has been set.
void Ui_MainWindow::setFocusChain(QMainWindow* MainWindow)
{
    // The array order is the Tab key's order. A new input field has to be inserted here at its
    // place, and no entry may be unset, since each one is passed on as a pointer.
    QWidget* const chain[] = {
        comboBox_compressor_lt,
        doubleSpinBox_capacity_lt,
        doubleSpinBox_Tevap_lt,
        doubleSpinBox_dTsup_lt,
        doubleSpinBox_dTsup_lt_add,
        comboBox_compressor_mt,
        scrollArea_left,
        doubleSpinBox_capacity_mt,
        doubleSpinBox_Tevap_mt,
        doubleSpinBox_dTsup_mt,
        doubleSpinBox_dTsup_mt_add,
        comboBox_compressor_ac,
        doubleSpinBox_capacity_ac,
        doubleSpinBox_Tevap_ac,
        doubleSpinBox_dTsup_ac,
        doubleSpinBox_dTsup_ac_add,
        doubleSpinBox_Pintermediate,
        doubleSpinBox_Tambient,
        doubleSpinBox_lt_desuperheat,
        doubleSpinBox_lt_subcooler,
        doubleSpinBox_economizer_liquid,
        tabWidget_input,
        doubleSpinBox_economizer_superheat,
        radioButton_ctrl_optCOP,
        radioButton_ctrl_optCOP_tavrin,
        radioButton_ctrl_manHighP,
        doubleSpinBox_gas_cooler_p_fixed,
        radioButton_ctrl_maxCap,
        doubleSpinBox_gas_cooler_Tmin,
        doubleSpinBox_gas_cooler_dT_sub,
        doubleSpinBox_gas_cooler_Tmin_sub,
        doubleSpinBox_pmax_gas_cooler,
        doubleSpinBox_pmax_flashtank,
        doubleSpinBox_pmax_mt_suction,
        doubleSpinBox_pmax_lt_suction,
        doubleSpinBox_min_heat_reclaim,
        toolButton_system_cancel,
        scrollArea_right,
        toolButton_sat_export,
        tableWidget_sat_table,
        toolButton_exception_access,
        toolButton_exception_buffer,
        plainTextEdit_logger,
        toolButton_exception_throw,
        toolButton_exception_floating,
        toolButton_exception_stack,
        pushButton_error,
        pushButton_warning,
        pushButton_valid,
        toolButton_short_design,
        toolButton_short_projectDetails,
    };
    // Starts at 1 because each pass links an entry to its predecessor: 51 entries give 50 calls,
    // the first from comboBox_compressor_lt to doubleSpinBox_capacity_lt. The links must be made
    // front to back, as each call places the second widget directly after the first.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    (void)MainWindow;
}

// Sets texts only and creates nothing, so it can run again after a language change. Tab titles go
// through set_tab_title, which skips pages currently taken out of their tab widget.
void Ui_MainWindow::retranslateUi(QMainWindow* MainWindow)
{
    MainWindow->setWindowTitle(tr("Vantor Glacimo"));
    retranslateActions();
    retranslateBasicInputs();
    set_tab_title(tabWidget_input, tab_basic_input, tr("Basic Inputs"));
    retranslateAdvancedInputs();
    set_tab_title(tabWidget_input, tab_advanced_input, tr("Advanced Inputs"));
    retranslateOtherInputs();
    set_tab_title(tabWidget_input, tab_other_input, tr("Other Inputs"));
    retranslateSystemPanel();
    retranslateShortcuts();
    retranslateOverview();
    set_tab_title(tabWidget_centre, tab_overview, tr("Overview"));
    retranslateCondensingUnitOverview();
    // Both overview pages carry the same title, so a tab can't be identified by its text; compare
    // the page pointer instead.
    set_tab_title(tabWidget_centre, tab_overview_cu, tr("Overview"));
    set_tab_title(tabWidget_centre, tab_compressor_selection, tr("Compressor Selection"));
    set_tab_title(tabWidget_centre, tab_unit_selection, tr("Unit Selection"));
    set_tab_title(tabWidget_centre, tab_hp_diagram, tr("h-p Diagram"));
    retranslateSeasonal();
    set_tab_title(tabWidget_centre, tab_seasonal, tr("Seasonal Performance"));
    retranslateSaturationTable();
    retranslateMessages();
    retranslateDebugLog();
    set_tab_title(tabWidget_centre, tab_report, tr("Preview Report"));
    set_tab_title(tabWidget_centre, tab_export, tr("Export Preview"));
    set_tab_title(tabWidget_centre, tab_sat_table, tr("Saturation Table"));
    set_tab_title(tabWidget_centre, tab_messages, tr("Messages"));
    set_tab_title(tabWidget_centre, tab_logger, tr("Debug Log"));
    retranslateMenus();
}

// A menu's title is the text of its menuAction, so this updates the menu bar as well as the
// submenu entries in the settings menu.
void MenusForm::retranslateMenus()
{
    menuFile->setTitle(tr("File"));
    menuHelp->setTitle(tr("Help"));
    menuSettings->setTitle(tr("Settings"));
    menuLanguage->setTitle(tr("Language"));
    menuUnits->setTitle(tr("Units"));
    menuActions->setTitle(tr("Actions"));
    menuCycles->setTitle(tr("Cycles"));
}

// Shortcuts pass through the translation as well, so a language may assign other keys. Those must
// stay distinct within the window, just like the ones given here.
void ActionsForm::retranslateActions()
{
    // The texts of menu entries are messages of their own ("menu entry"):
    // their translations carry the entry's access key, which the same words
    // on buttons and pages do not.
    const auto key = [](const QString& text) { return QKeySequence(text, QKeySequence::NativeText); };
    actionOpen->setText(tr("Open", "menu entry"));
    actionOpen->setShortcut(key(tr("Ctrl+O")));
    actionSave->setText(tr("Save", "menu entry"));
    actionSave->setShortcut(key(tr("Ctrl+S")));
    actionClose->setText(tr("Close"));
    actionClose->setToolTip(tr("Close"));
    actionClose->setShortcut(key(tr("Ctrl+W")));
    actionExit->setText(tr("Exit", "menu entry"));
    actionExit->setShortcut(key(tr("Ctrl+Q")));
    actionAbout->setText(tr("About", "menu entry"));
    actionDocumentation->setText(tr("Documentation", "menu entry"));
    actionDocumentation->setShortcut(key(tr("F1")));
    actionDebug->setText(tr("Debug", "menu entry"));
    actionCurrency->setText(tr("Currency", "menu entry"));
    actionUserDetails->setText(tr("User Details", "menu entry"));
    actionUserDetails->setShortcut(key(tr("F3")));
    actionProjectDetails->setText(tr("Project Details", "menu entry"));
    actionProjectDetails->setShortcut(key(tr("F4")));
    actionCalculate->setText(tr("Design Calculation", "menu entry"));
    // Without a tool tip of its own an action shows its text instead; this gives the longer
    // wording where the action appears as a button.
    actionCalculate->setToolTip(tr("Calculate design conditions"));
    actionCalculate->setShortcut(key(tr("F5")));
    actionCreateReport->setText(tr("Create Report", "menu entry"));
    actionCreateReport->setShortcut(key(tr("F7")));
    actionShowSummary->setText(tr("Summary"));
    actionSystemDiagram->setText(tr("System Diagram"));
    actionCycleDiagram->setText(tr("h-p Diagram"));
    actionCycleDiagram->setToolTip(tr("h-p Diagram"));
    actionNew->setText(tr("New", "menu entry"));
    actionNew->setShortcut(key(tr("Ctrl+N")));
    actionRestoreDefaultSettings->setText(tr("Restore Default Settings", "menu entry"));
    actionCancel->setText(tr("Cancel", "menu entry"));
    // An action's shortcut acts on the whole window by default, so Esc works wherever the focus
    // is, unless the focused widget claims the key itself.
    actionCancel->setShortcut(key(tr("Esc")));
    actionSeasonal->setText(tr("Seasonal Efficiency", "menu entry"));
    actionSeasonal->setToolTip(tr("Calculate seasonal efficiency based on climate data"));
    actionSeasonal->setShortcut(key(tr("F6")));
    actionExportPdf->setText(tr("Save PDF Report", "menu entry"));
    // Ctrl+P saves the PDF here; printing has Ctrl+Shift+P.
    actionExportPdf->setShortcut(key(tr("Ctrl+P")));
    actionExportPrint->setText(tr("Print Report", "menu entry"));
    actionExportPrint->setToolTip(tr("Print"));
    actionExportPrint->setShortcut(key(tr("Ctrl+Shift+P")));
    actionExportExcel->setText(tr("Export to Excel", "menu entry"));
    actionExportExcel->setToolTip(tr("Excel"));
    actionExportExcel->setShortcut(key(tr("Ctrl+E")));
    actionSelectCondensingUnit->setText(tr("Selection Calculation", "menu entry"));
    // F4 belongs to "Project Details"; a key shared by two actions fires
    // neither, so the selection calculation has a key of its own.
    actionSelectCondensingUnit->setShortcut(key(tr("F8")));
}
