// Every settings class writes its stored file byte for byte as the stored
// reference holds it: the same sections, keys, item types, order and values.
// Each class is saved with every stored item moved off its creation value
// (read back through LoadFromIni), and once more after Assign copied it into
// a fresh object, so that all three of its field lists take part.

#include "../components/CondenserTestSupport.h"

#include "base/BinaryIniFile.h"
#include "base/EvaporatorDesign.h"
#include "base/GenericProfile.h"
#include "base/HeatRecovery.h"
#include "base/PumpPower.h"
#include "base/SuctionSide.h"
#include "base/ValueWithUnit.h"
#include "calculation/packsystem/GroundWaterCooling.h"
#include "calculation/packsystem/PackSystem.h"
#include "components/discharge_side/CondenserCtrl.h"
#include "components/discharge_side/CondenserDesign.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/discharge_side/FreeCooling.h"
#include "components/heat_pump/DischargeSideHP.h"
#include "components/heat_pump/SuctionSideHP.h"
#include "components/heat_pump/WaterCooledCondenserDesignHP.h"

#include "../base/SettingsRoundTrip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo {
namespace {

//! Moves every item of `Section` off its stored value, keeping its type: a
//! flag flips, a number grows, a text gets a letter more.
void MoveOffStoredValues(TkemBinaryIniFile& ini, const std::string& Section)
{
    for (const std::string& key : testing_records::KeysOf(ini, Section)) {
        TItemType type = TItemType::itBinary;
        ini.ItemTypeOf(Section, key, type);
        switch (type) {
        case TItemType::itBoolean: ini.WriteBool(Section, key, !ini.ReadBool(Section, key, false)); break;
        case TItemType::itInteger: ini.WriteInteger(Section, key, ini.ReadInteger(Section, key, 0) + 1); break;
        case TItemType::itDouble: ini.WriteDouble(Section, key, ini.ReadDouble(Section, key, 0.0) * 1.25 + 0.5); break;
        case TItemType::itSingle:
            ini.WriteSingle(Section, key, ini.ReadSingle(Section, key, 0.0f) * 1.25f + 0.5f);
            break;
        case TItemType::itExtended:
            ini.WriteExtended(Section, key, ini.ReadExtended(Section, key, 0.0L) * 1.25L + 0.5L);
            break;
        case TItemType::itString: ini.WriteString(Section, key, ini.ReadString(Section, key, "") + "x"); break;
        default: break;
        }
    }
}

//! One settings class: how to make one, and its three methods on a section.
struct SettingsClass {
    std::string Name;
    //! Saves a fresh object, moves the stored values, loads them into a second
    //! object and saves that into `out` under `Section`; then assigns the
    //! second into a third and saves it under `Section` + "_Assigned".
    std::function<void(TkemBinaryIniFile& out, const std::string& Section)> Write;
};

//! Sections a class writes besides its own (profiles and designs it holds).
void MoveOffAll(TkemBinaryIniFile& ini)
{
    std::vector<std::string> sections;
    ini.ReadSections(sections);
    for (const std::string& section : sections)
        MoveOffStoredValues(ini, section);
}

//! A class with LoadFromIni(ini, section) and SaveToIni(ini, section).
template <typename T, typename Make, typename AssignTo = T>
SettingsClass SectionClass(const std::string& Name, Make make)
{
    return {Name, [make](TkemBinaryIniFile& out, const std::string& Section) {
                TkemBinaryIniFile moved;
                std::unique_ptr<T> fresh = make();
                fresh->SaveToIni(moved, Section);
                MoveOffAll(moved);
                std::unique_ptr<T> loaded = make();
                loaded->LoadFromIni(moved, Section);
                loaded->SaveToIni(out, Section);
                std::unique_ptr<T> assigned = make();
                assigned->Assign(static_cast<AssignTo&>(*loaded));
                assigned->SaveToIni(out, Section + "_Assigned");
            }};
}

//! A value with LoadFromIni(ini, section, key) and SaveToIni(ini, section, key).
template <typename T, typename Make>
SettingsClass KeyClass(const std::string& Name, Make make)
{
    return {Name, [make](TkemBinaryIniFile& out, const std::string& Section) {
                TkemBinaryIniFile moved;
                std::unique_ptr<T> fresh = make();
                fresh->SaveToIni(moved, Section, "Value");
                MoveOffAll(moved);
                std::unique_ptr<T> loaded = make();
                loaded->LoadFromIni(moved, Section, "Value");
                loaded->SaveToIni(out, Section, "Value");
                std::unique_ptr<T> assigned = make();
                assigned->Assign(*loaded);
                assigned->SaveToIni(out, Section + "_Assigned", "Value");
            }};
}

template <typename T, typename... Args>
auto Maker(Args... args)
{
    return [args...] { return std::make_unique<T>(args...); };
}

std::vector<SettingsClass> SettingsClasses()
{
    return {
        KeyClass<TkemTemperature>("Temperature", Maker<TkemTemperature>(273.15 + 20.0)),
        KeyClass<TkemPower>("Power", Maker<TkemPower>(1500.0)),
        KeyClass<TkemPumpPower>("PumpPower", Maker<TkemPumpPower>(250.0)),
        SectionClass<TkemGenericProfile>("GenericProfile", Maker<TkemGenericProfile>(TProfileKind::pkCoolingCapacity)),
        SectionClass<TkemEvaporatorDesign>("EvaporatorDesign", Maker<TkemEvaporatorDesign>()),
        SectionClass<TkemHeatRecovery>("HeatRecovery", Maker<TkemHeatRecovery>()),
        SectionClass<TkemSuctionSide>("SuctionSideLT", Maker<TkemSuctionSide>(true)),
        SectionClass<TkemSuctionSide>("SuctionSideMT", Maker<TkemSuctionSide>(false)),
        SectionClass<TkemSuctionSideHP>("SuctionSideHP", Maker<TkemSuctionSideHP>()),
        SectionClass<TkemDischargeSide>("DischargeSide", Maker<TkemDischargeSide>()),
        SectionClass<TkemDischargeSideHP>("DischargeSideHP", Maker<TkemDischargeSideHP>()),
        SectionClass<TkemFreeCooling>("FreeCooling", Maker<TkemFreeCooling>()),
        SectionClass<TkemBasicCondenserDesign>("BasicCondenserDesign", Maker<TkemBasicCondenserDesign>()),
        SectionClass<TkemAirCooledCondenserDesign, decltype(Maker<TkemAirCooledCondenserDesign>()),
                     TkemBasicCondenserDesign>("AirCooledCondenserDesign", Maker<TkemAirCooledCondenserDesign>()),
        SectionClass<TkemEvaporativeCondenserDesign, decltype(Maker<TkemEvaporativeCondenserDesign>()),
                     TkemBasicCondenserDesign>("EvaporativeCondenserDesign", Maker<TkemEvaporativeCondenserDesign>()),
        SectionClass<TkemHybridCoolerDesign, decltype(Maker<TkemHybridCoolerDesign>()), TkemBasicCondenserDesign>(
            "HybridCoolerDesign", Maker<TkemHybridCoolerDesign>()),
        SectionClass<TkemCoolingTowerDesign, decltype(Maker<TkemCoolingTowerDesign>()), TkemBasicCondenserDesign>(
            "CoolingTowerDesign", Maker<TkemCoolingTowerDesign>()),
        SectionClass<TkemWaterCooledCondenserDesign, decltype(Maker<TkemWaterCooledCondenserDesign>()),
                     TkemBasicCondenserDesign>("WaterCooledCondenserDesign", Maker<TkemWaterCooledCondenserDesign>()),
        SectionClass<TkemWaterCooledCondenserDesignHP, decltype(Maker<TkemWaterCooledCondenserDesignHP>()),
                     TkemBasicCondenserDesign>("WaterCooledCondenserDesignHP",
                                               Maker<TkemWaterCooledCondenserDesignHP>()),
        SectionClass<TkemCondenserCtrl, decltype(Maker<TkemCondenserCtrl>()), TkemBasicCondenserCtrl>(
            "CondenserCtrl", Maker<TkemCondenserCtrl>()),
        SectionClass<TkemGasCoolerCtrl, decltype(Maker<TkemGasCoolerCtrl>()), TkemBasicCondenserCtrl>(
            "GasCoolerCtrl", Maker<TkemGasCoolerCtrl>()),
        SectionClass<TkemGroundWaterCooling>("GroundWaterCooling", Maker<TkemGroundWaterCooling>()),
        SectionClass<TkemPackSystemLCCInfo>("PackSystemLCCInfo", Maker<TkemPackSystemLCCInfo>()),
    };
}

std::string StoreBytes(TkemBinaryIniFile& ini)
{
    std::ostringstream bytes;
    ini.SaveToStream(bytes);
    return bytes.str();
}

std::string FileBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class SettingsFileBytes : public test::ThreadDefaultsTest {};

TEST_F(SettingsFileBytes, EveryClassWritesTheStoredReferenceBytes)
{
    TkemBinaryIniFile actual;
    for (const SettingsClass& c : SettingsClasses()) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_THROW(c.Write(actual, c.Name));
        EXPECT_FALSE(testing_records::KeysOf(actual, c.Name).empty());
    }
    const std::string actualBytes = StoreBytes(actual);
    const std::string expectedBytes = FileBytes(GLACIMO_SETTINGS_BYTES_FILE);
    if (actualBytes == expectedBytes)
        return;
    // Left in the working folder so that a difference can be looked at.
    std::ofstream("SettingsFileBytes.actual.bin", std::ios::binary) << actualBytes;
    std::stringstream stream(expectedBytes);
    TkemBinaryIniFile expected;
    ASSERT_TRUE(expected.LoadFromStream(stream))
        << "the stored reference " << GLACIMO_SETTINGS_BYTES_FILE << " does not read";
    const std::string diff =
        testing_records::DiffOf(testing_records::ContentOf(actual), testing_records::ContentOf(expected));
    ADD_FAILURE() << "settings bytes differ from " << GLACIMO_SETTINGS_BYTES_FILE << "\n"
                  << (diff.empty() ? std::string("(same items, other section order)") : diff);
}

} // namespace
} // namespace glacimo
