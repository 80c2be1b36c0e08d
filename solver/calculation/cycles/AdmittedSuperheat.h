#pragma once
//! Compressor ratings at no more suction superheat than the compressor
//! admits. Asked a superheat it refuses, a rating falls back far below the
//! highest one it admits (to where its search for that one starts, 30 K):
//! the capacity of a pack then jumps where its suction gas crosses the limit,
//! and liquid injection cools the gas far more than the limit asks. The
//! highest superheat admitted is found instead, once per operating point and
//! compressor, on a fixed grid, so that the rating follows the suction gas
//! without a jump and every search finds the same limit.

#include <functional>
#include <map>

namespace glacimo {

class TkemCompressorModel;

class TAdmittedSuperheats {
public:
    //! A rating of one compressor at the superheat it is handed (K); it
    //! lowers that superheat where the compressor refuses it.
    using TRate = std::function<void(double& DTsh)>;

    //! Forgets the limits found: a new operating point.
    void Clear() { FAdmitted.clear(); }
    //! Rates Comp by Rate at DTsh, at no more than the highest superheat it
    //! admits; DTsh comes back as the superheat rated at. Units: K.
    void Rate(const TkemCompressorModel& Comp, const TRate& Rate, double& DTsh);

private:
    std::map<const TkemCompressorModel*, double> FAdmitted;
};

} // namespace glacimo
