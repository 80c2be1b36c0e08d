#pragma once
//! The settings tree of one refrigeration system: its configuration and its
//! three pressure levels (LT, MT and AC/IT), each a compressor pack with its
//! suction and discharge sides, plus its life-cycle-cost, rain-water and
//! ground-water information. The solver builds one per calculation.

#include "base/PackTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace glacimo {

class TkemBinaryIniFile;
class TkemCompressorPackModel;
class TkemDischargeSide;
class TkemDischargeSideHP;
class TkemGroundWaterCooling;
class TkemManufacturerList;
class TkemRainwaterInfo;
class TkemSuctionSide;
class TkemSuctionSideHP;

//! One pressure level: a compressor pack with its suction and discharge sides.
class TkemPackProperties {
public:
    //! A low-stage level's pack starts with the low-stage design condition.
    explicit TkemPackProperties(bool IsLowStage);
    ~TkemPackProperties();
    TkemPackProperties(const TkemPackProperties&) = delete;
    TkemPackProperties& operator=(const TkemPackProperties&) = delete;

    void Assign(TkemPackProperties& APackProperties);
    //! Options emptied; library-interface defaults of the pack and the four sides.
    void DefaultDLLProperties(bool IsHeatPump, TkemManufacturerList& ManList);
    void LoadFromIni(TkemManufacturerList& ManList, TkemBinaryIniFile& AProjFile, const std::string& Section);
    void SaveToIni(TkemBinaryIniFile& AProjFile, const std::string& Section);

    TkemCompressorPackModel& Pack() { return *FPack; }
    TkemSuctionSide& SuctionSide() { return *FSuctionSide; }
    TkemSuctionSideHP& SuctionSideHP() { return *FSuctionSideHP; }
    TkemDischargeSide& DischargeSide() { return *FDischargeSide; }
    TkemDischargeSideHP& DischargeSideHP() { return *FDischargeSideHP; }
    TkemSystemOptions& SystemOptions() { return FSystemOptions; }
    const TkemSystemOptions& SystemOptions() const { return FSystemOptions; }

private:
    std::unique_ptr<TkemCompressorPackModel> FPack;
    std::unique_ptr<TkemSuctionSide> FSuctionSide;
    std::unique_ptr<TkemSuctionSideHP> FSuctionSideHP;
    std::unique_ptr<TkemDischargeSide> FDischargeSide;
    std::unique_ptr<TkemDischargeSideHP> FDischargeSideHP;
    TkemSystemOptions FSystemOptions;
};

//! Charges (kg), leakage and recycling rates and costs of a system.
class TkemPackSystemLCCInfo {
public:
    void Assign(const TkemPackSystemLCCInfo& A) { *this = A; }
    void LoadFromIni(TkemBinaryIniFile& AProjFile, const std::string& Section);
    void SaveToIni(TkemBinaryIniFile& AProjFile, const std::string& Section) const;

    //! Charges in the calling thread's mass display unit.
    double DispChargeLT() const;
    void SetDispChargeLT(double value);
    double DispChargeMT() const;
    void SetDispChargeMT(double value);

    double FChargeLT = 0.0;
    double FChargeMT = 0.0;
    double FRecycleRateLT = 0.0;
    double FRecycleRateMT = 0.0;
    double FLeakageRateLT = 0.0;
    double FLeakageRateMT = 0.0;
    double FMaintenanceCost = 0.0;
    double FEquipmentCost = 0.0;
    double FInstallationCost = 0.0;

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);
};

class TkemPackSystem {
public:
    TkemPackSystem();
    ~TkemPackSystem();
    TkemPackSystem(const TkemPackSystem&) = delete;
    TkemPackSystem& operator=(const TkemPackSystem&) = delete;

    //! Copies name, type, the three levels, LCC, rain-water and ground-water
    //! information (not the condensing-unit flag, reference flag, colour or
    //! yearly energy).
    void Assign(TkemPackSystem& APackSystem);
    void DefaultDLLProperties(bool IsHeatPump, TkemManufacturerList& ManList);
    void Load(TkemManufacturerList& ManList, TkemBinaryIniFile& AProjFile, const std::string& Section);
    void Save(TkemBinaryIniFile& AProjFile, const std::string& Section);

    const std::string& SystemName() const { return FSystemName; }
    //! Also names the MT and LT packs.
    void SetSystemName(const std::string& value);
    void SetPackNameSuffix(const std::string& MTSuffix, const std::string& LTSuffix);
    TkemSystemType SystemType() const { return FSystemType; }
    void SetSystemType(TkemSystemType value) { FSystemType = value; }
    bool CondUnit() const { return FCondUnit; }
    void SetCondUnit(bool value) { FCondUnit = value; }
    bool ReferenceSystem() const { return FReferenceSystem; }
    void SetReferenceSystem(bool value) { FReferenceSystem = value; }
    double EYearly() const { return FEYearly; }
    void SetEYearly(double value) { FEYearly = value; }
    std::uint32_t Color() const { return FColor; }
    void SetColor(std::uint32_t value) { FColor = value; }

    //! The MT level.
    TkemPackProperties& Properties() { return *FProperties; }
    TkemPackProperties& LTProperties() { return *FLTProperties; }
    TkemPackProperties& ACProperties() { return *FACProperties; }
    TkemPackSystemLCCInfo& LCCInfo() { return *FLCCInfo; }
    TkemGroundWaterCooling& GWCooling() { return *FGWCooling; }
    TkemRainwaterInfo& RainwaterInfo() { return *FRainwaterInfo; }

private:
    std::string FSystemName;
    TkemSystemType FSystemType = stOneStage;
    bool FCondUnit = false;
    std::unique_ptr<TkemPackProperties> FLTProperties;
    std::unique_ptr<TkemPackProperties> FProperties;
    std::unique_ptr<TkemPackProperties> FACProperties;
    bool FReferenceSystem = false;
    std::unique_ptr<TkemPackSystemLCCInfo> FLCCInfo;
    double FEYearly = 0.0;
    std::uint32_t FColor = 0;
    std::unique_ptr<TkemGroundWaterCooling> FGWCooling;
    std::unique_ptr<TkemRainwaterInfo> FRainwaterInfo;
};

} // namespace glacimo
