#pragma once
//! Packs of stand-in compressors for the pack calculation tests: fixed,
//! stepped, speed-controlled and tandem models, not bound to a server.

#include "components/compressor/CompressorModel.h"
#include "components/pack/CompressorPackModel.h"
#include "components/selection/DunmereProductRecords.h"

#include <memory>
#include <string>

namespace glacimo::test {

enum class Kind { Fixed, Stepped, Speed, Tandem };

//! A compressor of the named model. Stepped: 2 steps of 50 and 100 %.
inline std::unique_ptr<TkemCompressorModel> StandInCompressor(const std::string& name, Kind kind)
{
    TDunmereCompressorOrCondUnit p;
    p.ProdId = static_cast<std::int32_t>(std::hash<std::string>{}(name) % 100000);
    p.Name = name;
    p.FamName = "Tolvex CT Standard";
    p.RefrigName = "R744";
    p.IsTandemCompressor = kind == Kind::Tandem;
    p.PowerSupply = {f50, 3, 400.0};
    p.MaxOpCurrent = 10.0;
    p.MaxTheoreticalDisplacement = 0.01;
    TkemCompressorPolynomial poly;
    poly.Load(nullptr, p, "QuarryLib");
    if (kind == Kind::Stepped)
        poly.DefineCapacitySteps(2, 50.0, 100.0);
    auto model = std::make_unique<TkemCompressorModel>();
    model->SetCompressorPoly(poly);
    model->SetExternalDrive(kind == Kind::Speed);
    model->SetBuildInCapacityControlled(kind == Kind::Stepped);
    return model;
}

} // namespace glacimo::test
