// Time of the result processing for a design job plus 24 weather-bin jobs,
// on the GUI thread of an offscreen main window.
#include "form/SeasonalForm.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/fluid/FluidHelpers.h"
#include "platform/ApplicationFolder.h"
#include "results/pages/QMainWindowResults.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForms.h"
#include "vaprix/vaprix.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <string>

using namespace glacimo::desktop;

namespace {

// Pressures below are written in bar and temperatures in °C, then turned into Pa and K: 28 * kBar
// is 2.8e6 Pa, kC0 + 35 is 308.15 K.
constexpr double kBar = 1e5;
constexpr double kC0 = 273.15;

// Builds a fixed set of booster state points without running a cycle calculation; the fluid
// functions supply just the enthalpies, while pressures and mass flows are the literals given
// here.
CSolverCyclePoints boosterPoints()
{
    CSolverCyclePoints pts;
    pts.status = CSOLVER_SUCCESS;
    // The points are written by index, so the size must be set before the first write; entries not
    // named below keep the value that resize gives them.
    pts.points.resize(35);
    const auto pT = [&pts](CSolverPoint n, double p, double T, double m) {
        FluidState s;
        fill_fluid_state_pT("R744", p, T, s);
        pts.points[n] = {s.h, p, m};
    };
    // Between saturated liquid and vapour, pressure fixes the temperature, so these points need
    // the vapour quality x instead: 0.0 is saturated liquid, 1.0 saturated vapour, 0.3 a mixture.
    const auto px = [&pts](CSolverPoint n, double p, double x, double m) {
        FluidState s;
        fill_fluid_state_px("R744", p, x, s);
        pts.points[n] = {s.h, p, m};
    };
    pT(CSOLVER_POINT_SUCTION, 28 * kBar, kC0, 0.33);
    pT(CSOLVER_POINT_DISCHARGE, 90 * kBar, kC0 + 110, 0.33);
    pT(CSOLVER_POINT_MIXED_DISCHARGE, 90 * kBar, kC0 + 110, 0.33);
    pT(CSOLVER_POINT_GAS_COOLER_IN, 90 * kBar, kC0 + 100, 0.33);
    pT(CSOLVER_POINT_GAS_COOLER_OUT, 90 * kBar, kC0 + 35, 0.33);
    pT(CSOLVER_POINT_HP_VALVE_IN, 90 * kBar, kC0 + 35, 0.33);
    // Throttling keeps the enthalpy, so it is copied from the valve inlet at 90 bar and paired
    // with 35 bar; the inlet point must already be filled.
    pts.points[CSOLVER_POINT_RECEIVER_IN] = {pts.points[CSOLVER_POINT_HP_VALVE_IN].h, 35 * kBar, 0.33};
    // Liquid and vapour leaving the receiver add up to its inlet flow: 0.25 + 0.08 = 0.33.
    px(CSOLVER_POINT_RECEIVER_LIQUID, 35 * kBar, 0.0, 0.25);
    px(CSOLVER_POINT_RECEIVER_VAPOUR, 35 * kBar, 1.0, 0.08);
    pT(CSOLVER_POINT_BYPASS_OUT, 28 * kBar, kC0 + 5, 0.08);
    pT(CSOLVER_POINT_LIQUID_LINE, 35 * kBar, kC0 - 5, 0.01);
    px(CSOLVER_POINT_MT_EVAP_IN, 28 * kBar, 0.3, 0.2);
    pT(CSOLVER_POINT_MT_EVAP_OUT, 28 * kBar, kC0, 0.2);
    pT(CSOLVER_POINT_LIQUID_INJECTION, 28 * kBar, kC0 + 5, 0.01);
    pT(CSOLVER_POINT_ECON_INJ_IN, 35 * kBar, kC0 - 5, 0.25);
    px(CSOLVER_POINT_LT_EVAP_IN, 13 * kBar, 0.3, 0.05);
    pT(CSOLVER_POINT_LT_EVAP_OUT, 13 * kBar, kC0 - 20, 0.05);
    pT(CSOLVER_POINT_LT_DISCHARGE, 28 * kBar, kC0 + 40, 0.05);
    pT(CSOLVER_POINT_LT_DISCHARGE_LINE, 28 * kBar, kC0 + 60, 0.0);
    pT(CSOLVER_POINT_LT_TO_MT_SUCTION, 28 * kBar, kC0 + 40, 0.0);
    pT(CSOLVER_POINT_LT_LIQUID_INJECTION, 28 * kBar, kC0 + 5, 0.0);
    return pts;
}

// `scale` changes capacity and compressor power but not fan power; at 0.5 the LT stage gets Qe 5e3
// and WComp 2e3, with WFan still 500. The three levels receive identical outputs and points.
CycleResults job(const CSolverCyclePoints& pts, double scale)
{
    CycleResults r;
    for (int level = 0; level < 3; ++level) {
        CSolverCycleOutputs out;
        for (const CSolverStage s : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT}) {
            CSolverStageOutputs st;
            st.status = CSOLVER_SUCCESS;
            // Stages other than LT take the second value, so IT carries the same load as MT.
            st.Qe = (s == CSOLVER_STAGE_LT ? 10e3 : 30e3) * scale;
            st.WComp = (s == CSOLVER_STAGE_LT ? 4e3 : 15e3) * scale;
            st.WFan = 500.0;
            st.PackCompCap = 70.0;
            st.runTime = 1.0;
            out[s] = st;
        }
        r.outputs[level] = out;
        r.points[level] = pts;
    }
    return r;
}

// Window, store and snapshot are prepared once outside the timed loop, so an iteration measures
// the processing call alone.
void BM_ProcessResultsDesignAndSeasonal(benchmark::State& state)
{
    MainWindow window;
    window.set_current_unit_system(ORVEK::Units::METRIC);
    window.set_current_system_type(STANDARD_BOOSTER);
    QComboBox* const locations = window.form<SeasonalForm>().comboBox_seasonal;
    for (const ClimateLocation& l : climate_table())
        locations->addItem(QString::fromLatin1(l.name.c_str()));
    locations->setCurrentIndex(0);
    QMainWindowResults store(&window, window.forms.get());
    ResultHooks hooks;
    hooks.hasLtLoad = [] { return true; };
    hooks.hasMtLoad = [] { return true; };
    store.setHooks(hooks);

    // The fluid properties are calculated once, and the design job and the 24 bin jobs reuse these
    // points.
    const CSolverCyclePoints pts = boosterPoints();
    auto snapshot = QSharedPointer<ProjectResultMap>::create();
    (*snapshot)[1][WENLO::CYCLE_CALCULATION] = job(pts, 1.0);
    // Loads rise with the bin number: from 0.5 to 0.94 for the `false` jobs and from 0.4 to 0.84
    // for the `true` ones.
    for (int bin = 0; bin < 12; ++bin) {
        (*snapshot)[1][WENLO::weather_bin_job(bin, false)] = job(pts, 0.5 + 0.04 * bin);
        (*snapshot)[1][WENLO::weather_bin_job(bin, true)] = job(pts, 0.4 + 0.04 * bin);
    }
    const bool seasonalOnly = state.range(0) != 0;
    // Later iterations reuse the same store and window, so they start from what the previous pass
    // left there.
    for (auto _ : state) {
        if (seasonalOnly)
            store.processSeasonalResults(snapshot);
        else
            store.processResults(snapshot);
    }
}
// 0: the whole processing; 1: the seasonal page alone.
BENCHMARK(BM_ProcessResultsDesignAndSeasonal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The debug stream's diagnostics of the state points would dominate the time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // QApplication keeps references to its argument count and array, so both live in main as long
    // as it does; the real command line stays untouched for the benchmark library.
    int qtArgc = 3;
    char name[] = "ProcessResultsBench", platform[] = "-platform", offscreen[] = "offscreen";
    char* qtArgv[] = {name, platform, offscreen, nullptr};
    QApplication app(qtArgc, qtArgv);
    // Set before a benchmark builds its window, so that default locales created from then on
    // format numbers independently of the machine's settings.
    QLocale::setDefault(QLocale::c());
    const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
    if (set_fluid_path(folder.c_str()) != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
