#pragma once
// Client of the compressor-selection server: connects once when made, then
// asks the server by late-bound calls, one at a time under its own lock.

#include "foundation/names/NameTables.h"
#include "foundation/selection/ProductRecords.h"
#include "foundation/selection/SelectionRecords.h"

#include <comshim/Dispatch.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace QuarryLib {

class Wrapper {
public:
    //! Connects to the server; a missing or failing server leaves the wrapper
    //! invalid (never an exception).
    Wrapper();
    ~Wrapper();
    Wrapper(const Wrapper&) = delete;
    Wrapper& operator=(const Wrapper&) = delete;

    //! True when connected: the server object and its selector both exist.
    bool isValid() const;

    //! The server's data, schema and library versions in decimal, or
    //! "Error in QuarryLib" when the wrapper is invalid or the server fails to answer.
    std::string getDataVersion();
    std::string getSchemaVersion();
    std::string getLibraryVersion();

    //! Language of the server's texts ("en" from construction). Always true.
    bool setLanguage(std::string language);

    //! The text of the last failure recorded, for diagnosis; empty when none.
    std::string errorText() const;

    //! Server calls made through this wrapper so far (diagnosis and tests).
    std::uint64_t serverCallCount() const;

    // Catalogue. Every operation that talks to the server returns its failure
    // value (false, or its outputs as documented) when the wrapper is invalid
    // or a server call fails; no error leaves it.

    //! The selector's language; true when not empty.
    bool getLanguage(std::string& language);
    //! Server id of product type 1 to 8; any other type: id -1 and false.
    bool productTypeId(const int type, int& id);
    bool listCategories(std::vector<CategoryEntry>& categories);
    bool listPowerSupplies(std::vector<PowerSupply>& supplies);
    //! The power supply with the id; false when the server lists none.
    bool getPowerSupply(int id, PowerSupply& supply);
    //! Families of the kinds in that order (both kinds, compressors first, when empty).
    bool listFamilies(std::vector<FamilyEntry>& families, std::vector<int> kinds);
    bool getFamilyName(std::string& name, const int familyId);
    //! The family's name without " Standard" / " Var. Speed", and the ids of
    //! every family of that base name, the given id first.
    bool getFamilyVariants(std::vector<int>& familyIds, std::string& baseName, const int familyId);
    //! The name cut at the first " [INV]"; no server call. Always true.
    static bool stripInverterSuffix(std::string& stripped, const std::string& name);
    //! Products of every combination of the filters; an empty filter means all.
    //! Fills each product's pressure limits and displacement (NaN when unknown).
    bool listProducts(std::vector<Product>& products, std::vector<int> categories, std::vector<int> powerSupplies,
                      std::vector<int> families, std::vector<int> kinds, std::vector<int> productTypes);
    //! Makes the product current on the server; false when the server refuses it.
    bool selectProduct(int productId, int kind);
    //! Compressors ask the server; a condensing unit is always variable speed.
    bool isVariableSpeed(const int productId, const int kind);
    bool isTranscritical(const int productId, const int kind);
    //! A condensing unit of two compressors (a compressor is none).
    bool isTandem(const int productId, const int kind);
    //! The name of the product's family; true when not empty.
    bool getProductTechnology(std::string& technology, const int productId, const int kind);
    static bool isTolvexFamily(const std::string& text);
    static bool isScrollFamily(const std::string& text);

    // Technical data and ratings.

    bool getTechData(int productId, int kind, std::map<std::string, TechDataLabel>& techData);
    //! The entry of technical-data label `labelIndex` (0 to 4).
    bool getTechDataEntry(int productId, int kind, int labelIndex, TechDataLabel& entry);
    //! Suction- and discharge-side pressure limits, Pa (NaN when missing or not a number).
    bool getPressureLimits(int productId, int kind, double& low_Pa, double& high_Pa);
    //! Displacement at 50 Hz, m3/s; compressors only.
    bool getDisplacement(int productId, int kind, double& displacement_m3s);
    //! Drive speed range of a variable-speed product, Hz.
    bool getSpeedRange(int productId, int kind, double& min_Hz, double& max_Hz);
    bool getOperatingConditions(OperatingConditions& conditions);
    bool setOperatingConditions(const OperatingConditions& conditions);
    //! The server's standard conditions of a rating point.
    bool loadStandardConditions(int kind, int ratingPoint, OperatingConditions& conditions);
    //! The part of the speed range in which the product yields capacity at
    //! the conditions, each end to within 1 Hz.
    bool findUsableSpeedRange(int productId, int kind, const OperatingConditions& conditions, double& min_Hz,
                              double& max_Hz);
    //! Rates the product at the rating point's standard conditions (a
    //! variable-speed product at the top of its usable range); capacity in W.
    bool rateProduct(int productId, int kind, int ratingPoint, double& capacity_W, OperatingConditions& conditions);
    //! rateProduct, answered from the cache after the first success.
    bool getRatedCapacity(int productId, int kind, int ratingPoint, double& capacity_W,
                          OperatingConditions& conditions);
    bool getRatedCapacityLt(int productId, int kind, double& capacity_W, OperatingConditions& conditions);
    bool getRatedCapacityMt(int productId, int kind, double& capacity_W, OperatingConditions& conditions);
    bool getRatedCapacityIt(int productId, int kind, double& capacity_W, OperatingConditions& conditions);

    // Envelopes.

    //! Envelope `envelopeType` of the product from the server; true when it has points.
    bool readEnvelope(int productId, int kind, Envelope& envelope, int envelopeType);
    //! readEnvelope, answered from the cache after the first success.
    bool getEnvelope(int productId, int kind, Envelope& envelope, int envelopeType);
    //! Upper and lower envelope limit at an evaporating temperature (K), from
    //! the first of the types 19, 11, 15, 1 the product has; in K or Pa as that
    //! envelope's ordinate, which `pressureAxis` (when given) tells.
    bool envelopeRange(int productId, int kind, double abscissa_K, double& upper, double& lower,
                       bool* pressureAxis = nullptr);

private:
    //! The one place where the wrapper calls the server.
    comshim::Variant call(const comshim::DispatchPtr& object, comshim::DispId id, comshim::InvokeKind kind,
                          comshim::ArgList args = {});
    comshim::Variant get(const comshim::DispatchPtr& object, comshim::DispId id);
    void put(const comshim::DispatchPtr& object, comshim::DispId id, comshim::Variant value);
    comshim::DispatchPtr getObject(const comshim::DispatchPtr& object, comshim::DispId id);
    //! The selector; raises the null-object error when the server dropped it.
    comshim::DispatchPtr selector() const;
    int serverInt(comshim::DispId id);
    bool ratedCapacityAt(comshim::DispId ratingPointId, int productId, int kind, double& capacity_W,
                         OperatingConditions& conditions);
    //! One capacity reading of the current product at speed `speed_Hz`.
    bool yieldsCapacityAt(int kind, double speed_Hz);
    std::string versionText(comshim::DispId id);
    //! Keeps `what` and the server's `reason` as the failure's text; without
    //! a reason, the description of `code`.
    void record_failure(const std::string& what, comshim::HRESULT code, const std::string& reason = {});

    struct RatingEntry {
        int ratingPoint = -1;
        OperatingConditions conditions;
        double capacity_W = -1.0;
    };

    mutable std::recursive_mutex lock_;
    comshim::ClassFactoryPtr class_factory_;
    comshim::DispatchPtr server_;
    //! The selector lives as long as the server object; the wrapper keeps no reference of its own.
    std::weak_ptr<comshim::Dispatch> selector_;
    std::string error_text_;
    std::string language_ = "en";
    //! rating point -> product id -> rating
    std::map<int, std::map<int, RatingEntry>> rating_cache_;
    //! product id -> envelope type -> envelope
    std::map<int, std::map<int, Envelope>> envelope_cache_;
    std::uint64_t server_calls_ = 0;
};

//! The process-wide client, made during static initialisation on the main
//! thread (which it initialises for the automation layer) and kept until exit.
extern std::shared_ptr<Wrapper> selection_client;

//! Held by the compressor table model around its calls of selection_client;
//! the client never takes it.
extern std::mutex selection_call_mutex;

} // namespace QuarryLib
