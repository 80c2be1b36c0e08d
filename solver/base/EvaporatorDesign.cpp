#include "base/EvaporatorDesign.h"

#include "base/BinaryIniFile.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {

TkemEvaporatorDesign::TkemEvaporatorDesign()
    : FDT_0(StandardComponentDefaults().EvapDTNom),
      FDTNom(StandardComponentDefaults().EvapDTNom),
      FQe_0(0.0),
      FQeNom(0.0),
      FWFanPumpNom(0.0)
{
}

void TkemEvaporatorDesign::Assign(const TkemEvaporatorDesign& AEvapDesign)
{
    FNonStandardEvap = AEvapDesign.FNonStandardEvap;
    FDT_0.Assign(AEvapDesign.FDT_0);
    FDTNom.Assign(AEvapDesign.FDTNom);
    FQe_0.Assign(AEvapDesign.FQe_0);
    FQeNom.Assign(AEvapDesign.FQeNom);
    FWFanPumpNom.Assign(AEvapDesign.FWFanPumpNom);
}

void TkemEvaporatorDesign::DefaultDLLProperties()
{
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
    AIni.WriteBool(Section, "NonStandardEvap", FNonStandardEvap);
    FDT_0.SaveToIni(AIni, Section, "DT_0");
    FDTNom.SaveToIni(AIni, Section, "DTNom");
    FQe_0.SaveToIni(AIni, Section, "Qe_0");
    FQeNom.SaveToIni(AIni, Section, "QeNom");
    FWFanPumpNom.SaveToIni(AIni, Section, "WFanPumpNom");
}

void TkemEvaporatorDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FNonStandardEvap = AIni.ReadBool(Section, "NonStandardEvap", false);
    FDT_0.LoadFromIni(AIni, Section, "DT_0");
    FDTNom.LoadFromIni(AIni, Section, "DTNom");
    FQe_0.LoadFromIni(AIni, Section, "Qe_0");
    FQeNom.LoadFromIni(AIni, Section, "QeNom");
    FWFanPumpNom.LoadFromIni(AIni, Section, "WFanPumpNom");
}

} // namespace glacimo
