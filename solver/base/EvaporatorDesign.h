#pragma once
//! Design of a pack's evaporator: its two design points and its nominal fan
//! or pump power.

#include "base/ValueWithUnit.h"

#include <string>

namespace glacimo {

class TkemBinaryIniFile;

//! Evaporator design. The pack calculations take the evaporator's
//! conductance from QeNom / DTNom and Qe_0 / DT_0 and its fan or pump power
//! from WFanPumpNom.
class TkemEvaporatorDesign {
public:
    //! Standard evaporator; both temperature differences from the calling
    //! thread's component defaults (EvapDTNom), capacities and power 0.
    TkemEvaporatorDesign();
    virtual ~TkemEvaporatorDesign() = default;
    TkemEvaporatorDesign(const TkemEvaporatorDesign&) = delete;
    TkemEvaporatorDesign& operator=(const TkemEvaporatorDesign&) = delete;

    //! Copies all six settings.
    virtual void Assign(const TkemEvaporatorDesign& AEvapDesign);
    //! Reads the settings of `Section`; missing keys take the defaults.
    virtual void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes the settings into `Section`.
    virtual void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const;
    //! The defaults of a library calculation (those of creation, taken from the
    //! calling thread's component defaults now).
    virtual void DefaultDLLProperties();

    //! The evaporator is not the standard one sized by the pack.
    bool NonStandardEvap() const { return FNonStandardEvap; }
    void SetNonStandardEvap(bool value) { FNonStandardEvap = value; }
    //! Temperature difference of the second design point. Units: K.
    TkemTemperatureDiff& DT_0() { return FDT_0; }
    const TkemTemperatureDiff& DT_0() const { return FDT_0; }
    //! Nominal temperature difference. Units: K.
    TkemTemperatureDiff& DTNom() { return FDTNom; }
    const TkemTemperatureDiff& DTNom() const { return FDTNom; }
    //! Capacity at the second design point. Units: W.
    TkemHeatFlowRate& Qe_0() { return FQe_0; }
    const TkemHeatFlowRate& Qe_0() const { return FQe_0; }
    //! Nominal capacity. Units: W.
    TkemHeatFlowRate& QeNom() { return FQeNom; }
    const TkemHeatFlowRate& QeNom() const { return FQeNom; }
    //! Nominal fan or pump power. Units: W.
    TkemPower& WFanPumpNom() { return FWFanPumpNom; }
    const TkemPower& WFanPumpNom() const { return FWFanPumpNom; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    bool FNonStandardEvap = false;
    TkemTemperatureDiff FDT_0;
    TkemTemperatureDiff FDTNom;
    TkemHeatFlowRate FQe_0;
    TkemHeatFlowRate FQeNom;
    TkemPower FWFanPumpNom;
};

} // namespace glacimo
