/*
 * Turns the contents of the main window's form into one rich text document and, alongside, into
 * rows for export. build_report inserts the page header and then runs a fixed list of steps; the
 * HTML a step returns goes to the end of the document, and a stop request is looked for before
 * each step. The sections read the form through group_box_table and capacity_row, which also
 * append what they read to the export rows when given a list. Images are written to the run's
 * folder first and referred to by path. Two sections spread over several pages and insert their
 * earlier pages through the cursor themselves, so what they return is only the remainder.
 */
#include "report/ReportDocument.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/fluid/FluidHelpers.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/BasePlot.h"
#include "results/PlotThermoWidgetBooster.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDebug>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

//! The refrigerant of every configuration.
constexpr const char* kFluid = "R744";

//! The report's texts belong to the preview's translation context.
struct ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(PrintPreviewWidget)
};

// A text can pass through here more than once: group_box_table applies it to its own table, and
// the section applies it again to the whole.
QString strip_html(const QString& text)
{
    return html_to_text(text, false);
}

//! Whether `widget` shows whenever the page it lies on shows: the page is
//! the widget below a stacked widget (a tab's page, the main page); a
//! widget hidden on it, or inside a hidden container on it, is not.
bool shown_with_its_page(const QWidget& widget)
{
    const QWidget* page = &widget;
    // With no stacked widget above, the walk ends at the topmost parent, which then counts as the
    // page.
    while (page->parentWidget() != nullptr && qobject_cast<const QStackedWidget*>(page->parentWidget()) == nullptr)
        page = page->parentWidget();
    // isVisibleTo asks whether the widget would show if the page did, so boxes on a tab that is
    // not in front still get into the report. isVisible would drop them.
    return page == &widget || widget.isVisibleTo(page);
}

//! Row and cell templates of every report table: a caption column of 35 %.
const QStringList& row_templates()
{
    static const QStringList templates{QStringLiteral("<tr>%1</tr>\n")};
    return templates;
}
const QStringList& cell_templates()
{
    static const QStringList templates{QStringLiteral("<td width='35%' class='report_table'>%1</td>"),
                                       QStringLiteral("<td class='report_table'>%1</td>")};
    return templates;
}

// Decides which of two sets of form boxes the sections read. Without a system_type callback the
// answer is false and the boxes of the other configurations are read.
bool is_condensing_unit(const report_sources& sources)
{
    return sources.system_type && sources.system_type() == COND_UNIT_QVI;
}

ORVEK::Units::unit_systems unit_system(const report_sources& sources)
{
    return sources.unit_system ? sources.unit_system() : ORVEK::Units::UNKNOWN_UNIT_SYSTEM;
}

//! Report-side state of one build: the image folder and the warning sink.
struct report_context {
    // Both are references to the arguments of build_report, so a context must not outlive that
    // call.
    const report_sources& sources;
    const report_run& run;
    int resolution;
};

void image_not_written(const report_context& context, const QString& file_name)
{
    const QString message =
        ReportTexts::tr("The report image %1 could not be written; the report leaves it out.").arg(file_name);
    qWarning().noquote() << message;
    if (context.sources.warn)
        context.sources.warn(message);
}

//! The block of one saved image, or the empty text (and a warning) when the
//! image could not be written.
QString written_block(const report_context& context, bool written, const report_image& saved, const QString& file_name,
                      const char* block)
{
    if (!written) {
        image_not_written(context, file_name);
        return QString();
    }
    return QString::fromLatin1(block).arg(saved.path).arg(saved.width).arg(saved.height);
}

QString image_block(const report_context& context, const QImage& image, double width_mm, const QString& file_name,
                    const char* block)
{
    report_image saved;
    const bool written =
        save_report_image(image, width_mm, context.resolution, context.run.image_folder, file_name, saved);
    return written_block(context, written, saved, file_name, block);
}

// The three block templates share one order of places, filled by written_block: %1 the path, %2
// the width and %3 the height. A new template has to keep it.
const char* const kDiagramBlock =
    "<div class=\"report_image\"><img src=\"%1\" alt=\"system-diagram\" width=\"%2\" height=\"%3\"></div>";
const char* const kPlotBlock =
    "<div class=\"report_image\"><img src=\"%1\" alt=\"system-plot\" width=\"%2\" height=\"%3\"></div>";
const char* const kChartBlock = "<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>";

QImage system_drawing(const report_context& context)
{
    return context.sources.system_drawing ? context.sources.system_drawing() : QImage();
}

// The width given here is the one the plot is rendered for, not the one it is printed at, which
// the caller gives to image_block. The small plot is rendered for 160 mm and placed at 100 mm, the
// large one rendered for 125 mm and placed at 160 mm, so lettering comes out smaller in the first
// and larger in the second. A form without the plot yields a null image.
QImage ph_diagram(const report_context& context, double width_mm)
{
    PlotThermoWidgetBooster* plot = context.sources.form.widget<PlotThermoWidgetBooster>("tab_hp_diagram");
    return plot != nullptr ? plot->renderImage(width_mm, 300) : QImage();
}

QString report_header(const report_context& context)
{
    const QString version =
        QStringLiteral("<div class=\"report_header\">%1</div>").arg(escape_html_text(about_version_text(), false));
    QString printed_by;
    const UserInfo user = context.sources.user_info ? context.sources.user_info() : UserInfo{};
    // Each part brings its own leading line break, so name and company stand on separate lines
    // below the caption. With both empty, printed_by stays empty and the caption is left out as
    // well.
    if (!user.name.isEmpty())
        printed_by += QStringLiteral("<br/>") + escape_html_text(user.name, false);
    if (!user.company.isEmpty())
        printed_by += QStringLiteral("<br/>") + escape_html_text(user.company, false);
    if (!printed_by.isEmpty())
        printed_by =
            QStringLiteral("<div class=\"report_header\">%1</div>").arg(ReportTexts::tr("Printed by: ") + printed_by);
    const QString logo = image_block(
        context, QImage(QStringLiteral(":/vantor_logo-6504.png")), 30.0, QStringLiteral("WENLO_dunmere_logo.png"),
        "<div class=\"report_header\"><img src=\"%1\" alt=\"Vantor Logo\" width=\"%2\" height=\"%3\"></div>");
    const QString date =
        QStringLiteral("<div class=\"report_header\">%1 <br/>%2</div>")
            .arg(ReportTexts::tr("Date of print: "), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The three places are filled by a single arg call, which does not look into the inserted
    // texts. A user name containing "%2" therefore stays as typed; with chained calls it would be
    // taken for a place to fill.
    const QString cell = QStringLiteral("<td class=\"report_header_table\" align=\"%1\" valign=\"%2\">%3</td>\n");
    QString header = QStringLiteral("\n<table width=\"100%\" class=\"report_header_table\">\n");
    header += QStringLiteral("<tr>\n") + cell.arg(QStringLiteral("left"), QStringLiteral("bottom"), version) +
              cell.arg(QStringLiteral("right"), QStringLiteral("bottom"), logo) + QStringLiteral("</tr>\n");
    header +=
        QStringLiteral("<tr>\n") + cell.arg(QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("&nbsp;")) +
        cell.arg(QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("&nbsp;")) + QStringLiteral("</tr>\n");
    header += QStringLiteral("<tr>\n") + cell.arg(QStringLiteral("left"), QStringLiteral("top"), printed_by) +
              cell.arg(QStringLiteral("right"), QStringLiteral("top"), date) + QStringLiteral("</tr>\n");
    header += QStringLiteral("</table>\n");
    return strip_html(header);
}

// Reads the user dialog's and then the project dialog's layout into one titled table each. A
// layout's first row is its title and not data: rows of ("", "User"), ("Name", "Ann") become the
// heading "User" and a table with the single row for the name. The same title and rows go to the
// export.
QString project_details_section(const report_context& context, ReportRows& export_rows)
{
    const ProjectInfo project = context.sources.project_info ? context.sources.project_info() : ProjectInfo{};
    QString html =
        QStringLiteral("<h1>%1</h1>")
            .arg(project.name.isEmpty() ? ReportTexts::tr("Project Details") : escape_html_text(project.name, false));
    for (QLayout* layout : {context.sources.user_dialog_layout, context.sources.project_dialog_layout}) {
        ReportRows rows;
        if (layout == nullptr || !layout_to_table(layout, rows, ORVEK::Units::UNKNOWN_UNIT_SYSTEM) || rows.isEmpty())
            continue;
        // The title is read from the second cell of the first row, so that cell has to exist. One
        // row with fewer than two cells is enough to leave out the whole layout.
        int shortest = std::numeric_limits<int>::max();
        for (const ReportRow& row : rows)
            shortest = std::min(shortest, static_cast<int>(row.size()));
        if (shortest < 2)
            continue;
        const QString title = rows.first().at(1).toString();
        html += QStringLiteral("<h3>%1</h3>\n").arg(title);
        append_export_row(export_rows, {title});
        rows.removeFirst();
        append_export_rows(export_rows, rows);
        // Padding comes after the rows were handed to the export, which thus gets them without the
        // filling cells.
        pad_table_rows(rows);
        QString table;
        if (join_table_rows(table, rows, row_templates(), cell_templates()))
            html += QStringLiteral("<table float=\"left\">\n") + table + QStringLiteral("</table>");
    }
    return html;
}

//! A form box shown enabled, and with `value_si` when one is given, for the
//! time of a read; its value and state come back afterwards without a
//! change signal, so nothing of the form sees the read.
class ShownForRead {
public:
    // The members are initialised in the order of their declaration: signals are blocked first,
    // then the enabled state and the shown value are noted, and only then does the body change the
    // box. The default NaN means that the value stays and the box is merely enabled.
    explicit ShownForRead(QDoubleSpinBoxUnits& box, double value_si = std::numeric_limits<double>::quiet_NaN())
        : box_(box),
          blocker_(&box),
          enabled_(box.isEnabled()),
          shown_(box.displayValue())
    {
        box_.setEnabled(true);
        if (std::isfinite(value_si))
            box_.setValueSI(value_si);
    }
    // The blocker is a member and is destroyed after this body, so the two restoring calls are
    // still silent. The value goes back while the box is still enabled, and its former state
    // follows.
    ~ShownForRead()
    {
        box_.setDisplayValue(shown_);
        box_.setEnabled(enabled_);
    }
    ShownForRead(const ShownForRead&) = delete;
    ShownForRead& operator=(const ShownForRead&) = delete;

private:
    QDoubleSpinBoxUnits& box_;
    const QSignalBlocker blocker_;
    const bool enabled_;
    const double shown_;
};

//! The flash tank's pressure in Pa as the design calculated it, where the
//! configuration calculates it instead of taking it as an input (the
//! flash-tank QVI system); NaN elsewhere and before a design result.
double calculated_flash_tank_pressure(const report_context& context)
{
    const report_sources& sources = context.sources;
    QLabelUnits* const result = sources.form.widget<QLabelUnits>("label_res_summary_ht_flashtank_p");
    // A disabled result label counts as no result, and so does a pressure of zero or below. The
    // caller has to test for NaN before using the number.
    if (!sources.system_type || sources.system_type() != TAVRIN_QVI_FLASHTANK || result == nullptr ||
        !result->isEnabled())
        return std::numeric_limits<double>::quiet_NaN();
    const double p_Pa = result->valueSI();
    return p_Pa > 0.0 ? p_Pa : std::numeric_limits<double>::quiet_NaN();
}

// The boxes are read without a list of export rows, so the system specifications appear in the
// report but not in the export.
QString system_data_section(const report_context& context)
{
    const report_sources& sources = context.sources;
    const ReportForm& form = sources.form;
    QString html = QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("System Specifications"));
    html += group_box_table(sources, form.widget<QGroupBox>("groupBox_tab1_lt"), nullptr);
    html += group_box_table(sources, form.widget<QGroupBox>("groupBox_tab1_mt"), nullptr);
    if (is_condensing_unit(sources)) {
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_tab1_other"), nullptr);
        html += group_box_table(sources, form.widget<QGroupBox>("groupbox_cu_cond"), nullptr);
    } else {
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_tab1_ac"), nullptr);
        // The intermediate temperature is a result shown in a disabled box;
        // enabled for the read, the report shows its value instead of N/A.
        // Where the flash tank's pressure is not an input but calculated,
        // both boxes show the calculated state for the read.
        QDoubleSpinBoxUnits* const intermediate_T = form.widget<QDoubleSpinBoxUnits>("doubleSpinBox_Tintermediate");
        QDoubleSpinBoxUnits* const intermediate_p = form.widget<QDoubleSpinBoxUnits>("doubleSpinBox_Pintermediate");
        // Both guards are declared outside the conditions so that they last until the end of this
        // block, after groupBox_tab1_other has been read. Moved into the if statements, they would
        // put the boxes back before the read.
        std::optional<ShownForRead> temperature;
        std::optional<ShownForRead> pressure;
        if (intermediate_T != nullptr)
            temperature.emplace(*intermediate_T);
        const double p_Pa = calculated_flash_tank_pressure(context);
        if (std::isfinite(p_Pa) && intermediate_T != nullptr && intermediate_p != nullptr) {
            // The temperature belonging to the calculated pressure is the dew point of the
            // refrigerant: 3,500,000 Pa gives about 273 K.
            const double T_K = glacimo::desktop::dew_temperature(kFluid, p_Pa);
            pressure.emplace(*intermediate_p, p_Pa);
            // No second guard is needed here: the one made for the temperature box above already
            // blocks its signals and holds the value to restore. If no dew temperature is found,
            // the box keeps the value it had.
            if (T_K > 0.0)
                intermediate_T->setValueSI(T_K);
        }
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_tab1_other"), nullptr);
    }
    return strip_html(html);
}

QString system_diagrams_section(const report_context& context)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("System Diagrams"));
    if (context.sources.system_type)
        html += QStringLiteral("<p>%1</p>").arg(systemDescriptionHtml(context.sources.system_type()));
    // The small and large pictures have file names of their own, since the document refers to
    // files by path. With a shared name, the large drawing written later in the same build would
    // replace the small one.
    html += image_block(context, system_drawing(context), 100.0, QStringLiteral("WENLO_dunmere_diagram_small.png"),
                        kDiagramBlock);
    html += image_block(context, ph_diagram(context, 160.0), 100.0, QStringLiteral("WENLO_dunmere_plot_small.png"),
                        kPlotBlock);
    return strip_html(html);
}

//! Inserts the text so far and a page break at the end of the document.
void flush_page(QString& html, QTextCursor* cursor, const QString& page_break)
{
    // Without a cursor or a page break the text is left in html, so the section returns it whole
    // and runs on without breaks of its own.
    if (cursor == nullptr || page_break.isEmpty())
        return;
    cursor->movePosition(QTextCursor::End);
    // page_break carries the report header, so the new page begins with it.
    cursor->insertHtml(strip_html(html + page_break));
    // The inserted text must go, or the section would return it again and it would stand in the
    // document twice.
    html.clear();
}

// The first page of this section is already in the document when the function returns. Its result
// is only the last page, which the caller has to insert after it.
QString system_overview_section(const report_context& context, ReportRows& export_rows, QTextCursor* cursor,
                                const QString& page_break)
{
    const report_sources& sources = context.sources;
    const ReportForm& form = sources.form;
    QString html = QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("System Overview"));
    append_export_row(export_rows, {ReportTexts::tr("System Overview")});
    if (is_condensing_unit(sources)) {
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_cu_weight_cap"), &export_rows);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_cu_min_cap"), &export_rows);
        flush_page(html, cursor, page_break);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_cu_max_cap"), &export_rows);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_cu_selected"), &export_rows);
    } else {
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_lt"), &export_rows);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_mt"), &export_rows);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_ac"), &export_rows);
        // The lt, mt and ac boxes go into the document here, followed by the break. The ht, kv,
        // cop and mdot boxes are returned for the next page.
        flush_page(html, cursor, page_break);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_ht"), &export_rows);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_kv"), &export_rows);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_cop"), &export_rows);
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_summary_mdot"), &export_rows);
    }
    return strip_html(html);
}

QString compressor_selection_section(const report_context& context, ReportRows& export_rows)
{
    const report_sources& sources = context.sources;
    const ReportForm& form = sources.form;
    QString html = QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("Compressor Selection"));
    append_export_row(export_rows, {ReportTexts::tr("Compressor Selection")});
    struct stage {
        CompressorTableWidget* table;
        QString title;
    };
    // The third stage is optional and has one table widget for two meanings: it is titled as the
    // AC stage when there is an AC load, otherwise as the PC stage when there is parallel
    // compression. With both, the AC load wins and no PC stage is listed.
    QList<stage> stages{
        {form.widget<CompressorTableWidget>("widget_compressor_selection_lt"), ReportTexts::tr("LT Stage")},
        {form.widget<CompressorTableWidget>("widget_compressor_selection_mt"), ReportTexts::tr("MT Stage")}};
    if (sources.has_ac_load && sources.has_ac_load())
        stages.append(
            {form.widget<CompressorTableWidget>("widget_compressor_selection_ac"), ReportTexts::tr("AC Stage")});
    else if (sources.has_parallel_compression && sources.has_parallel_compression())
        stages.append(
            {form.widget<CompressorTableWidget>("widget_compressor_selection_ac"), ReportTexts::tr("PC Stage")});
    for (const stage& s : stages) {
        QString table;
        int rows = 0;
        int columns = 0;
        if (s.table != nullptr)
            s.table->productsTableHtml(table, rows, columns);
        // The table's texts are escaped by the table itself.
        const int width = columns > 0 ? 100 / columns : 100;
        // The columns share the width in whole per cent: six columns get 16 each, as 100 / 6 is
        // cut to 16. A missing or empty table has zero columns, and the fallback of 100 avoids a
        // division by zero. Tags are matched literally, so cells that already have attributes stay
        // as they are.
        table.replace(QStringLiteral("<th>"), QStringLiteral("<th width='%1%' class='report_table'>").arg(width));
        table.replace(QStringLiteral("<td>"), QStringLiteral("<td width='%1%' class='report_table'>").arg(width));
        html += QStringLiteral("<h3>%1</h3>\n").arg(s.title) + strip_html(table);
        // The export lists the stage's units as its table holds them; a
        // stage without units gets no row.
        QVector<QString> units;
        if (s.table != nullptr)
            s.table->selectedProductList(units, true);
        // All units of a stage share one cell: A and B in the LT stage give the row "LT Stage",
        // "A, B".
        if (!units.isEmpty())
            append_export_row(export_rows,
                              {s.title, QStringList(units.cbegin(), units.cend()).join(QStringLiteral(", "))});
    }
    // This section is not followed by a page break, so the blank lines set it apart from the heat
    // exchangers below it on the same page.
    html += QStringLiteral("<br/><br/><br/>");
    return strip_html(html);
}

QString heat_exchanger_section(const report_context& context, ReportRows& export_rows)
{
    const report_sources& sources = context.sources;
    const ReportForm& form = sources.form;
    const bool condensing_unit = is_condensing_unit(sources);
    QString html = QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("Heat Exchanger Configuration"));
    append_export_row(export_rows, {ReportTexts::tr("Heat Exchanger Configuration")});
    if (!condensing_unit)
        html += group_box_table(sources, form.widget<QGroupBox>("groupBox_addHX"), &export_rows);
    html += QStringLiteral("<h3>%1</h3>").arg(ReportTexts::tr("Heat Exchanger Capacities"));
    append_export_row(export_rows, {ReportTexts::tr("Heat Exchanger Capacities")});
    QString rows;
    // The economizer row and the maximum heat row further down are left out for a condensing unit;
    // the other two capacity rows are read for every system.
    if (!condensing_unit)
        rows += capacity_row(form.widget<QLabel>("label_summary_ht_economizer_Qdot"),
                             {form.widget<QLabelUnits>("label_res_summary_ht_economizer_Qdot")}, &export_rows);
    rows += capacity_row(form.widget<QLabel>("label_seasonal_loc_Qdot_max_gc"),
                         {form.widget<QLabelUnits>("label_res_seasonal_loc_Qdot_max_gc")}, &export_rows);
    if (!condensing_unit)
        rows += capacity_row(form.widget<QLabel>("label_seasonal_prf_heat_max"),
                             {form.widget<QLabelUnits>("label_res_seasonal_prf_heat_max")}, &export_rows);
    rows += capacity_row(form.widget<QLabel>("label_seasonal_mdot_liq_inj"),
                         {form.widget<QLabelUnits>("label_res_seasonal_mdot_liq_inj")}, &export_rows);
    html += QStringLiteral("<table float=\"left\">%1</table>").arg(rows);

    QGroupBox* features = form.widget<QGroupBox>("groupBox_features");
    // Only the list of features depends on this box. Without it the section ends here and still
    // returns the capacities.
    if (features == nullptr)
        return strip_html(html);
    QString items;
    for (QLabel* label : features->findChildren<QLabel*>()) {
        // The label's text is the key to the diagram element; the name and description printed
        // come from the element and not from the label.
        const SvgElementId element = diagramElementByName(label->text());
        const int id = static_cast<int>(element);
        if (id == 0 || id == 7)
            continue;
        items += QStringLiteral("<li><b>%1:</b> %2</li>").arg(diagramElementName(element), diagramElementText(element));
    }
    html += QStringLiteral("<h3>%1</h3>").arg(escape_html_text(features->title(), false));
    // The list is empty when the box has no labels or when the ids above excluded all of them. The
    // sentence then takes its place, so the heading does not stand alone.
    html += items.isEmpty() ? ReportTexts::tr("No features activated") : QStringLiteral("<ul>%1</ul>").arg(items);
    return strip_html(html);
}

QString detailed_pi_diagram_section(const report_context& context)
{
    return strip_html(QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("Detailed PI Diagram")) +
                      image_block(context, system_drawing(context), 160.0,
                                  QStringLiteral("WENLO_dunmere_diagram_large.png"), kDiagramBlock));
}

QString detailed_ph_diagram_section(const report_context& context)
{
    return strip_html(QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("Detailed ph-diagram")) +
                      image_block(context, ph_diagram(context, 125.0), 160.0,
                                  QStringLiteral("WENLO_dunmere_plot_large.png"), kPlotBlock));
}

QString chart_block(const report_context& context, BasePlot* plot, const QString& file_name)
{
    report_image saved;
    const bool written =
        save_plot_image(plot, QSizeF(150.0, 90.0), context.resolution, context.run.image_folder, file_name, saved);
    return written_block(context, written, saved, file_name, kChartBlock);
}

// Spreads over three pages: the group boxes, the two upper charts and the two lower charts. As in
// the system overview, finished pages are inserted through the cursor, so the order of the flush
// calls is the order on paper.
QString seasonal_efficiency_section(const report_context& context, ReportRows& export_rows, QTextCursor* cursor,
                                    const QString& page_break)
{
    const report_sources& sources = context.sources;
    const ReportForm& form = sources.form;
    QString html = QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("Seasonal Efficiency"));
    append_export_row(export_rows, {ReportTexts::tr("Seasonal Efficiency")});
    // A group that is missing or hidden adds just a line break here, and no export rows.
    for (QGroupBox* group :
         {form.widget<QGroupBox>("groupBox_seasonal_location"), form.widget<QGroupBox>("groupBox_seasonal_annual"),
          form.widget<QGroupBox>("groupBox_seasonal_hours"), form.widget<QGroupBox>("groupBox_seasonal_performance"),
          form.widget<QGroupBox>("groupBox_seasonal_mdot")})
        html += group_box_table(sources, group, &export_rows) + QLatin1Char('\n');
    flush_page(html, cursor, page_break);
    html += chart_block(context, form.widget<BasePlot>("widget_seasonal_plot_top_left"),
                        QStringLiteral("WENLO_seasonal_top_left.png"));
    html += chart_block(context, form.widget<BasePlot>("widget_seasonal_plot_top_right"),
                        QStringLiteral("WENLO_seasonal_top_right.png"));
    flush_page(html, cursor, page_break);
    html += chart_block(context, form.widget<BasePlot>("widget_seasonal_plot_bottom_right"),
                        QStringLiteral("WENLO_seasonal_bottom_right.png"));
    html += chart_block(context, form.widget<BasePlot>("widget_seasonal_plot_bottom_left"),
                        QStringLiteral("WENLO_seasonal_bottom_left.png"));
    // With a cursor, this last flush leaves an empty text to return. The loop in build_report
    // inserts nothing for an empty text, so the page break made here is the only one before the
    // disclaimer.
    flush_page(html, cursor, page_break);
    return strip_html(html);
}

QString disclaimer_text()
{
    // The English text is also the key its translations are found by. Changing a word here shows
    // the English text in other languages until their translations are updated.
    return ReportTexts::tr("<html><p>Glacimo is an aid for selecting compressors, condensing units and controls for "
                           "transcritical CO2 refrigeration systems by location, application and accessibility class "
                           "under the applicable standards.</p>"
                           "<p>The tool and all information it contains or generates are provided as they are, without "
                           "any warranty, express or implied, of correctness, completeness or fitness for a particular "
                           "purpose.</p>"
                           "<p>Figures of running costs, energy use and emissions are estimates for comparing systems "
                           "with each other; they are no prediction of the costs of a real installation.</p>"
                           "<p>The user must validate the results and the fitness of the selected products for the "
                           "application, and bears the responsibility for the risk assessment of the installation.</p>"
                           "<p>No liability is accepted for any loss or damage arising from:</p>"
                           "<ul><li>errors or omissions in the tool or its results;</li>"
                           "<li>content of other parties reached through links;</li>"
                           "<li>the tool or its data being unavailable;</li>"
                           "<li>the use of the tool or of its results;</li>"
                           "<li>technical malfunctions;</li>"
                           "<li>the use of equipment or software together with the tool.</li></ul></html>");
}

} // namespace

// Gives one table row in two forms. The HTML row keeps each value as the label shows it, while the
// export row is caption, unit, values, with the unit moved into its own cell. Values "12.5 kW" and
// "13 kW" export as caption, "kW", "12.5", "13".
QString capacity_row(QLabel* caption, const QList<QLabel*>& values, ReportRows* export_rows)
{
    const QString caption_text = caption != nullptr ? caption->text() : QString();
    QString cells = QStringLiteral("<td width='35%' class='report_table'>%1</td>").arg(caption_text);
    // The second cell is reserved for the unit and filled by the first value that has one.
    ReportRow export_row{html_to_text(caption_text, true), QString()};
    for (QLabel* value : values) {
        if (value != nullptr && enabled_to_parent(value)) {
            cells += QStringLiteral("<td class='report_table'>%1</td>").arg(value->text());
            export_row.append(html_to_text(value->text(), true));
        } else {
            // A missing or disabled value still takes a cell in both forms, so the values after it
            // stay in their columns.
            cells += QStringLiteral("<td class='report_table'></td>");
            export_row.append(QString());
        }
        QString number;
        QString unit;
        if (split_value_and_unit(export_row.last().toString(), number, unit)) {
            if (export_row[1].toString().isEmpty())
                export_row[1] = unit;
            // Only a value in the row's own unit loses it. After "12.5 kW", a value of "800 W" is
            // exported with its unit, since the bare number would be read as kW.
            if (export_row[1].toString() == unit)
                export_row.last() = number;
        }
    }
    if (export_rows != nullptr)
        export_rows->append(export_row);
    return strip_html(QStringLiteral("<tr>%1</tr>").arg(cells));
}

// Does the reading for most sections: the group's layout becomes rows, the rows become an HTML
// table under the group's title. Callers may pass a null group, as for a box the form does not
// have, and get an empty text without export rows.
QString group_box_table(const report_sources& sources, QGroupBox* group, ReportRows* export_rows)
{
    // A group the configuration hides on its page is none of the system's.
    if (group == nullptr || !shown_with_its_page(*group))
        return QString();
    ReportRows rows;
    if (!layout_to_table(group->layout(), rows, unit_system(sources)))
        return QString();
    const QString title = escape_html_text(group->title(), false);
    if (export_rows != nullptr) {
        append_export_row(*export_rows, {title});
        append_export_rows(*export_rows, rows);
    }
    // Padding and merging change the rows in place and serve the printed table only, so they
    // follow the export, which keeps the unit in a cell of its own.
    pad_table_rows(rows);
    merge_unit_column(rows);
    QString table;
    if (!join_table_rows(table, rows, row_templates(), cell_templates()))
        return QString();
    return strip_html(QStringLiteral("<h3>%1</h3>\n").arg(title) + QStringLiteral("<table float=\"left\">\n") + table +
                      QStringLiteral("</table>"));
}

// Runs a whole build in the calling thread. A stop is noticed only between steps, never within
// one. Of the callbacks, canceled or finished ends a build, not both; with no form set, none is
// called and the document stays as it was.
void build_report(const report_sources& sources, const report_run& run, QTextDocument& document, int resolution,
                  ReportRows& export_rows)
{
    if (!sources.form.isSet())
        return;
    // Reports the cancellation itself as soon as it finds the request, so a caller that gets true
    // has to return at once; asking again would report it a second time.
    const auto terminated = [&run] {
        if (!run.termination_requested || !run.termination_requested())
            return false;
        if (run.canceled)
            run.canceled();
        return true;
    };
    // A request already present at this point ends the build before started is called and before
    // the document is cleared, so the previous contents survive.
    if (terminated())
        return;
    if (run.started)
        run.started();

    const report_context context{sources, run, resolution};
    const ReportForm& form = sources.form;
    document.clear();
    // A default style sheet applies only to HTML inserted after it is set, so it has to precede
    // the header. The report_table and report_header classes used by the sections can get their
    // look from it.
    document.setDefaultStyleSheet(qApp != nullptr ? qApp->styleSheet() : QString());
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const QString header = report_header(context);
    // The header is built once, so its logo file is written once per build, and then repeated
    // inside every page break. The first page needs no break and gets the bare header.
    const QString page_break = QStringLiteral("<div style=\"page-break-before:always\">%1</div>").arg(header);
    cursor.insertHtml(header);

    // The build's progress and status lines; a form without them still
    // gets its report.
    QProgressBar* const progress_bar = form.widget<QProgressBar>("progressBar_system");
    QLabel* const status = form.widget<QLabel>("label_system_status");
    const auto show_progress = [progress_bar](int value) {
        if (progress_bar != nullptr)
            progress_bar->setValue(value < 0 ? progress_bar->maximum() : value);
    };
    const auto show_status = [status](const QString& text) {
        if (status != nullptr)
            status->setText(text);
    };
    if (progress_bar != nullptr) {
        // The range fits the steps: 1 is shown before the first one, and the nine steps then show
        // 2 to 10. The bar ignores values beyond its maximum, so an additional step needs a larger
        // range.
        progress_bar->setRange(0, 10);
        progress_bar->reset();
    }
    show_status(ReportTexts::tr("Updating report preview..."));
    show_progress(1);

    const auto insert = [&cursor](const QString& html) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(html);
    };
    // The flag always inserts a step's text even when it is empty; page_break starts a new page
    // after the text.
    struct step {
        std::function<QString()> text;
        bool always;
        bool page_break;
    };
    // The order here is the order on paper and also that of the export rows. Project details and
    // system data share the first page, and the compressors share one with the heat exchangers
    // because their step asks for no break. The functions capture locals by reference, so they may
    // be called only within this build.
    const step steps[] = {
        {[&] { return project_details_section(context, export_rows) + system_data_section(context); }, true, true},
        {[&] { return system_diagrams_section(context); }, false, true},
        {[&] { return system_overview_section(context, export_rows, &cursor, page_break); }, false, true},
        {[&] { return compressor_selection_section(context, export_rows); }, false, false},
        {[&] { return heat_exchanger_section(context, export_rows); }, false, true},
        {[&] { return detailed_pi_diagram_section(context); }, false, true},
        {[&] { return detailed_ph_diagram_section(context); }, false, true},
        {[&] { return seasonal_efficiency_section(context, export_rows, &cursor, page_break); }, false, true},
        {[&] {
             // The disclaimer comes last and asks for no page break, which would otherwise leave a
             // page with nothing but the header at the end.
             return QStringLiteral("<h2>%1</h2>").arg(ReportTexts::tr("Disclaimer")) +
                    html_to_text(disclaimer_text(), false);
         },
         false, false},
    };
    int progress = 2;
    for (const step& s : steps) {
        // A stop here leaves the document and the export rows with the sections done so far, and
        // finished is not called.
        if (terminated())
            return;
        settle_events();
        // The text has to be complete before anything is inserted, because a section may put its
        // earlier pages into the document while it runs. The returned rest then follows them.
        const QString html = s.text();
        if (s.always || !html.isEmpty())
            insert(s.page_break ? html + page_break : html);
        show_progress(progress++);
    }
    // Catches a request made during the last step. After this no further request is looked for,
    // and the build reports itself finished.
    if (terminated())
        return;
    settle_events();
    show_status(ReportTexts::tr("Finished report preview."));
    show_progress(-1);
    settle_events();
    if (run.finished)
        run.finished();
    settle_events();
}
