#pragma once
// Loading a compressor family into a stage's table: the catalogue's products
// of the family (and of the families that share its base name) joined into
// rows of a fixed-speed and a variable-speed variant, and the passes that
// fetch every listed product's rating or envelope under a progress dialog.

#include "foundation/selection/ProductRecords.h"

#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>
#include <optional>

class ProductTableModel;
class QWidget;

namespace QuarryLib {
class Wrapper;
}

namespace compressor_family {

//! The rows of a family: its products and those of the families that share
//! its base name, or of every family of the kind when familyId <= 0 (kind 1
//! condensing units, 0 compressors; productType the server's id). Each
//! product once, taken in ascending id when `accept` lets it in, and paired
//! by its model name without the inverter suffix. Nothing when the catalogue
//! lists no product at all.
std::optional<QVector<QuarryLib::ProductPair>> load_pairs(QuarryLib::Wrapper& client, int familyId, int kind,
                                                          long productType,
                                                          const std::function<bool(const QuarryLib::Product&)>& accept);

//! Runs `visit` on every valid product of every row of the model under a
//! modal progress dialog over `parent`, row by row until the user cancels.
void progress_pass(QWidget* parent, const ProductTableModel& model, const QString& label,
                   const std::function<void(const QuarryLib::Product&)>& visit);

} // namespace compressor_family
