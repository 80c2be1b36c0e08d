#include "InputRecordKnownFailures.h"

namespace glacimo::test::input_record {

const std::vector<KnownFailure>& KnownFailures()
{
    // clang-format off
    // Each row: the plant's failing points, how it was drawn beside its
    // fields (where it was), and its first failing point.
    static const std::vector<KnownFailure> failures = {
        // One small MT compressor behind a large LT load (17.6 kW) with a
        // low flash tank: its MT stage is held 11 % short at 1.5 °C, both
        // stages warning wCapTooLow, and meets its load at 3 °C.
        {2, 47, "7 MT stage not short where a warmer point meets its load"},
        // A small MT load (or none): the whole plant stands where it runs
        // without its MT or LT load or at another ambient, or falls short
        // where a warmer point meets its load.
        {1, 73, "15 plant not standing where it runs at another ambient"}, // 3 points (small MT load): stands at 27.0 °C, runs at 0.2 °C
        {1, 73, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (small MT load): stands at 27.0 °C, runs with LT load 0 W
        {3, 15, "15 plant not standing where it runs at another ambient"}, // 3 points (small MT load): stands at -9.0 °C with any MT load (approaches of 56.5 and 80.4 K), runs at -19.5 °C
        {5, 50, "7 LT stage not short where a warmer point meets its load"}, // 2 points (small MT load): LT -18.9 % at 37.2 °C (wCapTooLow), met at 37.4 °C
        // The gas cooler's outlet below its air (a subcooling larger than the
        // approach; heat recovery dropping the outlet's lower bound): the flash
        // tank below the MT suction, points without their temperature, heat
        // recovery making the plant cheaper at the same gas-cooler pressure, a
        // plant standing below the triple point where another ambient runs.
        {1, 2, "10 gas cooler outlet not below the ambient"}, // 33 points (subcooling over its range): outlet -53.7 °C in -11.8 °C air, subcooling 61.2 K
        {1, 9, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points (AC on a small MT pack): 0.6 % cheaper with heat recovery at 83.4 bar, -12.0 °C (outlet 7.5 against 8.1 °C)
        {1, 11, "10 gas cooler outlet not below the ambient"}, // 17 points (subcooling over its range): outlet -26.7 °C in 17.0 °C air, subcooling 53.7 K
        {1, 14, "10 gas cooler outlet not below the ambient"}, // 15 points: outlet 8.1 °C in 8.5 °C air, subcooling 3.2 K
        {1, 17, "11 every point with flow has its temperature"}, // 3 points (equal trigger points): point 6 carries 0.418 kg/s at 72.1 bar without its temperature
        {1, 19, "10 gas cooler outlet not below the ambient"}, // 21 points: outlet 2.5 °C in 4.3 °C air, subcooling 4.4 K
        {1, 21, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 15 points: 3.4 % cheaper with heat recovery at 73.8 bar, 19.0 °C (outlet 20.8 against 23.1 °C)
        {1, 22, "10 gas cooler outlet not below the ambient"}, // 48 points (subcooling over its range): outlet -48.0 °C in -27.4 °C air, subcooling 54.6 K
        {1, 22, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 18 points (subcooling over its range): 41.8 % cheaper with heat recovery at 73.8 bar, 23.9 °C (outlet -21.5 against 28.4 °C)
        {1, 30, "outside: 10 gas cooler outlet not below the ambient"}, // 17 points: outlet 11.0 °C in 11.8 °C air, subcooling 3.7 K
        {1, 37, "10 gas cooler outlet not below the ambient"}, // 24 points: outlet 4.8 °C in 5.0 °C air, subcooling 4.2 K
        {1, 37, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points: 6.8 % cheaper with heat recovery at 81.4 bar, 31.4 °C (outlet 30.1 against 32.0 °C)
        {1, 44, "10 gas cooler outlet not below the ambient"}, // 27 points (subcooling over its range): outlet -48.9 °C in 23.0 °C air, subcooling 75.4 K
        {1, 45, "outside: 10 gas cooler outlet not below the ambient"}, // 24 points (subcooling over its range): outlet -19.8 °C in 9.7 °C air, subcooling 38.5 K
        {1, 49, "10 gas cooler outlet not below the ambient"}, // 27 points (subcooling over its range): outlet 0.7 °C in 2.0 °C air, subcooling 7.8 K
        {1, 60, "10 gas cooler outlet not below the ambient"}, // 48 points (subcooling over its range): outlet -27.0 °C in -4.0 °C air, subcooling 34.9 K
        {1, 60, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 1 point (subcooling over its range): 40.7 % cheaper with heat recovery at 75.9 bar, 25.4 °C (outlet -3.6 against 30.2 °C)
        {1, 61, "10 gas cooler outlet not below the ambient"}, // 30 points: outlet -47.0 °C in -1.8 °C air, subcooling 100.4 K
        {1, 64, "10 gas cooler outlet not below the ambient"}, // 48 points (subcooling over its range): outlet -44.9 °C in -27.1 °C air, subcooling 42.9 K
        {1, 64, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 36 points (subcooling over its range): 26.2 % cheaper with heat recovery at 85.5 bar, -27.1 °C (outlet -44.9 against -2.0 °C)
        {1, 65, "10 gas cooler outlet not below the ambient"}, // 3 points (AC on a small MT pack): outlet -55.7 °C in 25.8 °C air, subcooling 97.8 K
        {1, 66, "10 gas cooler outlet not below the ambient"}, // 18 points (subcooling over its range): outlet -54.8 °C in 20.0 °C air, subcooling 80.1 K
        {1, 66, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 9 points (subcooling over its range): 47.6 % cheaper with heat recovery at 75.9 bar, 27.2 °C (outlet -47.6 against 30.2 °C)
        {1, 67, "10 gas cooler outlet not below the ambient"}, // 44 points (AC on a small MT pack): outlet -24.8 °C in -9.6 °C air, subcooling 77.2 K
        {1, 67, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 37 points (AC on a small MT pack): 24.8 % cheaper with heat recovery at 88.7 bar, -9.6 °C (outlet -24.8 against 10.9 °C)
        {1, 69, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points: 0.7 % cheaper with heat recovery at 63.0 bar, 21.0 °C (outlet 21.4 against 21.6 °C)
        {1, 72, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 15 points (equal trigger points): 0.5 % cheaper with heat recovery at 85.7 bar, -5.7 °C (outlet 10.2 against 10.7 °C)
        {1, 74, "10 gas cooler outlet not below the ambient"}, // 36 points (subcooling over its range): outlet -30.0 °C in -23.9 °C air, subcooling 37 K
        {1, 77, "10 gas cooler outlet not below the ambient"}, // 18 points (subcooling over its range): outlet -52.7 °C in 17.0 °C air, subcooling 73.9 K
        {1, 77, "11 every point with flow has its temperature"}, // 3 points (subcooling over its range): point 6 carries 0.128 kg/s at 58.9 bar without its temperature
        {1, 77, "15 plant not standing where it runs at another ambient"}, // 3 points (subcooling over its range): stands at 13.5 °C, runs at 17.0 °C
        {1, 77, "7 LT stage not short where a warmer point meets its load"}, // 3 points (subcooling over its range): LT -100.0 % at 13.5 °C (wCapTooLow), met at 17.0 °C
        {1, 77, "7 MT stage not short where a warmer point meets its load"}, // 3 points (subcooling over its range): MT -100.0 % at 13.5 °C (wCapTooLow), met at 17.0 °C
        {2, 3, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 34 points (equal trigger points): 2.3 % cheaper with heat recovery at 103.5 bar, -2.0 °C (outlet 3.8 against 8.2 °C)
        {2, 6, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 9 points: 2.7 % cheaper with heat recovery at 76.2 bar, -13.1 °C (outlet 9.0 against 11.6 °C)
        {2, 21, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points (small MT load): 2.7 % cheaper with heat recovery at 73.8 bar, 17.0 °C (outlet 18.2 against 21.8 °C)
        {2, 23, "10 gas cooler outlet not below the ambient"}, // 26 points (subcooling over its range): outlet -1.9 °C in 4.5 °C air, subcooling 15.5 K
        {2, 28, "10 gas cooler outlet not below the ambient"}, // 48 points (subcooling over its range): outlet -26.9 °C in -26.4 °C air, subcooling 26.8 K
        {2, 28, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 48 points (subcooling over its range): 17.2 % cheaper with heat recovery at 108.3 bar, -26.4 °C (outlet -26.9 against -0.1 °C)
        {2, 33, "10 gas cooler outlet not below the ambient"}, // 39 points (subcooling over its range): outlet -35.6 °C in -17.3 °C air, subcooling 41 K
        {2, 44, "10 gas cooler outlet not below the ambient"}, // 21 points: outlet 5.7 °C in 5.8 °C air, subcooling 3.8 K
        {2, 50, "outside: 10 gas cooler outlet not below the ambient"}, // 48 points (subcooling over its range): outlet -32.6 °C in -27.4 °C air, subcooling 38.2 K
        {2, 56, "10 gas cooler outlet not below the ambient"}, // 18 points (subcooling over its range): outlet -54.9 °C in 2.9 °C air, subcooling 67.9 K
        {2, 57, "10 gas cooler outlet not below the ambient"}, // 30 points (subcooling over its range): outlet -40.0 °C in -10.5 °C air, subcooling 50.4 K
        {2, 62, "10 gas cooler outlet not below the ambient"}, // 30 points: outlet 5.9 °C in 6.0 °C air, subcooling 2.2 K
        {2, 62, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 15 points: 2.8 % cheaper with heat recovery at 73.8 bar, 20.9 °C (outlet 20.8 against 23.2 °C)
        {2, 63, "10 gas cooler outlet not below the ambient"}, // 18 points (subcooling over its range): outlet -53.1 °C in 8.0 °C air, subcooling 68.5 K
        {2, 63, "15 plant not standing where it runs at another ambient"}, // 5 points (subcooling over its range): stands at 4.6 °C, runs at 8.0 °C
        {2, 63, "7 LT stage not short where a warmer point meets its load"}, // 5 points (subcooling over its range): LT -100.0 % at 4.6 °C (wCapTooLow), met at 8.0 °C
        {2, 63, "7 MT stage not short where a warmer point meets its load"}, // 5 points (subcooling over its range): MT -100.0 % at 4.6 °C (wCapTooLow wFlashTankPressureLimited), met at 8.0 °C
        {2, 65, "10 gas cooler outlet not below the ambient"}, // 27 points: outlet 9.6 °C in 11.0 °C air, subcooling 3.9 K
        {2, 65, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points: 3.9 % cheaper with heat recovery at 70.1 bar, 24.8 °C (outlet 23.4 against 25.3 °C)
        {2, 68, "exports' T_tc_min: 10 gas cooler outlet not below the ambient"}, // 21 points (small MT load): outlet 5.9 °C in 6.0 °C air, subcooling 3.2 K
        {2, 78, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 22 points (small MT load): 0.8 % cheaper with heat recovery at 73.8 bar, 12.4 °C (outlet 15.8 against 17.0 °C)
        {3, 1, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 27 points: 26.0 % cheaper with heat recovery at 96.3 bar, -16.4 °C (outlet -14.0 against 22.3 °C)
        {3, 1, "9 flash tank or receiver not below the MT suction"}, // 6 points: flash tank 23.2 bar below the 25.5 bar suction at -16.4 °C (outlet -14.0 °C)
        {3, 6, "10 gas cooler outlet not below the ambient"}, // 36 points (subcooling over its range): outlet -3.7 °C in 3.0 °C air, subcooling 12.9 K
        {3, 6, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 15 points (subcooling over its range): 19.9 % cheaper with heat recovery at 85.6 bar, 30.4 °C (outlet 23.7 against 33.4 °C)
        {3, 8, "10 gas cooler outlet not below the ambient"}, // 27 points (subcooling over its range): outlet -33.2 °C in 13.0 °C air, subcooling 50.4 K
        {3, 8, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 14 points (subcooling over its range): 38.1 % cheaper with heat recovery at 73.8 bar, 27.0 °C (outlet -19.2 against 27.9 °C)
        {3, 8, "9 flash tank or receiver not below the MT suction"}, // 27 points (subcooling over its range): flash tank 12.9 bar below the 29.2 bar suction at 13.0 °C (outlet -33.2 °C)
        {3, 11, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points: 6.1 % cheaper with heat recovery at 40.6 bar, -9.9 °C (outlet -3.8 against 2.7 °C)
        {3, 12, "outside: 9 flash tank or receiver not below the MT suction"}, // 6 points (heat recovery in cold air): flash tank 19.5 bar below the 26.2 bar suction at -27.6 °C (outlet -20.2 °C)
        {3, 14, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 3 points (small MT load): 3.4 % cheaper with heat recovery at 92.8 bar, -9.8 °C (outlet -6.7 against 0.2 °C)
        {3, 14, "9 flash tank or receiver not below the MT suction"}, // 18 points (small MT load): flash tank 28.2 bar below the 30.1 bar suction at -9.8 °C (outlet -6.7 °C)
        {3, 18, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 45 points (heat recovery in cold air): 12.5 % cheaper with heat recovery at 90.7 bar, -29.6 °C (outlet -29.6 against -10.8 °C)
        {3, 18, "9 flash tank or receiver not below the MT suction"}, // 18 points (heat recovery in cold air): flash tank 14.6 bar below the 26.6 bar suction at -29.6 °C (outlet -29.6 °C)
        {3, 20, "10 gas cooler outlet not below the ambient"}, // 27 points (subcooling over its range): outlet -39.3 °C in -1.0 °C air, subcooling 44.6 K
        {3, 20, "9 flash tank or receiver not below the MT suction"}, // 27 points (subcooling over its range): flash tank 10.4 bar below the 24.5 bar suction at -1.0 °C (outlet -39.3 °C)
        {3, 23, "exports' T_tc_min: 9 flash tank or receiver not below the MT suction"}, // 21 points (subcooling over its range): flash tank 31.7 bar below the 32.1 bar suction at -16.9 °C (outlet 3.1 °C)
        {3, 27, "outside: 9 flash tank or receiver not below the MT suction"}, // 18 points (heat recovery in cold air): flash tank 19.7 bar below the 26.1 bar suction at -29.7 °C (outlet -19.8 °C)
        {3, 29, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 6 points: 4.3 % cheaper with heat recovery at 89.2 bar, -2.0 °C (outlet 1.2 against 7.9 °C)
        {3, 32, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 3 points: 58.2 % cheaper with heat recovery at 89.0 bar, -8.0 °C (outlet 34.5 against 43.5 °C)
        {3, 34, "10 gas cooler outlet not below the ambient"}, // 27 points (subcooling over its range): outlet -30.1 °C in 4.0 °C air, subcooling 37.9 K
        {3, 34, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 15 points (subcooling over its range): 34.1 % cheaper with heat recovery at 88.3 bar, 32.0 °C (outlet -2.1 against 34.3 °C)
        {3, 34, "9 flash tank or receiver not below the MT suction"}, // 6 points (subcooling over its range): flash tank 14.3 bar below the 26.5 bar suction at 4.0 °C (outlet -30.1 °C)
        {3, 35, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points (heat recovery in cold air): 11.3 % cheaper with heat recovery at 91.0 bar, -28.9 °C (outlet -19.8 against -4.2 °C)
        {3, 35, "9 flash tank or receiver not below the MT suction"}, // 33 points (heat recovery in cold air): flash tank 19.7 bar below the 29.6 bar suction at -28.9 °C (outlet -19.8 °C)
        {3, 37, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points (heat recovery in cold air): 3.3 % cheaper with heat recovery at 73.8 bar, 27.0 °C (outlet 27.9 against 29.0 °C)
        {3, 39, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 6 points (equal trigger points): 7.6 % cheaper with heat recovery at 105.7 bar, -15.2 °C (outlet -9.3 against 0.8 °C)
        {3, 39, "9 flash tank or receiver not below the MT suction"}, // 6 points (equal trigger points): flash tank 26.2 bar below the 27.9 bar suction at -15.2 °C (outlet -9.3 °C)
        {3, 41, "10 gas cooler outlet not below the ambient"}, // 9 points (subcooling over its range): outlet -51.4 °C in 16.2 °C air, subcooling 73.7 K
        {3, 41, "9 flash tank or receiver not below the MT suction"}, // 9 points (subcooling over its range): flash tank 6.6 bar below the 31.4 bar suction at 16.2 °C (outlet -51.4 °C)
        {3, 43, "10 gas cooler outlet not below the ambient"}, // 2 points (subcooling over its range): outlet -57.4 °C in 43.0 °C air, subcooling 110.8 K
        {3, 43, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 2 points (subcooling over its range): 78.3 % cheaper with heat recovery at 97.7 bar, 43.0 °C (outlet -57.4 against 45.8 °C)
        {3, 43, "9 flash tank or receiver not below the MT suction"}, // 2 points (subcooling over its range): flash tank 5.2 bar below the 24.5 bar suction at 43.0 °C (outlet -57.4 °C)
        {3, 47, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 19 points (heat recovery in cold air): 15.5 % cheaper with heat recovery at 89.1 bar, -28.7 °C (outlet -20.6 against 0.9 °C)
        {3, 47, "9 flash tank or receiver not below the MT suction"}, // 16 points (heat recovery in cold air): flash tank 19.2 bar below the 32.6 bar suction at -28.7 °C (outlet -20.6 °C)
        {3, 51, "outside: 9 flash tank or receiver not below the MT suction"}, // 6 points (equal trigger points): flash tank 27.8 bar below the 28.4 bar suction at -8.9 °C (outlet -7.3 °C)
        {3, 52, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 24 points: 9.1 % cheaper with heat recovery at 75.4 bar, -16.4 °C (outlet -15.5 against -3.1 °C)
        {3, 52, "9 flash tank or receiver not below the MT suction"}, // 12 points: flash tank 22.3 bar below the 27.7 bar suction at -16.4 °C (outlet -15.5 °C)
        {3, 53, "outside: 9 flash tank or receiver not below the MT suction"}, // 9 points: flash tank 20.8 bar below the 29.0 bar suction at -19.7 °C (outlet -17.9 °C)
        {3, 54, "10 gas cooler outlet not below the ambient"}, // 29 points (equal trigger points): outlet 0.6 °C in 1.7 °C air, subcooling 4.9 K
        {3, 54, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 3 points (equal trigger points): 7.5 % cheaper with heat recovery at 73.8 bar, 22.0 °C (outlet 20.9 against 26.2 °C)
        {3, 55, "10 gas cooler outlet not below the ambient"}, // 45 points (heat recovery in cold air): outlet -30.7 °C in -28.8 °C air, subcooling 4.1 K
        {3, 55, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 24 points (heat recovery in cold air): 17.3 % cheaper with heat recovery at 80.0 bar, -28.8 °C (outlet -30.7 against -4.6 °C)
        {3, 55, "15 plant not standing where it runs at another ambient"}, // 3 points (heat recovery in cold air): stands at 44.3 °C, runs at 39.3 °C
        {3, 55, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (heat recovery in cold air): stands at 44.3 °C, runs with LT load 0 W
        {3, 55, "9 flash tank or receiver not below the MT suction"}, // 12 points (heat recovery in cold air): flash tank 14.1 bar below the 23.6 bar suction at -28.8 °C (outlet -30.7 °C)
        {3, 56, "10 gas cooler outlet not below the ambient"}, // 16 points: outlet 8.4 °C in 11.0 °C air, subcooling 5 K
        {3, 57, "10 gas cooler outlet not below the ambient"}, // 33 points (AC on a small MT pack): outlet -50.4 °C in 7.2 °C air, subcooling 138.8 K
        {3, 57, "9 flash tank or receiver not below the MT suction"}, // 33 points (AC on a small MT pack): flash tank 6.9 bar below the 24.2 bar suction at 7.2 °C (outlet -50.4 °C)
        {3, 60, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 9 points (AC on a small MT pack): 30.5 % cheaper with heat recovery at 84.3 bar, -17.8 °C (outlet -8.4 against 26.9 °C)
        {3, 60, "9 flash tank or receiver not below the MT suction"}, // 6 points (AC on a small MT pack): flash tank 27.0 bar below the 27.9 bar suction at -17.8 °C (outlet -8.4 °C)
        {3, 63, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 18 points: 1.1 % cheaper with heat recovery at 73.8 bar, 20.8 °C (outlet 24.0 against 24.8 °C)
        {3, 64, "10 gas cooler outlet not below the ambient"}, // 15 points (AC on a small MT pack): outlet -56.4 °C in 28.0 °C air, subcooling 117.2 K
        {3, 64, "9 flash tank or receiver not below the MT suction"}, // 15 points (AC on a small MT pack): flash tank 5.5 bar below the 24.2 bar suction at 28.0 °C (outlet -56.4 °C)
        {3, 71, "10 gas cooler outlet not below the ambient"}, // 36 points: outlet -10.9 °C in -10.8 °C air, subcooling 3.5 K
        {3, 71, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 36 points: 7.7 % cheaper with heat recovery at 91.5 bar, -10.8 °C (outlet -10.9 against 0.4 °C)
        {3, 71, "9 flash tank or receiver not below the MT suction"}, // 9 points: flash tank 25.2 bar below the 27.8 bar suction at -10.8 °C (outlet -10.9 °C)
        {3, 73, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 21 points (heat recovery in cold air): 20.0 % cheaper with heat recovery at 73.3 bar, -29.2 °C (outlet -28.5 against 4.2 °C)
        {3, 73, "9 flash tank or receiver not below the MT suction"}, // 12 points (heat recovery in cold air): flash tank 15.1 bar below the 23.2 bar suction at -29.2 °C (outlet -28.5 °C)
        {3, 74, "10 gas cooler outlet not below the ambient"}, // 36 points: outlet -17.6 °C in -9.2 °C air, subcooling 32.3 K
        {3, 74, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 9 points: 30.4 % cheaper with heat recovery at 90.5 bar, 38.4 °C (outlet 30.0 against 38.6 °C)
        {3, 74, "9 flash tank or receiver not below the MT suction"}, // 6 points: flash tank 21.1 bar below the 24.2 bar suction at -9.2 °C (outlet -17.6 °C)
        {3, 79, "10 gas cooler outlet not below the ambient"}, // 32 points: outlet -4.9 °C in -2.8 °C air, subcooling 4.5 K
        {3, 79, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 32 points: 8.6 % cheaper with heat recovery at 115.4 bar, -2.8 °C (outlet -4.9 against 6.3 °C)
        {3, 79, "9 flash tank or receiver not below the MT suction"}, // 8 points: flash tank 29.3 bar below the 32.5 bar suction at -2.8 °C (outlet -4.9 °C)
        {4, 1, "9 flash tank or receiver not below the MT suction"}, // 2 points (equal trigger points): flash tank 32.8 bar below the 33.0 bar suction at -4.3 °C (outlet -0.9 °C)
        {4, 4, "10 gas cooler outlet not below the ambient"}, // 30 points (subcooling over its range): outlet -55.6 °C in 10.9 °C air, subcooling 147.9 K
        {4, 4, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 21 points (subcooling over its range): 47.0 % cheaper with heat recovery at 73.8 bar, 26.0 °C (outlet -40.5 against 27.5 °C)
        {4, 4, "16 configuration 4: LT stage not short where a warmer point meets its load"}, // 18 points (subcooling over its range): LT -100.0 % at -19.9 °C (wCapTooLow wTcNotFound), met at 10.9 °C
        {4, 4, "16 configuration 4: MT stage not short where a warmer point meets its load"}, // 18 points (subcooling over its range): MT -100.0 % at -19.9 °C (wCapTooLow wTcNotFound), met at 10.9 °C
        {4, 4, "9 flash tank or receiver not below the MT suction"}, // 30 points (subcooling over its range): flash tank 5.6 bar below the 23.1 bar suction at 10.9 °C (outlet -55.6 °C)
        {4, 12, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 3 points (small MT load): 1.6 % cheaper with heat recovery at 77.7 bar, -9.0 °C (outlet -3.8 against -1.2 °C)
        {4, 14, "10 gas cooler outlet not below the ambient"}, // 7 points: outlet -57.5 °C in 36.0 °C air, subcooling 99.9 K
        {4, 14, "16 configuration 4: LT stage not short where a warmer point meets its load"}, // 14 points: LT -100.0 % at 31.1 °C (wCapTooLow wTcNotFound), met at 36.0 °C
        {4, 14, "16 configuration 4: MT stage not short where a warmer point meets its load"}, // 14 points: MT -100.0 % at 31.1 °C (wCapTooLow wTcNotFound), met at 36.0 °C
        {4, 14, "9 flash tank or receiver not below the MT suction"}, // 7 points: flash tank 5.3 bar below the 28.8 bar suction at 36.0 °C (outlet -57.5 °C)
        {4, 15, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 15 points (heat recovery in cold air): 0.6 % cheaper with heat recovery at 63.5 bar, 20.0 °C (outlet 20.7 against 21.1 °C)
        {4, 20, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 6 points (small MT load): 12.2 % cheaper with heat recovery at 43.5 bar, -20.0 °C (outlet -12.8 against 3.9 °C)
        {4, 20, "9 flash tank or receiver not below the MT suction"}, // 6 points (small MT load): flash tank 24.2 bar below the 25.4 bar suction at -20.0 °C (outlet -12.8 °C)
        {4, 21, "10 gas cooler outlet not below the ambient"}, // 33 points: outlet -52.8 °C in -4.2 °C air, subcooling 61 K
        {4, 21, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 3 points: 64.1 % cheaper with heat recovery at 109.4 bar, 24.0 °C (outlet -24.6 against 47.0 °C)
        {4, 21, "9 flash tank or receiver not below the MT suction"}, // 33 points: flash tank 6.2 bar below the 31.1 bar suction at -4.2 °C (outlet -52.8 °C)
        {4, 23, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 24 points (heat recovery in cold air): 22.0 % cheaper with heat recovery at 49.2 bar, -27.4 °C (outlet -23.3 against 9.7 °C)
        {4, 23, "9 flash tank or receiver not below the MT suction"}, // 6 points (heat recovery in cold air): flash tank 17.7 bar below the 23.7 bar suction at -27.4 °C (outlet -23.3 °C)
        {4, 25, "10 gas cooler outlet not below the ambient"}, // 35 points (subcooling over its range): outlet -26.1 °C in -4.0 °C air, subcooling 33.6 K
        {4, 25, "9 flash tank or receiver not below the MT suction"}, // 15 points (subcooling over its range): flash tank 16.3 bar below the 32.3 bar suction at -4.0 °C (outlet -26.1 °C)
        {4, 26, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points: 16.1 % cheaper with heat recovery at 44.0 bar, -18.1 °C (outlet -14.1 against 7.8 °C)
        {4, 27, "exports' T_tc_min: 14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 18 points: 18.3 % cheaper with heat recovery at 97.7 bar, -16.9 °C (outlet -15.4 against 10.1 °C)
        {4, 27, "exports' T_tc_min: 9 flash tank or receiver not below the MT suction"}, // 9 points: flash tank 22.3 bar below the 31.7 bar suction at -16.9 °C (outlet -15.4 °C)
        {4, 30, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 48 points (heat recovery in cold air): 16.2 % cheaper with heat recovery at 97.7 bar, -28.5 °C (outlet -27.0 against -2.4 °C)
        {4, 30, "9 flash tank or receiver not below the MT suction"}, // 12 points (heat recovery in cold air): flash tank 15.9 bar below the 25.4 bar suction at -28.5 °C (outlet -27.0 °C)
        {4, 34, "16 configuration 4: LT stage not short where a warmer point meets its load"}, // 15 points (subcooling over its range): LT -100.0 % at 7.0 °C (wCapTooLow wTcNotFound), met at 28.3 °C
        {4, 34, "16 configuration 4: MT stage not short where a warmer point meets its load"}, // 15 points (subcooling over its range): MT -100.0 % at 7.0 °C (wCapTooLow wTcNotFound), met at 28.3 °C
        {4, 36, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points: 0.6 % cheaper with heat recovery at 73.1 bar, 25.6 °C (outlet 26.2 against 26.5 °C)
        {4, 37, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 21 points (heat recovery in cold air): 20.8 % cheaper with heat recovery at 96.1 bar, -26.6 °C (outlet -20.7 against 11.1 °C)
        {4, 37, "9 flash tank or receiver not below the MT suction"}, // 21 points (heat recovery in cold air): flash tank 19.2 bar below the 31.8 bar suction at -26.6 °C (outlet -20.7 °C)
        {4, 38, "10 gas cooler outlet not below the ambient"}, // 36 points: outlet -18.1 °C in -14.0 °C air, subcooling 97.7 K
        {4, 38, "9 flash tank or receiver not below the MT suction"}, // 6 points: flash tank 20.7 bar below the 26.1 bar suction at -14.0 °C (outlet -18.1 °C)
        {4, 44, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 9 points: 5.3 % cheaper with heat recovery at 104.5 bar, -12.1 °C (outlet -10.0 against -3.7 °C)
        {4, 44, "9 flash tank or receiver not below the MT suction"}, // 12 points: flash tank 25.8 bar below the 31.9 bar suction at -12.1 °C (outlet -10.0 °C)
        {4, 49, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 36 points: 4.4 % cheaper with heat recovery at 92.8 bar, -7.6 °C (outlet -6.9 against -1.8 °C)
        {4, 49, "9 flash tank or receiver not below the MT suction"}, // 9 points: flash tank 28.0 bar below the 31.4 bar suction at -7.6 °C (outlet -6.9 °C)
        {4, 50, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 6 points: 3.5 % cheaper with heat recovery at 85.0 bar, -13.7 °C (outlet -6.6 against -1.9 °C)
        {4, 51, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 9 points: 5.1 % cheaper with heat recovery at 92.7 bar, -10.2 °C (outlet -9.3 against -2.0 °C)
        {4, 52, "10 gas cooler outlet not below the ambient"}, // 6 points: outlet -48.2 °C in 41.0 °C air, subcooling 93.5 K
        {4, 52, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 6 points: 63.9 % cheaper with heat recovery at 104.8 bar, 41.0 °C (outlet -48.2 against 41.9 °C)
        {4, 52, "16 configuration 4: LT stage not short where a warmer point meets its load"}, // 18 points: LT -100.0 % at 5.4 °C (wCapTooLow wTcNotFound), met at 41.0 °C
        {4, 52, "16 configuration 4: MT stage not short where a warmer point meets its load"}, // 18 points: MT -100.0 % at 5.4 °C (wCapTooLow wTcNotFound), met at 41.0 °C
        {4, 52, "9 flash tank or receiver not below the MT suction"}, // 6 points: flash tank 7.7 bar below the 23.3 bar suction at 41.0 °C (outlet -48.2 °C)
        {4, 53, "10 gas cooler outlet not below the ambient"}, // 27 points (equal trigger points): outlet 11.2 °C in 11.7 °C air, subcooling 3.7 K
        {4, 53, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 15 points (equal trigger points): 6.7 % cheaper with heat recovery at 73.8 bar, 22.0 °C (outlet 21.5 against 25.8 °C)
        {4, 55, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 12 points: 19.6 % cheaper with heat recovery at 50.1 bar, -16.4 °C (outlet -10.3 against 14.3 °C)
        {4, 55, "9 flash tank or receiver not below the MT suction"}, // 6 points: flash tank 25.9 bar below the 29.5 bar suction at -16.4 °C (outlet -10.3 °C)
        {4, 56, "15 plant not standing where it runs with a smaller or larger LT load"}, // 12 points: stands at 34.0 °C, runs with LT load 0 W
        {4, 60, "10 gas cooler outlet not below the ambient"}, // 6 points: outlet 10.6 °C in 10.8 °C air, subcooling 4 K
        {4, 61, "outside: 9 flash tank or receiver not below the MT suction"}, // 12 points (heat recovery in cold air): flash tank 17.8 bar below the 26.3 bar suction at -26.4 °C (outlet -23.2 °C)
        {4, 63, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 43 points (heat recovery in cold air): 21.9 % cheaper with heat recovery at 83.6 bar, -29.9 °C (outlet -28.1 against 4.3 °C)
        {4, 63, "9 flash tank or receiver not below the MT suction"}, // 21 points (heat recovery in cold air): flash tank 15.3 bar below the 32.3 bar suction at -29.9 °C (outlet -28.1 °C)
        {4, 65, "14 heat recovery on never lowers the power at the same gas-cooler pressure"}, // 15 points: 0.6 % cheaper with heat recovery at 73.8 bar, 22.6 °C (outlet 27.4 against 27.6 °C)
        {4, 68, "10 gas cooler outlet not below the ambient"}, // 24 points: outlet -34.3 °C in -13.1 °C air, subcooling 103 K
        {4, 68, "9 flash tank or receiver not below the MT suction"}, // 24 points: flash tank 12.5 bar below the 30.9 bar suction at -13.1 °C (outlet -34.3 °C)
        {4, 73, "10 gas cooler outlet not below the ambient"}, // 27 points (subcooling over its range): outlet -35.8 °C in -1.7 °C air, subcooling 42 K
        {4, 73, "9 flash tank or receiver not below the MT suction"}, // 27 points (subcooling over its range): flash tank 11.7 bar below the 26.9 bar suction at -1.7 °C (outlet -35.8 °C)
        {4, 76, "16 configuration 4: MT stage not short where a warmer point meets its load"}, // 24 points (subcooling over its range): MT -100.0 % at -2.8 °C (wCapTooLow wTcNotFound wInjPressureLimited), met at 24.0 °C
        // A stage's load that the MT pack cannot carry beside its own (an AC
        // load, or the LT load): the whole plant stands where it runs without
        // that load or at another ambient.
        {1, 20, "exports' T_tc_min: 15 plant not standing where it runs at another ambient"}, // 9 points: stands at 31.5 °C, runs at 21.2 °C
        {1, 20, "exports' T_tc_min: 15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points: stands at 44.0 °C (a 109.7 K subcooling, a 86.5 K approach), runs with LT load 0 W, its AC stage holding none
        {2, 11, "15 plant not standing where it runs at another ambient"}, // 12 points (equal trigger points): stands at 12.0 °C, runs at -5.2 °C
        {2, 11, "15 plant not standing where it runs with a smaller or larger LT load"}, // 12 points (equal trigger points): stands at 12.0 °C, runs with LT load 0 W
        {3, 70, "15 plant not standing where it runs at another ambient"}, // 3 points (AC on a small MT pack): stands at 43.4 °C, runs at 43.3 °C
        {3, 70, "15 plant not standing where it runs with a smaller or larger AC load"}, // 3 points (AC on a small MT pack): stands at 43.4 °C, runs with AC load 0 W
        {3, 70, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (AC on a small MT pack): stands at 43.4 °C, runs with LT load 0 W
        {3, 70, "15 plant not standing where it runs with a smaller or larger MT load"}, // 2 points (AC on a small MT pack): stands at 43.7 °C, runs with MT load 0 W
        {3, 70, "7 AC stage not short where a warmer point meets its load"}, // 1 point (AC on a small MT pack): AC -100.0 % at 43.4 °C (wCapTooLow wTcNotFound), met at 43.5 °C
        {3, 70, "7 LT stage not short where a warmer point meets its load"}, // 1 point (AC on a small MT pack): LT -100.0 % at 43.4 °C (wCapTooLow wTcNotFound), met at 43.5 °C
        {4, 35, "15 plant not standing where it runs at another ambient"}, // 3 points (equal trigger points): stands at 45.0 °C, runs at 30.4 °C
        {4, 35, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (equal trigger points): stands at 45.0 °C, runs with LT load 0 W
        // Configuration 3 standing at 43 to 44 °C, between neighbours or at
        // other ambients that run.
        {3, 70, "6 no failure between neighbours that solve (±0.1 K)"}, // 1 point (AC on a small MT pack): fails at 43.400 °C, solves at 43.300 and 43.500 °C
        {3, 77, "15 plant not standing where it runs at another ambient"}, // 3 points: stands at 43.8 °C, runs at 34.8 °C
        {3, 77, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points: stands at 43.8 °C, runs with LT load 0 W
        // Equal trigger points: the power steps where only the gas cooler's
        // rule changes.
        {1, 47, "17 equal trigger points: no power step where only the gas cooler's rule changes"}, // 1 point (equal trigger points): power 10174 W at 13.9 °C, 13545 W at 14.0 °C
        {2, 38, "17 equal trigger points: no power step where only the gas cooler's rule changes"}, // 1 point (equal trigger points): power 3768 W at 18.5 °C, 4280 W at 18.6 °C
    };
    // clang-format on
    return failures;
}

const std::vector<KnownRowFailure>& KnownRowFailures()
{
    // clang-format off
    static const std::vector<KnownRowFailure> failures = {
        // Heat recovery in cold air drops the outlet's lower bound: the flash
        // tank below the MT suction, the plant cheaper with it on.
        {"heatRecoveryColdAir_flashTankLaw", "14 heat recovery on never lowers the power at the same gas-cooler pressure"},
        {"heatRecoveryColdAir_flashTankLaw", "9 flash tank or receiver not below the MT suction"},
        {"heatRecoveryColdAir_flashTankFixed", "14 heat recovery on never lowers the power at the same gas-cooler pressure"},
        {"heatRecoveryColdAir_flashTankFixed", "9 flash tank or receiver not below the MT suction"},
        {"heatRecoveryColdAir_economiserLaw", "14 heat recovery on never lowers the power at the same gas-cooler pressure"},
        {"heatRecoveryColdAir_economiserLaw", "9 flash tank or receiver not below the MT suction"},
        // A subcooling larger than the approach: the outlet below its air,
        // the flash tank at the cold liquid's saturation, a point without
        // its temperature.
        {"subcooling_boosterWarmAir", "10 gas cooler outlet not below the ambient"},
        {"subcooling_flashTankColdAir", "10 gas cooler outlet not below the ambient"},
        {"subcooling_flashTankColdAir", "9 flash tank or receiver not below the MT suction"},
        {"subcooling_flashTank25K", "10 gas cooler outlet not below the ambient"},
        {"subcooling_flashTank25K", "9 flash tank or receiver not below the MT suction"},
        {"subcooling_pointWithoutTemperature", "10 gas cooler outlet not below the ambient"},
        {"subcooling_pointWithoutTemperature", "11 every point with flow has its temperature"},
        // Configuration 4's LT stage short while the flash tank floats high.
        {"flashTankServesBoth_ltShort", "16 configuration 4: LT stage not short where a warmer point meets its load"},
        {"flashTankServesBoth_ltShort", "7 LT stage not short where a warmer point meets its load"},
        // Configuration 3 stands at 43.1 °C between neighbours 5 mK away
        // that solve.
        {"economiserFailsBetweenNeighbours", "15 plant not standing where it runs at another ambient"},
        {"economiserFailsBetweenNeighbours", "15 plant not standing where it runs with a smaller or larger AC load"},
        {"economiserFailsBetweenNeighbours", "15 plant not standing where it runs with a smaller or larger LT load"},
        {"economiserFailsBetweenNeighbours", "6 no failure between neighbours that solve (±10 mK)"},
        {"economiserFailsBetweenNeighbours", "7 AC stage not short where a warmer point meets its load"},
        {"economiserFailsBetweenNeighbours", "7 LT stage not short where a warmer point meets its load"},
        // The MT suction wet at 22.49 °C: its bracket level's balance open by
        // 25.8 kW, the AC stage short, the MT stage short just below it.
        {"wetSuction_booster", "1 MT suction energy"},
        {"wetSuction_booster", "1 gas cooler rejects the heat into the cycle"},
        {"wetSuction_booster", "2 AC stage meets its load or says why"},
        {"wetSuction_booster", "7 MT stage not short where a warmer point meets its load"},
        // The parallel set idle at 3.8 °C while the MT stage is short; it
        // runs and meets the load at 4 °C.
        {"parallelIdle", "7 MT stage not short where a warmer point meets its load"},
        // Equal trigger points under the booster law: the power falls by 8 %
        // and 24 % over 0.1 K where only the gas cooler's rule changes.
        {"equalTriggers_booster", "17 equal trigger points: no power step where only the gas cooler's rule changes"},
        {"equalTriggers_economiser", "17 equal trigger points: no power step where only the gas cooler's rule changes"},
    };
    // clang-format on
    return failures;
}

} // namespace glacimo::test::input_record
