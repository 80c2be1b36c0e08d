#pragma once
// Records the compressor-selection client hands out: catalogue entries, the
// operating conditions of a rating and an application envelope, all in SI.

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace QuarryLib {

//! A product category of the server.
struct CategoryEntry {
    int id = -1;
    std::string name;
    bool flag = false;
};

//! A power supply: voltage, phases and frequency of the mains.
struct PowerSupply {
    int id = -1;
    std::string name;
    int frequency = -1; //!< Hz
    int phases = -1;
    double nominalVoltage = -1.0; //!< V
};

//! A product family of the kind it was listed for.
struct FamilyEntry {
    int kind = -1;
    int id = -1;
    std::string name;
};

//! The operating point of one rating in SI, one field per property of the
//! server's operating conditions; the client passes the flags through.
struct OperatingConditions {
    //! The suction side is given by the evaporating temperature.
    bool suctionByTemperature = false;
    bool subcritical = false; //!< condensing (true) or gas cooling (false) on the high side
    bool flag10 = false;
    bool flag18 = false;
    bool flag1C = false;
    bool flag22 = false;
    //! Both compressors of a tandem unit run.
    bool tandemOperation = false;
    double evaporatingTemperature = std::numeric_limits<double>::quiet_NaN(); //!< K
    double suctionPressure = std::numeric_limits<double>::quiet_NaN();        //!< Pa
    double condensingTemperature = std::numeric_limits<double>::quiet_NaN();  //!< K
    double dischargePressure = std::numeric_limits<double>::quiet_NaN();      //!< Pa
    //! The server's second superheat field, which it stores but does not rate
    //! with, carried as a temperature (K, shifted by 273.15 both ways).
    double secondSuperheat = std::numeric_limits<double>::quiet_NaN();
    double suctionSuperheat = std::numeric_limits<double>::quiet_NaN(); //!< K
    //! Stored by the server only. Units: K.
    double secondEvaporatingTemperature = std::numeric_limits<double>::quiet_NaN();
    double subcooling = std::numeric_limits<double>::quiet_NaN();           //!< K
    double gasCoolerTemperature = std::numeric_limits<double>::quiet_NaN(); //!< K
    double ambientTemperature = std::numeric_limits<double>::quiet_NaN();   //!< K
    double speed = std::numeric_limits<double>::quiet_NaN();                //!< Hz
    double capacityStep = std::numeric_limits<double>::quiet_NaN();         //!< 1
    double liquidPressure = std::numeric_limits<double>::quiet_NaN();       //!< Pa
};

//! One application envelope of a product: a polygon of (evaporating
//! temperature K, condensing temperature K or pressure Pa) in the server's order.
struct Envelope {
    int productId = -1;
    bool pressureAxis = false; //!< the ordinate is a pressure (types 15, 16, 19, 20)
    std::vector<std::pair<double, double>> points;
};

} // namespace QuarryLib
