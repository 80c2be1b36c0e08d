#pragma once
//! Shared set-up of the cycle solver tests: thread defaults and compressors
//! that need no selection server.

#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "components/compressor/CompressorModel.h"
#include "components/compressor/ManufacturerList.h"
#include "components/selection/DunmereProductRecords.h"
#include "components/selection/DunmereQuarryLibContainer.h"

#include <comshim/Com.h>
#include <comshim/Testing.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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

//! The selection server's catalogue loaded through a client of its own: the
//! catalogue beside the server library, or the test fixture catalogue.
//! Compressors made from it rate through this client, so it must outlive
//! them.
class TCatalogue {
public:
    explicit TCatalogue(bool fixture)
    {
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        comshim::test_hooks::use_server_catalogue(fixture ? comshim::test_hooks::fixture_catalogue_path() : "");
        FLoadResult = FList.LoadFromQuarryDatabase(&FContainer);
        comshim::test_hooks::use_server_catalogue("");
    }
    ~TCatalogue() { comshim::co_uninitialize(); }
    TCatalogue(const TCatalogue&) = delete;
    TCatalogue& operator=(const TCatalogue&) = delete;

    bool Loaded() const { return FLoadResult == 0; }

    //! A pack compressor of the first product named `name`; capacity
    //! control built in where the product runs continuously or by speed.
    std::unique_ptr<TkemCompressorModel> Compressor(const std::string& name) const
    {
        const TkemCompressorPolynomialList& models = *FList.GetCompressors(0);
        const int i = models.IndexOfName(name);
        if (i < 0)
            throw std::invalid_argument("no catalogue product " + name);
        auto model = std::make_unique<TkemCompressorModel>();
        model->SetCompressorPoly(*models.GetItem(i));
        model->SetBuildInCapacityControlled(model->CompressorPoly().ContinuousStep() ||
                                            model->CompressorPoly().IgnoreFrequency());
        return model;
    }

private:
    DunmereQuarryLibContainer FContainer;
    TkemManufacturerList FList;
    int FLoadResult = -1;
};

//! Tests on the catalogue beside the server library (or the fixture
//! catalogue when Fixture is true), loaded once per suite.
template <bool Fixture>
class CatalogueTest : public CycleTest {
protected:
    static void SetUpTestSuite() { catalogue = std::make_unique<TCatalogue>(Fixture); }
    static void TearDownTestSuite() { catalogue.reset(); }
    void SetUp() override
    {
        CycleTest::SetUp();
        ASSERT_TRUE(catalogue->Loaded());
    }
    static inline std::unique_ptr<TCatalogue> catalogue;
};

} // namespace glacimo::test
