// The program in a German session, as its users start it there: LANG is
// de_DE.UTF-8 when the application is made, and the toolkit sets the
// process's number format from it (a decimal comma). The test main of this
// executable starts so. Every displacement, pressure limit and speed range
// the selection client reads, and every displacement the window's compressor
// tables show, equals the catalogue's text read in the C convention: "2.2" is
// 2.2, not 2.

#include "shell/WindowDriving.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/ProductTableModel.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/selection/WrapperSupport.h"
#include "glacimo/Units.h"

#include "comshim/ServerExports.h"
#include "platform/ApplicationFolder.h"
#include "platform/NumberTesting.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Technical-data keys of the catalogue.
const char* const kLowSideLimit = "TechData2379";
const char* const kHighSideLimit = "TechData2378";
const char* const kDisplacement = "TechData2508";
const char* const kFrequencyRange = "TechData7095";
const char* const kSpeedRange = "TechData16035";

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerMinute = 60.0;

using glacimo::platform::testing::bits_of;
using glacimo::platform::testing::c_strtod;

QByteArray catalogue_text()
{
    QFile file(QString::fromStdString(glacimo::platform::inApplicationFolder(comshim::CATALOGUE_FILE)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

//! One product of the catalogue file, with its technical-data texts by key.
struct CatalogueProduct {
    int kind = 0;
    bool variable_speed = false;
    std::map<std::string, std::string> tech_data;

    //! The text of `key` read in the C convention; NaN when there is none.
    double number(const char* key) const
    {
        const auto found = tech_data.find(key);
        return found == tech_data.end() ? std::nan("") : c_strtod(found->second);
    }
};

//! The catalogue's products by id, read from the file itself.
std::map<int, CatalogueProduct> catalogue_products()
{
    std::map<int, CatalogueProduct> products;
    const QJsonArray list =
        QJsonDocument::fromJson(catalogue_text()).object().value(QLatin1String("products")).toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject product = value.toObject();
        CatalogueProduct& read = products[product.value(QLatin1String("id")).toInt()];
        read.kind = product.value(QLatin1String("kind")).toInt();
        read.variable_speed = product.value(QLatin1String("variable_speed")).toBool();
        for (const QJsonValue& entry : product.value(QLatin1String("tech_data")).toArray())
            read.tech_data[entry[QLatin1String("key")].toString().toStdString()] =
                entry[QLatin1String("value")].toString().toStdString();
    }
    return products;
}

//! The texts of every number of the JSON text `json`, outside texts and
//! inside them (the technical data's values) alike: each run of number
//! characters that holds a digit.
std::vector<std::string> number_texts(const QByteArray& json)
{
    std::vector<std::string> numbers;
    const std::string text = json.toStdString();
    const char* const number_characters = "+-.0123456789eE";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '-' && (text[i] < '0' || text[i] > '9'))
            continue;
        const std::size_t end = std::min(text.find_first_not_of(number_characters, i), text.size());
        const std::string number = text.substr(i, end - i);
        if (number.find_first_of("0123456789") != std::string::npos)
            numbers.push_back(number);
        i = end - 1;
    }
    return numbers;
}

class GermanSession : public window_driving::DrivenWindowTest {
protected:
    void SetUp() override
    {
        // As the program would, the toolkit took the number format of LANG.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "the session's locale is not in force: LANG=" << (std::getenv("LANG") ? std::getenv("LANG") : "")
            << ", LOCPATH=" << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "");
        ASSERT_EQ(std::strtod("2.2", nullptr), 2.0) << "the C library reads with a decimal comma";
        products_ = catalogue_products();
        ASSERT_GT(products_.size(), 90u);
        DrivenWindowTest::SetUp();
    }

    std::map<int, CatalogueProduct> products_;
};

TEST_F(GermanSession, TheSelectionClientReadsTheCataloguesNumbersAsWritten)
{
    const std::shared_ptr<QuarryLib::Wrapper> client = QuarryLib::selection_client;
    ASSERT_TRUE(client && client->isValid()) << (client ? client->errorText() : "no client");
    int displacements = 0;
    int fractional = 0;
    int limits = 0;
    int ranges = 0;
    for (const auto& [id, product] : products_) {
        SCOPED_TRACE(id);
        const double displacement_m3h = product.number(kDisplacement);
        if (product.kind == 0 && std::isfinite(displacement_m3h)) {
            double displacement_m3s = 0.0;
            ASSERT_TRUE(client->getDisplacement(id, product.kind, displacement_m3s));
            EXPECT_EQ(bits_of(displacement_m3s), bits_of(displacement_m3h / kSecondsPerHour))
                << displacement_m3s * kSecondsPerHour << " m3/h, the catalogue " << product.tech_data.at(kDisplacement);
            ++displacements;
            fractional += displacement_m3h != std::floor(displacement_m3h) ? 1 : 0;
        }
        double low_Pa = 0.0;
        double high_Pa = 0.0;
        if (client->getPressureLimits(id, product.kind, low_Pa, high_Pa)) {
            EXPECT_EQ(bits_of(low_Pa), bits_of(glacimo::BarToPa(product.number(kLowSideLimit))));
            EXPECT_EQ(bits_of(high_Pa), bits_of(glacimo::BarToPa(product.number(kHighSideLimit))));
            ++limits;
        }
        if (product.variable_speed) {
            const auto text = product.tech_data.find(product.kind == 0 ? kFrequencyRange : kSpeedRange);
            ASSERT_NE(text, product.tech_data.end());
            const std::size_t separator = text->second.find(" - ");
            const double divisor = product.kind == 0 ? 1.0 : kSecondsPerMinute;
            double min_Hz = 0.0;
            double max_Hz = 0.0;
            ASSERT_TRUE(client->getSpeedRange(id, product.kind, min_Hz, max_Hz)) << text->second;
            EXPECT_EQ(bits_of(min_Hz), bits_of(c_strtod(text->second.substr(0, separator)) / divisor)) << text->second;
            EXPECT_EQ(bits_of(max_Hz), bits_of(c_strtod(text->second.substr(separator + 3)) / divisor)) << text->second;
            ++ranges;
        }
    }
    // Every product has its limits; the compressors with a displacement
    // include those written with a fraction, the ones a comma locale cut.
    EXPECT_EQ(limits, static_cast<int>(products_.size()));
    EXPECT_GT(displacements, 90);
    EXPECT_GT(fractional, 20);
    EXPECT_GT(ranges, 20);
}

// The client's reading of a number, over every number written in the
// catalogue file, bit for bit as strtod reads it in the "C" locale.
TEST_F(GermanSession, TheClientsNumberReadingEqualsStrtodInTheCLocale)
{
    const std::vector<std::string> numbers = number_texts(catalogue_text());
    ASSERT_GT(numbers.size(), 7000u);
    std::size_t differing = 0;
    for (const std::string& text : numbers) {
        double value = std::nan("");
        if ((!QuarryLib::detail::read_number(text, value) || bits_of(value) != bits_of(c_strtod(text))) &&
            ++differing <= 10)
            ADD_FAILURE() << text << " read as " << value;
    }
    EXPECT_EQ(differing, 0u) << "of " << numbers.size();
}

//! The numbers of a displacement cell ("2,2 m³/h" or "2,2 m³/h / 3,0 m³/h"),
//! read in the locale the table shows them in.
std::vector<double> shown_numbers(const QString& cell)
{
    std::vector<double> numbers;
    for (const QString& part : cell.split(QStringLiteral(" / "))) {
        bool ok = false;
        const double value = QLocale().toDouble(part.section(QLatin1Char(' '), 0, 0), &ok);
        if (ok)
            numbers.push_back(value);
    }
    return numbers;
}

// From the factory defaults, the standard booster's compressor page: every
// row shows the displacement of the catalogue, and the stage's rated
// displacement of the units typed in sums the catalogue's.
TEST_F(GermanSession, TheWindowsCompressorTablesShowTheCatalogueDisplacements)
{
    MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
    ASSERT_EQ(QLocale().decimalPoint(), QLatin1Char(',')) << "the window speaks the session's language";
    int rows = 0;
    for (const auto& [stage, table] : w.compressorTables) {
        const ProductTableModel& model = table->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QuarryLib::ProductPair pair = model.pairAt(row);
            SCOPED_TRACE(std::to_string(stage) + " " + pair.modelName());
            std::vector<double> expected_m3h;
            for (const QuarryLib::Product* product : {&pair.variableSpeed, &pair.fixedSpeed}) {
                if (!product->isValid() || product->kind != 0)
                    continue;
                const double catalogue_m3h = products_.at(product->productId).number(kDisplacement);
                EXPECT_EQ(bits_of(product->displacement_m3s), bits_of(catalogue_m3h / kSecondsPerHour));
                if (expected_m3h.empty() || std::abs(expected_m3h.back() - catalogue_m3h) > 1e-9)
                    expected_m3h.push_back(catalogue_m3h);
            }
            if (expected_m3h.empty())
                continue;
            const QString cell =
                model.data(model.index(row, ProductTableModel::DISPLACEMENT), Qt::DisplayRole).toString();
            const std::vector<double> shown = shown_numbers(cell);
            ASSERT_EQ(shown.size(), expected_m3h.size()) << cell.toStdString();
            for (std::size_t i = 0; i < shown.size(); ++i)
                EXPECT_NEAR(shown[i], expected_m3h[i], 5e-4 * expected_m3h[i]) << cell.toStdString();
            ++rows;
        }
    }
    EXPECT_GT(rows, 20);

    // Two models whose displacement has a fraction, one unit of each.
    const window_driving::Pick picks[] = {{CSOLVER_STAGE_LT, "SLT-022", window_driving::kFixed, 1},
                                          {CSOLVER_STAGE_MT, "CTM-126", window_driving::kFixed, 1}};
    for (const window_driving::Pick& pick : picks) {
        SCOPED_TRACE(pick.model);
        window_driving::type_units(w, pick);
        const ProductTableModel& model = w.compressorTables.at(pick.stage)->model();
        double expected_m3s = 0.0;
        for (const QuarryLib::ProductPair& pair : model.rows())
            if (pair.fixedSpeedUnits > 0)
                expected_m3s += pair.fixedSpeedUnits * products_.at(pair.fixedSpeed.productId).number(kDisplacement) /
                                kSecondsPerHour;
        double total_m3s = 0.0;
        ASSERT_TRUE(model.totalDisplacement(&total_m3s));
        EXPECT_DOUBLE_EQ(total_m3s, expected_m3s) << total_m3s * kSecondsPerHour << " m3/h";
    }
}

} // namespace
