#pragma once
//! The operating conditions of one server object: what the next rating uses.

namespace selection_server {

//! Rating modes (server properties 0x60020015..17).
constexpr int MODE_COMPRESSOR = 1;
constexpr int MODE_CONDENSING_UNIT = 2;
constexpr int MODE_INJECTION_PRESSURE_GIVEN = 3;

//! °C, bar, K, Hz as the server's clients write them.
struct OperatingConditions {
    double te_C = -10.0;                   //!< evaporating temperature, °C
    double suction_bar = 26.5;             //!< suction pressure, bar
    bool suction_by_temperature = true;    //!< suction side given by te_C (else by suction_bar)
    double tc_C = 25.0;                    //!< condensing temperature, °C
    double discharge_bar = 90.0;           //!< discharge pressure, bar
    bool discharge_by_temperature = false; //!< discharge side given by tc_C (else by discharge_bar)
    double temperature_a = 10.0;           //!< second superheat field, stored only
    double superheat_K = 10.0;             //!< suction superheat, K
    bool flag_10 = false;
    double temperature_b = 0.0;        //!< stored only
    double subcooling_K = 0.0;         //!< subcooling, K
    double gas_cooler_outlet_C = 35.0; //!< gas-cooler outlet temperature, °C
    bool flag_18 = false;
    double ambient_C = 32.0; //!< ambient temperature, °C
    bool flag_1c = false;
    double speed_Hz = 50.0;      //!< speed of a variable-speed product, Hz
    int capacity_step_pct = 100; //!< capacity step of a variable-load product, %
    bool flag_22 = false;
    int rating_mode = MODE_COMPRESSOR;
    double injection_superheat_K = 5.0; //!< superheat of the injected vapour, K
    double injection_bar = 0.0;         //!< given injection pressure, bar (rating mode 3)
    bool flag_2c = false;
    bool tandem = false;     //!< both compressors of a tandem unit run
    double liquid_bar = 0.0; //!< liquid / intermediate pressure, bar
};

} // namespace selection_server
