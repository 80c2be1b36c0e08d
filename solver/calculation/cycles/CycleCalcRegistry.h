#pragma once
//! Process-wide registry of cycle solver classes that a unit adds at library
//! load, so that every solver delegate can make one of each without knowing
//! the class. A class is reached by its registered name (compared exactly).

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace glacimo {

class OrvekCycleCalc;
class TkemCompressorPackModel;

//! A registrable solver class: its class name and its constructor.
struct TOrvekCycleCalc {
    std::string ClassName;
    std::function<std::unique_ptr<OrvekCycleCalc>(TkemCompressorPackModel& APackModel)> Create;
};

//! The class reference of solver class T, named ClassName.
template <class T>
TOrvekCycleCalc CycleCalcClass(const std::string& ClassName)
{
    return TOrvekCycleCalc{ClassName, [](TkemCompressorPackModel& APackModel) -> std::unique_ptr<OrvekCycleCalc> {
                               return std::make_unique<T>(APackModel);
                           }};
}

//! Registered solver classes by name; exists from first use to process end.
//! Written only while the library initialises, before any calculation.
std::map<std::string, TOrvekCycleCalc>& RegisteredCycleClasses();

} // namespace glacimo
