#pragma once
//! Shared set-up of the cycle solver tests: thread defaults and compressors
//! that need no selection server.

#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "components/compressor/CompressorModel.h"
#include "components/selection/DunmereProductRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace glacimo::test {

//! Every test starts from the calling thread's standard defaults.
class CycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitThreadUnits();
        ResetCurrentConstants();
        ResetStandardComponentDefaults();
    }
};

//! A pack compressor of an R744 product record, bound to no server (for the
//! tests that never rate).
inline std::unique_ptr<TkemCompressorModel> OfflineCompressor(const std::string& name, bool tandem = false)
{
    TDunmereCompressorOrCondUnit p;
    p.ProdId = 1;
    p.Name = name;
    p.FamName = "Offline";
    p.RefrigName = "R744";
    p.IsTandemCompressor = tandem;
    p.PowerSupply = {f50, 3, 400.0};
    p.MaxOpCurrent = 10.0;
    p.MaxTheoreticalDisplacement = 0.01;
    TkemCompressorPolynomial poly;
    poly.Load(nullptr, p, "QuarryLib");
    auto model = std::make_unique<TkemCompressorModel>();
    model->SetCompressorPoly(poly);
    return model;
}

} // namespace glacimo::test
