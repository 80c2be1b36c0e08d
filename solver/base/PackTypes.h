#pragma once
//! Enumerations of the pack and system calculations: system configurations,
//! component options and pack states, with the helpers that interpret them.
//!
//! Every enumeration is stored in one byte, as in the settings files. The
//! unscoped ones keep their prefixed value names usable on their own
//! (`stOneStage`); the two whose values would clash (`None`) are scoped.

#include "base/EnumSet.h"
#include "base/TcCtrlMethod.h"

#include <cstdint>

namespace glacimo {

//! System configuration of a refrigeration plant.
enum TkemSystemType : std::uint8_t {
    stOneStage = 0,
    stOneStageTrans = 1,
    stTwoOneStage = 2,
    stTwoOneStageCommon = 3,
    stTwoStageTrans = 4,
    stTwoStageCascade = 5,
    stTwoStageCascadeTrans = 6,
    stTwoStageCascadeCO2 = 7,
    stTwoStageOpenIntercooler = 8,
    stTwoStageClosedIntercooler = 9,
    stTwoStageLiquidInjection = 10,
    stTwoOneStageSubCool = 11,
    stTwoOneStageSubCoolCommon = 12,
    stHeatPump = 13,
    stOneStageTransParallel = 14,
    stTwoStageTransParallel = 15,
    stTwoStageTransInjectEcon = 16,
    stTwoStageTransInjectFlash = 17,
    stTwoStageTransParallelInjectEcon = 18,
    stTwoStageTransParallelInjectFlash = 19
};

//! Option of a system's evaporating side.
enum TkemSystemOption : std::uint8_t {
    soFloodedEvap = 0, //!< flooded evaporators fed by a refrigerant pump
    soIndirect = 1     //!< indirect system with a secondary fluid
};
//! A set of system options; option n is bit n of its mask.
using TkemSystemOptions = EnumSet<TkemSystemOption>;

//! Refrigerant circulation of a flooded or pumped evaporator.
enum TkemCirculation : std::uint8_t { cirForced = 0, cirNatural = 1 };

//! Control of a pump: power following the load or constant.
enum TkemPumpControl : std::uint8_t { pcProp = 0, pcCst = 1 };

//! Free-cooling control.
enum TkemFreeCoolingType : std::uint8_t { fcOnOff = 0, fcContinuous = 1 };

//! Heat recovery along the ambient temperature or at a constant level.
enum TkemHeatRecoveryType : std::uint8_t { hrAmbient = 0, hrConstant = 1 };

//! Whether a system runs or is off by schedule.
enum TkemSystemState : std::uint8_t { ssOn = 0, ssScheduledOff = 1 };

//! Operating state of a pack.
enum TkemPackState : std::uint8_t {
    psOn = 0,
    psNoLoad = 1,
    psFreeCoolPartly = 2,
    psFreeCoolOnly = 3,
    psGroundWaterPartly = 4,
    psGroundWaterOnly = 5
};

//! Vapour injection of a two-stage transcritical system.
enum class TVapourInjection : std::uint8_t { None = 0, Flash = 1, Econ = 2 };

//! Load on the intermediate pressure level.
enum class TIntermediateLoad : std::uint8_t { None = 0, Parallel = 1, AC = 2 };

//! True for the pack states in which compressors run: `psOn`,
//! `psFreeCoolPartly` and `psGroundWaterPartly`.
bool PackStateCompressorsOn(TkemPackState State);

//! True when X lies within one percent of the reference Ref, or when Ref is
//! (near) zero (|Ref| at most 1e-12). The deviation is taken relative to the
//! magnitude of Ref, so a negative reference is judged like a positive one.
bool WithinOnePercent(double Ref, double X);

} // namespace glacimo
