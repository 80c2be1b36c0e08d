#pragma once
//! A fixture for tests that build the pack system of an example point as a
//! calculation builds it: the selection-server client shared by the suite,
//! fresh thread settings for each test, and the project of a point.

#include "ExamplePoints.h"

#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "calculation/interface/CycleSolverProject.h"
#include "components/selection/DunmereQuarryLibContainer.h"

#include <comshim/Com.h>

#include <gtest/gtest.h>

#include <memory>

namespace glacimo {

class ExampleSystemFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        Container() = std::make_unique<DunmereQuarryLibContainer>();
    }
    static void TearDownTestSuite() { Container().reset(); }
    static std::unique_ptr<DunmereQuarryLibContainer>& Container()
    {
        static std::unique_ptr<DunmereQuarryLibContainer> container;
        return container;
    }
    void SetUp() override
    {
        InitThreadUnits();
        ResetCurrentConstants();
        ResetStandardComponentDefaults();
    }

    //! The project of Point: configuration, LT load flag and the products of
    //! every stage.
    static void FillProject(const example::ExamplePoint& Point, TCycleSolverProject& Project)
    {
        Project.CycleType = Point.Cycle == BOOSTER_PARALLEL       ? stTwoStageTransParallel
                            : Point.Cycle == TAVRIN_QVI_ECO       ? stTwoStageTransInjectEcon
                            : Point.Cycle >= TAVRIN_QVI_FLASHTANK ? stTwoStageTransInjectFlash
                                                                  : stTwoStageTrans;
        Project.FCondensingUnit = Point.Cycle == COND_UNIT_QVI;
        Project.FHasLtLoad = Point.Inputs.QeReqLT > 0.0;
        for (const auto& s : Point.Stages)
            for (const std::int32_t id : s.Products)
                (s.Stage == 1 ? Project.PackLT : s.Stage == 2 ? Project.PackMT : Project.PackIT).push_back(id);
    }
};

} // namespace glacimo
