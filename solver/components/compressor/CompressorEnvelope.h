#pragma once
//! Application envelope of a compressor: a closed polygon in the plane of
//! evaporating temperature Te (abscissa) and condensing temperature or
//! gas-cooler pressure Tc (ordinate).
//!
//! Units: those of the compressor's rating data, Te in °C and Tc in °C
//! (subcritical) or bar (transcritical); no conversion happens here.

#include <string>
#include <vector>

namespace glacimo {

class TkemBinaryIniFile;

//! One corner of an envelope.
struct TkemCompressorEnvelopeCoord {
    double Te = 0.0;
    double Tc = 0.0;
};

//! Corners in polygon order; the last corner joins the first.
using TkemCompressorEnvelopePoints = std::vector<TkemCompressorEnvelopeCoord>;

//! A compressor's envelope. Without corners no envelope is known: every point
//! lies inside and the extremes are -300.
class TkemCompressorEnvelope {
public:
    void AddPoint(double Te, double Tc);
    void Clear();
    int NumPoints() const { return static_cast<int>(FPoints.size()); }
    const TkemCompressorEnvelopePoints& Points() const { return FPoints; }
    void SetPoints(const TkemCompressorEnvelopePoints& value) { FPoints = value; }

    //! Copies the corners of `AEnvelope` (nothing for this envelope itself).
    void Assign(const TkemCompressorEnvelope& AEnvelope);

    //! True inside the polygon or on its boundary (and always without
    //! corners); a point within the edge tolerance the selection server rates
    //! by (quarry::EnvelopeEdgeTolerance) of an edge lies on it.
    bool PointInEnvelope(double Te, double Tc) const;

    //! Extremes of the corners; -300 without corners. TeMax/TcMax are not
    //! below -300, TeMin/TcMin not above 1000.
    double TeMin() const;
    double TeMax() const;
    double TcMin() const;
    double TcMax() const;

    //! Same number of corners and, in order, equal coordinates (relative
    //! tolerance 1e-12, absolute 1e-12 near zero).
    bool SameEnvelope(const TkemCompressorEnvelope& AEnvelope) const;

    //! Replaces the corners by those of `Section` ("NEvelope", "Te_i", "Tc_i").
    void Load(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes the corners into `Section`.
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const;

private:
    TkemCompressorEnvelopePoints FPoints;
};

} // namespace glacimo
