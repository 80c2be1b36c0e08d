/*
 * Computes the power of a pump from its own value, a control mode and a design load. Assign copies
 * all three, while the ini methods handle only the power and the mode, so the design load must be
 * set separately. Until then it is 0 W and proportional control gives no power.
 */
#include "base/PumpPower.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"

#include <cmath>

namespace glacimo {
namespace {

//! Below this magnitude a design load counts as zero. Units: W.
constexpr double ZeroLoadW = 1e-12;

} // namespace

TkemPumpPower::TkemPumpPower(double SIDefault)
    : TkemPower(SIDefault),
      FDimLoad(std::make_unique<TkemCoolingCapacity>(0.0))
{}

void TkemPumpPower::Assign(const TkemValueWithUnit& AValue)
{
    TkemPower::Assign(AValue);
    const auto* pump = dynamic_cast<const TkemPumpPower*>(&AValue);
    if (pump == nullptr)
        throw EInvalidCast();
    FPumpCtrl = pump->FPumpCtrl;
    FDimLoad->Assign(*pump->FDimLoad);
}

void TkemPumpPower::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key)
{
    TkemPower::LoadFromIni(AIni, Section, Key);
    FPumpCtrl = ReadEnumSetting(AIni, Section, Key + "_Ctrl", pcProp, 2);
}

void TkemPumpPower::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key) const
{
    TkemPower::SaveToIni(AIni, Section, Key);
    AIni.WriteInteger(Section, Key + "_Ctrl", FPumpCtrl);
}

double TkemPumpPower::WPumpSI(double CurLoadSI) const
{
    const double dimLoadSI = FDimLoad->SIValue();
    // Tested before the control mode, so here even a constant pump gives 0 without a design load;
    // WPump tests the mode first.
    if (std::fabs(dimLoadSI) <= ZeroLoadW)
        return 0.0;
    if (FPumpCtrl == pcCst)
        return SIValue();
    // The ratio is not limited: 500 W at 10000 W gives 200 W at 4000 W and 1000 W at 20000 W.
    return CurLoadSI / dimLoadSI * SIValue();
}

double TkemPumpPower::WPump(double CurLoad) const
{
    if (FPumpCtrl == pcCst)
        return Value();
    // No design load: no proportional power, as in WPumpSI.
    if (std::fabs(FDimLoad->SIValue()) <= ZeroLoadW)
        return 0.0;
    return CurLoad / FDimLoad->Value() * Value();
}

} // namespace glacimo
