#pragma once
//! Services that every system calculator shares: the pressure levels of the
//! pack system, the pack calculations on them, the decision whether a pack's
//! compressors run, and the subcritical pack calculation of one level.

#include "base/DischargeSideTypes.h"
#include "base/PackTypes.h"
#include "calculation/system/PackCalculator.h"

#include <memory>

namespace glacimo {

class TkemBasicCompressorPackCalculation;
class TkemCompressorPackCalculation;
class TkemCompressorPackCalculationTrans;
class TkemDischargeSide;
class TkemPackProperties;
class TkemPumpPower;

//! The working loads and powers of one pack that GetPackState fills. Units: W.
struct TPackStateLoads {
    double& QeRequired;
    double& QeMech;
    double& QeFree;
    double& QeGround;
    double& WFreeCool;
    double& WGroundWater;
};

//! Suction superheats of a suction side. Units: K.
struct TSuperheats {
    //! Useful superheat: the total less the non-useful part.
    double Useful = 0.0;
    double NonUseful = 0.0;
};
TSuperheats SuperheatsOf(TkemSuctionSide& SucSide);

class TCondUnitSystem : public TorvekPackCalculator {
public:
    using TorvekPackCalculator::TorvekPackCalculator;

    TkemPackProperties& PackPropertiesMT() const;
    TkemCompressorPackModel& PackMT() const;
    TkemDischargeSide& DiscSideMT() const;
    TkemSuctionSide& SucSideMT() const;
    //! Supply voltage of the pack's first compressor (the pack must not be empty). Units: V.
    double VoltMT() const;
    TkemPackProperties& PackPropertiesAC() const;
    TkemCompressorPackModel& PackAC() const;
    TkemDischargeSide& DiscSideAC() const;
    TkemSuctionSide& SucSideAC() const;
    double VoltAC() const;
    TkemPackProperties& PackPropertiesLT() const;
    TkemCompressorPackModel& PackLT() const;
    TkemDischargeSide& DiscSideLT() const;
    TkemSuctionSide& SucSideLT() const;
    double VoltLT() const;

    static std::unique_ptr<TkemCompressorPackCalculation> CreatePackCalc(TkemPackProperties& Properties);
    static std::unique_ptr<TkemCompressorPackCalculationTrans> CreatePackCalcTrans(TkemPackProperties& Properties);

    //! Whether a pack's compressors run for QeRequired (W) in the ambient
    //! AmbC (°C); free cooling (with a discharge side) and ground-water
    //! cooling take their share of the load first. A pack that does not run
    //! gets cleared results at the ambient temperature.
    TkemPackState GetPackState(TkemBasicCompressorPackCalculation& PackCalc, TkemSuctionSide& SucSide,
                               TkemDischargeSide* DiscSide, const TkemDischargeSideAmb& AmbC, bool GwCoolingAllowed,
                               bool FullCompCap, const TPackStateLoads& Loads);

    //! One subcritical pack calculation. Temperatures in °C; QeTot in W.
    //! TdSatVal above -200 °C is the saturated discharge temperature.
    static TWarnings CalculateSubcritical(TkemCompressorPackCalculation& PackCalc, TkemSuctionSide& SucSide,
                                          TkemDischargeSide& DiscSide, double Te, double TcMin, double TcCst,
                                          double Volt, bool Flooded, bool TcKnown, bool CalcCondenser,
                                          bool LTInTwoStage, bool HrActive, bool FullCompCap,
                                          const TkemDischargeSideAmb& AmbC, double QeTot, double TdSatVal);

    //! Flooded := flooded evaporators in the level's options; the refrigerant
    //! pump when flooded and the secondary pump of an indirect suction side.
    static void GetPumpPow(TkemPackProperties& Properties, TkemSuctionSide& SucSide, bool& Flooded,
                           TkemPumpPower*& RefPumpPow, TkemPumpPower*& SecPumpPow);
    static void CondenserToPack(TkemCompressorPackModel& Pack, TkemDischargeSide& DiscSide, bool TransCrit);
};

} // namespace glacimo
