#include "components/condenser/CoolingTower.h"

#include "base/BinaryIniFile.h"
#include "base/CheckedMath.h"
#include "base/RootFinders.h"
#include "base/StandardComponentDefaults.h"
#include "base/UnitConversions.h"

#include <algorithm>
#include <exception>

namespace glacimo {
namespace {

//! Specific heat of the cooling water. Units: J/(kg K).
constexpr double CpWater = 4200.0;
//! Lowest L/G of the search and of the result. Units: 1.
constexpr double LGLowest = 0.1;
//! Root search for the operating L/G: bracket, start, tolerance, steps.
constexpr double LGHighest = 100.0;
constexpr double LGStart = 2.0;
constexpr double LGTolerance = 1e-6;
constexpr int LGMaxIterations = 40;
//! Chebyshev's four points of Merkel's integral, as fractions of the range.
constexpr double MerkelPoints[4] = {0.1, 0.4, 0.6, 0.9};

} // namespace

TkemCoolingTower::TkemCoolingTower()
    : TkemBasicCondenser(true),
      FTcNom(KelvinToCelsius(StandardComponentDefaults().CTTcNom)),
      FLGNom(StandardComponentDefaults().CTLGNom),
      FDTNom(StandardComponentDefaults().CTDTNom),
      FMFillNom(StandardComponentDefaults().CTMFillNom),
      FDTApproachNom(StandardComponentDefaults().CTDTApproachNom),
      FDTwNom(StandardComponentDefaults().CTDTwNom)
{}

double TkemCoolingTower::ISat(double T) const
{
    double I = 0.0;
    double w = 0.0;
    FHumAir.IWsatT(CelsiusToKelvin(T), I, w);
    return I;
}

double TkemCoolingTower::MerkelNumber(double Twb, double Twi, double Two, double LG) const
{
    if (Twi > 100.0)
        Twi = 50.0;
    if (Two > 100.0)
        Two = Twi - 5.0;
    const double d = Twi - Two;
    if (d <= 0.0)
        return 0.0;
    // The entering air is taken as saturated at its wet-bulb temperature; its
    // enthalpy rises linearly with the heat taken from the water.
    const double iIn = ISat(Twb);
    const double rise = LG * CpWater * d;
    double sum = 0.0;
    for (const double k : MerkelPoints)
        sum += CheckedDiv(1.0, ISat(Two + k * d) - (iIn + k * rise));
    return CpWater * d / 4.0 * sum;
}

void TkemCoolingTower::InitCondenser()
{
    const double twiDesign = FTcNom - FDTApproachNom;
    const double twoDesign = twiDesign - FDTwNom;
    const double twbDesign = FTcNom - FDTNom;
    FmwDesign = CheckedDiv(FQcNom, CpWater * FDTwNom);
    const double meDesign = MerkelNumber(twbDesign, twiDesign, twoDesign, FLGNom);
    FCDesign = meDesign * CheckedPow(FLGNom, -FMFillNom);
    FmaDesign = CheckedDiv(FmwDesign, FLGNom);
    // Marked only now: a design that raised above stays uninitialised, so its
    // next evaluation raises again instead of using stale values.
    FInitialized = true;
}

double TkemCoolingTower::MerkelResidual(double LG)
{
    double cx = 0.0;
    try {
        cx = FCDesign * CheckedPow(LG, FMFillNom);
    } catch (const EMathError&) {
        cx = 0.0;
    }
    const double iwi = ISat(FT_wi);
    const double iwb = ISat(FT_wb);
    try {
        FLG_max = CheckedDiv(iwi - iwb, (FT_wi - FT_wo) * CpWater);
    } catch (const EMathError&) {
        FLG_max = LGLowest;
    }
    FLG_max = std::max(FLG_max, LGLowest);
    LG = std::min(LG, FLG_max);
    // Air cannot leave above the saturated enthalpy at the hot-water
    // temperature: then the water leaves warmer than asked.
    double two = FT_wo;
    if (iwi <= LG * CpWater * (FT_wi - FT_wo) + iwb)
        two = FT_wi - CheckedDiv(iwi - iwb, LG * CpWater);
    FT_wo = std::min(two, FT_wi);
    return cx - MerkelNumber(FT_wb, FT_wi, FT_wo, LG);
}

double TkemCoolingTower::LG_Merkel(double Twb, double Twi, double Two)
{
    FT_wb = Twb;
    FT_wi = Twi;
    FT_wo = Two;
    double lg = LGStart;
    try {
        const T1DResEq residual = [this](double LG) { return MerkelResidual(LG); };
        if (Brent1(lg, LGMaxIterations, residual, LGTolerance, LGLowest, LGHighest))
            return lg;
    } catch (const std::exception&) {
        // No operating point inside the bracket: the design ratio stands.
    }
    return FLGNom;
}

void TkemCoolingTower::CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100)
{
    EnsureInitialized("CalcCondenser");
    const double twb = CondAmb.Twb;
    const double twi = std::max(Tc - FDTApproachNom, twb);
    const double rangeAtDesignFlow = CheckedDiv(Qc, CpWater * FmwDesign);
    const double two = std::max(twi - rangeAtDesignFlow, twb);
    FLG_new = LG_Merkel(twb, twi, two);
    const double qw = FmwDesign * CpWater * (FT_wi - FT_wo);
    FLG_new = std::max(std::min(FLG_max, FLG_new), LGLowest);
    const double ma = FmwDesign / FLG_new;
    FCapacity = CheckedDiv(ma, FmaDesign);
    FHumAir.IWTRH(CelsiusToKelvin(CondAmb.Tdry), CondAmb.RH / 100.0, FI_in, Fw_in);
    FI_out = CheckedDiv(ma * FI_in + qw, ma);
    // The air leaves saturated.
    Fw_out = FHumAir.WSatI(FI_out);
    FmWater = std::max((Fw_out - Fw_in) * ma, 0.0);
    FTa_out = KelvinToCelsius(FHumAir.TSatW(Fw_out));
    FVAir = CheckedDiv(ma, FHumAir.RhoWetTW(CelsiusToKelvin(CondAmb.Tdry), Fw_in));
    UpdatePowers(AllowCapAbove100);
}

double TkemCoolingTower::QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb)
{
    EnsureInitialized("QcCap100");
    FCapacity = 1.0;
    FT_wb = CondAmb.Twb;
    FT_wi = Tc - FDTApproachNom;
    FLG_new = CheckedDiv(FmwDesign, FCapacity * FmaDesign);
    // LG_max is known once a calculation has run; before that the design
    // air flow is not limited.
    if (FLG_max > 0.0)
        FLG_new = std::min(FLG_max, FLG_new);
    // Outlet water temperature at which the air leaves saturated at the
    // hot-water temperature.
    FT_wo = FT_wi - CheckedDiv(ISat(FT_wi) - ISat(FT_wb), FLG_new * CpWater);
    const double qc = FmwDesign * CpWater * (FT_wi - FT_wo);
    UpdatePowers(true);
    return qc;
}

void TkemCoolingTower::StandardCondenser(double NominalQc, double NominalTc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FQcNom = NominalQc;
    FTcNom = NominalTc;
    const double w = defaults.CTFanPumpPowerPct / 100.0 * NominalQc;
    FWPumpNom = w * FPumpPowerFraction;
    FWFanNom = w - FWPumpNom;
    FLGNom = defaults.CTLGNom;
    FDTApproachNom = defaults.CTDTApproachNom;
    FDTwNom = defaults.CTDTwNom;
    FDTNom = defaults.CTDTNom;
    FMFillNom = defaults.CTMFillNom;
    FInitialized = false;
    InitCondenser();
}

void TkemCoolingTower::SetCondenserDesignValues(double ATcNom, double ADTNom, double ALGNom, double AQcNom,
                                                double AWFanNom, double AWpumpNom)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FTcNom = ATcNom;
    FDTNom = ADTNom;
    FLGNom = ALGNom;
    FMFillNom = defaults.CTMFillNom;
    FDTApproachNom = defaults.CTDTApproachNom;
    FDTwNom = defaults.CTDTwNom;
    FQcNom = AQcNom;
    FWPumpNom = AWpumpNom;
    FWFanNom = AWFanNom;
    // The pump's share of the nominal power; a design without fan and pump
    // power has no share to give and keeps the one held.
    if (FWFanNom + FWPumpNom != 0.0)
        FPumpPowerFraction = AWpumpNom / (FWFanNom + FWPumpNom);
    FInitialized = false;
    InitCondenser();
}

void TkemCoolingTower::Assign(const TkemBasicCondenser& ABasicCondenser)
{
    const auto& source = SourceAs<TkemCoolingTower>(ABasicCondenser, "Assign");
    TkemBasicCondenser::Assign(source);
    FTcNom = source.FTcNom;
    FLGNom = source.FLGNom;
    FMFillNom = source.FMFillNom;
    FDTNom = source.FDTNom;
    FDTApproachNom = source.FDTApproachNom;
    FDTwNom = source.FDTwNom;
    FInitialized = false;
    InitCondenser();
}

void TkemCoolingTower::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenser::Load(AIni, Section);
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FTcNom = AIni.ReadFloat(Section, "CT_TcNom", KelvinToCelsius(defaults.CTTcNom));
    FLGNom = AIni.ReadFloat(Section, "CT_LGNom", defaults.CTLGNom);
    FDTNom = AIni.ReadFloat(Section, "CT_DTNom", defaults.CTDTNom);
    InitCondenser();
}

void TkemCoolingTower::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    TkemBasicCondenser::Save(AIni, Section);
    AIni.WriteFloat(Section, "CT_TcNom", FTcNom);
    AIni.WriteFloat(Section, "CT_LGNom", FLGNom);
    AIni.WriteFloat(Section, "CT_DTNom", FDTNom);
}

} // namespace glacimo
