// The numbers a user reads after a design from the factory defaults, in the
// pages, the points table, the report (read back from its PDF with
// poppler-utils' pdftotext) and the clipboard export: the valve coefficients
// of the report and the export equal the page's (Kv in m3/h metric, Cv in
// US gpm imperial); in German and French every number is written with the
// decimal comma; after a switch to another configuration the pressure-
// enthalpy diagram and its points table hold nothing of the run before.
// Screenshots of the pages after each run are saved beside the tests
// (shown_numbers_screenshots/). Skipped while the solver library lacks its
// exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"
#include "foundation/widgets/QLabelFlowCoefficient.h"
#include "pages/PrintPreviewWidget.h"
#include "results/PlotItems.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/PropertyPlot.h"
#include "results/Ui_PlotThermoWidget.h"

#include "support/QStringPrinter.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QTableWidget>

#include <cmath>

namespace {

using namespace window_driving;

//! A number written with a decimal point: digits, a point, digits.
const QRegularExpression kPointNumber(QStringLiteral("(?<![0-9A-Za-z.])-?[0-9]+\\.[0-9]+(?![0-9.])"));

//! The texts of `texts` holding a number written with a decimal point.
QStringList with_decimal_points(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts)
        if (kPointNumber.match(text).hasMatch())
            found << text;
    return found;
}

class ShownNumbers : public FileDialogWindowTest {
protected:
    //! The standard booster's compressors typed in, then F5.
    void design(MainWindow& w)
    {
        for (const Pick& pick : standard_booster_picks())
            type_units(w, pick);
        press(w, QKeySequence(Qt::Key_F5));
        ASSERT_TRUE(design_finished()) << w.ui->label_system_status->text().toStdString();
        ASSERT_TRUE(wait_until_lines_drawn(w));
    }

    //! Waits until no run of the diagram's lines is going on (the plot is
    //! enabled again when one has finished).
    static bool wait_until_lines_drawn(MainWindow& w)
    {
        PlotThermoWidgetBooster* page = w.ui->tab_hp_diagram;
        return wait_until([page] { return page->plot()->isEnabled(); }, kBatchTimeout_ms);
    }

    //! The report saved as a PDF file, then exported, both from the Report
    //! menu (their shortcuts differ between languages); the PDF's text (in
    //! its layout) and the clipboard's. Both commands finish before they return.
    void report_and_export(MainWindow& w, QString& report, QString& exported)
    {
        chosen = files.filePath(QStringLiteral("report-%1.pdf").arg(++reports));
        keep_active(w);
        w.ui->actionExportPdf->trigger();
        ASSERT_TRUE(QFileInfo::exists(chosen)) << w.ui->label_system_status->text().toStdString();
        keep_active(w);
        report = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chosen, QStringLiteral("-")});
        ASSERT_GT(report.size(), 1000) << report.toStdString();
        QGuiApplication::clipboard()->setText(QStringLiteral("<before the export>"));
        ASSERT_TRUE(w.ui->actionExportExcel->isEnabled());
        w.ui->actionExportExcel->trigger();
        exported = QGuiApplication::clipboard()->text();
        ASSERT_NE(exported, QStringLiteral("<before the export>"));
    }

    //! The language chosen in the Language menu, its change handled.
    static void choose_language(MainWindow& w, const char* name)
    {
        const QString locale = QString::fromLatin1(name);
        for (QAction* action : w.ui->menuLanguage->actions())
            if (action->data().toString() == locale)
                action->trigger();
        // The widgets hear of the new language through posted events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        ASSERT_EQ(w.current_language(), locale);
        ASSERT_TRUE(wait_until_lines_drawn(w));
    }

    //! Every text the centre pages show: labels and spin boxes.
    static QStringList page_texts(MainWindow& w)
    {
        QStringList texts;
        for (QLabel* label : w.ui->tabWidget_centre->findChildren<QLabel*>())
            if (label->isVisibleTo(w.ui->tabWidget_centre) && label->pixmap() == nullptr)
                texts << label->objectName() + QStringLiteral(": ") + shown_text(label);
        for (QAbstractSpinBox* box : w.ui->tabWidget_centre->findChildren<QAbstractSpinBox*>())
            texts << box->objectName() + QStringLiteral(": ") + box->text();
        return texts;
    }

    //! Every cell of the diagram's points table.
    static QStringList table_texts(QTableWidget& table)
    {
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row)
            for (int column = 0; column < table.columnCount(); ++column)
                if (const QTableWidgetItem* item = table.item(row, column))
                    texts << item->text();
        return texts;
    }

    //! The items of the first run that the diagram draws: state points and cycle.
    static int run_items(const PropertyPlot& plot)
    {
        int count = 0;
        for (const QwtPlotItem* item : plot.itemList())
            count += item->rtti() == RTTI_STATE_POINT || item->rtti() == RTTI_CYCLE_CURVE ? 1 : 0;
        return count;
    }

    int reports = 0;
};

struct UnitCase {
    const char* name;
    ORVEK::Units::unit_systems system;
    //! The unit the valve coefficients are given in.
    const char* unit;
};

void PrintTo(const UnitCase& c, std::ostream* os)
{
    *os << c.name;
}

const UnitCase kUnitCases[] = {
    {"Metric", ORVEK::Units::METRIC, "m3/h"},
    {"Imperial", ORVEK::Units::IMPERIAL, "US gpm"},
};

class ValveCoefficients : public ShownNumbers, public ::testing::WithParamInterface<UnitCase> {};

} // namespace

TEST_P(ValveCoefficients, ReportAndExportGiveThePagesValues)
{
    const UnitCase& c = GetParam();
    MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
    w.set_current_unit_system(c.system);
    delay_ms(50);
    design(w);
    if (HasFatalFailure())
        return;
    QString report, exported;
    report_and_export(w, report, exported);
    if (HasFatalFailure())
        return;
    const QString simple_report = report.simplified();
    const QStringList export_lines = exported.split(QLatin1Char('\n'));

    Ui_MainWindow& ui = *w.ui;
    int valves = 0;
    for (const auto& [caption, value] :
         {std::pair<QLabel*, QLabelUnits*>{ui.label_summary_kv_hpv, ui.label_res_summary_kv_hpv},
          {ui.label_summary_kv_bpv, ui.label_res_summary_kv_bpv},
          {ui.label_summary_kv_eev, ui.label_res_summary_kv_eev}}) {
        if (!value->isEnabled())
            continue;
        ++valves;
        SCOPED_TRACE(caption->text().toStdString());
        // The page: Kv in m3/h, or Cv = 1.156 Kv in US gpm, three significant figures.
        const QString shown = shown_text(value).replace(QChar::Nbsp, QLatin1Char(' '));
        ASSERT_TRUE(shown.endsWith(QLatin1Char(' ') + QString::fromUtf8(c.unit))) << shown.toStdString();
        const QString number = shown.section(QLatin1Char(' '), 0, 0);
        const double kv_m3h = value->valueSI() * 3600.0;
        const double expected = c.system == ORVEK::Units::IMPERIAL ? kCvPerKv * kv_m3h : kv_m3h;
        EXPECT_NEAR(number.toDouble(), expected, 0.005 * expected) << shown.toStdString();
        EXPECT_GE(significant_figures(number), 3) << shown.toStdString();

        // The report's row: the caption, then the page's value with its unit.
        const QString row = caption->text() + QLatin1Char(' ') + shown;
        EXPECT_TRUE(simple_report.contains(row)) << row.toStdString();
        // The export's row: the caption, the unit, the value.
        const QString cells = QStringList{caption->text(), QString::fromUtf8(c.unit), number}.join(QLatin1Char('\t'));
        EXPECT_TRUE(export_lines.contains(cells)) << cells.toStdString() << "\n" << exported.toStdString();
    }
    EXPECT_GE(valves, 2);
    save_screenshots(w, QStringLiteral("shown_numbers_screenshots"), QLatin1String(c.name));
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, ValveCoefficients, ::testing::ValuesIn(kUnitCases),
                         [](const ::testing::TestParamInfo<UnitCase>& row) { return std::string(row.param.name); });

TEST_F(ShownNumbers, GermanAndFrenchWriteEveryNumberOfTheTablePagesAndReportWithTheDecimalComma)
{
    MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
    design(w);
    if (HasFatalFailure())
        return;
    QTableWidget& table = *w.ui->tab_hp_diagram->form()->tableWidget_points;
    ASSERT_GT(table.rowCount(), 5);
    ASSERT_FALSE(with_decimal_points(table_texts(table)).isEmpty()) << "English writes decimal points";

    for (const char* name : {"de_DE", "fr_FR"}) {
        const QString locale = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(choose_language(w, name));
        ASSERT_GT(table.rowCount(), 5);

        const QStringList cells = table_texts(table);
        EXPECT_TRUE(with_decimal_points(cells).isEmpty()) << with_decimal_points(cells).join(" | ").toStdString();
        EXPECT_GT(cells.filter(QStringLiteral(",")).size(), table.rowCount()) << "the table's decimals";
        const QStringList pages = page_texts(w);
        EXPECT_TRUE(with_decimal_points(pages).isEmpty()) << with_decimal_points(pages).join("\n").toStdString();

        QString report, exported;
        report_and_export(w, report, exported);
        if (HasFatalFailure())
            return;
        const QStringList lines = report.split(QLatin1Char('\n'));
        EXPECT_TRUE(with_decimal_points(lines).isEmpty()) << with_decimal_points(lines).join("\n").toStdString();
        EXPECT_GT(lines.filter(QRegularExpression(QStringLiteral("[0-9],[0-9]"))).size(), 20)
            << "the report's decimals";
        const QStringList rows = exported.split(QLatin1Char('\n'));
        EXPECT_TRUE(with_decimal_points(rows).isEmpty()) << with_decimal_points(rows).join("\n").toStdString();
        save_screenshots(w, QStringLiteral("shown_numbers_screenshots"), locale);
    }
}

TEST_F(ShownNumbers, AfterASwitchOfConfigurationTheDiagramHoldsNothingOfTheRunBefore)
{
    MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
    design(w);
    if (HasFatalFailure())
        return;
    PlotThermoWidgetBooster& diagram = *w.ui->tab_hp_diagram;
    QTableWidget& table = *diagram.form()->tableWidget_points;
    ASSERT_GT(table.rowCount(), 5);
    ASSERT_GT(run_items(*diagram.plot()), 10);

    // Another plant from the Configuration menu: nothing of the booster's
    // run, neither now nor after the lines are drawn again (a change of
    // language draws them anew).
    w.set_current_system_type(BOOSTER_PARALLEL);
    ASSERT_EQ(w.current_system_type(), BOOSTER_PARALLEL);
    // The results are emptied once the calculator has made the design pending.
    EXPECT_TRUE(wait_until([&] { return table.rowCount() == 0 && run_items(*diagram.plot()) == 0; }, 60000))
        << table.rowCount() << " rows";
    ASSERT_NO_FATAL_FAILURE(choose_language(w, "de_DE"));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(run_items(*diagram.plot()), 0);
    save_screenshots(w, QStringLiteral("shown_numbers_screenshots"), QStringLiteral("switched"));
}
