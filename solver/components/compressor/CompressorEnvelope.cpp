/*
 * Keeps a compressor's operating limits as a list of corners in evaporating and condensing
 * temperature, and answers whether a point lies inside, how far the limits reach and whether two
 * envelopes agree. The corners form an outline in the order they were added, which Save and Load
 * preserve through numbered keys. An envelope without corners sets no limit.
 */
#include "components/compressor/CompressorEnvelope.h"

#include "base/BinaryIniFile.h"
#include "base/Sentinels.h"

#include <quarry/EnvelopeEdge.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glacimo {

namespace {

constexpr double Tolerance = 1e-12;

bool SameValue(double a, double b)
{
    // The tolerance scales with the smaller magnitude but never drops below 1e-12: values near 300
    // may differ by about 3e-10, values below 1 by 1e-12.
    return std::fabs(a - b) <= std::max(Tolerance * std::min(std::fabs(a), std::fabs(b)), Tolerance);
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

bool TkemCompressorEnvelope::PointInEnvelope(double Te, double Tc) const
{
    // Without this exit a compressor that has no envelope data would depend on how the library
    // treats an outline of no corners.
    if (FPoints.empty())
        return true;
    return quarry::InsideEnvelope(
        FPoints.size(),
        [this](std::size_t i) {
            return quarry::EnvelopeCorner{FPoints[i].Te, FPoints[i].Tc};
        },
        Te, Tc);
}

double TkemCompressorEnvelope::TeMin() const
{
    if (FPoints.empty())
        return NoRatingResult;
    // The start value must lie above every corner, or it would itself be returned as the minimum.
    double r = 1000.0;
    for (const auto& p : FPoints)
        r = std::min(r, p.Te);
    return r;
}

double TkemCompressorEnvelope::TeMax() const
{
    // The start value doubles as the answer for an empty envelope, so no separate check is needed.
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

// Corners are compared index by index, so the same outline begun at another corner counts as
// different.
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
    // Corners are appended below, so old ones must go first; a count that is absent or negative
    // leaves the envelope empty.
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
    // Load relies on this count to know how many pairs to read: 4 stands for Te_0 and Tc_0 up to
    // Te_3 and Tc_3.
    AIni.WriteInteger(Section, "NEvelope", NumPoints());
    for (std::size_t i = 0; i < FPoints.size(); ++i) {
        const std::string index = std::to_string(i);
        AIni.WriteFloat(Section, "Te_" + index, FPoints[i].Te);
        AIni.WriteFloat(Section, "Tc_" + index, FPoints[i].Tc);
    }
}

} // namespace glacimo
