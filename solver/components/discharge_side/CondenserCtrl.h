#pragma once
//! Control settings of the heat-rejection side: how the condensing
//! temperature of subcritical operation follows the ambient
//! (`TkemCondenserCtrl`) and the control data of transcritical gas-cooler
//! operation (`TkemGasCoolerCtrl`). Values are held in SI.

#include "base/TcCtrlMethod.h"
#include "base/ValueWithUnit.h"

#include <string>

namespace glacimo {

class TkemBinaryIniFile;

class TkemBasicCondenserCtrl {
public:
    virtual ~TkemBasicCondenserCtrl() = default;
    TkemBasicCondenserCtrl(const TkemBasicCondenserCtrl&) = delete;
    TkemBasicCondenserCtrl& operator=(const TkemBasicCondenserCtrl&) = delete;

    //! Copies every setting of a control of the same class (ESolverError for
    //! another class).
    virtual void Assign(const TkemBasicCondenserCtrl& ACtrl);
    //! Reads the settings of `Section`; missing keys take the defaults.
    virtual void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes the settings into `Section`.
    virtual void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const;
    //! The defaults of a library calculation.
    virtual void DefaultDLLProperties();

    //! Slope of the condensing temperature over the ambient. Units: 1.
    TkemNoUnit& TcTAmbAlpha() { return FTcTAmbAlpha; }
    const TkemNoUnit& TcTAmbAlpha() const { return FTcTAmbAlpha; }
    //! Offset of the condensing temperature over the ambient. Units: K.
    TkemTemperatureDiff& TcTAmbBeta() { return FTcTAmbBeta; }
    const TkemTemperatureDiff& TcTAmbBeta() const { return FTcTAmbBeta; }
    //! Lowest condensing temperature. Units: K.
    TkemTemperature& TcMin() { return FTcMin; }
    const TkemTemperature& TcMin() const { return FTcMin; }
    //! Subcooling. Units: K.
    TkemTemperatureDiff& DTsc() { return FDTsc; }
    const TkemTemperatureDiff& DTsc() const { return FDTsc; }
    bool SpeedCtrlFans() const { return FSpeedCtrlFans; }
    void SetSpeedCtrlFans(bool value) { FSpeedCtrlFans = value; }
    bool SpeedCtrlPump() const { return FSpeedCtrlPump; }
    void SetSpeedCtrlPump(bool value) { FSpeedCtrlPump = value; }
    //! Highest discharge temperature. Units: K.
    TkemTemperature& TDiscMax() { return FTDiscMax; }
    const TkemTemperature& TDiscMax() const { return FTDiscMax; }

protected:
    //! The four temperature settings that the two controls default
    //! differently (SI); the rest from the condenser defaults of the thread.
    TkemBasicCondenserCtrl(double AAlpha, double ABeta, double ATcMin, double ADTsc);
    //! Sets the basic settings to these values (SI) and the thread's condenser
    //! defaults.
    void SetBasicValues(double AAlpha, double ABeta, double ATcMin, double ADTsc);

protected:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

private:
    TkemNoUnit FTcTAmbAlpha;
    TkemTemperatureDiff FTcTAmbBeta;
    TkemTemperature FTcMin;
    TkemTemperatureDiff FDTsc;
    bool FSpeedCtrlFans;
    bool FSpeedCtrlPump;
    TkemTemperature FTDiscMax;
};

//! Control of a subcritical condenser.
class TkemCondenserCtrl : public TkemBasicCondenserCtrl {
public:
    //! The thread's condenser control defaults.
    TkemCondenserCtrl();

    void Assign(const TkemBasicCondenserCtrl& ACtrl) override;
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const override;
    //! As at creation, but the condensing temperature follows the ambient.
    void DefaultDLLProperties() override;

    TkemTcCtrlMethod TcCtrl() const { return FTcCtrl; }
    void SetTcCtrl(TkemTcCtrlMethod value) { FTcCtrl = value; }
    //! Constant condensing temperature. Units: K.
    TkemTemperature& TcConst() { return FTcConst; }
    const TkemTemperature& TcConst() const { return FTcConst; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    TkemTcCtrlMethod FTcCtrl;
    TkemTemperature FTcConst;
};

//! Control data of a transcritical gas cooler.
class TkemGasCoolerCtrl : public TkemBasicCondenserCtrl {
public:
    //! The thread's gas-cooler control defaults; highest gas-cooler pressure
    //! from the calculation constants.
    TkemGasCoolerCtrl();

    void Assign(const TkemBasicCondenserCtrl& ACtrl) override;
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const override;
    void DefaultDLLProperties() override;

    //! Lowest gas-cooler outlet temperature of transcritical operation. Units: K.
    TkemTemperature& T_tc_min() { return FT_tc_min; }
    const TkemTemperature& T_tc_min() const { return FT_tc_min; }
    //! Highest condenser outlet temperature of subcritical operation. Units: K.
    TkemTemperature& T_sc_max() { return FT_sc_max; }
    const TkemTemperature& T_sc_max() const { return FT_sc_max; }
    //! Factor 1 of the control law. Units: 1.
    TkemNoUnit& TC_factor_1() { return FTC_factor_1; }
    const TkemNoUnit& TC_factor_1() const { return FTC_factor_1; }
    //! Factor 2 of the control law. Units: 1.
    TkemNoUnit& TC_factor_2() { return FTC_factor_2; }
    const TkemNoUnit& TC_factor_2() const { return FTC_factor_2; }
    //! Gas-cooler outlet above the ambient in transcritical operation. Units: K.
    TkemTemperatureDiff& DTgco_trans() { return FDTgco_trans; }
    const TkemTemperatureDiff& DTgco_trans() const { return FDTgco_trans; }
    //! Highest gas-cooler pressure. Units: Pa.
    TkemPressure& PMaxGasCooler() { return FPMaxGasCooler; }
    const TkemPressure& PMaxGasCooler() const { return FPMaxGasCooler; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    void SetOwnValues();

    TkemTemperature FT_tc_min;
    TkemTemperature FT_sc_max;
    TkemNoUnit FTC_factor_1;
    TkemNoUnit FTC_factor_2;
    TkemTemperatureDiff FDTgco_trans;
    TkemPressure FPMaxGasCooler;
};

} // namespace glacimo
