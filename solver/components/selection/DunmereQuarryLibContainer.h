#pragma once
//! The solver's client of the compressor-selection server.
//!
//! Binds the server object on first use, reads the server's product catalogue
//! once into a cache of product records keyed by product id, and rates one
//! product at one operating point on request, converting between the solver's
//! SI units and the server's degrees Celsius, bar, kW, g/s and m3/h. One
//! re-entrant lock serialises the catalogue load and every rating, so one
//! container serves every calculation thread of the process.
//!
//! The container initialises no apartment of the automation layer: the calling
//! thread must be initialised. A failed server call raises comshim::ComError
//! with the server's error text; the lock is released on the way out and
//! outputs may be partly written.

#include "components/selection/DunmereEviRatingCache.h"
#include "components/selection/DunmereProductRecords.h"
#include "components/selection/QuarryStatus.h"

#include <comshim/Dispatch.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace glacimo {

class DunmereQuarryLibContainer {
public:
    //! Creates the server object, which the container then asks for the
    //! server's interface. The default creates the selection server through the
    //! automation layer by its programmatic identifier.
    using TServerFactory = std::function<comshim::DispatchPtr()>;
    using TProductCache = std::map<std::int32_t, TDunmereCompressorOrCondUnit>;

    //! Empty caches, no server object yet.
    DunmereQuarryLibContainer();
    //! As above, with the server object made by `serverFactory` instead of the
    //! registry (for a server of the caller's own, such as a recording one).
    explicit DunmereQuarryLibContainer(TServerFactory serverFactory);
    ~DunmereQuarryLibContainer();

    DunmereQuarryLibContainer(const DunmereQuarryLibContainer&) = delete;
    DunmereQuarryLibContainer& operator=(const DunmereQuarryLibContainer&) = delete;

    //! The server object, created and initialised on first use. Raises
    //! comshim::ComError when the server cannot be created (not installed) and
    //! EQuarryInterfaceCastError when the object lacks the server's interface.
    comshim::DispatchPtr QuarryApi();

    //! The product cache, keyed by product id. Complete after LoadCompressors
    //! has returned, and unchanged from then on.
    const TProductCache& Compressors() const noexcept { return FCompressors; }

    //! Reads the power supplies and the catalogue of compressors and condensing
    //! units into the product cache; later calls do nothing. A failed load
    //! (server error, technical data that are not numbers, a duplicate product
    //! id) raises and is repeated in full by the next call.
    void LoadCompressors();

    //! Maximum injection pressure of a vapour-injection compressor at suction and
    //! discharge pressure and speed. Units: Pa, Hz. Returns the status (-8: not
    //! cached); a condensing unit gives 0 and leaves PinjMaxPa unchanged.
    TQuarryStatus GetPinjMax(std::int32_t ProdId, double& Speed, double PsucPa, double PdiscPa, double& PinjMaxPa);

    //! Rates a compressor at evaporating and condensing temperature. Units: K, W,
    //! A, Hz, m3/s, kg/s; Cap: speed in Hz (variable speed) or percent.
    TQuarryStatus CalcCompressor(std::int32_t ProdId, double TeK, double TcK, double DTsh, double DTsc, double Cap,
                                 double& W, double& Qc, double& ICur, double& SpeedCur, double& VDisp, double& mDotSuc);

    //! Rates a compressor at evaporating temperature, gas-cooler pressure PgcPa
    //! and gas-cooler outlet temperature T3K (subcritical: T3K is the condensing
    //! temperature). Full-load ratings of vapour-injection compressors are kept
    //! and answered again at the same operating point without the server. Units:
    //! K, Pa, W, A, Hz, m3/s, kg/s.
    TQuarryStatus CalcCompressor(std::int32_t ProdId, double TeK, double PgcPa, double T3K, double& DTsh, double DTsc,
                                 double Cap, bool Subcritical, double& W, double& Qc, double& ICur, double& SpeedCur,
                                 double& VDisp, double& mDotSuc, double& mDotInj, double& TintermK, double& PintermPa);

    //! Rates a compressor at suction and discharge pressure, with the injection
    //! pressure PinjPa and injection superheat DTshInj of a vapour-injection
    //! compressor. Units: Pa, K, W, A, Hz, m3/s, kg/s.
    TQuarryStatus CalcCompressor(std::int32_t ProdId, double PsucPa, double PdiscPa, double T3K, double& PinjPa,
                                 double DTshInj, double Cap, bool Subcritical, double& DTsh, double& W, double& ICur,
                                 double& SpeedCur, double& VDisp, double& mDotSuc, double& mDotInj);

    //! Rates a condensing unit at evaporating, condensing (TcK <= 200: none given)
    //! and ambient temperature. DTsc is accepted and not used. Units: K, Pa, W, A,
    //! Hz, kg/s.
    TQuarryStatus CalcCondUnit(std::int32_t ProdId, double TeK, double TcK, double PinjPa, double TambK, double DTsc,
                               double Cap, double TandemCap, double& DTsh, double& WComp, double& Qe, double& ICur,
                               double& SpeedCur, double& WFan, double& SpeedFan, double& mDotSuc, double& mDotInj,
                               double& mDotLiq, double& TinjK, double& Pinj, double& Pdisc, double& TdiscK,
                               double& T3_cat);

private:
    void LoadPowerSupplies(const comshim::DispatchPtr& selector);
    //! Caches every variant of one product under every power supply.
    void BuildQuarryProduct(const comshim::DispatchPtr& selector, std::int32_t productId, const std::string& familyName,
                            std::int32_t compressorKind, std::int32_t condUnitKind);
    //! The cached record of `ProdId`, or null.
    const TDunmereCompressorOrCondUnit* FindProduct(std::int32_t ProdId) const;

    TServerFactory FServerFactory;
    comshim::DispatchPtr FQuarryApi;
    std::recursive_mutex FSynchronizer;
    TDunmerePowerSupplies FPowerSupplies;
    TProductCache FCompressors;
    TDunmereEviRatingCache FEviCompressorRatingCache;
    bool FCompressorsLoaded = false;
};

} // namespace glacimo
