// The property lines of the pressure-enthalpy diagram, computed with the
// fluid library and the R744 file of the application folder.

#include "results/PlotDataGenerator.h"

#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThreadPool>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ORVEK::Units;

//! One signal of a run, in arrival order.
struct Event {
    std::string name;
    QVector<qreal> h_Jkg;
    QVector<qreal> p_Pa;
    double value = 0.0;
};

//! Records every signal of a generator, delivered on the emitting thread.
class Recorder {
public:
    explicit Recorder(PlotDataGenerator& g)
    {
        const auto line = [this](const char* name) {
            return [this, name](const QVector<qreal>& h, const QVector<qreal>& p, double v) {
                events.push_back({name, h, p, v});
            };
        };
        const auto plain = [this](const char* name) { return [this, name] { events.push_back({name, {}, {}, 0.0}); }; };
        const auto dc = Qt::DirectConnection;
        QObject::connect(&g, &PlotDataGenerator::saturationLineReady, &g, line("saturation"), dc);
        QObject::connect(&g, &PlotDataGenerator::qualityLineReady, &g, line("quality"), dc);
        QObject::connect(&g, &PlotDataGenerator::isothermLineReady, &g, line("isotherm"), dc);
        QObject::connect(&g, &PlotDataGenerator::isentropLineReady, &g, line("isentrope"), dc);
        QObject::connect(&g, &PlotDataGenerator::started, &g, plain("started"), dc);
        QObject::connect(&g, &PlotDataGenerator::canceled, &g, plain("canceled"), dc);
        QObject::connect(&g, &PlotDataGenerator::finished, &g, plain("finished"), dc);
        QObject::connect(&g, &PlotDataGenerator::runEnded, &g, plain("runEnded"), dc);
        QObject::connect(
            &g, &PlotDataGenerator::progressRangeChanged, &g,
            [this](int lo, int hi) {
                events.push_back({"range", {}, {}, double(hi - lo)});
            },
            dc);
        QObject::connect(
            &g, &PlotDataGenerator::progressValueChanged, &g,
            [this](int v) {
                events.push_back({"progress", {}, {}, double(v)});
            },
            dc);
    }

    std::vector<const Event*> of(const std::string& name) const
    {
        std::vector<const Event*> found;
        for (const Event& e : events)
            if (e.name == name)
                found.push_back(&e);
        return found;
    }
    std::vector<Event> events;
};

class PlotDataGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0) << folder;
        ASSERT_EQ(p_crit("R744", &pCrit_Pa), 0);
        ASSERT_EQ(T_crit("R744", &TCrit_K), 0);
    }
    double pCrit_Pa = 0.0;
    double TCrit_K = 0.0;
};

TEST_F(PlotDataGeneratorTest, MetricDefaultRequestHasItsLineCounts)
{
    PlotDataGenerator g;
    for (const quantity_types q : {VAPOUR_QUALITY, TEMPERATURE, SPECIFIC_ENTROPY, SPECIFIC_VOLUME})
        g.request_lines(METRIC, q);
    const auto values = g.lineValues();
    EXPECT_EQ(values.value(VAPOUR_QUALITY).size(), 9);
    EXPECT_EQ(values.value(TEMPERATURE).size(), 25);
    EXPECT_EQ(values.value(SPECIFIC_ENTROPY).size(), 22);
    EXPECT_EQ(values.value(SPECIFIC_VOLUME).size(), 18);
    // Isotherms at round Celsius values, 10 K apart, from the first above
    // the lowest dew temperature (-56.6 C).
    const QVector<double> T = values.value(TEMPERATURE);
    EXPECT_NEAR(T.front() - 273.15, -50.0, 1e-9);
    EXPECT_NEAR(T[1] - T[0], 10.0, 1e-9);

    // A second request for a family keeps only the second list.
    g.request_lines(IMPERIAL, TEMPERATURE);
    const QVector<double> TF = g.lineValues().value(TEMPERATURE);
    EXPECT_NE(TF.size(), T.size());
    EXPECT_NEAR(TF[1] - TF[0], 20.0 / 1.8, 1e-9); // 20 °F apart

    // Densities are the inverted volumes; other quantities draw nothing.
    g.request_lines(METRIC, DENSITY);
    g.request_lines(METRIC, PRESSURE);
    EXPECT_NEAR(g.lineValues().value(DENSITY)[3] * values.value(SPECIFIC_VOLUME)[3], 1.0, 1e-12);
    EXPECT_TRUE(g.lineValues().value(PRESSURE).isEmpty());
}

TEST_F(PlotDataGeneratorTest, QualityLinesAndOneJoinedSaturationLineEndingAtTheCriticalPoint)
{
    PlotDataGenerator g;
    g.request_lines(METRIC, VAPOUR_QUALITY);
    Recorder r(g);
    g.start();

    const auto qualities = r.of("quality");
    ASSERT_EQ(qualities.size(), 7u);
    // Every second line carries its value: 0.25, 0.5, 0.75.
    for (std::size_t i = 0; i < qualities.size(); ++i) {
        SCOPED_TRACE(i);
        if (i % 2 == 1)
            EXPECT_DOUBLE_EQ(qualities[i]->value, 0.125 * (i + 1));
        else
            EXPECT_TRUE(std::isnan(qualities[i]->value));
        ASSERT_EQ(qualities[i]->p_Pa.size(), 250);
        // Each quality line ends at the critical point.
        EXPECT_NEAR(qualities[i]->p_Pa.back(), pCrit_Pa, 0.001 * pCrit_Pa);
    }
    const auto saturation = r.of("saturation");
    ASSERT_EQ(saturation.size(), 1u);
    EXPECT_EQ(saturation[0]->value, -1.0);
    const QVector<qreal>& p = saturation[0]->p_Pa;
    const QVector<qreal>& h = saturation[0]->h_Jkg;
    ASSERT_EQ(p.size(), 500);
    // Up the bubble line to the critical point, down the dew line.
    EXPECT_NEAR(p[249], pCrit_Pa, 0.001 * pCrit_Pa);
    EXPECT_NEAR(p[250], pCrit_Pa, 0.001 * pCrit_Pa);
    EXPECT_NEAR(p.front(), p.back(), 1.0);
    EXPECT_LT(h.front(), h.back()); // bubble enthalpy below dew enthalpy

    const auto range = r.of("range");
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0]->value, 9.0);
    const auto steps = r.of("progress");
    ASSERT_EQ(steps.size(), 10u); // one per quality, then the total
    EXPECT_EQ(steps[8]->value, 9.0);
    EXPECT_EQ(r.events.back().name, "runEnded");
}

TEST_F(PlotDataGeneratorTest, SubcriticalIsothermsCrossTheDomeAtTheirSaturationPressureOnly)
{
    PlotDataGenerator g;
    g.request_lines(METRIC, TEMPERATURE);
    const QVector<double> temperatures = g.lineValues().value(TEMPERATURE);
    Recorder r(g);
    g.start();
    const auto lines = r.of("isotherm");
    ASSERT_EQ(static_cast<int>(lines.size()), temperatures.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double T_K = temperatures[static_cast<int>(i)];
        SCOPED_TRACE(T_K - 273.15);
        const QVector<qreal>& p = lines[i]->p_Pa;
        const QVector<qreal>& h = lines[i]->h_Jkg;
        ASSERT_GT(p.size(), 100);
        EXPECT_EQ(std::isnan(lines[i]->value), i % 2 == 0);
        double pMin = 0.0;
        pmin("R744", &pMin);
        int flat = 0;
        for (int j = 1; j < p.size(); ++j)
            if (p[j] == p[j - 1])
                ++flat;
        if (T_K < TCrit_K) {
            double pD = 0.0, hD = 0.0, hB = 0.0;
            p_D_T("R744", T_K, &pD);
            h_D_T("R744", T_K, &hD);
            h_B_T("R744", T_K, &hB);
            EXPECT_EQ(p.front(), pMin); // starts as vapour at the lowest pressure
            EXPECT_EQ(flat, 1);
            const int k = static_cast<int>(std::lower_bound(p.begin(), p.end(), pD) - p.begin());
            ASSERT_LT(k + 1, p.size());
            EXPECT_EQ(p[k], pD);
            EXPECT_EQ(h[k], hD);
            EXPECT_EQ(h[k + 1], hB);
        } else {
            EXPECT_EQ(flat, 0);
        }
        // Pressure rises along the line.
        for (int j = 1; j < p.size(); ++j)
            ASSERT_GE(p[j], p[j - 1]) << j;
    }
}

TEST_F(PlotDataGeneratorTest, IsentropesLeaveOutTheTwoPhaseRegion)
{
    PlotDataGenerator g;
    g.request_lines(METRIC, SPECIFIC_ENTROPY);
    Recorder r(g);
    g.start();
    const auto lines = r.of("isentrope");
    ASSERT_EQ(lines.size(), 22u);
    int checked = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::isnan(lines[i]->value), i % 2 == 1);
        const QVector<qreal>& p = lines[i]->p_Pa;
        const QVector<qreal>& h = lines[i]->h_Jkg;
        for (int j = 0; j < p.size(); ++j) {
            if (p[j] >= pCrit_Pa)
                continue;
            double TB = 0.0, TD = 0.0, hB = 0.0, hD = 0.0;
            T_B_p("R744", p[j], &TB);
            T_D_p("R744", p[j], &TD);
            h_B_T("R744", TB, &hB);
            h_D_T("R744", TD, &hD);
            // Points lie outside the dome or on its border, never inside.
            EXPECT_FALSE(h[j] > hB + 1.0 && h[j] < hD - 1.0) << p[j] << " " << h[j];
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
    // Dew-line isentropes come down to the dew line at the lowest
    // temperatures: their points below their saturation pressure are vapour.
    EXPECT_EQ(r.of("finished").size(), 1u);
}

TEST_F(PlotDataGeneratorTest, EmptyRequestEndsAtOnce)
{
    PlotDataGenerator g;
    Recorder r(g);
    g.start();
    const std::vector<std::string> expected{"started", "range", "progress", "finished", "runEnded"};
    std::vector<std::string> names;
    for (const Event& e : r.events)
        names.push_back(e.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(r.events[1].value, 0.0);
    EXPECT_EQ(r.events[2].value, 0.0);
}

TEST_F(PlotDataGeneratorTest, CancelDuringTheQualityLinesStopsEachFamilyAfterOneLine)
{
    PlotDataGenerator g;
    for (const quantity_types q : {VAPOUR_QUALITY, TEMPERATURE, SPECIFIC_ENTROPY, SPECIFIC_VOLUME})
        g.request_lines(METRIC, q);
    Recorder r(g);
    QObject::connect(&g, &PlotDataGenerator::qualityLineReady, &g, &PlotDataGenerator::cancel, Qt::DirectConnection);
    g.start();
    std::vector<std::string> names;
    for (const Event& e : r.events)
        if (e.name != "progress")
            names.push_back(e.name);
    const std::vector<std::string> expected{"started",  "range",     "quality",  "canceled", "isotherm",
                                            "canceled", "isentrope", "canceled", "finished", "runEnded"};
    EXPECT_EQ(names, expected);
    // The last progress report before finished is the full total.
    ASSERT_GE(r.events.size(), 3u);
    EXPECT_EQ(r.events[r.events.size() - 3].name, "progress");
    EXPECT_EQ(r.events[r.events.size() - 3].value, 9 + 25 + 22 + 18);
    EXPECT_TRUE(g.cancelIsRequested());
}

TEST_F(PlotDataGeneratorTest, PoolRunsWithCancelsAtRandomMomentsEndOnce)
{
    // Each generator is cancelled from this thread at a random moment while
    // the pool runs it, and deleted on its last signal only.
    std::mt19937 random(22u);
    std::uniform_int_distribution<int> wait_us(0, 30000);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    const int runs = 20;
    const bool isotherms = true;
    int ended = 0;
    for (int i = 0; i < runs; ++i) {
        auto* g = new PlotDataGenerator;
        g->request_lines(METRIC, VAPOUR_QUALITY);
        if (isotherms)
            g->request_lines(METRIC, TEMPERATURE);
        QObject::connect(g, &PlotDataGenerator::runEnded, g, &QObject::deleteLater);
        QObject::connect(g, &QObject::destroyed, [&ended] { ++ended; });
        pool.start(g);
        QThread::usleep(static_cast<unsigned long>(wait_us(random)));
        g->cancel(); // still alive: deleted only on the GUI thread
    }
    pool.waitForDone();
    for (int spin = 0; spin < 200 && ended < runs; ++spin) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Deferred deletions wait for an event loop; run them here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(ended, runs);
}

} // namespace
