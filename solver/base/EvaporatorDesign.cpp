/*
 * Creates, copies, resets, saves and loads the settings of an evaporator design. SettingsFields
 * names each stored field with its key once, and Assign, SaveToIni and LoadFromIni each pass it a
 * walk that does their work, so a field added there reaches all three. DefaultDLLProperties sets
 * the fields one by one and needs the same addition.
 */
#include "base/EvaporatorDesign.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsFields.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {

// FNonStandardEvap is not listed because its in-class initializer already gives false.
TkemEvaporatorDesign::TkemEvaporatorDesign()
    : FDT_0(StandardComponentDefaults().EvapDTNom),
      FDTNom(StandardComponentDefaults().EvapDTNom),
      FQe_0(0.0),
      FQeNom(0.0),
      FWFanPumpNom(0.0)
{}

template <typename Walk>
void TkemEvaporatorDesign::SettingsFields(Walk& walk)
{
    using T = TkemEvaporatorDesign;
    walk.Bool(&T::FNonStandardEvap, "NonStandardEvap", false);
    walk.Value(&T::FDT_0, "DT_0");
    walk.Value(&T::FDTNom, "DTNom");
    walk.Value(&T::FQe_0, "Qe_0");
    walk.Value(&T::FQeNom, "QeNom");
    walk.Value(&T::FWFanPumpNom, "WFanPumpNom");
}

void TkemEvaporatorDesign::Assign(const TkemEvaporatorDesign& AEvapDesign)
{
    settings_fields::TAssignWalk walk(*this, AEvapDesign);
    SettingsFields(walk);
}

void TkemEvaporatorDesign::DefaultDLLProperties()
{
    // Read once per call, so both temperature differences start from the same value.
    const double evapDTNom = StandardComponentDefaults().EvapDTNom;
    FNonStandardEvap = false;
    FDT_0.SetSIValue(evapDTNom);
    FDTNom.SetSIValue(evapDTNom);
    FQe_0.SetSIValue(0.0);
    FQeNom.SetSIValue(0.0);
    FWFanPumpNom.SetSIValue(0.0);
}

void TkemEvaporatorDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemEvaporatorDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

} // namespace glacimo
