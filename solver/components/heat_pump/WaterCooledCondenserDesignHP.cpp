#include "components/heat_pump/WaterCooledCondenserDesignHP.h"

#include "base/BinaryIniFile.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {

TkemWaterCooledCondenserDesignHP::TkemWaterCooledCondenserDesignHP()
    : FDTNom(StandardComponentDefaults().HpWaterDTNom)
{
}

void TkemWaterCooledCondenserDesignHP::Assign(TkemBasicCondenserDesign& ADesign)
{
    TkemBasicCondenserDesign::Assign(ADesign);
    FDTNom.Assign(static_cast<TkemWaterCooledCondenserDesignHP&>(ADesign).FDTNom);
}

void TkemWaterCooledCondenserDesignHP::DefaultDLLProperties()
{
    TkemBasicCondenserDesign::DefaultDLLProperties();
    FDTNom.SetSIValue(StandardComponentDefaults().HpWaterDTNom);
}

void TkemWaterCooledCondenserDesignHP::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserDesign::SaveToIni(AIni, Section);
    FDTNom.SaveToIni(AIni, Section, "DTNom");
}

void TkemWaterCooledCondenserDesignHP::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserDesign::LoadFromIni(AIni, Section);
    FDTNom.LoadFromIni(AIni, Section, "DTNom");
}

} // namespace glacimo
