#pragma once
//! Sizing of a rainwater tank that feeds the make-up water of an evaporative
//! cooler or cooling tower: hour by hour over a year the rain collected on a
//! roof fills the tank, the cooler's evaporation, windage and bleed-off draw
//! from it, and what the tank cannot give comes softened from the mains.
//! Masses in kg, volumes in m³.

#include "base/ValueWithUnit.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace glacimo {

class TkemBinaryIniFile;

//! Hours of the year the series hold.
inline constexpr int HoursPerYear = 8760;

//! Yearly and monthly water quantities of one tank size. Units: kg.
class TkemWaterUsageInfo {
public:
    using TMonthValues = std::array<double, 12>; // index month − 1

    //! Adds one hour's flows (kg) to the sums and to Month (1 to 12); the
    //! softened water mSoft is not summed on its own.
    void AddMassFlows(double mWind, double mEvap, double mMakeUp, double mBleed, double mRain, double mSoft,
                      double mSupply, double mLoss, int Month);
    //! All sums and monthly values 0 (the tank size stays).
    void Initialize();

    //! Tank size of these sums. Units: m³.
    double TankVol = 0.0;
    double SumSupply = 0, SumRecharge = 0, SumRain = 0, SumMakeUp = 0, SumDrain = 0, SumBleed = 0, SumEvap = 0,
           SumWind = 0, SumUsed = 0;
    TMonthValues MonthSupply{}, MonthRecharge{}, MonthRain{}, MonthMakeUp{}, MonthDrain{}, MonthBleed{}, MonthEvap{},
        MonthWind{}, MonthUsed{};
};

//! Told the water volume in the tank (m³) after every hour (1 to 8760).
using TOnWaterStorageCalculated = std::function<void(int Hour, double Volume)>;

class TkemRainwaterInfo {
public:
    TkemRainwaterInfo();

    //! Every setting, both hourly series, the cost figures and the selected usage.
    void Assign(const TkemRainwaterInfo& A);
    //! Reads the settings; the cooler's circulating flow is reset to 0.
    void Load(TkemBinaryIniFile& AIni, const std::string& Section);
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const;

    //! Clears the rain series, stores the location and reads the rain of the
    //! file "<ALocation>.RainWater" in Folder: one value per line in hour
    //! order (either decimal separator), at most 8760 taken, a line that is
    //! not a number read as 0. A missing file leaves the series at zero. The
    //! location is a name: one with a path separator or "..", or empty, is
    //! refused with ESolverError and nothing changes.
    void LoadRain(const std::string& ALocation, const std::string& Folder);
    //! One year for the tank size UsageInfo.TankVol, added to UsageInfo.
    void CalcTank(TkemWaterUsageInfo& UsageInfo, const TOnWaterStorageCalculated& OnWaterStorageCalculated) const;
    //! The usage of NumTanks + 1 tank sizes from 0 to MaxTankSize. Raises
    //! ESolverError for fewer than one size step or a size that is not positive.
    void CalcWaterConsumption();

    //! Rain of Hour (1 to 8760). Units: mm. Raises ESolverError outside.
    double Rain(int Hour) const;
    void SetRain(int Hour, double value);
    //! Evaporated water of Hour (1 to 8760). Units: kg/s.
    double Evaporation(int Hour) const;
    void SetEvaporation(int Hour, double value);

    const std::string& Location() const { return FLocation; }
    TkemVolume& MaxTankSize() { return FMaxTankSize; }
    TkemVolume& SelTankSize() { return FSelTankSize; }
    TkemArea& RoofArea() { return FRoofArea; }
    //! Loss of softening mains water. Units: % of the water supplied.
    double RechargingLossPct() const { return FRechargingLossPct; }
    void SetRechargingLossPct(double value) { FRechargingLossPct = value; }
    int NumTanks() const { return FNumTanks; }
    void SetNumTanks(int value) { FNumTanks = value; }
    //! Windage. Units: % of the circulating flow.
    double WindageLossPct() const { return FWindageLossPct; }
    void SetWindageLossPct(double value) { FWindageLossPct = value; }
    //! Bleed-off. Units: % of the make-up.
    double BleedOffPct() const { return FBleedOffPct; }
    void SetBleedOffPct(double value) { FBleedOffPct = value; }
    //! Circulating water flow of the cooler. Units: kg/s.
    double mCirc() const { return FmCirc; }
    void SetmCirc(double value) { FmCirc = value; }
    double InstallationCosts() const { return FInstallationCosts; }
    void SetInstallationCosts(double value) { FInstallationCosts = value; }
    double EquipmentCosts() const { return FEquipmentCosts; }
    void SetEquipmentCosts(double value) { FEquipmentCosts = value; }
    double MaintenanceCosts() const { return FMaintenanceCosts; }
    void SetMaintenanceCosts(double value) { FMaintenanceCosts = value; }
    const std::vector<TkemWaterUsageInfo>& UsageList() const { return FUsageList; }
    TkemWaterUsageInfo& SelUsageInfo() { return FSelUsageInfo; }

private:
    static void CheckHour(int Hour);

    std::vector<TkemWaterUsageInfo> FUsageList;
    std::string FLocation;
    TkemVolume FMaxTankSize{200.0};
    TkemVolume FSelTankSize{1.0};
    TkemArea FRoofArea{0.0};
    double FRechargingLossPct = 11.5;
    int FNumTanks = 10;
    double FWindageLossPct = 0.005;
    double FBleedOffPct = 20.0;
    std::vector<double> FEvaporationArray;
    std::vector<double> FRainArray;
    double FmCirc = 0.0;
    double FInstallationCosts = 0.0;
    double FEquipmentCosts = 0.0;
    double FMaintenanceCosts = 0.0;
    double FRWEquipmentCosts = 0.0;
    double FRWMaintenanceCosts = 0.0;
    double FRWPVMaintenance = 0.0;
    TkemWaterUsageInfo FSelUsageInfo;
};

} // namespace glacimo
