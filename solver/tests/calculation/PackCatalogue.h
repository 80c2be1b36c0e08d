#pragma once
//! The selection server's catalogue for the pack calculation tests, loaded
//! once per test program, and packs of its products by name.

#include "CycleTestSupport.h"

#include "components/pack/CompressorPackModel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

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
    bool Loaded() const { return FCatalogue.Loaded(); }

    //! A pack compressor of the first product named Name.
    std::unique_ptr<TkemCompressorModel> Compressor(const std::string& Name) const
    {
        return FCatalogue.Compressor(Name);
    }

    //! A pack of the named products in order.
    std::unique_ptr<TkemCompressorPackModel> Pack(std::initializer_list<std::string> Names) const
    {
        auto pack = std::make_unique<TkemCompressorPackModel>();
        for (const std::string& name : Names)
            pack->AddCompressor(Compressor(name));
        pack->UpdateRefrigerant();
        return pack;
    }

private:
    PackCatalogue() : FCatalogue(false) {}

    TCatalogue FCatalogue;
};

//! Thread defaults and the loaded catalogue for every test.
class PackCalculationTest : public CycleTest {
protected:
    void SetUp() override
    {
        CycleTest::SetUp();
        ASSERT_TRUE(PackCatalogue::Instance().Loaded()) << "the catalogue did not load";
    }
    static const PackCatalogue& Catalogue() { return PackCatalogue::Instance(); }
};

} // namespace glacimo::test
