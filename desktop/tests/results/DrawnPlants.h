#pragma once
// Test support: plants as users set them, drawn by a fixed draw for each
// configuration: one to three catalogue compressors per stage (the first of
// a stage of its speed-controlled model where the family has one), the AC
// load or the parallel compressor's share, the LT suction subcooler's
// superheat as the window sets it, and an ambient on the 5 K grid or between
// its points; after the plants the reports named first.

#include "support/RealSolverDesign.h"

#include <QtCore/QString>

#include <random>
#include <vector>

namespace glacimo::desktop::test_support {

//! A plant as a user sets it, at one ambient.
struct DrawnPlant {
    QString name;
    Configuration configuration;
    //! The LT suction subcooler's superheat (0: none). Units: K.
    double subcooler_K;
    double ambient_C;
};

namespace plant_draw {

//! A catalogue model (400 V / 3 / 50 Hz) and its speed-controlled twin (0: none).
struct Model {
    long fixed;
    long variable;
};

//! The models a stage of a configuration takes.
inline std::vector<Model> models(CSolverCycle cycle, CSolverStage stage)
{
    if (cycle == COND_UNIT_QVI)
        return stage == CSOLVER_STAGE_LT ? std::vector<Model>{{9001, 0}, {9003, 0}, {9005, 0}, {9007, 0}}
                                         : std::vector<Model>{{7001, 0}, {7003, 0}, {8001, 0}, {8003, 0}};
    if (stage == CSOLVER_STAGE_LT)
        return {{3001, 0}, {3003, 0}, {3005, 0}, {3007, 0}, {3009, 0}, {4001, 4003}, {4005, 4007}, {4009, 4011}};
    if (stage == CSOLVER_STAGE_IT)
        return {{2001, 2003}, {2005, 2007}, {2009, 2011}};
    if (cycle == TAVRIN_QVI_ECO)
        return {{6001, 0}, {6003, 0}, {6005, 0}, {6007, 0}};
    if (cycle == TAVRIN_QVI_FLASHTANK)
        return {{5001, 0}, {5003, 0}, {5005, 0}, {5007, 0}};
    return {{1005, 1007}, {1009, 1011}, {1013, 1015}, {1017, 1019}, {1021, 1023}, {1025, 1027}, {1029, 1031}};
}

//! The factory loads. Units: W.
constexpr double kFactoryLtLoad_W = 10e3;
constexpr double kFactoryMtLoad_W = 50e3;

} // namespace plant_draw

//! The plants of the reports on `cycle` (the compressors, the loads and the
//! ambients named), then `count` plants drawn for it. The same plants for
//! the same arguments.
inline std::vector<DrawnPlant> drawn_plants(CSolverCycle cycle, int count, unsigned draw)
{
    using namespace plant_draw;
    std::vector<DrawnPlant> plants;
    const auto reported = [&](const char* name, std::vector<StageProducts> stages, double third, double subcooler_K,
                              double ambient_C) {
        plants.push_back({QString::fromLatin1(name),
                          {cycle, kFactoryLtLoad_W, kFactoryMtLoad_W, third, std::move(stages)},
                          subcooler_K,
                          ambient_C});
    };
    // LT 1 x SLT-030 [INV] in each of these.
    if (cycle == BOOSTER_PARALLEL)
        for (const double T_C : {35.0, 45.0})
            // MT CTM-180 [INV] + CTM-090, parallel CTI-090 with 100 % share.
            reported(T_C < 40.0 ? "reported at 35 °C" : "reported at 45 °C",
                     {{CSOLVER_STAGE_LT, {4011}}, {CSOLVER_STAGE_MT, {1023, 1013}}, {CSOLVER_STAGE_IT, {2005}}}, 1.0,
                     0.0, T_C);
    if (cycle == TAVRIN_QVI_ECO)
        // MT QJ28KD-TE, AC CTI-090 for 15 kW, subcooler 8 K.
        reported("reported at 33 °C",
                 {{CSOLVER_STAGE_LT, {4011}}, {CSOLVER_STAGE_MT, {6005}}, {CSOLVER_STAGE_IT, {2005}}}, 15e3, 8.0, 33.0);
    if (cycle == TAVRIN_QVI_FLASHTANK)
        // MT 2 x QJ16KD-TF at 95 °F.
        reported("reported at 35 °C", {{CSOLVER_STAGE_LT, {4011}}, {CSOLVER_STAGE_MT, {5001, 5001}}}, 0.0, 0.0, 35.0);

    std::mt19937 draws(draw + static_cast<unsigned>(cycle));
    const auto pick = [&draws](int n) { return std::uniform_int_distribution<int>(0, n - 1)(draws); };
    const auto stage_of = [&](CSolverStage stage) {
        const std::vector<Model> list = models(cycle, stage);
        const Model& model = list[pick(static_cast<int>(list.size()))];
        const int units = cycle == COND_UNIT_QVI ? 1 : 1 + pick(3);
        StageProducts products{stage, {}};
        for (int i = 0; i < units; ++i)
            products.products.push_back(i == 0 && model.variable != 0 && pick(2) == 0 ? model.variable : model.fixed);
        return products;
    };
    const bool ac = cycle == STANDARD_BOOSTER || cycle == TAVRIN_QVI_ECO;
    for (int i = 0; i < count; ++i) {
        std::vector<StageProducts> stages{stage_of(CSOLVER_STAGE_LT), stage_of(CSOLVER_STAGE_MT)};
        double third = 0.0;
        if (cycle == BOOSTER_PARALLEL) {
            // Shares of 25 % to 100 % of the flash gas, every 5 %.
            third = 0.25 + 0.05 * pick(16);
            stages.push_back(stage_of(CSOLVER_STAGE_IT));
        } else if (ac && pick(3) > 0) {
            // AC loads of 5 to 30 kW, every 2.5 kW.
            third = 5e3 + 2.5e3 * pick(11);
            stages.push_back(stage_of(CSOLVER_STAGE_IT));
        }
        // The subcooler in about half of the plants (not with condensing units).
        const double subcooler_K = cycle != COND_UNIT_QVI && pick(2) == 0 ? 2.0 + pick(9) : 0.0;
        // Ambients of -10 to 45 °C every 0.5 K: on the grid and between;
        // up to 40 °C for the condensing units, which have no design point
        // on the hottest days.
        const double ambient_C = -10.0 + 0.5 * pick(cycle == COND_UNIT_QVI ? 101 : 111);
        QString name = QStringLiteral("drawn %1:").arg(i);
        for (const StageProducts& stage : stages) {
            name += QStringLiteral(" %1[").arg(stage.stage);
            for (const long product : stage.products)
                name += QStringLiteral(" %1").arg(product);
            name += QStringLiteral(" ]");
        }
        name += QStringLiteral(" third %1, subcooler %2 K, at %3 °C").arg(third).arg(subcooler_K).arg(ambient_C);
        plants.push_back(
            {name, {cycle, kFactoryLtLoad_W, kFactoryMtLoad_W, third, std::move(stages)}, subcooler_K, ambient_C});
    }
    return plants;
}

} // namespace glacimo::desktop::test_support
