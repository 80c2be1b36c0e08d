#pragma once
//! A scripted selection server for the client's tests: a small catalogue held
//! in memory, operating conditions that record every write, statuses and
//! results computed by the test, and a count of every call the client makes.

#include "components/selection/DunmereQuarryLibContainer.h"

#include <comshim/Dispatch.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace glacimo::test {

using comshim::DispId;

class FakeQuarryState;

//! Server constants the fake answers with.
inline constexpr std::int32_t FakeCompressorKind = 0;
inline constexpr std::int32_t FakeCondUnitKind = 1;
inline constexpr std::int32_t FakeInitialisationValue = 7;
inline constexpr std::int32_t FakeModeCompressor = 1;
inline constexpr std::int32_t FakeModeCondUnit = 2;
inline constexpr std::int32_t FakeModeInjectionGiven = 3;
inline constexpr std::int32_t FakeSpeedUnitHz = 1;

struct FakeSupply {
    std::int32_t frequency = 50;
    std::int32_t phases = 3;
    double voltage = 400.0;
};

//! A product as the catalogue enumeration lists it (family name = its name).
struct FakeListedProduct {
    std::int32_t id = 0;
    std::int32_t kind = FakeCompressorKind;
    std::string name;
};

//! One product variant: a listed product under one power supply.
struct FakeVariant {
    std::int32_t id = 0;
    std::int32_t productId = 0;
    std::int32_t supplyIndex = 1;
    std::int32_t kind = FakeCompressorKind;
    std::string name;
    bool evi = false;
    bool transcritical = false;
    bool variableSpeed = false;
    bool variableLoad = false;
    bool tandem = false;
    std::vector<std::pair<std::string, std::string>> techData;
    double rangeMin = 0.0;
    double rangeMax = 0.0;
    std::int32_t rangeUnit = FakeSpeedUnitHz;
    //! Maximum injection pressure. Units: bar.
    double maxInjectionBar = 0.0;
    //! Results in the server's units by dispatch id (missing: 0).
    std::map<DispId, double> results;
    //! Status at the conditions in force (default: 0, rated).
    std::function<int(const FakeQuarryState&)> status;
};

class FakeQuarryState {
public:
    std::vector<FakeSupply> supplies;
    std::vector<FakeListedProduct> listed;
    std::vector<FakeVariant> variants;

    //! Every operating condition written, by id.
    std::map<DispId, comshim::Variant> conditions;
    //! The writes to the operating conditions, in order.
    std::vector<std::pair<DispId, comshim::Variant>> conditionWrites;
    //! Arguments of the selector's initialisation calls.
    std::vector<std::int32_t> initialisations;
    //! Every call the client made on any object of this server.
    int calls = 0;
    //! Called before each call with the object's letter (a server, s selector,
    //! c compressor, u condensing unit, r results, g speed range, o conditions)
    //! and the id; may raise comshim::ComError to fail the call.
    std::function<void(char object, DispId id)> beforeCall;
    std::int32_t selected = 0;

    //! An operating condition as a double (0 when never written).
    double Condition(DispId id) const;
    //! True when the condition was ever written.
    bool Written(DispId id) const { return conditions.count(id) != 0; }
    //! The values written to one condition, in order.
    std::vector<double> WritesTo(DispId id) const;
    const FakeVariant* Selected() const;
    FakeVariant* Find(std::int32_t id);
    int SelectedStatus() const;
};

//! A server factory for DunmereQuarryLibContainer that makes objects of `state`.
DunmereQuarryLibContainer::TServerFactory FakeServerFactory(std::shared_ptr<FakeQuarryState> state);

} // namespace glacimo::test
