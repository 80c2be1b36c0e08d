// Writes the user manual "Glacimo.pdf": an HTML text printed through Qt's
// PDF writer. The chapter on the menus is made from the main window's own
// menus, so that every command the user can find is described.
//
// Usage: glacimo-manual <output.pdf>   (run with -platform offscreen)

#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <cstdio>

namespace {

QString escaped(const QString& text)
{
    // Characters such as & and < become entities, so a text taken from the menus cannot open or
    // close a tag in the manual.
    return text.toHtmlEscaped();
}

//! What each command does, by the action's object name.
const QMap<QString, QString>& command_descriptions()
{
    // Built once, on the first call, and shared by all later lookups. A key has to match the
    // action's object name in the form letter for letter: a key that matches no action is never
    // printed, and an action without a key falls back to its tool tip in menu_chapter.
    static const QMap<QString, QString> descriptions{
        {"actionNew", "Returns to the welcome page to choose a system configuration for a new design."},
        {"actionOpen", "Reads a project file (.wenlo): the system configuration, every input of the form, the "
                       "compressor selection and the project information. Files of another program version "
                       "ask before they are read."},
        {"actionSave", "Writes the current project into a project file (.wenlo). A file that cannot be written "
                       "is reported; nothing claims success."},
        {"actionClose", "Closes the current project."},
        {"actionExit", "Ends the program; the current project and the user settings are kept for the next start."},
        {"actionRestoreDefaultSettings", "Sets every input of the form back to its default value."},
        {"actionProjectDetails", "Edits the project name, the customer and free notes shown in the report."},
        {"actionUserDetails", "Edits your name, company and contact details shown in the report header."},
        {"actionCurrency", "Sets the currency text of the electricity price."},
        {"actionCalculate", "Runs the design calculation of the system at the design ambient temperature."},
        {"actionSeasonal", "Runs the seasonal efficiency calculation over the climate data of the chosen location."},
        {"actionSelectCondensingUnit", "Runs the selection calculation of the condensing unit."},
        {"actionCancel", "Stops the running calculation or report."},
        {"actionCreateReport", "Builds the report; a calculation that is still due runs first."},
        {"actionExportPdf", "Saves the report as a PDF file and opens it."},
        {"actionExportPrint", "Prints the report through the print dialog."},
        {"actionExportExcel", "Copies the report's tables as tab-separated text for a spreadsheet."},
        {"actionShowSummary", "Shows the summary of the results."},
        {"actionSystemDiagram", "Shows the drawing of the system."},
        {"actionCycleDiagram", "Shows the cycle in the pressure-enthalpy diagram of R744."},
        {"actionAbout", "Shows the contact details, the version and the licences of the components used."},
        {"actionDocumentation", "Opens this manual."},
        {"actionDebug", "Diagnostics (not available in this version)."},
    };
    return descriptions;
}

// Walks the menu bar from first to last and writes one heading with a bullet list for each menu,
// so the chapter follows the form without being edited. Only the descriptions are kept by hand.
QString menu_chapter(QMainWindow& window, Ui_MainWindow& ui)
{
    QString html = QStringLiteral("<h2>Menus and commands</h2>");
    for (QAction* menu_action : ui.menubar->actions()) {
        QMenu* menu = menu_action->menu();
        // An entry placed directly in the menu bar has no menu below it and so nothing to list.
        if (menu == nullptr)
            continue;
        QList<QAction*> actions;
        collect_menu_actions(menu, actions);
        QString items;
        for (QAction* action : actions) {
            // An action without text, as a separator usually is, would print an empty bullet.
            if (action->text().isEmpty())
                continue;
            // The tool tip is the default for a command missing from the table. Qt makes a tool
            // tip from the action's text when none is set, so a new command still gets a line.
            const QString description = command_descriptions().value(action->objectName(), action->toolTip());
            QString shortcut;
            // Stays empty without a shortcut, so the item reads "Name: description"; with one it
            // reads, for example, "Name (Ctrl+S): description". NativeText spells the keys as the
            // platform running this program does.
            if (!action->shortcut().isEmpty())
                shortcut = QStringLiteral(" (%1)").arg(escaped(action->shortcut().toString(QKeySequence::NativeText)));
            // The three texts go in with one arg() call, which replaces all the markers in a
            // single pass. With chained calls a "%2" inside a menu text would be taken for a
            // marker.
            items +=
                QStringLiteral("<li><b>%1</b>%2: %3</li>").arg(escaped(action->text()), shortcut, escaped(description));
        }
        // The ampersand marks the access key and is removed before escaping: "&File" becomes
        // "File". Escaping first would turn it into an entity and leave the rest of that entity in
        // the heading.
        html += QStringLiteral("<h3>%1</h3><ul>%2</ul>").arg(escaped(menu->title().remove(QLatin1Char('&'))), items);
    }
    (void)window;
    return html;
}

// Puts the manual together in reading order: the fixed chapters, the generated menu chapter, then
// the disclaimer.
QString manual_html(QMainWindow& window, Ui_MainWindow& ui)
{
    // This text is markup already and is not passed through escaped(), so a literal & or < in it
    // has to be written as an entity. The names of pages and menus in it are typed by hand and
    // have to be changed here when the form changes.
    QString html = QStringLiteral(
        "<h1>Glacimo</h1>"
        "<p>Design and rating of transcritical CO2 (R744) booster refrigeration systems. User manual.</p>"
        "<h2>Getting started</h2>"
        "<p>Choose a system configuration on the welcome page or in the Cycles menu: a standard booster, a "
        "booster with parallel compression, the two injection systems, or a condensing unit. Enter the "
        "evaporating temperatures, superheats and capacities of the low- and medium-temperature stages and, "
        "where the system has one, of the air-conditioning stage, then run the design calculation.</p>"
        "<h2>Inputs</h2>"
        "<p>The Basic Inputs page holds the loads and the design ambient temperature; the Advanced Inputs page "
        "the heat exchangers, the gas cooler control and the pressure limits; the Other Inputs page the "
        "compressor capacity warnings and the seasonal settings. Every number is shown in the unit system "
        "chosen in the Settings menu (SI, metric or imperial).</p>"
        "<h2>Compressor selection</h2>"
        "<p>Each stage has a compressor family and a table of compressor models. Select the models and the "
        "number of units; the design calculation rates the selected compressors.</p>"
        "<h2>Results</h2>"
        "<p>The summary shows the capacities, powers, pressures, efficiencies and mass flows of each stage. "
        "The system drawing and the pressure-enthalpy diagram show the calculated cycle. The seasonal "
        "efficiency page shows the annual energy use, running costs and emissions for the chosen "
        "location.</p>"
        "<h2>Project files</h2>"
        "<p>A project file (.wenlo) keeps the system configuration, every input, the compressor selection and "
        "the project information. It also records the unit system its numbers are written in, so that a "
        "project saved in imperial units opens with the same physical values in metric units.</p>"
        "<h2>Report</h2>"
        "<p>The report gathers the project details, the system data, the drawings and diagrams, "
        "the results, the compressor selection, the heat exchangers and the seasonal charts. It can be "
        "previewed, printed, saved as PDF, and its tables copied as tab-separated text.</p>"
        "<h2>Saturation table</h2>"
        "<p>The saturation table lists the saturation pressure and the densities, enthalpies and entropies "
        "of saturated liquid and vapour of R744 up to the critical temperature, in the chosen units.</p>");
    html += menu_chapter(window, ui);
    html += QStringLiteral(
        "<h2>Disclaimer</h2>"
        "<p>The results are an aid for engineers. They must be checked for every installation; no warranty is "
        "given for their correctness or for the fitness of the selected products.</p>");
    return html;
}

} // namespace

// Ends with 0 when the manual was written, 1 when the output file is missing or empty afterwards,
// and 2 when no output name was given.
int main(int argc, char** argv)
{
    // Made before the arguments are counted because Qt takes its own options out of argc and argv.
    // With "-platform offscreen out.pdf" argc falls from 4 to 2, and the check below sees only the
    // program and the file name.
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: glacimo-manual <output.pdf>\n");
        return 2;
    }
    // The last argument left is the output file; others before it are ignored.
    const QString output = QString::fromLocal8Bit(argv[argc - 1]);
    QMainWindow window;
    Ui_MainWindow ui;
    // Fills the window with the form's real menus. The window is never shown; it only has to exist
    // while the menu chapter is read from it.
    ui.setupUi(&window);

    QTextDocument document;
    document.setHtml(manual_html(window, ui));
    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly, so the output is a PDF whatever ending the file name has, and no installed
    // printer is needed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // 20 mm on each side of A4 (210 x 297 mm) leaves an area of 170 x 257 mm.
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    printer.setCreator(QStringLiteral("Vantor Europe GmbH - Glacimo"));
    printer.setDocName(QStringLiteral("Glacimo user manual"));
    // The document has no page size of its own, so print() breaks it into pages to suit the
    // printer's page.
    document.print(&printer);
    // print() returns no result, so the outcome is read from the file itself.
    const QFileInfo written(output);
    if (!written.exists() || written.size() == 0) {
        std::fprintf(stderr, "glacimo-manual: could not write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
