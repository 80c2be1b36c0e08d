/*
 * Rates an air cooler whose inlet air can be cooled by evaporating water. FTambMin separates dry
 * from wet operation: it decides whether full-load capacity uses a lowered air temperature, and
 * whether a part-load run counts pump power and evaporated water. The design methods set the base
 * class's values as well as the hybrid's own, and the rating methods need an initialised design.
 * Part-load results stay in the object for the getters.
 */
#include "components/condenser/HybridCooler.h"

#include "base/BinaryIniFile.h"
#include "base/StandardComponentDefaults.h"
#include "base/UnitConversions.h"

#include <algorithm>

namespace glacimo {
namespace {

//! Design water flow per W of nominal heat rejection: QcNom / 21000 (a water
//! range of 5 K at 4200 J/(kg K)). Units: J/kg.
constexpr double DesignWaterDivisor = 21000.0;
//! Nominal air flow per W of nominal fan power. Units: m³/h per W.
constexpr double AirFlowPerFanPower = 8.5733;

} // namespace

TkemHybridCooler::TkemHybridCooler()
    : TkemAirCooledCondenser(true),
      FTempEff(StandardComponentDefaults().HybridTempEff),
      FTambMin(KelvinToCelsius(StandardComponentDefaults().HybridTambMin))
{}

void TkemHybridCooler::SetCondenserDesignValues(double ADT_0, double AQc_0, double ADTNom, double AQcNom,
                                                double AWFanNom, double AWPumpNom, double ATempEff, double ATambMin,
                                                double AVairNom)
{
    FWPumpNom = AWPumpNom;
    TkemAirCooledCondenser::SetCondenserDesignValues(ADT_0, AQc_0, ADTNom, AQcNom, AWFanNom);
    FTempEff = ATempEff;
    FTambMin = ATambMin;
    FVairNom = AVairNom;
    // Reads the nominal heat rejection stored by the base call above, so it must follow it: 105000
    // W gives 105000 / 21000 = 5 kg/s.
    FmwDesign = FQcNom / DesignWaterDivisor;
}

double TkemHybridCooler::QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb)
{
    EnsureInitialized("QcCap100");
    FCapacity = 1.0;
    double tEff = CondAmb.Tdry;
    // Pre-cooling covers the share FTempEff of the gap between dry and wet bulb: 30 °C dry, 20 °C
    // wet and 0.8 give 30 − 10 × 0.8 = 22 °C. At exactly FTambMin the cooler still runs dry.
    if (CondAmb.Tdry > FTambMin)
        tEff = CondAmb.Tdry - (CondAmb.Tdry - CondAmb.Twb) * FTempEff;
    const double qc = (Tc - tEff) * FUA_100;
    UpdatePowers(true);
    return qc;
}

void TkemHybridCooler::CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100)
{
    EnsureInitialized("CalcCondenser");
    // TAmb must already be the temperature after pre-cooling; unlike QcCap100, this method does
    // not derive it from the wet bulb.
    FCapacity = LoadFraction(Qc, Tc - CondAmb.TAmb, "CalcCondenser");
    // The water pump runs only while the air is pre-cooled.
    const bool wet = CondAmb.Tdry > FTambMin;
    // The flag is changed only around UpdatePowers and then set back, since it otherwise says that
    // the cooler is fitted with a pump.
    FHasPump = wet;
    UpdatePowers(AllowCapAbove100);
    FHasPump = true;
    // FCapacity is a percentage at this point, so 50 gives half the nominal air flow. Above 100
    // the flow stays at FVairNom.
    FVair = FVairNom * std::min(FCapacity / 100.0, 1.0);
    if (wet) {
        double I = 0.0;
        double w = 0.0;
        FHumAir.IWTRH(CelsiusToKelvin(CondAmb.Tdry), CondAmb.RH / 100.0, I, w);
        const double rho = FHumAir.RhoWetTW(CelsiusToKelvin(CondAmb.Tdry), w);
        // Adiabatic pre-cooling keeps the enthalpy: the humidity after it.
        const double wOut = FHumAir.WTI(CelsiusToKelvin(CondAmb.TAmb), I);
        // Humidity gain (kg/kg) times density (kg/m³) times air flow (m³/s) gives kg/s, so FVair
        // has to be set before this.
        FmWater = (wOut - w) * rho * FVair;
    } else {
        FmWater = 0.0;
    }
}

void TkemHybridCooler::StandardCondenser(double NominalQc, double NominalTc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    StandardCooler(NominalQc, defaults.HybridDTNom, defaults.HybridQc0Pct, defaults.HybridFanPumpPowerPct);
    FmwDesign = NominalQc / DesignWaterDivisor;
    FTempEff = defaults.HybridTempEff;
    FTambMin = KelvinToCelsius(defaults.HybridTambMin);
    // Needs the fan power from StandardCooler. The division turns m³/h into m³/s: 1000 W gives
    // 8573.3 m³/h, about 2.38 m³/s.
    FVairNom = FWFanNom * AirFlowPerFanPower / 3600.0;
    InitCondenser();
}

void TkemHybridCooler::Assign(const TkemBasicCondenser& ABasicCondenser)
{
    const auto& source = SourceAs<TkemHybridCooler>(ABasicCondenser, "Assign");
    TkemAirCooledCondenser::Assign(source);
    FTempEff = source.FTempEff;
    FTambMin = source.FTambMin;
    FVairNom = source.FVairNom;
    InitCondenser();
}

void TkemHybridCooler::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemAirCooledCondenser::Load(AIni, Section);
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FDT_0 = AIni.ReadFloat(Section, "Hybrid_DT_0", defaults.HybridDTNom);
    FDTNom = AIni.ReadFloat(Section, "Hybrid_DTNom", defaults.HybridDTNom);
    FTempEff = AIni.ReadFloat(Section, "Hybrid_TempEff", defaults.HybridTempEff);
    // Only the default is converted, as it is held in kelvin while the key and the field are in
    // °C.
    FTambMin = AIni.ReadFloat(Section, "Hybrid_TambMin", KelvinToCelsius(defaults.HybridTambMin));
    FVairNom = AIni.ReadFloat(Section, "Hybrid_VairNom", 0.0);
    InitCondenser();
}

void TkemHybridCooler::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    TkemAirCooledCondenser::Save(AIni, Section);
    AIni.WriteFloat(Section, "Hybrid_DT_0", FDT_0);
    AIni.WriteFloat(Section, "Hybrid_DTNom", FDTNom);
    AIni.WriteFloat(Section, "Hybrid_TempEff", FTempEff);
    AIni.WriteFloat(Section, "Hybrid_TambMin", FTambMin);
    AIni.WriteFloat(Section, "Hybrid_VairNom", FVairNom);
}

} // namespace glacimo
