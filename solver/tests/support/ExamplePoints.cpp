/*
 * Builds ready-made solver inputs for five system configurations and turns warning masks into
 * readable text. DesignPoint starts from the shared inputs, then its switch adds the name, the
 * compressors per stage and the loads of the chosen configuration. The caller gets its own point
 * by value and may change it before use. WarningNames walks a mask bit by bit and looks each set
 * bit up through WarningName; nothing here keeps state between calls.
 */
#include "ExamplePoints.h"

#include <stdexcept>

namespace glacimo::example {

namespace {

// 0 °C in kelvin, so T0 - 35.0 below is 238.15 K.
constexpr double T0 = 273.15;

//! The common inputs: receiver at 0 °C, superheats 10 K useful and 5 K
//! non-useful, optimum-COP control, no heat recovery.
CSolverCycleInputs CommonInputs(double TambK)
{
    // The empty braces initialise the whole record, so a field not assigned below, such as
    // QeReqIT, holds no indeterminate value.
    CSolverCycleInputs in{};
    in.TeLT = T0 - 35.0;
    in.TeMT = T0 - 10.0;
    in.TeAC = T0 + 5.0;
    in.Tinterm = T0;
    in.Tamb = TambK;
    in.DTshLT = 10.0;
    in.DTshLT_add = 5.0;
    in.DTshMT = 10.0;
    in.DTshMT_add = 5.0;
    in.DTshIT = 10.0;
    in.DTshIT_add = 5.0;
    // Pressures are in Pa: 60e5 is 60 bar.
    in.PMaxReceiver = 60e5;
    in.PMaxGasCooler = 120e5;
    in.PgcFixed = CSOLVER_PGC_SYSTEM_LAW;
    in.T_sc_min = T0 + 10.0;
    in.T_sc_max = T0 + 26.0;
    in.T_tc_min = T0 + 29.0;
    in.DTsc = 3.0;
    in.DT_amb_sc = 6.0;
    in.DT_amb_tc = 2.0;
    in.DTltDesupMax = 0.0;
    in.TMtHrOut = CSOLVER_NOT_GIVEN;
    in.EtaSubcooler = 0.0;
    in.DTshSubcooler = 0.0;
    in.DTpinchEcon = 3.0;
    in.DTshEvi = 10.0;
    in.TDiscMax = T0 + 135.0;
    in.CU_VarSpeedLt = 50.0;
    in.CU_VarSpeedMt = 50.0;
    in.CU_FixedSpeedMt = 0;
    return in;
}

// The position is the bit number: wPackOnOff at index 7 names 1 << 7. Inserting or reordering
// entries would mislabel the bits after them.
const char* const WarningNamesTable[] = {"wCapTooLow",
                                         "wTcNotFound",
                                         "wTeNotFound",
                                         "wFlashGas",
                                         "wEtaTCorrected",
                                         "wOutOfEnvelope",
                                         "wSuperheatTooLow",
                                         "wPackOnOff",
                                         "wInjPressureLimited",
                                         "wResultsAccuracy",
                                         "wFlashTankPressureLimited",
                                         "wTDiscTooHigh",
                                         "wFixedCapNotRespected",
                                         "wParallelCap",
                                         "wParallelOutOfenvelope",
                                         "wItPackOnOff",
                                         "wLtResultsAccuracy",
                                         "wItResultsAccuracy",
                                         "wLtFixedCapNotRespected",
                                         "wLtCapTooLow",
                                         "wLtTDiscTooHigh"};

} // namespace

ExamplePoint DesignPoint(std::int32_t Cycle, double TambK)
{
    ExamplePoint p;
    p.Cycle = Cycle;
    p.Inputs = CommonInputs(TambK);
    // A reference, so the loads set in the switch land in the returned point.
    CSolverCycleInputs& in = p.Inputs;
    switch (Cycle) {
    case STANDARD_BOOSTER:
        p.Name = "standard booster";
        // A repeated product number is a further compressor of that product: three MT compressors
        // here, two LT.
        p.Stages = {{CSOLVER_STAGE_MT, {1023, 1021, 1021}}, {CSOLVER_STAGE_LT, {3005, 3005}}};
        in.QeReqMT = 60e3;
        in.QeReqLT = 20e3;
        break;
    case BOOSTER_PARALLEL:
        p.Name = "booster with parallel compression";
        // The one case that lists an IT stage; for the others a caller appends it to Stages.
        // QeReqIT is here a share of the flash gas, not watts.
        p.Stages = {
            {CSOLVER_STAGE_MT, {1023, 1021, 1021}}, {CSOLVER_STAGE_LT, {3005, 3005}}, {CSOLVER_STAGE_IT, {2005}}};
        in.QeReqMT = 60e3;
        in.QeReqLT = 20e3;
        // The parallel compressor may take all of the flash gas.
        in.QeReqIT = 1.0;
        break;
    case TAVRIN_QVI_ECO:
        p.Name = "booster with economiser injection";
        p.Stages = {{CSOLVER_STAGE_MT, {6005, 6005}}, {CSOLVER_STAGE_LT, {3007}}};
        in.QeReqMT = 50e3;
        in.QeReqLT = 10e3;
        break;
    case TAVRIN_QVI_FLASHTANK:
        p.Name = "booster with flash-tank injection";
        p.Stages = {{CSOLVER_STAGE_MT, {5005, 5005}}, {CSOLVER_STAGE_LT, {3007}}};
        in.QeReqMT = 50e3;
        in.QeReqLT = 10e3;
        break;
    case COND_UNIT_QVI:
        p.Name = "condensing units";
        p.Stages = {{CSOLVER_STAGE_MT, {7003}}, {CSOLVER_STAGE_LT, {9001}}};
        in.QeReqMT = 12e3;
        in.QeReqLT = 2e3;
        break;
    default: throw std::invalid_argument("configuration " + std::to_string(Cycle) + " is not 1 to 5");
    }
    return p;
}

const char* WarningName(int Bit)
{
    // The bound follows the table's length. Bits -1 and 21 both give "unknown".
    return Bit >= 0 && Bit < static_cast<int>(std::size(WarningNamesTable)) ? WarningNamesTable[Bit] : "unknown";
}

// Example: mask 129 has bits 0 and 7 set and gives "wCapTooLow wPackOnOff".
std::string WarningNames(std::int32_t Mask)
{
    std::string names;
    // Runs over all 32 bits, not just the named ones, so a set bit without a name still shows as
    // "unknown".
    for (int bit = 0; bit < 32; ++bit) {
        // Shifting as unsigned keeps a mask with bit 31 set from being shifted as a negative
        // number.
        if ((static_cast<std::uint32_t>(Mask) >> bit) & 1u)
            names += (names.empty() ? "" : " ") + std::string(WarningName(bit));
    }
    return names.empty() ? "none" : names;
}

} // namespace glacimo::example
