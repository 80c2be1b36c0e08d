/*
 * Bundles what describes one refrigeration system: three sets of pack properties (MT, LT and AC),
 * cost data, ground-water cooling and rainwater data. TkemPackSystem owns these parts and passes
 * copying, loading and saving on to them; each TkemPackProperties does the same for its pack model
 * and its suction and discharge sides, in normal and heat pump form. Every part is stored in a
 * section of its own, named by adding a suffix to the parent's section, so the suffixes used for
 * loading and saving must stay in step.
 */
#include "calculation/packsystem/PackSystem.h"

#include "base/BinaryIniFile.h"
#include "base/PerThreadUnitHelpers.h"
#include "base/SettingsFields.h"
#include "base/SuctionSide.h"
#include "calculation/packsystem/GroundWaterCooling.h"
#include "calculation/packsystem/Rainwater.h"
#include "components/compressor/TestCondition.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/heat_pump/DischargeSideHP.h"
#include "components/heat_pump/SuctionSideHP.h"
#include "components/pack/CompressorPackModel.h"

namespace glacimo {

// Both suction sides and both discharge sides are created whatever the system type, so the other
// methods use them without null checks. The low-stage flag reaches the suction side and selects
// the LT test condition as the pack's design condition.
TkemPackProperties::TkemPackProperties(bool IsLowStage)
    : FPack(std::make_unique<TkemCompressorPackModel>()),
      FSuctionSide(std::make_unique<TkemSuctionSide>(IsLowStage)),
      FSuctionSideHP(std::make_unique<TkemSuctionSideHP>()),
      FDischargeSide(std::make_unique<TkemDischargeSide>()),
      FDischargeSideHP(std::make_unique<TkemDischargeSideHP>())
{
    if (IsLowStage)
        FPack->DesignCondition() = DefaultTestConditionLT();
}

// Defined here, where the included headers make the part types complete, as std::unique_ptr needs
// to delete them.
TkemPackProperties::~TkemPackProperties() = default;

// Copies the contents into the existing parts and does not replace the objects, so references to
// this object's pack or sides stay valid.
void TkemPackProperties::Assign(TkemPackProperties& APackProperties)
{
    FSystemOptions = APackProperties.FSystemOptions;
    FPack->Assign(*APackProperties.FPack);
    FSuctionSide->Assign(*APackProperties.FSuctionSide);
    FSuctionSideHP->Assign(*APackProperties.FSuctionSideHP);
    FDischargeSide->Assign(*APackProperties.FDischargeSide);
    FDischargeSideHP->Assign(*APackProperties.FDischargeSideHP);
}

void TkemPackProperties::DefaultDLLProperties(bool IsHeatPump, TkemManufacturerList& ManList)
{
    FSystemOptions = TkemSystemOptions();
    FPack->DefaultDLLProperties(IsHeatPump, ManList);
    FSuctionSide->DefaultDLLProperties();
    FSuctionSideHP->DefaultDLLProperties();
    FDischargeSide->DefaultDLLProperties();
    FDischargeSideHP->DefaultDLLProperties();
}

void TkemPackProperties::LoadFromIni(TkemManufacturerList& ManList, TkemBinaryIniFile& AProjFile,
                                     const std::string& Section)
{
    // Cleared first, so an option set before loading does not survive when the file lacks it.
    // Flooded evaporation is the only option read back; the others take their default.
    FSystemOptions = TkemSystemOptions();
    if (AProjFile.ReadBool(Section, "SysOp_Flooded", false))
        FSystemOptions.Include(soFloodedEvap);
    // Suffixes add up through the levels: a system stored in section "Sys" keeps its MT properties
    // under "Sys_PackProps" and their pack under "Sys_PackProps_Pack".
    FPack->Load(ManList, AProjFile, Section + "_Pack");
    FSuctionSide->LoadFromIni(AProjFile, Section + "_Suction");
    FSuctionSideHP->LoadFromIni(AProjFile, Section + "_SuctionHP");
    FDischargeSide->LoadFromIni(AProjFile, Section + "_Discharge");
    FDischargeSideHP->LoadFromIni(AProjFile, Section + "_DischargeHP");
}

void TkemPackProperties::SaveToIni(TkemBinaryIniFile& AProjFile, const std::string& Section)
{
    AProjFile.WriteBool(Section, "SysOp_Flooded", FSystemOptions.Contains(soFloodedEvap));
    FPack->Save(AProjFile, Section + "_Pack");
    FSuctionSide->SaveToIni(AProjFile, Section + "_Suction");
    FSuctionSideHP->SaveToIni(AProjFile, Section + "_SuctionHP");
    FDischargeSide->SaveToIni(AProjFile, Section + "_Discharge");
    FDischargeSideHP->SaveToIni(AProjFile, Section + "_DischargeHP");
}

// The MT keys carry no stage suffix while the LT keys end in "LT"; keep both forms, since stored
// values are found by these names. Each field is listed with 0.0 as its default.
template <typename Walk>
void TkemPackSystemLCCInfo::SettingsFields(Walk& walk)
{
    using T = TkemPackSystemLCCInfo;
    walk.Float(&T::FEquipmentCost, "EquipmentCost", 0.0);
    walk.Float(&T::FInstallationCost, "InstallationCost", 0.0);
    walk.Float(&T::FMaintenanceCost, "MaintenanceCost", 0.0);
    walk.Float(&T::FChargeMT, "Charge", 0.0);
    walk.Float(&T::FLeakageRateMT, "LeakageRate", 0.0);
    walk.Float(&T::FRecycleRateMT, "RecycleRate", 0.0);
    walk.Float(&T::FChargeLT, "ChargeLT", 0.0);
    walk.Float(&T::FLeakageRateLT, "LeakageRateLT", 0.0);
    walk.Float(&T::FRecycleRateLT, "RecycleRateLT", 0.0);
}

void TkemPackSystemLCCInfo::LoadFromIni(TkemBinaryIniFile& AProjFile, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AProjFile, Section);
    SettingsFields(walk);
}

void TkemPackSystemLCCInfo::SaveToIni(TkemBinaryIniFile& AProjFile, const std::string& Section) const
{
    settings_fields::TSaveWalk walk(*this, AProjFile, Section);
    SettingsFields(walk);
}

// The charge fields hold SI mass and are stored in the file as such; only these display accessors
// convert. Getter and setter must stay inverse, or reading a value and setting it again would
// shift the charge.
double TkemPackSystemLCCInfo::DispChargeLT() const
{
    return MassFromSI(FChargeLT);
}
void TkemPackSystemLCCInfo::SetDispChargeLT(double value)
{
    FChargeLT = MassToSI(value);
}
double TkemPackSystemLCCInfo::DispChargeMT() const
{
    return MassFromSI(FChargeMT);
}
void TkemPackSystemLCCInfo::SetDispChargeMT(double value)
{
    FChargeMT = MassToSI(value);
}

// Only the LT properties are built as low stage; MT and AC start with the pack model's own design
// condition.
TkemPackSystem::TkemPackSystem()
    : FLTProperties(std::make_unique<TkemPackProperties>(true)),
      FProperties(std::make_unique<TkemPackProperties>(false)),
      FACProperties(std::make_unique<TkemPackProperties>(false)),
      FLCCInfo(std::make_unique<TkemPackSystemLCCInfo>()),
      FGWCooling(std::make_unique<TkemGroundWaterCooling>()),
      FRainwaterInfo(std::make_unique<TkemRainwaterInfo>())
{}

TkemPackSystem::~TkemPackSystem() = default;

// Gives both packs the plain name, which drops a suffix set before, so call SetPackNameSuffix
// after this.
void TkemPackSystem::SetSystemName(const std::string& value)
{
    FSystemName = value;
    FProperties->Pack().SetPackName(value);
    FLTProperties->Pack().SetPackName(value);
}

// Starts from the stored system name, not from the current pack names, so repeated calls replace
// the suffixes and do not pile them up. The system name itself stays without suffix.
void TkemPackSystem::SetPackNameSuffix(const std::string& MTSuffix, const std::string& LTSuffix)
{
    FProperties->Pack().SetPackName(FSystemName + MTSuffix);
    FLTProperties->Pack().SetPackName(FSystemName + LTSuffix);
}

void TkemPackSystem::Assign(TkemPackSystem& APackSystem)
{
    FSystemName = APackSystem.FSystemName;
    FSystemType = APackSystem.FSystemType;
    FProperties->Assign(*APackSystem.FProperties);
    FLTProperties->Assign(*APackSystem.FLTProperties);
    FACProperties->Assign(*APackSystem.FACProperties);
    FLCCInfo->Assign(*APackSystem.FLCCInfo);
    FRainwaterInfo->Assign(*APackSystem.FRainwaterInfo);
    FGWCooling->Assign(*APackSystem.FGWCooling);
}

void TkemPackSystem::DefaultDLLProperties(bool IsHeatPump, TkemManufacturerList& ManList)
{
    // The heat pump flag chooses the system type here and is passed on to the MT pack, so the two
    // agree.
    FSystemType = IsHeatPump ? stHeatPump : stOneStage;
    FReferenceSystem = true;
    FProperties->DefaultDLLProperties(IsHeatPump, ManList);
    FGWCooling->DefaultDLLProperties();
}

void TkemPackSystem::Load(TkemManufacturerList& ManList, TkemBinaryIniFile& AProjFile, const std::string& Section)
{
    // Written straight to the field and not through SetSystemName, so this line leaves the pack
    // names alone.
    FSystemName = AProjFile.ReadString(Section, "SystemName", "");
    // The type is stored as the enumerator's number: reordering or inserting enumerators would
    // change what existing files mean. A missing key gives 0, and the cast does no range check.
    FSystemType = static_cast<TkemSystemType>(AProjFile.ReadInteger(Section, "SystemType", 0));
    FReferenceSystem = AProjFile.ReadBool(Section, "ReferenceSystem", false);
    FProperties->LoadFromIni(ManList, AProjFile, Section + "_PackProps");
    FLTProperties->LoadFromIni(ManList, AProjFile, Section + "_LTPackProps");
    FACProperties->LoadFromIni(ManList, AProjFile, Section + "_ACPackProps");
    FLCCInfo->LoadFromIni(AProjFile, Section + "_LCC");
    FRainwaterInfo->Load(AProjFile, Section + "_Rain");
    FGWCooling->LoadFromIni(AProjFile, Section + "_GroundWater");
}

// Keys and section suffixes mirror those in Load; a change to one needs the same change in the
// other, or the value falls back to its default on the next load.
void TkemPackSystem::Save(TkemBinaryIniFile& AProjFile, const std::string& Section)
{
    AProjFile.WriteString(Section, "SystemName", FSystemName);
    AProjFile.WriteInteger(Section, "SystemType", static_cast<std::int32_t>(FSystemType));
    AProjFile.WriteBool(Section, "ReferenceSystem", FReferenceSystem);
    FProperties->SaveToIni(AProjFile, Section + "_PackProps");
    FLTProperties->SaveToIni(AProjFile, Section + "_LTPackProps");
    FACProperties->SaveToIni(AProjFile, Section + "_ACPackProps");
    FLCCInfo->SaveToIni(AProjFile, Section + "_LCC");
    FRainwaterInfo->Save(AProjFile, Section + "_Rain");
    FGWCooling->SaveToIni(AProjFile, Section + "_GroundWater");
}

} // namespace glacimo
