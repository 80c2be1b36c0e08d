/*
 * Simulates a rainwater tank hour by hour over a 365-day year and sums the water flows per year
 * and per month. LoadRain or SetRain fill the rain series and SetEvaporation the evaporation
 * series. CalcTank then runs one tank size through both series and hands each hour's flows to
 * AddMassFlows. CalcWaterConsumption repeats this for a row of tank sizes and keeps the sums in
 * FUsageList. The circulating flow is not part of the saved settings, so it must be set after Load
 * and before a calculation that is to include windage.
 */
#include "calculation/packsystem/Rainwater.h"

#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "calculation/convert/StrToFloatConverter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace glacimo {
namespace {

//! Last hour of each month of a 365-day year.
constexpr std::array<int, 12> MonthEndHour{744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};

// Month counts from 1 and is not checked here; AddMassFlows has refused other values before the
// first call.
void AddTo(TkemWaterUsageInfo::TMonthValues& values, int Month, double x)
{
    values[static_cast<std::size_t>(Month - 1)] += x;
}

} // namespace

// With the flows of CalcTank each hour balances: supply plus rain equals evaporation plus windage
// plus drain. For example 30.38 + 20 kg in and 37.8 + 12.58 kg out.
void TkemWaterUsageInfo::AddMassFlows(double mWind, double mEvap, double mMakeUp, double mBleed, double mRain,
                                      double mSoft, double mSupply, double mLoss, int Month)
{
    // Checked before the first sum changes, so a refused month leaves the yearly and monthly
    // values as they were.
    if (Month < 1 || Month > 12)
        throw ESolverError("TkemWaterUsageInfo::AddMassFlows: month " + std::to_string(Month) + " outside 1 to 12");
    static_cast<void>(mSoft);
    SumSupply += mSupply;
    SumRecharge += mLoss;
    SumRain += mRain;
    SumMakeUp += mMakeUp;
    // Drain is the bleed-off plus the water lost in softening; both leave without being evaporated
    // or blown away.
    SumDrain += mBleed + mLoss;
    SumBleed += mBleed;
    SumEvap += mEvap;
    SumWind += mWind;
    SumUsed += mEvap + mWind;
    AddTo(MonthSupply, Month, mSupply);
    AddTo(MonthRecharge, Month, mLoss);
    AddTo(MonthRain, Month, mRain);
    AddTo(MonthMakeUp, Month, mMakeUp);
    AddTo(MonthDrain, Month, mBleed + mLoss);
    AddTo(MonthBleed, Month, mBleed);
    AddTo(MonthEvap, Month, mEvap);
    AddTo(MonthWind, Month, mWind);
    AddTo(MonthUsed, Month, mEvap + mWind);
}

void TkemWaterUsageInfo::Initialize()
{
    // The assignment below resets every member, the tank size included, so the size is kept aside
    // and put back.
    const double vol = TankVol;
    *this = TkemWaterUsageInfo();
    TankVol = vol;
}

// Both series get their full length here, which lets the hour accessors and CalcTank index them
// after nothing more than a range check on the hour.
TkemRainwaterInfo::TkemRainwaterInfo() : FEvaporationArray(HoursPerYear, 0.0), FRainArray(HoursPerYear, 0.0)
{}

// FUsageList is not copied; the target keeps its own list until CalcWaterConsumption runs on it.
void TkemRainwaterInfo::Assign(const TkemRainwaterInfo& A)
{
    FLocation = A.FLocation;
    FMaxTankSize.Assign(A.FMaxTankSize);
    FSelTankSize.Assign(A.FSelTankSize);
    FRoofArea.Assign(A.FRoofArea);
    FRechargingLossPct = A.FRechargingLossPct;
    FNumTanks = A.FNumTanks;
    FWindageLossPct = A.FWindageLossPct;
    FBleedOffPct = A.FBleedOffPct;
    FEvaporationArray = A.FEvaporationArray;
    FRainArray = A.FRainArray;
    FmCirc = A.FmCirc;
    FInstallationCosts = A.FInstallationCosts;
    FEquipmentCosts = A.FEquipmentCosts;
    FMaintenanceCosts = A.FMaintenanceCosts;
    FRWEquipmentCosts = A.FRWEquipmentCosts;
    FRWMaintenanceCosts = A.FRWMaintenanceCosts;
    FRWPVMaintenance = A.FRWPVMaintenance;
    FSelUsageInfo = A.FSelUsageInfo;
}

// The fallback values equal the member initialisers in the class, so a section without these keys
// gives the same settings as a new object; change both together. The rain series is not read here:
// a stored location takes effect only through LoadRain.
void TkemRainwaterInfo::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FRechargingLossPct = AIni.ReadFloat(Section, "RechargingLossPct", 11.5);
    FWindageLossPct = AIni.ReadFloat(Section, "WindageLossPct", 0.005);
    FBleedOffPct = AIni.ReadFloat(Section, "BleedOffPct", 20.0);
    FLocation = AIni.ReadString(Section, "Location", "");
    FRoofArea.LoadFromIni(AIni, Section, "RoofArea");
    FNumTanks = AIni.ReadInteger(Section, "NumTanks", 10);
    FMaxTankSize.LoadFromIni(AIni, Section, "MaxTankSize");
    FSelTankSize.LoadFromIni(AIni, Section, "SelTankSize");
    FInstallationCosts = AIni.ReadFloat(Section, "InstallationCosts", 0.0);
    FEquipmentCosts = AIni.ReadFloat(Section, "EquipmentCosts", 0.0);
    FMaintenanceCosts = AIni.ReadFloat(Section, "MaintenanceCosts", 0.0);
    FmCirc = 0.0;
}

// The keys must stay the same as those in Load, otherwise a saved value comes back as its default.
void TkemRainwaterInfo::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    AIni.WriteFloat(Section, "RechargingLossPct", FRechargingLossPct);
    AIni.WriteFloat(Section, "WindageLossPct", FWindageLossPct);
    AIni.WriteFloat(Section, "BleedOffPct", FBleedOffPct);
    AIni.WriteString(Section, "Location", FLocation);
    FRoofArea.SaveToIni(AIni, Section, "RoofArea");
    AIni.WriteInteger(Section, "NumTanks", FNumTanks);
    FMaxTankSize.SaveToIni(AIni, Section, "MaxTankSize");
    FSelTankSize.SaveToIni(AIni, Section, "SelTankSize");
    AIni.WriteFloat(Section, "InstallationCosts", FInstallationCosts);
    AIni.WriteFloat(Section, "EquipmentCosts", FEquipmentCosts);
    AIni.WriteFloat(Section, "MaintenanceCosts", FMaintenanceCosts);
}

// Hours count from 1, so hour 1 is element 0 and hour 8760 is element 8759 of the series.
void TkemRainwaterInfo::CheckHour(int Hour)
{
    if (Hour < 1 || Hour > HoursPerYear)
        throw ESolverError("TkemRainwaterInfo: hour " + std::to_string(Hour) + " outside 1 to 8760");
}

double TkemRainwaterInfo::Rain(int Hour) const
{
    CheckHour(Hour);
    return FRainArray[static_cast<std::size_t>(Hour - 1)];
}

void TkemRainwaterInfo::SetRain(int Hour, double value)
{
    CheckHour(Hour);
    FRainArray[static_cast<std::size_t>(Hour - 1)] = value;
}

double TkemRainwaterInfo::Evaporation(int Hour) const
{
    CheckHour(Hour);
    return FEvaporationArray[static_cast<std::size_t>(Hour - 1)];
}

void TkemRainwaterInfo::SetEvaporation(int Hour, double value)
{
    CheckHour(Hour);
    FEvaporationArray[static_cast<std::size_t>(Hour - 1)] = value;
}

void TkemRainwaterInfo::LoadRain(const std::string& ALocation, const std::string& Folder)
{
    // The location names a file inside the rain-data folder; it must not be
    // able to point anywhere else.
    if (ALocation.empty() || ALocation.find_first_of("/\\") != std::string::npos ||
        ALocation.find("..") != std::string::npos || ALocation.find('\0') != std::string::npos)
        throw ESolverError("TkemRainwaterInfo::LoadRain: the location \"" + ALocation +
                           "\" is not a plain name (no path separators or \"..\")");
    // Cleared only after the name has passed, and before the file is opened: a missing file or one
    // with fewer lines than hours leaves zeros, not rain of the previous location.
    std::fill(FRainArray.begin(), FRainArray.end(), 0.0);
    FLocation = ALocation;
    std::string path = Folder;
    // An empty folder gets no slash, which would turn the path into one from the root; the file is
    // then looked up relative to the working directory.
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    path += ALocation + ".RainWater";
    std::ifstream in(path);
    if (!in)
        return;
    TkemStrToFloatConverter conv;
    std::string line;
    // The index is tested before the read, so reading stops once the series is full and further
    // lines are ignored.
    for (std::size_t h = 0; h < FRainArray.size() && std::getline(in, line); ++h)
        FRainArray[h] = conv.Convert(line);
}

// The tank starts the year empty. Flows are added to whatever UsageInfo already holds, so a reused
// object needs Initialize first, which keeps its tank size.
void TkemRainwaterInfo::CalcTank(TkemWaterUsageInfo& UsageInfo,
                                 const TOnWaterStorageCalculated& OnWaterStorageCalculated) const
{
    const double bleed = FBleedOffPct / 100.0;
    const double windage = FWindageLossPct / 100.0;
    const double recharge = FRechargingLossPct / 100.0;
    const double roof = FRoofArea.SIValue();
    // One m³ of water is taken as 1000 kg. A size of 0 keeps the content at 0, so all make-up then
    // comes from the mains.
    const double capacity_kg = UsageInfo.TankVol * 1000.0;
    double T = 0.0; // tank content, kg
    int month = 1;
    for (int h = 1; h <= HoursPerYear; ++h) {
        // One step is enough because h rises by 1 and no month is that short: hour 744 is still
        // January, hour 745 moves to February. Hour 8760 is not above the last entry, so the month
        // stays within 12.
        if (h > MonthEndHour[static_cast<std::size_t>(month - 1)])
            ++month;
        // Rain in mm on m² gives litres: kg of water.
        T = std::min(T + roof * FRainArray[static_cast<std::size_t>(h - 1)] * 0.001 * 1000.0, capacity_kg);
        // The rain has been added and cut to the capacity before the draw, so this hour's rain can
        // serve this hour's demand and the overflow is lost.
        const double evap = FEvaporationArray[static_cast<std::size_t>(h - 1)];
        const double mEvap = evap * 3600.0;
        double mWind = 0, mMakeUp = 0, mBleed = 0, mRain = 0, mSoft = 0, mSupply = 0, mLoss = 0;
        // An hour without evaporation counts as the cooler standing still: no windage, bleed-off
        // or make-up, and the tank keeps its rain.
        if (std::fabs(evap) > 1e-12) {
            mWind = FmCirc * 3600.0 * windage;
            // Bleed-off is a share of the make-up itself, hence the division. With 36 kg
            // evaporated, 1.8 kg windage and 20 % bleed-off, the make-up is 37.8 / 0.8 = 47.25 kg,
            // of which 9.45 kg is bled.
            mMakeUp = (mEvap + mWind) / (1.0 - bleed);
            mBleed = bleed * mMakeUp;
            if (mMakeUp <= T) {
                mRain = mMakeUp;
            } else {
                // The tank is emptied and the mains cover the rest. With 20 kg left of the 47.25
                // kg needed, 27.25 kg must be softened; a loss of 11.5 % adds 3.13 kg, so 30.38 kg
                // is drawn from the mains.
                mRain = T;
                mSoft = mMakeUp - T;
                mLoss = recharge * mSoft;
                mSupply = mSoft + mLoss;
            }
        }
        T = std::max(T - mRain, 0.0);
        UsageInfo.AddMassFlows(mWind, mEvap, mMakeUp, mBleed, mRain, mSoft, mSupply, mLoss, month);
        if (OnWaterStorageCalculated)
            OnWaterStorageCalculated(h, T / 1000.0);
    }
}

void TkemRainwaterInfo::CalcWaterConsumption()
{
    const double maxSize = FMaxTankSize.SIValue();
    // Guards against a loop that would never end (a step of 0) or divide by 0.
    if (FNumTanks < 1 || !(maxSize > 0.0) || !std::isfinite(maxSize))
        throw ESolverError("TkemRainwaterInfo::CalcWaterConsumption: " + std::to_string(FNumTanks) +
                           " tank steps up to " + std::to_string(maxSize) +
                           " m3; at least one step up to a positive size is needed");
    // The old list is dropped only after the settings have passed, so a refused call keeps it.
    FUsageList.clear();
    const double step = maxSize / FNumTanks;
    // Both ends are included: 200 m³ in 10 steps gives 11 entries, 0, 20, up to 200 m³. Entry 0 is
    // the case without a tank, against which the others can be compared.
    for (int k = 0; k <= FNumTanks; ++k) {
        TkemWaterUsageInfo info;
        info.TankVol = k * step;
        // The null callback becomes an empty function, which CalcTank tests before calling.
        CalcTank(info, nullptr);
        FUsageList.push_back(info);
    }
}

} // namespace glacimo
