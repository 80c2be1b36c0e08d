#pragma once
//! Control method of a condensing (or evaporating) temperature.

#include <cstdint>

namespace glacimo {

//! How a controller sets its condensing or evaporating temperature. Stored in
//! one byte, as in the component defaults record and the settings files.
enum TkemTcCtrlMethod : std::uint8_t {
    cmCst = 0,        //!< constant temperature
    cmProfile = 1,    //!< from a time profile
    cmTAmb = 2,       //!< following the ambient temperature
    cmFanAllTime = 3, //!< fans running all the time
    cmFanWithComp = 4 //!< fans running with the compressors
};

} // namespace glacimo
