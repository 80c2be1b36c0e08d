#pragma once
//! The selection server's catalogue for the pack calculation tests: loaded
//! once per test program, compressors of its products by product id.

#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "components/compressor/CompressorModel.h"
#include "components/compressor/ManufacturerList.h"
#include "components/pack/CompressorPackModel.h"
#include "components/selection/DunmereQuarryLibContainer.h"

#include <comshim/Com.h>
#include <comshim/Testing.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace glacimo::test {

//! The catalogue beside the server library, shared by the tests of a program
//! (loading it is the expensive part).
class PackCatalogue {
public:
    static PackCatalogue& Instance()
    {
        static PackCatalogue catalogue;
        return catalogue;
    }
    bool Loaded() const { return FLoadResult == 0; }

    //! A pack compressor of catalogue product Id; a variable-speed product
    //! runs on its own capacity control.
    std::unique_ptr<TkemCompressorModel> Compressor(std::int32_t Id) const
    {
        const TkemCompressorPolynomial* poly = FCatalogue->FindCompPolyID("QuarryLib", Id);
        if (!poly)
            throw std::runtime_error("catalogue product " + std::to_string(Id) + " missing");
        auto model = std::make_unique<TkemCompressorModel>();
        model->SetCompressorPoly(*poly);
        model->SetBuildInCapacityControlled(poly->ContinuousStep() || poly->IgnoreFrequency() ||
                                            poly->CapacitySteps() > 1);
        return model;
    }

    //! A pack of the products Ids in order.
    std::unique_ptr<TkemCompressorPackModel> Pack(std::initializer_list<std::int32_t> Ids) const
    {
        auto pack = std::make_unique<TkemCompressorPackModel>();
        for (const std::int32_t id : Ids)
            pack->AddCompressor(Compressor(id));
        pack->UpdateRefrigerant();
        return pack;
    }

private:
    PackCatalogue()
    {
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        comshim::test_hooks::use_server_catalogue("");
        FContainer = std::make_unique<DunmereQuarryLibContainer>();
        FCatalogue = std::make_unique<TkemManufacturerList>();
        FLoadResult = FCatalogue->LoadFromQuarryDatabase(FContainer.get());
    }

    std::unique_ptr<DunmereQuarryLibContainer> FContainer;
    std::unique_ptr<TkemManufacturerList> FCatalogue;
    int FLoadResult = -1;
};

//! Thread defaults and the loaded catalogue for every test.
class PackCalculationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitThreadUnits();
        ResetCurrentConstants();
        ResetStandardComponentDefaults();
        ASSERT_TRUE(PackCatalogue::Instance().Loaded()) << "the catalogue did not load";
    }
    static const PackCatalogue& Catalogue() { return PackCatalogue::Instance(); }
};

} // namespace glacimo::test
