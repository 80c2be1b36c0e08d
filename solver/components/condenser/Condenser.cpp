/*
 * Hides the choice of condenser model behind one owner: the type selects the class, and calls pass
 * through the base interface to the single model held. The type must be settled before a model is
 * loaded or copied, since the class decides which keys are read and which source is accepted.
 * Results live in the model, so a change of type drops them together with the design.
 */
#include "components/condenser/Condenser.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"
#include "base/StandardComponentDefaults.h"
#include "components/condenser/AirCooledCondenser.h"
#include "components/condenser/CoolingTower.h"
#include "components/condenser/DryCooler.h"
#include "components/condenser/EvaporativeCondenser.h"
#include "components/condenser/HybridCooler.h"
#include "components/condenser/WaterCooledCondenser.h"

#include <utility>

namespace glacimo {
namespace {

// Passed to ReadEnumSetting as the number of known types; it matches the six types named in
// CreateCondenserModel, so a new type needs both changed.
constexpr int CondenserTypeCount = 6;

//! Puts the gas-cooler fan power and temperature difference in the place of
//! the air-cooled ones in the calling thread's component defaults, and puts
//! the saved values back when it goes out of scope (also on an exception).
class TGasCoolerDefaultsSwap {
public:
    TGasCoolerDefaultsSwap()
        : FDefaults(StandardComponentDefaults()),
          FAirFanPowerPct(FDefaults.AirFanPowerPct),
          FAirDTNom(FDefaults.AirDTNom)
    {
        FDefaults.AirFanPowerPct = FDefaults.GcFanPowerPct;
        FDefaults.AirDTNom = FDefaults.GcDTNom;
    }
    ~TGasCoolerDefaultsSwap()
    {
        FDefaults.AirFanPowerPct = FAirFanPowerPct;
        FDefaults.AirDTNom = FAirDTNom;
    }
    // A copy would write the saved values back a second time, at the end of its own life.
    TGasCoolerDefaultsSwap(const TGasCoolerDefaultsSwap&) = delete;
    TGasCoolerDefaultsSwap& operator=(const TGasCoolerDefaultsSwap&) = delete;

private:
    // Must stay the first member: members are initialised in declaration order, and the two saved
    // values are read through this reference.
    TStandardComponentDefaults& FDefaults;
    double FAirFanPowerPct;
    double FAirDTNom;
};

} // namespace

std::unique_ptr<TkemBasicCondenser> CreateCondenserModel(TkemCondenserType Type)
{
    switch (Type) {
    case ctDryCooler: return std::make_unique<TkemDryCooler>();
    case ctEvaporative: return std::make_unique<TkemEvaporativeCondenser>();
    case ctCoolingTower: return std::make_unique<TkemCoolingTower>();
    case ctWaterCooled: return std::make_unique<TkemWaterCooledCondenser>();
    case ctHybridCooler: return std::make_unique<TkemHybridCooler>();
    // Shares the default branch, so a value outside the enumeration still yields a model and
    // FCondenser is not left null.
    case ctAirCooled:
    default: return std::make_unique<TkemAirCooledCondenser>();
    }
}

TkemCondenser::TkemCondenser() : FCondenser(CreateCondenserModel(ctAirCooled))
{}

void TkemCondenser::SetCondenserType(TkemCondenserType Value)
{
    if (Value == FCondenserType)
        return;
    // The new model is built before anything changes; if its constructor throws, the old model and
    // type still belong together.
    FCondenser = CreateCondenserModel(Value);
    FCondenserType = Value;
}

void TkemCondenser::Assign(const TkemCondenser& ACondenser)
{
    // Makes both models the same class, which the model's own Assign demands. If that copy then
    // raises, the new type remains.
    SetCondenserType(ACondenser.FCondenserType);
    FCondenser->Assign(*ACondenser.FCondenser);
}

void TkemCondenser::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    SetCondenserType(ReadEnumSetting(AIni, Section, "CondenserType", ctAirCooled, CondenserTypeCount));
    FCondenser->Load(AIni, Section);
}

void TkemCondenser::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    // The enumerator's number is stored, so renumbering the types would change the meaning of
    // saved settings.
    AIni.WriteInteger(Section, "CondenserType", FCondenserType);
    FCondenser->Save(AIni, Section);
}

void TkemCondenser::StandardCondenser(double NominalQc, double NominalTc, bool Transcritical)
{
    if (!Transcritical) {
        FCondenser->StandardCondenser(NominalQc, NominalTc);
        return;
    }
    // Needs a name: an unnamed temporary would restore the defaults before the sizing below reads
    // them. Models that use neither air-cooled default are sized as in the other branch.
    const TGasCoolerDefaultsSwap gasCoolerDefaults;
    FCondenser->StandardCondenser(NominalQc, NominalTc);
}

void TkemCondenser::CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100)
{
    FCondenser->CalcCondenser(Tc, Qc, CondAmb, AllowCapAbove100);
}

double TkemCondenser::QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb)
{
    return FCondenser->QcCap100(Tc, CondAmb);
}

void TkemCondenser::FullCapacity()
{
    // Needs no operating point and no initialised model, as it only copies nominal powers.
    FCondenser->FullLoad();
}

void TkemCondenser::ClearResults()
{
    FCondenser->ClearResults();
}

void TkemCondenser::WriteToDebug(std::vector<std::string>& AList) const
{}

} // namespace glacimo
