//! The standard families and units of the conversion registry.
//!
//! Factors are the sizes of the units in their family's common unit: the
//! published definitions, built from the exact base definitions below, except
//! for a few rounded values that the solver has always used (BTU 1055.056 J,
//! BTU/h 0.2930711 W, ton of refrigeration 3516.853 W, psi 6894.757 Pa,
//! mmHg 133.3224 Pa, US horsepower 745.6999 W, metric horsepower 735.4988 W,
//! knot 0.5144444 m/s). Families and units are registered in the order of the
//! tables, so their numbers are fixed for the life of the process.

#include "base/StandardUnits.h"

#include "base/UnitConversions.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace glacimo {
namespace {

// Base definitions. Units: m, m², m³, kg, J, W, N, Pa.
constexpr double kPi = 3.14159265358979323846;
// The foot is 12 of these inches, the yard 3 feet and the mile 5280 feet, but each is its own
// literal, so changing one does not move the others.
constexpr double kInch = 0.0254;
constexpr double kFoot = 0.3048;
constexpr double kYard = 0.9144;
constexpr double kMile = 1609.344;
// Areas and volumes are products of the lengths above, so they follow any change there.
constexpr double kSqInch = kInch * kInch;
constexpr double kSqFoot = kFoot * kFoot;
constexpr double kCuInch = kInch * kInch * kInch;
constexpr double kCuFoot = kFoot * kFoot * kFoot;
constexpr double kCuYard = kYard * kYard * kYard;
// 231 cubic inches, about 3.785412e-3 m³.
constexpr double kUsGallon = 231.0 * kCuInch;
// Set directly in cubic metres (4.54609 litres), not derived from the inch as the US gallons are.
constexpr double kUkGallon = 4.54609e-3;
// About 4.40488 litres, larger than the fluid gallon, so dry and fluid quarts or pints must not
// share a constant.
constexpr double kDryGallon = 268.8025 * kCuInch;
constexpr double kAcre = 4046.8564224;
constexpr double kPound = 0.45359237;
constexpr double kOunce = kPound / 16.0;
// In kilograms; 7000 grains make one pound.
constexpr double kGrain = 64.79891e-6;
constexpr double kShortTon = 2000.0 * kPound;
constexpr double kLongTon = 2240.0 * kPound;
constexpr double kGravity = 9.80665;
constexpr double kPoundForce = kPound * kGravity;
constexpr double kSlug = kPoundForce / kFoot;
// The force that accelerates one pound by one foot per second squared, about 0.138255 N. Standard
// gravity does not enter, unlike in kPoundForce.
constexpr double kPoundal = kPound * kFoot;
constexpr double kFootPoundForce = kPoundForce * kFoot;
constexpr double kBtu = 1055.056;
// Equal to kBtu but named separately, because the tables list the plain and the IT unit as rows of
// their own.
constexpr double kBtuIT = 1055.056;
constexpr double kBtuTh = 1054.35;
// A rounded value of its own, not kBtu / 3600, which is 0.29307111. The plain BTU/h row and the IT
// row therefore differ from about the eighth digit on.
constexpr double kBtuPerHour = 0.2930711;
constexpr double kCalIT = 4.1868;
constexpr double kCalTh = 4.184;
// Rounded, so 760 mmHg gives 101325.024 Pa and not exactly the 101325 Pa of the standard
// atmosphere.
constexpr double kMmHg = 133.3224;
// Rounded as well: kPoundForce / kSqInch would give 6894.75729. Rows built from kPoundForce, such
// as psf, thus do not match psi to the last digit.
constexpr double kPsi = 6894.757;
// Size of one Fahrenheit or Rankine degree in kelvin. It applies to differences only; temperatures
// also need the offset of their zero point.
constexpr double kFahrenheitStep = 5.0 / 9.0;

// Julian dates: the common time scale counts days from 30 December 1899, 0 h,
// which is Julian date 2415018.5; the scale covers the years 1 to 9999.
constexpr double kJulianOfDayZero = 2415018.5;
// Julian date of modified Julian date 0, which is day −15018 on the common scale.
constexpr double kModifiedJulianOffset = 2400000.5;
constexpr double kFirstDay = -693593.0; // 1 January 0001
constexpr double kEndDay = 2958466.0;   // 1 January 10000

double JulianToDays(double julian)
{
    const double days = julian - kJulianOfDayZero;
    // The test is negated so that a NaN, for which both comparisons are false, is rejected too.
    // The upper bound is exclusive: Julian dates from 1721425.5 up to but not including 5373484.5
    // pass.
    if (!(days >= kFirstDay && days < kEndDay)) {
        char buffer[96];
        // snprintf cuts the text to the buffer, which matters because %f writes a very large
        // double with hundreds of digits.
        std::snprintf(buffer, sizeof buffer, "%f Julian cannot be represented as a DateTime", julian);
        throw EConversionError(buffer);
    }
    return days;
}
// Inverse of JulianToDays, but without its range test: a day count outside the covered years is
// converted as it stands.
double DaysToJulian(double days)
{
    return days + kJulianOfDayZero;
}
double ModifiedJulianToDays(double mjd)
{
    // Going through the Julian date applies the same range test, and an error then reports the
    // Julian date, not the modified one. Example: 15018 becomes 2415018.5 and then day 0.
    return JulianToDays(mjd + kModifiedJulianOffset);
}
double DaysToModifiedJulian(double days)
{
    return DaysToJulian(days) - kModifiedJulianOffset;
}

// Temperatures to and from degrees Celsius (kelvin: base/UnitConversions.h).
double FahrenheitToCelsius(double t)
{
    // Multiplying by 5 before dividing by 9 avoids the already rounded fraction 5/9. Example: 50
    // °F gives 18 · 5 / 9 = 10 °C.
    return (t - 32.0) * 5.0 / 9.0;
}
double CelsiusToFahrenheit(double t)
{
    // Undoes the steps of FahrenheitToCelsius in reverse order: 10 °C gives 18 + 32 = 50 °F.
    return t * 9.0 / 5.0 + 32.0;
}
double RankineToCelsius(double t)
{
    // Subtracting 459.67 turns Rankine into Fahrenheit, and the rest is the Fahrenheit formula:
    // 491.67 °R gives 32 °F and so 0 °C.
    return (t - 459.67 - 32.0) * 5.0 / 9.0;
}
double CelsiusToRankine(double t)
{
    return t * 9.0 / 5.0 + 32.0 + 459.67;
}
double ReaumurToCelsius(double t)
{
    // Both scales have their zero at the freezing point of water, so a ratio is enough: 80 degrees
    // Réaumur are 100 °C.
    return t * 5.0 / 4.0;
}
double CelsiusToReaumur(double t)
{
    return t * 4.0 / 5.0;
}

// One row of a unit table. A linear unit gives its size in the family's common unit as Factor and
// leaves the procedures null. A unit with a shifted zero or a checked range gives both procedures,
// and its Factor, written as 0, is not used. Set the two procedures together, since RegisterAll
// tests ToCommon alone and passes both on.
struct TUnitDef {
    const char* Description;
    const char* Symbol;
    double Factor;
    TConversionProc ToCommon = nullptr;
    TConversionProc FromCommon = nullptr;
};

// A view of one unit table: it points at the array and does not own it, so the array must outlive
// it. The tables at namespace scope do.
struct TFamilyDef {
    const char* Description;
    const TUnitDef* Units;
    int Count;
};

// The common unit is the metre, the row with factor 1. Descriptions are the keys that
// StandardConvType searches for, so changing one breaks callers that name it. A row inserted here
// also shifts the registration position of every unit after it, in this family and the following
// ones.
const TUnitDef kDistance[] = {
    {"Micromicrons", "pm", 1e-12},
    {"Angstroms", "Å", 1e-10},
    {"Millimicrons", "nm", 1e-9},
    {"Microns", "µm", 1e-6},
    {"Millimeters", "mm", 1e-3},
    {"Centimeters", "cm", 1e-2},
    {"Decimeters", "dm", 1e-1},
    {"Meters", "m", 1},
    {"Decameters", "dam", 1e1},
    {"Hectometers", "hm", 1e2},
    {"Kilometers", "km", 1e3},
    {"Megameters", "Mm", 1e6},
    {"Gigameters", "Gm", 1e9},
    {"Inches", "in", kInch},
    {"Feet", "ft", kFoot},
    {"Yards", "yd", kYard},
    {"Miles", "mi", kMile},
    {"Nautical miles", "nautical mile", 1852},
    {"Astronomical units", "AU", 1.495978707e11},
    {"Light years", "l.y.", 9.4607304725808e15},
    {"Parsecs", "pc", 3.0856775814913673e16},
    {"Cubits", "cubits", 18 * kInch},
    {"Fathoms", "fathom", 6 * kFoot},
    {"Furlongs", "furlong", 660 * kFoot},
    {"Hands", "hand", 4 * kInch},
    {"Paces", "pace", 30 * kInch},
    {"Rods", "rod", 16.5 * kFoot},
    {"Chains", "ch", 66 * kFoot},
    {"Links", "link", 0.66 * kFoot},
    {"Picas", "pica", kInch / 6},
    {"Points", "point", kInch / 72},
};

// The common unit is the square metre, and factors are squares of the length factors. The acre is
// a literal but agrees with the mile: 640 acres give 2589988.11 m², as does one square mile.
const TUnitDef kArea[] = {
    {"Square millimeters", "mm^2", 1e-6},
    {"Square centimeters", "cm^2", 1e-4},
    {"Square decimeters", "dm^2", 1e-2},
    {"Square meters", "m^2", 1},
    {"Square decameters", "dam^2", 1e2},
    {"Square hectometers", "hm^2", 1e4},
    {"Square kilometers", "km^2", 1e6},
    {"Square inches", "in^2", kSqInch},
    {"Square feet", "ft^2", kSqFoot},
    {"Square yards", "yd^2", kYard* kYard},
    {"Square miles", "mi^2", kMile* kMile},
    {"Acres", "acre^2", kAcre},
    {"Centares", "centare^2", 1},
    {"Ares", "a^2", 1e2},
    {"Hectares", "ha^2", 1e4},
    {"Square rods", "rod^2", 16.5 * kFoot * 16.5 * kFoot},
};

// The common unit is the cubic metre. Smaller measures are fractions of their own gallon, and the
// divisors differ between systems: a US fluid ounce is 1/128 of 3.785 L, about 29.57 mL, while a
// UK ounce is 1/160 of 4.546 L, about 28.41 mL.
const TUnitDef kVolume[] = {
    {"Cubic millimeters", "mm^3", 1e-9},
    {"Cubic centimeters", "cm^3", 1e-6},
    {"Cubic decimeters", "dm^3", 1e-3},
    {"Cubic meters", "m^3", 1},
    {"Cubic decameters", "dam^3", 1e3},
    {"Cubic hectometers", "hm^3", 1e6},
    {"Cubic kilometers", "km^3", 1e9},
    {"Cubic inches", "in^3", kCuInch},
    {"Cubic feet", "ft^3", kCuFoot},
    {"Cubic yards", "yd^3", kCuYard},
    {"Cubic miles", "mile^3", kMile* kMile* kMile},
    {"Milliliters", "mL", 1e-6},
    {"Centiliters", "cL", 1e-5},
    {"Deciliters", "dL", 1e-4},
    {"Liters", "L", 1e-3},
    {"Decaliters", "daL", 1e-2},
    {"Hectoliters", "hL", 1e-1},
    {"Kiloliters", "kL", 1},
    {"Acre-feet", "acre·ft", kAcre* kFoot},
    {"Acre-inches", "acre·in", kAcre* kInch},
    {"Cords", "cord", 128 * kCuFoot},
    {"Cord-feet", "cord·foot", 16 * kCuFoot},
    {"Decisteres", "decistere", 0.1},
    {"Steres", "st", 1},
    {"Decasteres", "decastere", 10},
    {"Fluid gallons", "US gal", kUsGallon},
    {"Fluid quarts", "US quart", kUsGallon / 4},
    {"Fluid pints", "US pint", kUsGallon / 8},
    {"Fluid cups", "US cup", kUsGallon / 16},
    {"Fluid gills", "US gill", kUsGallon / 32},
    {"Fluid ounces", "US ounce", kUsGallon / 128},
    {"Fluid tablespoons", "US tablespoon", kUsGallon / 256},
    {"Fluid teaspoons", "US teaspoon", kUsGallon / 768},
    {"Dry gallons", "dry gal", kDryGallon},
    {"Dry quarts", "dry quart", kDryGallon / 4},
    {"Dry pints", "dry pint", kDryGallon / 8},
    {"Dry pecks", "dry peck", kDryGallon * 2},
    {"Dry buckets", "dry bucket", kDryGallon * 4},
    {"Dry bushels", "dry bushel", kDryGallon * 8},
    {"UK gallons", "UK gal", kUkGallon},
    {"UK pottle", "UK pottle", kUkGallon / 2},
    {"UK quarts", "UK quart", kUkGallon / 4},
    {"UK pints", "UK pint", kUkGallon / 8},
    {"UK gill", "UK gill", kUkGallon / 32},
    {"UK ounces", "UK ounce", kUkGallon / 160},
    {"UK pecks", "UK peck", kUkGallon * 2},
    {"UK buckets", "UK bucket", kUkGallon * 4},
    {"UK bushels", "UK bushel", kUkGallon * 8},
};

// Mass: the common unit is the gram.
const TUnitDef kMass[] = {
    {"Nanograms", "ng", 1e-9},
    {"Micrograms", "µg", 1e-6},
    {"Milligrams", "mg", 1e-3},
    {"Centigrams", "cg", 1e-2},
    {"Decigrams", "dg", 1e-1},
    {"Grams", "g", 1},
    {"Decagrams", "dag", 1e1},
    {"Hectograms", "hg", 1e2},
    {"Kilograms", "kg", 1e3},
    {"Tonnes", "t", 1e6},
    {"Drams", "dram", kOunce / 16 * 1e3},
    {"Grains", "grain", kGrain * 1e3},
    {"Short tons", "short ton", kShortTon * 1e3},
    {"Long tons", "long ton", kLongTon * 1e3},
    {"Ounces", "oz", kOunce * 1e3},
    {"Pounds", "lb", kPound * 1e3},
    {"Stones", "stone", 14 * kPound * 1e3},
};

// Temperature: the common unit is the degree Celsius.
const TUnitDef kTemperature[] = {
    {"degree Celsius", "°C", 1},
    {"Kelvin", "K", 0, KelvinToCelsius, CelsiusToKelvin},
    {"degree Fahrenheit", "°F", 0, FahrenheitToCelsius, CelsiusToFahrenheit},
    {"degree Rankine", "°R", 0, RankineToCelsius, CelsiusToRankine},
    {"Reaumur", "Re", 0, ReaumurToCelsius, CelsiusToReaumur},
};

// The common unit is one kelvin, the same size as a Celsius degree. Zero offsets cancel in a
// difference, so plain factors are enough here: a difference of 18 °F is 10 K, whereas the
// temperature 18 °F is about −7.78 °C. That is why this family is kept apart from Temperature.
const TUnitDef kTemperatureDifference[] = {
    {"degree Celsius", "°C", 1},
    {"Kelvin", "K", 1},
    {"degree Fahrenheit", "°F", kFahrenheitStep},
    {"degree Rankine", "°R", kFahrenheitStep},
};

// Time: the common unit is the day.
const TUnitDef kTime[] = {
    {"Milliseconds", "ms", 1.0 / 86400000},
    {"Seconds", "s", 1.0 / 86400},
    {"Minutes", "min", 1.0 / 1440},
    {"Hours", "h", 1.0 / 24},
    {"Days", "day", 1},
    {"Weeks", "week", 7},
    {"Fortnights", "fourthnight", 14},
    {"Months", "month", 30.4375},
    {"Years", "year", 365.25},
    {"Decades", "decade", 10 * 365.25},
    {"Centuries", "century", 100 * 365.25},
    {"Millennia", "millenia", 1000 * 365.25},
    {"DateTime", "datetime", 1},
    {"Julian date", "julian date", 0, JulianToDays, DaysToJulian},
    {"Modified julian date", "mod julian date", 0, ModifiedJulianToDays, DaysToModifiedJulian},
};

// The common unit is kg/m³. Some symbols occur twice, such as lb/gal for the UK and the US gallon,
// so a row is identified by its description and not by its symbol. One lb/ft³ is 0.45359237 /
// 0.0283168, about 16.0185 kg/m³.
const TUnitDef kDensity[] = {
    {"Kilogram per cubic meter", "kg/m^3", 1},
    {"Kilogram per liter", "kg/L", 1e3},
    {"Gram per cubic meter", "g/m^3", 1e-3},
    {"Gram per liter", "g/L", 1},
    {"Gram per cubic centimeter", "g/cm^3", 1e3},
    {"Tonnes per cubic meter", "t/m^3", 1e3},
    {"Grain per gallon US", "gr/gal", kGrain / kUsGallon},
    {"Ounce per cubic inch", "oz/in^3", kOunce / kCuInch},
    {"Ounce per gallon UK", "oz/gal", kOunce / kUkGallon},
    {"Ounce per gallon US", "oz/gal", kOunce / kUsGallon},
    {"Pound per cubic foot", "lb/ft^3", kPound / kCuFoot},
    {"Pound per cubic inch", "lb/in^3", kPound / kCuInch},
    {"Pound per cubic yard", "lb/yd^3", kPound / kCuYard},
    {"Pound per gallon UK", "lb/gal", kPound / kUkGallon},
    {"Pound per gallon US", "lb/gal", kPound / kUsGallon},
    {"Slug per cubic foot", "slug/ft^3", kSlug / kCuFoot},
    {"Long ton per cubic yard", "long ton/yd^3", kLongTon / kCuYard},
    {"Short ton per cubic yard", "short ton/yd^3", kShortTon / kCuYard},
};

// The common unit is m³/kg. The rows are the reciprocals of the density rows in the same order, so
// a change to one table usually needs its counterpart here: one ft³/lb is about 0.062428 m³/kg.
const TUnitDef kSpecificVolume[] = {
    {"Cubic meter per kilogram", "m^3/kg", 1},
    {"Liter per kilogram", "L/kg", 1e-3},
    {"Cubic meter per gram", "m^3/g", 1e3},
    {"Liter per gram", "L/g", 1},
    {"Cubic centimeter per gram", "cm^3/g", 1e-3},
    {"Cubic meter per tonnes", "m^3/t", 1e-3},
    {"Gallon US per grain", "gal/gr", kUsGallon / kGrain},
    {"Cubic inch per ounce", "in^3/oz", kCuInch / kOunce},
    {"Gallon UK per ounce", "gal/oz", kUkGallon / kOunce},
    {"Gallon US per ounce", "gal/oz", kUsGallon / kOunce},
    {"Cubic foot per pound", "ft^3/lb", kCuFoot / kPound},
    {"Cubic inch per pound", "in^3/lb", kCuInch / kPound},
    {"Cubic yard per pound", "yd^3/lb", kCuYard / kPound},
    {"Gallon UK per pound", "gal/lb", kUkGallon / kPound},
    {"Gallon US per pound", "gal/lb", kUsGallon / kPound},
    {"Cubic foot per slug", "ft^3/slug", kCuFoot / kSlug},
    {"Cubic yard per long ton", "yd^3/long ton", kCuYard / kLongTon},
    {"Cubic yard per short ton", "yd^3/short ton", kCuYard / kShortTon},
};

// The common unit is the pascal. Water columns are height times 1000 kg/m³ times standard gravity,
// so one millimetre of water is 0.001 · 1000 · 9.80665 = 9.80665 Pa. Mercury columns are the
// height in millimetres times kMmHg, so one inch of mercury is 25.4 · 133.3224, about 3386.39 Pa.
const TUnitDef kPressure[] = {
    {"Pascal", "Pa", 1},
    {"Kilopascal", "kPa", 1e3},
    {"Bar", "bar", PaPerBar},
    {"Millibar", "mbar", 1e2},
    {"Atmosphere standard", "atm", 101325},
    {"Atmosphere technical", "at", 98066.5},
    {"Millimeter of mercury", "mmHg", kMmHg},
    {"Millimeter of water", "mmH2O", 1e-3 * 1000 * kGravity},
    {"Centimeter of mercury", "cmHg", 10 * kMmHg},
    {"Centimeter of water", "cmH2O", 1e-2 * 1000 * kGravity},
    {"Dyne per square centimeter", "dyn/cm^3", 0.1},
    {"Foot of mercury", "ftHg", 304.8 * kMmHg},
    {"Foot of water", "ftH2O", kFoot * 1000 * kGravity},
    {"Inch of mercury", "inHg", 25.4 * kMmHg},
    {"Inch of water", "inH2O", kInch * 1000 * kGravity},
    {"Kilogram-force per square millimeter", "kgf/mm^2", kGravity * 1e6},
    {"Kilogram-force per square centimeter", "kgf/cm^2", kGravity * 1e4},
    {"Kilogram-force per square meter", "kgf/m^2", kGravity},
    {"Kip per square inch", "ksi", 1000 * kPsi},
    {"Poundal per square foot", "poundal/ft^2", kPoundal / kSqFoot},
    {"Pound-force per square foot", "psf", kPoundForce / kSqFoot},
    {"Pound-force per square inch", "psi", kPsi},
    {"Torr", "Torr", kMmHg},
};

// The common unit is the joule. The IT, th and mean variants of the BTU and the calorie differ in
// size, so they must not be merged. The two therms are literals of their own and do not follow
// kBtu, while the quad is 1e15 times that constant.
const TUnitDef kEnergy[] = {
    {"Joule", "J", 1},
    {"Kilojoule", "kJ", 1e3},
    {"Megajoule", "MJ", 1e6},
    {"Gigajoule", "GJ", 1e9},
    {"Terajoule", "TJ", 1e12},
    {"Watt hour", "Wh", 3600},
    {"Watt second", "Ws", 1},
    {"Kilowatt hour", "kWh", 3.6e6},
    {"Megawatt hour", "MWh", 3.6e9},
    {"Gigawatt hour", "GWh", 3.6e12},
    {"Terawatt hour", "TWh", 3.6e15},
    {"British thermal unit", "BTU", kBtu},
    {"Kilo British thermal unit", "kBTU", 1e3 * kBtu},
    {"British thermal unit IT", "BTU_IT", kBtuIT},
    {"British thermal unit th", "BTU_th", kBtuTh},
    {"British thermal unit mean", "BTU_mean", 1055.87},
    {"Calorie IT", "cal_IT", kCalIT},
    {"Calorie th", "cal_th", kCalTh},
    {"Calorie mean", "cal_mean", 4.19002},
    {"Kilocalorie IT", "kcal_IT", 1e3 * kCalIT},
    {"Kilocalorie th", "kcal_th", 1e3 * kCalTh},
    {"Kilocalorie mean", "kcal_mean", 4190.02},
    {"Electronvolt", "eV", 1.602176634e-19},
    {"Erg", "erg", 1e-7},
    {"Foot poundal", "foot poundal", kPoundal* kFoot},
    {"Foot pound-force", "ft·lbf", kFootPoundForce},
    {"Quad", "quad", 1e15 * kBtu},
    {"Therm EC", "therm EC", 105506000},
    {"Therm US", "therm US", 105480400},
    {"Ton of TNT", "ton of TNT", 4.184e9},
};

// The common unit is the watt. Rates per hour and per minute divide the energy constant by 3600 or
// 60, except the plain BTU per hour, which uses its own rounded constant. The ton of refrigeration
// is a literal that agrees with 12000 of those BTU/h: 12000 · 0.2930711 = 3516.8532 W.
const TUnitDef kHeatFlowRate[] = {
    {"Watt", "W", 1},
    {"Kilowatt", "kW", 1e3},
    {"Megawatt", "MW", 1e6},
    {"Gigawatt", "GW", 1e9},
    {"Terawatt", "TW", 1e12},
    {"British thermal unit per hour", "BTU/h", kBtuPerHour},
    {"Kilo British thermal unit per hour", "kBTU/h", 1e3 * kBtuPerHour},
    {"British thermal unit IT per hour", "BTU_IT/h", kBtuIT / 3600},
    {"British thermal unit th per hour", "BTU_th/h", kBtuTh / 3600},
    {"British thermal unit per minute", "BTU/min", kBtu / 60},
    {"British thermal unit IT per minute", "BTU_IT/min", kBtuIT / 60},
    {"British thermal unit th per minute", "BTU_th/min", kBtuTh / 60},
    {"British thermal unit per second", "BTU/s", kBtu},
    {"British thermal unit IT per second", "BTU_IT/s", kBtuIT},
    {"British thermal unit th per second", "BTU_th/s", kBtuTh},
    {"Calorie th per minute", "cal_th/min", kCalTh / 60},
    {"Calorie th per second", "cal_th/s", kCalTh},
    {"Kilocalorie th per minute", "kcal_th/min", 1e3 * kCalTh / 60},
    {"Kilocalorie th per second", "kcal_th/s", 1e3 * kCalTh},
    {"Ton of refrigeration", "TR", 3516.853},
};

// Capacity flow: a heat flow rate per degree; one degree Fahrenheit is 5/9 K.
constexpr double kPerF = 1.0 / kFahrenheitStep;
// The common unit is W/K. The degree stands in the denominator, so the smaller Fahrenheit step
// makes the factor larger: one BTU/(h·°F) is 0.2930711 · 1.8, about 0.527528 W/K.
const TUnitDef kCapacityFlow[] = {
    {"Watt per kelvin", "W/K", 1},
    {"Kilowatt per kelvin", "kW/K", 1e3},
    {"Megawatt per kelvin", "MW/K", 1e6},
    {"Gigawatt per kelvin", "GW/K", 1e9},
    {"Terawatt per kelvin", "TW/K", 1e12},
    {"British thermal unit per hour degree Fahrenheit", "BTU/(h·°F)", kBtuPerHour* kPerF},
    {"Kilo British thermal unit per hour degree Fahrenheit", "kBTU/(h·°F)", 1e3 * kBtuPerHour* kPerF},
    {"British thermal unit IT per hour degree Fahrenheit", "BTU_IT/(h·°F)", kBtuIT / 3600 * kPerF},
    {"British thermal unit TH per hour degree Fahrenheit", "BTU_th/(h·°F)", kBtuTh / 3600 * kPerF},
    {"British thermal unit per minute degree Fahrenheit", "BTU/(min·°F)", kBtu / 60 * kPerF},
    {"British thermal unit IT per minute degree Fahrenheit", "BTU_IT/(min·°F)", kBtuIT / 60 * kPerF},
    {"British thermal unit TH per minute degree Fahrenheit", "BTU_th/(min·°F)", kBtuTh / 60 * kPerF},
    {"British thermal unit per second degree Fahrenheit", "BTU/(s·°F)", kBtu* kPerF},
    {"British thermal unit IT per second degree Fahrenheit", "BTU_IT/(s·°F)", kBtuIT* kPerF},
    {"British thermal unit TH per second degree Fahrenheit", "BTU_th/(s·°F)", kBtuTh* kPerF},
};

// The common unit is the watt, as for heat flow, but a separate family keeps mechanical units such
// as horsepower out of the heat flow list. The US horsepower is a rounded literal for 550
// ft·lbf/s: 550 · 1.355818 is about 745.6999 W.
const TUnitDef kPower[] = {
    {"Watt", "W", 1},
    {"Kilowatt", "kW", 1e3},
    {"Megawatt", "MW", 1e6},
    {"Gigawatt", "GW", 1e9},
    {"Terawatt", "TW", 1e12},
    {"Erg per second", "erg/s", 1e-7},
    {"Foot pound-force per hour", "ft·lbf/h", kFootPoundForce / 3600},
    {"Foot pound-force per minute", "ft·lbf/min", kFootPoundForce / 60},
    {"Foot pound-force per second", "ft·lbf/s", kFootPoundForce},
    {"Horsepower US", "Hp US", 745.6999},
    {"Horsepower boiler", "Hp boiler", 9809.5},
    {"Horsepower electric", "Hp electric", 746},
    {"Horsepower metric", "Hp metric", 735.4988},
    {"Horsepower UK", "Hp UK", 745.6999},
    {"Horsepower water", "Hp water", 746.043},
};

// Specific heat capacity and specific entropy share their units.
const TUnitDef kPerMassAndDegree[] = {
    {"Joule per kilogram kelvin", "J/(kg·K)", 1},
    {"Kilojoule per kilogram kelvin", "kJ/(kg·K)", 1e3},
    {"British thermal unit per pound degree Fahrenheit", "BTU/(lb·°F)", kBtu / kPound* kPerF},
    {"British thermal unit IT per pound degree Fahrenheit", "BTU_IT/(lb·°F)", kBtuIT / kPound* kPerF},
    {"British thermal unit th per pound degree Fahrenheit", "BTU_th/(lb·°F)", kBtuTh / kPound* kPerF},
    {"British thermal unit per pound degree Rankine", "BTU/(lb·°R)", kBtu / kPound* kPerF},
    {"British thermal unit IT per pound degree Rankine", "BTU_IT/(lb·°R)", kBtuIT / kPound* kPerF},
    {"British thermal unit th per pound degree Rankine", "BTU_th/(lb·°R)", kBtuTh / kPound* kPerF},
    {"Calorie IT per gram degree Celsius", "cal_IT/(g·°C)", 1e3 * kCalIT},
    {"Calorie th per gram degree Celsius", "cal_th/(g·°C)", 1e3 * kCalTh},
    {"Calorie IT per gram kelvin", "cal_IT/(g·K)", 1e3 * kCalIT},
    {"Calorie th per gram kelvin", "cal_th/(g·K)", 1e3 * kCalTh},
};

// The common unit is J/kg. Calories per gram carry the factor 1000 because a kilogram holds 1000
// grams: one cal_IT/g is 4186.8 J/kg. One BTU/lb is 1055.056 / 0.45359237, about 2326 J/kg.
const TUnitDef kSpecificEnthalpy[] = {
    {"Joule per kilogram", "J/kg", 1},
    {"Kilojoule per kilogram", "kJ/kg", 1e3},
    {"British thermal unit per pound", "BTU/lb", kBtu / kPound},
    {"British thermal unit IT per pound", "BTU_IT/lb", kBtuIT / kPound},
    {"British thermal unit th per pound", "BTU_th/lb", kBtuTh / kPound},
    {"Calorie IT per gram", "cal_IT/g", 1e3 * kCalIT},
    {"Calorie th per gram", "cal_th/g", 1e3 * kCalTh},
};

const TUnitDef kThermalConductivity[] = {
    {"Watt per meter kelvin", "W/(m·K)", 1},
    {"Kilowatt per meter kelvin", "kW/(m·K)", 1e3},
    {"British thermal unit per hour foot degree Fahrenheit", "BTU/(h·ft·°F)", kBtuPerHour* kPerF / kFoot},
    {"British thermal unit foot per hour square foot degree Fahrenheit", "BTU·ft/(h·ft^2·°F)",
     kBtuPerHour* kPerF* kFoot / kSqFoot},
    {"British thermal unit IT foot per hour square foot degree Fahrenheit", "BTU_IT·ft/(h·ft^2·°F)",
     kBtuIT / 3600 * kPerF* kFoot / kSqFoot},
    {"British thermal unit th foot per hour square foot degree Fahrenheit", "BTU_th·ft/(h·ft^2·°F)",
     kBtuTh / 3600 * kPerF* kFoot / kSqFoot},
    {"British thermal unit inch per hour square foot degree Fahrenheit", "BTU·in/(h·ft^2·°F)",
     kBtuPerHour* kPerF* kInch / kSqFoot},
    {"British thermal unit IT inch per hour square foot degree Fahrenheit", "BTU_IT·in/(h·ft^2·°F)",
     kBtuIT / 3600 * kPerF* kInch / kSqFoot},
    {"British thermal unit th inch per hour square foot degree Fahrenheit", "BTU_th·in/(h·ft^2·°F)",
     kBtuTh / 3600 * kPerF* kInch / kSqFoot},
    {"British thermal unit inch per second square foot degree Fahrenheit", "BTU·in/(s·ft^2·°F)",
     kBtu* kPerF* kInch / kSqFoot},
    {"British thermal unit IT inch per second square foot degree Fahrenheit", "BTU_IT·in/(s·ft^2·°F)",
     kBtuIT* kPerF* kInch / kSqFoot},
    {"British thermal unit th inch per second square foot degree Fahrenheit", "BTU_th·in/(s·ft^2·°F)",
     kBtuTh* kPerF* kInch / kSqFoot},
    {"Calorie th per centimeter second degree Celsius", "cal_th/(cm·s·°C)", kCalTh / 1e-2},
};

// The common unit is Pa·s. Slug per foot second and pound-force second per square foot are the
// same size, about 47.88 Pa·s, because kSlug is itself kPoundForce / kFoot.
const TUnitDef kDynamicViscosity[] = {
    {"Pascal second", "Pa·s", 1},
    {"Centipoise", "cP", 1e-3},
    {"Poise", "P", 0.1},
    {"Poundal second per square foot", "poundal·s/ft^2", kPoundal / kSqFoot},
    {"Pound-force second per square foot", "lbf·s/ft^2", kPoundForce / kSqFoot},
    {"Pound-force second per square inch", "lbf·s/in^2", kPoundForce / kSqInch},
    {"Pound per foot hour", "lb/(ft·h)", kPound / kFoot / 3600},
    {"Pound per foot second", "lb/(ft·s)", kPound / kFoot},
    {"Slug per foot second", "slug/(ft·s)", kSlug / kFoot},
};

// The common unit is m²/s. One ft²/s is 0.09290304 m²/s, and the hourly unit is that divided by
// 3600, 2.58064e-5.
const TUnitDef kKinematicViscosity[] = {
    {"Meter squared per second", "m^2/s", 1},
    {"Centistokes", "cSt", 1e-6},
    {"Stokes", "St", 1e-4},
    {"Square foot per second", "ft^2/s", kSqFoot},
    {"Square foot per hour", "ft^2/h", kSqFoot / 3600},
};

// The common unit is W/(m²·K). Each BTU row is the matching capacity flow factor divided by a
// square foot: 0.527528 / 0.09290304 gives about 5.67826 for BTU/(h·ft²·°F).
const TUnitDef kHeatTransferCoefficient[] = {
    {"Watt per square meter kelvin", "W/(m^2·K)", 1},
    {"Kilowatt per square meter kelvin", "kW/(m^2·K)", 1e3},
    {"British thermal unit per hour square foot degree Fahrenheit", "BTU/(h·ft^2·°F)", kBtuPerHour* kPerF / kSqFoot},
    {"British thermal unit IT per hour square foot degree Fahrenheit", "BTU_IT/(h·ft^2·°F)",
     kBtuIT / 3600 * kPerF / kSqFoot},
    {"British thermal unit th per hour square foot degree Fahrenheit", "BTU_th/(h·ft^2·°F)",
     kBtuTh / 3600 * kPerF / kSqFoot},
    {"British thermal unit per second square foot degree Fahrenheit", "BTU/(s·ft^2·°F)", kBtu* kPerF / kSqFoot},
    {"British thermal unit IT per second square foot degree Fahrenheit", "BTU_IT/(s·ft^2·°F)", kBtuIT* kPerF / kSqFoot},
    {"British thermal unit th per second square foot degree Fahrenheit", "BTU_th/(s·ft^2·°F)", kBtuTh* kPerF / kSqFoot},
};

// The common unit is kg/s, although the mass family counts in grams, so the mass factors cannot be
// reused here without dividing by 1000. One lb/h is 0.45359237 / 3600, about 1.25998e-4 kg/s.
const TUnitDef kMassFlow[] = {
    {"Gram per second", "g/s", 1e-3},
    {"Kilogram per second", "kg/s", 1},
    {"Kilogram per hour", "kg/h", 1.0 / 3600},
    {"Pound per hour", "lb/h", kPound / 3600},
    {"Pound per minute", "lb/min", kPound / 60},
    {"Pound per second", "lb/s", kPound},
    {"Short ton per hour", "short ton/h", kShortTon / 3600},
};

// The common unit is m³/s. Reciprocals are written as 1.0 / 3600 because the integer division 1 /
// 3600 would give 0. One US gallon per minute is 3.785412e-3 / 60, about 6.30902e-5 m³/s.
const TUnitDef kVolumeFlow[] = {
    {"Cubic meter per second", "m^3/s", 1},
    {"Cubic meter per hour", "m^3/h", 1.0 / 3600},
    {"Cubic decameter per hour", "dam^3/h", 1e3 / 3600},
    {"Liter per second", "L/s", 1e-3},
    {"Liter per hour", "L/h", 1e-3 / 3600},
    {"Cubic foot per hour", "ft^3/hour", kCuFoot / 3600},
    {"Cubic foot per minute", "ft^3/min", kCuFoot / 60},
    {"Cubic foot per second", "ft^3/s", kCuFoot},
    {"Cubic inch per minute", "in^3/min", kCuInch / 60},
    {"Cubic yard per minute", "yd^3/min", kCuYard / 60},
    {"Gallon US per day", "gal/d", kUsGallon / 86400},
    {"Gallon US per minute", "gal/min", kUsGallon / 60},
};

// The common unit is m/s. In 1 / 3.6 the divisor is a double, so no integer division takes place:
// 36 km/h gives 10 m/s.
const TUnitDef kVelocity[] = {
    {"Meter per second", "m/s", 1},
    {"Kilometer per second", "km/s", 1e3},
    {"Kilometer per hour", "km/h", 1 / 3.6},
    {"Foot per hour", "ft/h", kFoot / 3600},
    {"Foot per minute", "ft/min", kFoot / 60},
    {"Foot per second", "ft/s", kFoot},
    {"Inch per second", "in/s", kInch},
    {"Knot", "knot", 0.5144444},
    {"Mile per hour", "mi/h", kMile / 3600},
    {"Mile per minute", "mi/min", kMile / 60},
    {"Mile per second", "mi/s", kMile},
};

// The common unit is rad/s, and one revolution is 2π radians: 1500 rpm gives 1500 · 2π / 60, about
// 157.08 rad/s.
const TUnitDef kRotationalSpeed[] = {
    {"Radian per second", "rad/s", 1},
    {"Revolution per second", "rps", 2 * kPi},
    {"Revolution per minute", "rpm", 2 * kPi / 60},
};

// Takes the table by reference to an array so that the compiler deduces N. The count therefore
// cannot drift from the table when rows are added, and a plain pointer is not accepted.
template <std::size_t N>
constexpr TFamilyDef Family(const char* description, const TUnitDef (&units)[N])
{
    return {description, units, static_cast<int>(N)};
}

// RegisterAll walks this list from top to bottom, so a family inserted in the middle moves all
// later ones. kPerMassAndDegree appears twice on purpose: its 12 rows are registered once for each
// family and counted twice by CountUnits.
constexpr TFamilyDef kFamilies[] = {
    Family("Distance", kDistance),
    Family("Area", kArea),
    Family("Volume", kVolume),
    Family("Mass", kMass),
    Family("Temperature", kTemperature),
    Family("Temperature difference", kTemperatureDifference),
    Family("Time", kTime),
    Family("Density", kDensity),
    Family("Specific volume", kSpecificVolume),
    Family("Pressure", kPressure),
    Family("Energy", kEnergy),
    Family("Heat flow rate", kHeatFlowRate),
    Family("Capacity flow", kCapacityFlow),
    Family("Power", kPower),
    Family("Specific heat capacity", kPerMassAndDegree),
    Family("Specific entropy", kPerMassAndDegree),
    Family("Specific enthalpy", kSpecificEnthalpy),
    Family("Thermal conductivity", kThermalConductivity),
    Family("Viscosity, dynamic", kDynamicViscosity),
    Family("Viscosity, kinematic", kKinematicViscosity),
    Family("Heat transfer coefficient", kHeatTransferCoefficient),
    Family("Mass flow", kMassFlow),
    Family("Volume flow", kVolumeFlow),
    Family("Velocity", kVelocity),
    Family("Rotational speed", kRotationalSpeed),
};

// Sums the rows over the family list at compile time, so the assertion on the total costs nothing
// at run time.
constexpr int CountUnits()
{
    int n = 0;
    for (const TFamilyDef& f : kFamilies)
        n += f.Count;
    return n;
}
// Ties the published family count to the list: adding or removing a family stops the build until
// StandardFamilyCount is changed as well.
static_assert(sizeof kFamilies / sizeof kFamilies[0] == StandardFamilyCount);
// The same check for rows. It catches a changed total, but not a swap or reordering that leaves
// the total alone.
static_assert(CountUnits() == StandardUnitCount);

// Registers each family and then its units in table order. It does not look for earlier
// registrations, so it is to be run only through the once flag in RegisterStandardUnits.
void RegisterAll()
{
    for (const TFamilyDef& family : kFamilies) {
        // The family has to come first, because its number is passed to every unit registration
        // below.
        const TConvFamily number = RegisterConvFamily(family.Description);
        for (int i = 0; i < family.Count; ++i) {
            const TUnitDef& unit = family.Units[i];
            // A set procedure chooses the procedure form: Kelvin goes this way, while the degree
            // Celsius row, with null procedures and factor 1, takes the linear branch.
            if (unit.ToCommon) {
                RegisterConvTypeProcs(number, unit.Description, unit.ToCommon, unit.FromCommon, unit.Symbol);
            } else {
                RegisterConvType(number, unit.Description, unit.Symbol, unit.Factor);
            }
        }
    }
}

} // namespace

void RegisterStandardUnits()
{
    // call_once makes a thread that arrives during the first registration wait
    // for it to finish; a failed registration leaves the flag unset.
    static std::once_flag registered;
    // Later calls return without running RegisterAll again. If it throws, the exception reaches
    // the caller and the next call starts over from the first family.
    std::call_once(registered, RegisterAll);
}

// Finds a unit's number from the two descriptions in the tables, for example "Temperature" and
// "Kelvin", not from the symbol "K". The family is needed because descriptions repeat: "Kelvin" is
// also a row of "Temperature difference". An unknown name raises EConversionError, so a returned
// number belongs to a unit that was found.
TConvType StandardConvType(const std::string& family, const std::string& unit)
{
    // Makes the lookup independent of start-up order, since a caller need not have registered the
    // units beforehand.
    RegisterStandardUnits();
    TConvFamily familyNumber = 0;
    TConvType type = 0;
    // The order matters: the first lookup supplies familyNumber for the second, and || skips the
    // second when the family is not found. Both failures end in the same message, which names the
    // unit and the family.
    if (!FindConvFamilyByDescription(family, familyNumber) || !FindConvTypeByDescription(familyNumber, unit, type)) {
        throw EConversionError("Unknown standard unit " + unit + " of " + family);
    }
    return type;
}

} // namespace glacimo
