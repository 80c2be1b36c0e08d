#pragma once
//! Settings of the evaporating (source) side of a pack working as a heat
//! pump: how its evaporating temperature is set, superheats, the heat source
//! and the evaporator design. A plain settings object; the heat-pump pack
//! calculations read the speed control and the evaporator design.

#include "base/EvaporatorDesign.h"
#include "base/TcCtrlMethod.h"
#include "base/ValueWithUnit.h"

#include <cstdint>
#include <string>

namespace glacimo {

class TkemBinaryIniFile;

//! Source of a heat pump's heat.
enum TkemHeatPumpSource : std::uint8_t { hpsGround = 0, hpsAir = 1 };

class TkemSuctionSideHP {
public:
    //! The calling thread's heat-pump defaults; constant evaporating
    //! temperature, ground source.
    TkemSuctionSideHP();
    TkemSuctionSideHP(const TkemSuctionSideHP&) = delete;
    TkemSuctionSideHP& operator=(const TkemSuctionSideHP&) = delete;

    //! Copies every setting.
    void Assign(const TkemSuctionSideHP& ASuctionSide);
    //! Reads the settings of `Section` (the evaporator design from `Section`
    //! + "_EvapDesign"); missing keys take the defaults.
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const;
    //! The defaults of a library calculation (those of creation).
    void DefaultDLLProperties();

    //! How the evaporating temperature is set.
    TkemTcCtrlMethod TeCtrl() const { return FTeCtrl; }
    void SetTeCtrl(TkemTcCtrlMethod value) { FTeCtrl = value; }
    //! Constant evaporating temperature. Units: K.
    TkemTemperature& TeConst() { return FTeConst; }
    //! Evaporating temperature below the source temperature. Units: K.
    TkemTemperatureDiff& TeTAmbBeta() { return FTeTAmbBeta; }
    //! Highest evaporating temperature. Units: K.
    TkemTemperature& TeMax() { return FTeMax; }
    //! Total superheat. Units: K.
    TkemTemperatureDiff& DTshTot() { return FDTshTot; }
    //! Superheat that does no useful heat uptake. Units: K.
    TkemTemperatureDiff& DTshNonUse() { return FDTshNonUse; }
    //! Evaporator fans or pumps are speed controlled.
    bool SpeedCtrlEvapFanPump() const { return FSpeedCtrlEvapFanPump; }
    void SetSpeedCtrlEvapFanPump(bool value) { FSpeedCtrlEvapFanPump = value; }
    //! Efficiency value, as that of the refrigeration suction side. Units: 1.
    TkemNoUnit& EtaT() { return FEtaT; }
    TkemEvaporatorDesign& EvapDesign() { return FEvapDesign; }
    TkemHeatPumpSource HeatPumpSource() const { return FHeatPumpSource; }
    void SetHeatPumpSource(TkemHeatPumpSource value) { FHeatPumpSource = value; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    TkemTcCtrlMethod FTeCtrl = cmCst;
    TkemTemperature FTeConst;
    TkemTemperatureDiff FTeTAmbBeta;
    TkemTemperature FTeMax;
    TkemTemperatureDiff FDTshTot;
    TkemTemperatureDiff FDTshNonUse;
    bool FSpeedCtrlEvapFanPump;
    TkemNoUnit FEtaT;
    TkemEvaporatorDesign FEvapDesign;
    TkemHeatPumpSource FHeatPumpSource = hpsGround;
};

} // namespace glacimo
