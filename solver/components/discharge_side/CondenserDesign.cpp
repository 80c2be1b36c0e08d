#include "components/discharge_side/CondenserDesign.h"

#include "base/BinaryIniFile.h"
#include "base/PerThreadUnitHelpers.h"
#include "base/SolverErrors.h"
#include "base/StandardComponentDefaults.h"

#include <typeinfo>

namespace glacimo {
namespace {

//! Cooling-water temperature of a new water-cooled design. Units: K.
constexpr double WaterProfileDimValue = 293.15;

} // namespace

std::unique_ptr<TkemGenericProfile> NewWaterTemperatureProfile()
{
    auto profile = std::make_unique<TkemGenericProfile>(TProfileKind::pkTemperature);
    profile->SetProfileDurInt(TDurationUnit::duDay, TIntervalUnit::iuHour, 1, 1);
    profile->SetRelative(false);
    profile->SetConstantProfile(true);
    profile->ConstValue().SetSIValue(0.0);
    profile->DimValue().SetSIValue(WaterProfileDimValue);
    profile->SetWeekVary(false);
    profile->SetNonRelativeUnit(TemperatureUnitStr());
    // Lays the items out at the dimensioning value and restarts evaluation.
    profile->GenerateEmpty();
    profile->InitProfile(0.0, 1);
    return profile;
}

// --- basic ----------------------------------------------------------------------

TkemBasicCondenserDesign::TkemBasicCondenserDesign() : FQcNom(0.0), FWFanNom(0.0), FWPumpNom(0.0) {}

void TkemBasicCondenserDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    if (typeid(*this) != typeid(ADesign))
        throw ESolverError("TkemBasicCondenserDesign::Assign: the source is a design of another class");
    FNonStandardCond = ADesign.FNonStandardCond;
    FQcNom.Assign(ADesign.FQcNom);
    FWFanNom.Assign(ADesign.FWFanNom);
    FWPumpNom.Assign(ADesign.FWPumpNom);
}

void TkemBasicCondenserDesign::DefaultDLLProperties()
{
    FNonStandardCond = false;
    FQcNom.SetSIValue(0.0);
    FWFanNom.SetSIValue(0.0);
    FWPumpNom.SetSIValue(0.0);
}

void TkemBasicCondenserDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    AIni.WriteBool(Section, "NonStandardCond", FNonStandardCond);
    FQcNom.SaveToIni(AIni, Section, "QcNom");
    FWFanNom.SaveToIni(AIni, Section, "WFanNom");
    FWPumpNom.SaveToIni(AIni, Section, "WPumpNom");
}

void TkemBasicCondenserDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FNonStandardCond = AIni.ReadBool(Section, "NonStandardCond", false);
    FQcNom.LoadFromIni(AIni, Section, "QcNom");
    FWFanNom.LoadFromIni(AIni, Section, "WFanNom");
    FWPumpNom.LoadFromIni(AIni, Section, "WPumpNom");
}

// --- air-cooled family -------------------------------------------------------------

TkemAirCooledCondenserDesign::TkemAirCooledCondenserDesign()
    : TkemAirCooledCondenserDesign(StandardComponentDefaults().AirDTNom)
{
}

TkemAirCooledCondenserDesign::TkemAirCooledCondenserDesign(double ADTNom)
    : FDT_0(ADTNom), FQc_0(0.0), FDTNom(ADTNom)
{
}

void TkemAirCooledCondenserDesign::SetAirValues(double ADTNom)
{
    TkemBasicCondenserDesign::DefaultDLLProperties();
    FDT_0.SetSIValue(ADTNom);
    FQc_0.SetSIValue(0.0);
    FDTNom.SetSIValue(ADTNom);
}

void TkemAirCooledCondenserDesign::DefaultDLLProperties()
{
    SetAirValues(StandardComponentDefaults().AirDTNom);
}

void TkemAirCooledCondenserDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    TkemBasicCondenserDesign::Assign(ADesign);
    auto& source = static_cast<TkemAirCooledCondenserDesign&>(ADesign);
    FDT_0.Assign(source.FDT_0);
    FQc_0.Assign(source.FQc_0);
    FDTNom.Assign(source.FDTNom);
}

void TkemAirCooledCondenserDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserDesign::SaveToIni(AIni, Section);
    FDT_0.SaveToIni(AIni, Section, "DT_0");
    FQc_0.SaveToIni(AIni, Section, "Qc_0");
    FDTNom.SaveToIni(AIni, Section, "DTNom");
}

void TkemAirCooledCondenserDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserDesign::LoadFromIni(AIni, Section);
    FDT_0.LoadFromIni(AIni, Section, "DT_0");
    FQc_0.LoadFromIni(AIni, Section, "Qc_0");
    FDTNom.LoadFromIni(AIni, Section, "DTNom");
}

TkemDryCoolerDesign::TkemDryCoolerDesign()
    : TkemAirCooledCondenserDesign(StandardComponentDefaults().DryCoolDTNom)
{
}

void TkemDryCoolerDesign::DefaultDLLProperties()
{
    SetAirValues(StandardComponentDefaults().DryCoolDTNom);
}

TkemFreeCoolerDesign::TkemFreeCoolerDesign()
    : TkemAirCooledCondenserDesign(StandardComponentDefaults().FreeCoolerDTNom)
{
}

void TkemFreeCoolerDesign::DefaultDLLProperties()
{
    SetAirValues(StandardComponentDefaults().FreeCoolerDTNom);
}

TkemHybridCoolerDesign::TkemHybridCoolerDesign()
    : TkemAirCooledCondenserDesign(StandardComponentDefaults().HybridDTNom),
      FTempEff(StandardComponentDefaults().HybridTempEff),
      FTambMin(StandardComponentDefaults().HybridTambMin),
      FVairNom(0.0)
{
}

void TkemHybridCoolerDesign::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    SetAirValues(defaults.HybridDTNom);
    FTempEff.SetSIValue(defaults.HybridTempEff);
    FTambMin.SetSIValue(defaults.HybridTambMin);
    FVairNom.SetSIValue(0.0);
}

void TkemHybridCoolerDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    TkemAirCooledCondenserDesign::Assign(ADesign);
    auto& source = static_cast<TkemHybridCoolerDesign&>(ADesign);
    FTempEff.Assign(source.FTempEff);
    FTambMin.Assign(source.FTambMin);
    FVairNom.Assign(source.FVairNom);
}

void TkemHybridCoolerDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemAirCooledCondenserDesign::SaveToIni(AIni, Section);
    FTempEff.SaveToIni(AIni, Section, "TempEff");
    FTambMin.SaveToIni(AIni, Section, "TambMin");
    FVairNom.SaveToIni(AIni, Section, "VairNom");
}

void TkemHybridCoolerDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemAirCooledCondenserDesign::LoadFromIni(AIni, Section);
    FTempEff.LoadFromIni(AIni, Section, "TempEff");
    FTambMin.LoadFromIni(AIni, Section, "TambMin");
    FVairNom.LoadFromIni(AIni, Section, "VairNom");
}

// --- evaporative condenser and cooling tower ------------------------------------------

TkemEvaporativeCondenserDesign::TkemEvaporativeCondenserDesign()
    : TkemEvaporativeCondenserDesign(StandardComponentDefaults().EvapCondTcNom,
                                     StandardComponentDefaults().EvapCondDTNom)
{
}

TkemEvaporativeCondenserDesign::TkemEvaporativeCondenserDesign(double ATcNom, double ADTNom)
    : FTcNom(ATcNom), FDTNom(ADTNom)
{
}

void TkemEvaporativeCondenserDesign::SetEvaporativeValues(double ATcNom, double ADTNom)
{
    TkemBasicCondenserDesign::DefaultDLLProperties();
    FTcNom.SetSIValue(ATcNom);
    FDTNom.SetSIValue(ADTNom);
}

void TkemEvaporativeCondenserDesign::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    SetEvaporativeValues(defaults.EvapCondTcNom, defaults.EvapCondDTNom);
}

void TkemEvaporativeCondenserDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    TkemBasicCondenserDesign::Assign(ADesign);
    auto& source = static_cast<TkemEvaporativeCondenserDesign&>(ADesign);
    FTcNom.Assign(source.FTcNom);
    FDTNom.Assign(source.FDTNom);
}

void TkemEvaporativeCondenserDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserDesign::SaveToIni(AIni, Section);
    FTcNom.SaveToIni(AIni, Section, "TcNom");
    FDTNom.SaveToIni(AIni, Section, "DTNom");
}

void TkemEvaporativeCondenserDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserDesign::LoadFromIni(AIni, Section);
    FTcNom.LoadFromIni(AIni, Section, "TcNom");
    FDTNom.LoadFromIni(AIni, Section, "DTNom");
}

TkemCoolingTowerDesign::TkemCoolingTowerDesign()
    : TkemEvaporativeCondenserDesign(StandardComponentDefaults().CTTcNom, StandardComponentDefaults().CTDTNom),
      FLGNom(StandardComponentDefaults().CTLGNom)
{
}

void TkemCoolingTowerDesign::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    SetEvaporativeValues(defaults.CTTcNom, defaults.CTDTNom);
    FLGNom.SetSIValue(defaults.CTLGNom);
}

void TkemCoolingTowerDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    TkemEvaporativeCondenserDesign::Assign(ADesign);
    FLGNom.Assign(static_cast<TkemCoolingTowerDesign&>(ADesign).FLGNom);
}

void TkemCoolingTowerDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemEvaporativeCondenserDesign::SaveToIni(AIni, Section);
    FLGNom.SaveToIni(AIni, Section, "LGNom");
}

void TkemCoolingTowerDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemEvaporativeCondenserDesign::LoadFromIni(AIni, Section);
    FLGNom.LoadFromIni(AIni, Section, "LGNom");
}

// --- water-cooled ------------------------------------------------------------------------

TkemWaterCooledCondenserDesign::TkemWaterCooledCondenserDesign()
    : FProfile(NewWaterTemperatureProfile()), FDTNom(StandardComponentDefaults().WaterDTNom)
{
}

void TkemWaterCooledCondenserDesign::DefaultDLLProperties()
{
    TkemBasicCondenserDesign::DefaultDLLProperties();
    FProfile = NewWaterTemperatureProfile();
    FDTNom.SetSIValue(StandardComponentDefaults().WaterDTNom);
}

void TkemWaterCooledCondenserDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    TkemBasicCondenserDesign::Assign(ADesign);
    auto& source = static_cast<TkemWaterCooledCondenserDesign&>(ADesign);
    FProfile->Assign(*source.FProfile);
    FDTNom.Assign(source.FDTNom);
}

void TkemWaterCooledCondenserDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserDesign::SaveToIni(AIni, Section);
    FProfile->SaveToIni(AIni, Section + "_WaterProfile");
    FDTNom.SaveToIni(AIni, Section, "DTNom");
}

void TkemWaterCooledCondenserDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserDesign::LoadFromIni(AIni, Section);
    FProfile->LoadFromIni(AIni, Section + "_WaterProfile");
    FDTNom.LoadFromIni(AIni, Section, "DTNom");
}

} // namespace glacimo
