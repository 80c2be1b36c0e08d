#include "components/compressor/CompressorEnvelope.h"

#include "base/BinaryIniFile.h"
#include "base/Sentinels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glacimo {

namespace {

constexpr double Tolerance = 1e-12;

bool SameValue(double a, double b)
{
    return std::fabs(a - b) <= std::max(Tolerance * std::min(std::fabs(a), std::fabs(b)), Tolerance);
}

bool IsZero(double d)
{
    return std::fabs(d) <= Tolerance;
}

//! x between a and b, either end included.
bool Between(double x, double a, double b)
{
    return x >= std::min(a, b) && x <= std::max(a, b);
}

} // namespace

void TkemCompressorEnvelope::AddPoint(double Te, double Tc)
{
    FPoints.push_back({Te, Tc});
}

void TkemCompressorEnvelope::Clear()
{
    FPoints.clear();
}

void TkemCompressorEnvelope::Assign(const TkemCompressorEnvelope& AEnvelope)
{
    if (&AEnvelope != this) {
        FPoints = AEnvelope.FPoints;
    }
}

bool TkemCompressorEnvelope::OnEnvelopeBoundary(double Te, double Tc) const
{
    const std::size_t n = FPoints.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TkemCompressorEnvelopeCoord& a = FPoints[i];
        const TkemCompressorEnvelopeCoord& b = FPoints[(i + 1) % n];
        if (SameValue(a.Te, b.Te)) {
            if (SameValue(Te, a.Te) && Between(Tc, a.Tc, b.Tc)) {
                return true;
            }
        } else {
            const double m = (b.Tc - a.Tc) / (b.Te - a.Te);
            const double c = b.Tc - m * b.Te;
            const double d = std::fabs(m * Te - Tc + c) / std::sqrt(m * m + 1.0);
            if (IsZero(d)) {
                // Abscissa of the foot of the perpendicular from the point.
                const double q = (Te + m * Tc - m * c) / (m * m + 1.0);
                if (Between(q, a.Te, b.Te)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool TkemCompressorEnvelope::PointInEnvelope(double Te, double Tc) const
{
    if (FPoints.empty() || OnEnvelopeBoundary(Te, Tc)) {
        return true;
    }
    // Crossing count with half-open comparisons on Tc: a horizontal edge never
    // counts and a corner is counted once.
    bool inside = false;
    const std::size_t n = FPoints.size();
    std::size_t j = n - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const TkemCompressorEnvelopeCoord& pi = FPoints[i];
        const TkemCompressorEnvelopeCoord& pj = FPoints[j];
        if ((pi.Tc <= Tc && Tc < pj.Tc) || (pj.Tc <= Tc && Tc < pi.Tc)) {
            const double x = pi.Te + (pj.Te - pi.Te) * (Tc - pi.Tc) / (pj.Tc - pi.Tc);
            if (Te < x) {
                inside = !inside;
            }
        }
        j = i;
    }
    return inside;
}

double TkemCompressorEnvelope::TeMin() const
{
    if (FPoints.empty())
        return NoRatingResult;
    double r = 1000.0;
    for (const auto& p : FPoints)
        r = std::min(r, p.Te);
    return r;
}

double TkemCompressorEnvelope::TeMax() const
{
    double r = NoRatingResult;
    for (const auto& p : FPoints)
        r = std::max(r, p.Te);
    return r;
}

double TkemCompressorEnvelope::TcMin() const
{
    if (FPoints.empty())
        return NoRatingResult;
    double r = 1000.0;
    for (const auto& p : FPoints)
        r = std::min(r, p.Tc);
    return r;
}

double TkemCompressorEnvelope::TcMax() const
{
    double r = NoRatingResult;
    for (const auto& p : FPoints)
        r = std::max(r, p.Tc);
    return r;
}

bool TkemCompressorEnvelope::SameEnvelope(const TkemCompressorEnvelope& AEnvelope) const
{
    if (FPoints.size() != AEnvelope.FPoints.size()) {
        return false;
    }
    for (std::size_t i = 0; i < FPoints.size(); ++i) {
        if (!SameValue(FPoints[i].Te, AEnvelope.FPoints[i].Te) || !SameValue(FPoints[i].Tc, AEnvelope.FPoints[i].Tc)) {
            return false;
        }
    }
    return true;
}

void TkemCompressorEnvelope::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    Clear();
    // A section holds at most MaxItemCount items, two per corner: a larger
    // count comes from a damaged file and would only add missing corners.
    const int n = std::min<std::int64_t>(AIni.ReadInteger(Section, "NEvelope", 0), TkemBinaryIniFile::MaxItemCount / 2);
    for (int i = 0; i < n; ++i) {
        const std::string index = std::to_string(i);
        const double Te = AIni.ReadFloat(Section, "Te_" + index, 0.0);
        const double Tc = AIni.ReadFloat(Section, "Tc_" + index, 0.0);
        AddPoint(Te, Tc);
    }
}

void TkemCompressorEnvelope::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    AIni.WriteInteger(Section, "NEvelope", NumPoints());
    for (std::size_t i = 0; i < FPoints.size(); ++i) {
        const std::string index = std::to_string(i);
        AIni.WriteFloat(Section, "Te_" + index, FPoints[i].Te);
        AIni.WriteFloat(Section, "Tc_" + index, FPoints[i].Tc);
    }
}

} // namespace glacimo
