// Report tables from grid layouts, their HTML rows and their export text.

#include "report/ReportTables.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelFlowCoefficient.h"
#include "foundation/widgets/QLabelUnits.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtGui/QTextDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <limits>

namespace {

using ORVEK::Units::METRIC;
using ORVEK::Units::UNKNOWN_UNIT_SYSTEM;

// Follows form grids on their way into report rows, and those rows into HTML table text and
// tab-separated export text. A test shows a grid of captions and value widgets, layout_to_table
// reads it into HTML cells, and from there either the merge and pad steps lead to the printed
// table or append_export_rows gives plain cells for the export. With a real unit system a row is
// caption, unit and values; with UNKNOWN_UNIT_SYSTEM it is caption and value alone. The two text
// helpers flatten rows into strings, so that a whole row is compared at once.
QStringList texts(const ReportRow& row)
{
    QStringList cells;
    for (const QVariant& cell : row)
        cells.append(cell.toString());
    return cells;
}

// An empty cell still leaves its bars, so a value that slipped into another column shows up in the
// comparison.
QStringList export_texts(const ReportRows& rows)
{
    QStringList lines;
    for (const ReportRow& row : rows)
        lines.append(texts(row).join(QLatin1Char('|')));
    return lines;
}

//! A form group: a grid of caption labels and value widgets.
class FormGrid : public ::testing::Test {
protected:
    // Captions sit in column 0 of the grid; the value widgets of the same grid row follow from
    // column 1.
    QLabel* caption(int row, const QString& text)
    {
        auto* label = new QLabel(text, &group);
        grid->addWidget(label, row, 0);
        return label;
    }
    // The value is given in watts and shown in the metric unit: 12500.0 appears as 12.50 with the
    // unit kW.
    QLabelUnits* power_label(int row, int column, double value_W)
    {
        auto* label = new QLabelUnits(&group);
        label->setQuantity(ORVEK::Units::THERMAL_POWER);
        label->setUnitSystem(METRIC);
        label->setValueSI(value_W);
        grid->addWidget(label, row, column);
        return label;
    }

    // Declared before the grid, whose initializer passes its address: members are initialized in
    // the order of declaration. As the parent it also deletes the labels and the layout.
    QWidget group;
    QGridLayout* grid = new QGridLayout(&group);
};

TEST_F(FormGrid, RowsCarryCaptionUnitAndValuesAndMergeBackIntoValueWithUnit)
{
    caption(0, QStringLiteral("<html>Q<sub>0</sub> &amp; more</html>"));
    power_label(0, 1, 12500.0);
    auto* text_label = new QLabel(QStringLiteral("12.5 kW"), &group);
    grid->addWidget(text_label, 0, 2);
    caption(1, QStringLiteral("Heat reclaim"));
    auto* check = new QCheckBox(&group);
    check->setChecked(true);
    grid->addWidget(check, 1, 1);
    caption(2, QStringLiteral("Empty"));
    // NaN stands for a value that is not there; its cell reads N/A, not a number.
    power_label(2, 1, std::numeric_limits<double>::quiet_NaN());
    caption(3, QStringLiteral("Only a caption"));
    // Qt counts child widgets as visible only once their window is shown, and widget visibility
    // matters to the table, as the test with the hidden label proves.
    group.show();

    ReportRows rows;
    ASSERT_TRUE(layout_to_table(grid, rows, METRIC));
    ASSERT_EQ(rows.size(), 4);
    // The rich caption as plain text, escaped; the label's own unit split off.
    EXPECT_EQ(texts(rows[0]),
              (QStringList{QStringLiteral("<html>Q0 &amp; more</html>"), QStringLiteral("<html>kW</html>"),
                           QStringLiteral("<html>12.50</html>"), QStringLiteral("<html>12.5</html>")}));
    // Index 2 is the first value, since index 1 belongs to the unit even where the row has none.
    EXPECT_EQ(texts(rows[1])[2], QStringLiteral("<html>Enabled</html>"));
    EXPECT_EQ(texts(rows[2])[2], QStringLiteral("<html>N/A</html>"));
    EXPECT_EQ(texts(rows[3]),
              (QStringList{QStringLiteral("<html>Only a caption</html>"), QString(), QString(), QString()}));

    ReportRows exported;
    append_export_rows(exported, rows);
    // Export cells are plain text: the html wrapper is gone and &amp; is a single character again.
    EXPECT_EQ(export_texts(exported)[0], QStringLiteral("Q0 & more|kW|12.50|12.5"));

    // Merging removes the unit column, so the first value moves from index 2 to index 1: kW and
    // 12.50 become "12.50 kW". Cells without a unit, such as Enabled and N/A, move along
    // unchanged.
    merge_unit_column(rows);
    pad_table_rows(rows);
    EXPECT_EQ(html_to_text(texts(rows[0])[1], false), QStringLiteral("12.50 kW"));
    EXPECT_EQ(texts(rows[1])[1], QStringLiteral("<html>Enabled</html>"));
    EXPECT_EQ(texts(rows[2])[1], QStringLiteral("<html>N/A</html>"));
}

// A valve's flow coefficient is held as a volume flow, but imperial units
// show Cv in US gpm, which is no converted volume flow: the row gives the
// number and unit the label shows, in each unit system and language.
TEST_F(FormGrid, ValveCoefficientsAndPlainNumbersAreWrittenAsTheFormShowsThem)
{
    const struct {
        ORVEK::Units::unit_systems system;
        const char* locale;
        const char* number;
        const char* unit;
    } cases[] = {
        {METRIC, "en_US", "0.403", "m3/h"},
        {ORVEK::Units::IMPERIAL, "en_US", "0.466", "US gpm"},
        {ORVEK::Units::IMPERIAL, "de_DE", "0,466", "US gpm"},
        {METRIC, "fr_FR", "0,403", "m3/h"},
    };
    caption(0, QStringLiteral("HPV"));
    auto* valve = new QLabelFlowCoefficient(&group);
    valve->setQuantity(ORVEK::Units::VOLUME_FLOW_RATE);
    grid->addWidget(valve, 0, 1);
    caption(1, QStringLiteral("Degradation"));
    auto* plain = new QDoubleSpinBox(&group);
    plain->setDecimals(2);
    plain->setValue(0.5);
    grid->addWidget(plain, 1, 1);
    group.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.unit);
        // The default locale applies to the whole process and is set before the label gets its
        // value, so that the number is written with the decimal sign of this case.
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        // The spin box already exists and holds a locale of its own, so it is given the new one
        // directly.
        plain->setLocale(QLocale(QLatin1String(c.locale)));
        valve->setUnitSystem(c.system);
        // 0.403 m3/h in SI units, m3/s. The imperial figure is the coefficient Cv, about 1.156
        // times the metric one: 0.403 * 1.156 = 0.466. Converting the flow itself would give about
        // 1.77 US gpm.
        valve->setValueSI(0.403 / 3600.0);
        QTextDocument shown;
        // The label's text is markup, so a document turns it into what the user reads;
        // non-breaking blanks are made plain ones to match the expected string.
        shown.setHtml(valve->text());
        EXPECT_EQ(shown.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')),
                  QStringLiteral("%1 %2").arg(QLatin1String(c.number), QLatin1String(c.unit)));
        ReportRows rows;
        ASSERT_TRUE(layout_to_table(grid, rows, c.system));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(html_to_text(texts(rows[0])[1], true), QLatin1String(c.unit));
        EXPECT_EQ(html_to_text(texts(rows[0])[2], true), QLatin1String(c.number));
        // The spin box has two decimals, so 0.5 is expected as 0.50 or, with a decimal comma, as
        // 0,50.
        const QString half = QLocale(QLatin1String(c.locale)).toString(0.5, 'f', 2);
        EXPECT_EQ(html_to_text(texts(rows[1])[2], true), half);
    }
    // Later tests in the same process would otherwise inherit the French locale of the last case.
    QLocale::setDefault(QLocale::c());
}

// Hidden and disabled differ: the hidden label leaves its cell empty, the disabled one reads N/A.
// Neither supplies a unit, so the unit cell stays empty as well.
TEST_F(FormGrid, HiddenAndDisabledWidgetsAndOtherLayouts)
{
    caption(0, QStringLiteral("C"));
    auto* hidden = power_label(0, 1, 1000.0);
    auto* disabled = power_label(0, 2, 2000.0);
    hidden->setVisible(false);
    disabled->setEnabled(false);
    group.show();
    ReportRows rows;
    ASSERT_TRUE(layout_to_table(grid, rows, METRIC));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(texts(rows[0]), (QStringList{QStringLiteral("<html>C</html>"), QString(), QString(),
                                           QStringLiteral("<html>N/A</html>")}));

    QWidget other;
    auto* box = new QVBoxLayout(&other);
    // One row put in beforehand shows that a refused layout, be it another kind or null, leaves
    // the caller's rows in place.
    rows = {{QStringLiteral("kept")}};
    EXPECT_FALSE(layout_to_table(box, rows, METRIC));
    EXPECT_FALSE(layout_to_table(nullptr, rows, METRIC));
    EXPECT_EQ(rows.size(), 1);
}

// Without a unit system the cells carry no html wrapper, yet what the user typed is still escaped,
// so typed tags are printed as characters. The button box spans both columns and gives a row of
// two empty cells. The export undoes the escaping and returns the text as typed.
TEST(InformationDialogRows, UserTextIsEscapedAndAButtonBoxGivesTwoEmptyCells)
{
    QWidget dialog;
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(QStringLiteral("Project name:"), &dialog), 0, 0);
    grid->addWidget(new QLineEdit(QStringLiteral("<b>A&B</b> 5 €"), &dialog), 0, 1);
    grid->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok, &dialog), 1, 0, 1, 2);
    dialog.show();
    ReportRows rows;
    ASSERT_TRUE(layout_to_table(grid, rows, UNKNOWN_UNIT_SYSTEM));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(texts(rows[0]),
              (QStringList{QStringLiteral("Project name:"), QStringLiteral("&lt;b&gt;A&amp;B&lt;/b&gt; 5 &#8364;")}));
    EXPECT_EQ(texts(rows[1]), (QStringList{QString(), QString()}));
    ReportRows exported;
    append_export_rows(exported, rows);
    EXPECT_EQ(export_texts(exported)[0], QStringLiteral("Project name:|<b>A&B</b> 5 €"));
}

// A shown value splits into number and unit for the export's unit column; a
// location name with a blank stays one cell.
TEST(SplitValueAndUnit, OnlyANumberWithItsUnitSplits)
{
    // For a text that does not split, number and unit are expected to stay empty.
    struct Case {
        const char* text;
        bool split;
        const char* number;
        const char* unit;
    };
    const Case cases[] = {
        {"8.00 kW", true, "8.00", "kW"}, {"-35.0 °C", true, "-35.0", "°C"}, {"AF-Addis Ababa", false, "", ""},
        {"1x CTM-090", false, "", ""},   {"12.5", false, "", ""},           {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // New strings for each case, so no result of the case before can be mistaken for this
        // one's.
        QString number, unit;
        EXPECT_EQ(split_value_and_unit(QString::fromUtf8(c.text), number, unit), c.split);
        EXPECT_EQ(number, QString::fromUtf8(c.number));
        EXPECT_EQ(unit, QString::fromUtf8(c.unit));
    }
}

// The character é has code 233 and stays as it is, while € has code 8364 and becomes &#8364;. The
// second argument asks for the html wrapper, which an empty text does not get. Escaping followed
// by html_to_text gives the original text back.
TEST(EscapeHtmlText, EntitiesForMarkupAndCharactersAbove255)
{
    EXPECT_EQ(escape_html_text(QString(), true), QString());
    EXPECT_EQ(escape_html_text(QStringLiteral("€ & <x> é"), false), QStringLiteral("&#8364; &amp; &lt;x&gt; é"));
    EXPECT_EQ(escape_html_text(QStringLiteral("a"), true), QStringLiteral("<html>a</html>"));
    EXPECT_EQ(html_to_text(escape_html_text(QStringLiteral("<b>A&B</b> €"), true), true),
              QStringLiteral("<b>A&B</b> €"));
}

// The second row has one cell and is padded to three. Two cell templates serve three columns: the
// first takes the 35% one, the second and third share the last. An empty cell template makes the
// join return false.
TEST(JoinTableRows, TemplatesRepeatTheirLastEntryAndEmptyOnesFail)
{
    ReportRows rows{{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {QStringLiteral("d")}};
    pad_table_rows(rows);
    QString text;
    ASSERT_TRUE(join_table_rows(text, rows, {QStringLiteral("<tr>%1</tr>\n")},
                                {QStringLiteral("<td width='35%' class='report_table'>%1</td>"),
                                 QStringLiteral("<td class='report_table'>%1</td>")}));
    EXPECT_EQ(text, QStringLiteral("<tr><td width='35%' class='report_table'>a</td><td class='report_table'>b</td>"
                                   "<td class='report_table'>c</td></tr>\n"
                                   "<tr><td width='35%' class='report_table'>d</td><td class='report_table'></td>"
                                   "<td class='report_table'></td></tr>\n"));
    EXPECT_FALSE(join_table_rows(text, rows, {QStringLiteral("<tr>%1</tr>")}, {QString()}));
}

// One join: the rows that go in and the exact text expected out, with cells as strings, numbers or
// empty variants.
struct ExportCase {
    const char* name;
    ReportRows rows;
    const char* text;
};

// Line breaks and tabs inside a cell turn into blanks; left alone, they would start a new row or
// column where the text is pasted.
TEST(JoinExportText, TabsBetweenCellsLineBreaksBetweenRowsNoneAtTheEnd)
{
    const ExportCase cases[] = {
        {"no rows", {}, ""},
        {"one empty cell", {{QVariant()}}, ""},
        {"empty middle cell", {{QStringLiteral("A"), QVariant(), QStringLiteral("B")}}, "A\t\tB"},
        {"form table", {{QStringLiteral("T")}, {QStringLiteral("C"), QStringLiteral("kW"), 1, 2}}, "T\nC\tkW\t1\t2"},
        {"multi-line detail stays on its row",
         {{QStringLiteral("Customer details:"), QStringLiteral("Street 1\nTown\tZone")}, {QStringLiteral("next")}},
         "Customer details:\tStreet 1 Town Zone\nnext"},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Old content in the target shows that the join replaces the text and does not append to
        // it, even when there are no rows.
        QString text = QStringLiteral("old");
        ASSERT_TRUE(join_export_text(text, c.rows, QStringLiteral("\n"), QStringLiteral("\t")));
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

} // namespace
